#pragma once

#include "services/ArquivosServico.h"

#include <QByteArray>

// The batch of provisional receipts (RPS) in the ABRASF 2.01 layout, message
// EnviarLoteRpsEnvio, that the municipality turns into electronic invoices.
namespace kx::services {

struct LoteRps
{
    QByteArray xml; // UTF-8, indented
    int quantidade = 0;
    QStringList semCliente; // invoices left out for want of a customer
};

// The batch of the provided invoices given, numbered by the period's end.
LoteRps loteAbrasf(const EmpresaArquivo &empresa, const std::vector<NotaArquivo> &notas, const QDate &fimPeriodo);

// The batch's file name: the company's name (its first 13 characters) and
// the period's end as typed, made safe for the file system.
QString nomeArquivoLote(const QString &razaoSocial, const QString &fimPeriodo);

} // namespace kx::services
