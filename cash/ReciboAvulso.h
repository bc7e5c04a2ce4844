#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

namespace kx::cash {

// Who signs the receipts: the working company.
struct EmitenteRecibo
{
    QString razaoSocial;
    QString cpfCnpj;
    QString endereco;
    QString bairro;
    QString estado;
};

// What a receipt takes from the receivable.
struct RecebivelRecibo
{
    QString numDocumento;
    QDate vencimento;
    double valor = 0;
};

// One receipt: 30 lines, each closed by CR LF.
QString reciboAvulso(const EmitenteRecibo &emitente, const RecebivelRecibo &recebivel);

// What goes to the text printer: the code that cancels condensed print,
// then the receipts one after the other, in Windows-1252.
QByteArray recibosAvulsos(const EmitenteRecibo &emitente, const QList<RecebivelRecibo> &recebiveis);

// The printer of the receipts: the first line of impressora.txt in the
// program folder, trimmed; empty when the file is missing.
QString portaDosRecibos(const QString &pastaPrograma);

} // namespace kx::cash
