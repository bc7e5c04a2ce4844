#pragma once

#include "esocial/model/ConversaoeSocial.h"

#include <QString>

#include <optional>

namespace kx::esocial {

struct TIdeEmpregador;

// The employer as every event names it, from the company register's
// CPF_CNPJ as typed.
struct IdentificacaoEmpregador
{
    TTpInsc tpInsc{};
    QString nrInsc;
};

// A CNPJ (type "1") when the document has 14 digits and its mask's "/" in
// place; a CPF (type "2") with 11 digits; nothing otherwise.
std::optional<IdentificacaoEmpregador> identificaEmpregador(const QString &cpfCnpj);

// What the office is told when the company's document names no employer.
QString mensagemDocumentoEmpresa(const QString &razaoSocial);

// The identification, or the message above and the silent stop of the run.
IdentificacaoEmpregador identificaEmpregadorOuPara(const QString &cpfCnpj, const QString &razaoSocial);

// Fills an event's employer group the same way for every builder.
void preencheIdeEmpregador(TIdeEmpregador &ide, const IdentificacaoEmpregador &empregador);

// The four digits of the branch ("0002") for a branch's CNPJ; empty for the
// head office and for a CPF.
QString filialDoDocumento(const QString &cpfCnpj);

// A code sent to eSocial as the branch sends it: "101-0002" for a branch,
// the code as stored otherwise.
QString codigoComFilial(const QString &codigo, const QString &cpfCnpj);

// A legal entity for a 14-digit document, a natural person otherwise.
TEmpregador tipoEmpregador(const QString &cpfCnpj);

} // namespace kx::esocial
