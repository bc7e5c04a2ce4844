#pragma once

#include "esocial/generation/ConstrutoreSocial.h"
#include "esocial/model/ConversaoeSocial.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

namespace kx::esocial {

// The working company as the table and worker events read it.
struct CadastroEmpresaeSocial
{
    int codigo = 0;
    QString cpfCnpj, razaoSocial, mpiso, cnf1, natuj, ativi, ativico, codTrib, ponto, resumo, telefones, email, fpas,
        codTer;
    QString endereco, numero, complemento, bairro, cidade, estado, cep;
    QDate dataf;
    QVariant perDesfol;
    double fap = 0;
};

// Reads the company of that code (empty fields when there is none).
CadastroEmpresaeSocial leCadastroEmpresa(int empresa);

// ---- start of validity ----

// The month proposed as "MM/YYYY": group 3 starts in 01/2019, the others in
// 07/2018, unless the company's tables are valid from a later date.
QString inicioValidadeProposto(const QString &mpiso, const QDate &dataf);
// The answer "MM/YYYY" (or its digits alone) as the layout's "YYYY-MM".
QString iniValidDaResposta(const QString &resposta);
// Asks for the start of validity in an input box with the title and prompt
// given (the group and the closing question are added); Cancel keeps the
// proposal.
QString perguntaInicioValidade(const QString &titulo, const QString &prompt, const CadastroEmpresaeSocial &empresa);

// ---- S-1000 ----

// The tax classification of the register's CNF1 read as a number; a number
// outside the layout's list gives "00".
TClassTrib classTribDoCnf1(int cnf1);
// Construction: main activity in CNAE divisions 41, 42 or 43.
bool construcaoCivil(const QString &ativi);
// Payroll exoneration: a percentage above zero and a tax regime other than "Y".
bool desoneracaoDaFolha(const QVariant &perDesfol, const QString &codTrib);
// Electronic time-keeping: the register's codes 04 and 06.
bool pontoEletronico(const QString &ponto);

// ---- S-1005 / S-1020 ----

// The inscription of an establishment or lotation from its number as typed:
// 14 digits a CNPJ, or a CAEPF when the mask's "/" is the 12th character;
// 11 digits a CPF; any other length a CNO.
TTpInsc inscricaoDoNumero(const QString &numero);
inline bool inscricaoCpf(TTpInsc t) { return int(t) == 1; }
inline bool inscricaoCno(TTpInsc t) { return int(t) == 3; }

// The main activity's seven digits, the mask taken out.
QString cnaePreponderante(const QString &ativi);

// The FAP is informed when the answer starts with "S" or "s".
bool informaFap(const QString &resposta);

// ---- S-1010 ----

// A payroll item's own flags as the rubric table reads them.
struct ItemFolhaRubrica
{
    QString rd, verbasInfo, inss, ir, fgts, gprov, descr;
};

// The rubric's type and its three incidence codes, each from its table of
// rules (the first rule that applies wins).
struct CodigosRubrica
{
    QString tpRubr, codIncCP, codIncIRRF, codIncFGTS;
};
CodigosRubrica codigosDaRubrica(const ItemFolhaRubrica &item);

// The validity an alteration moves to: 2019-01 for tables valid before 2019,
// else the month the company's tables start.
QString novaValidadeDaRubrica(const QDate &dataf);

// ---- the builders ----

// The builder of S-1000, S-1005, S-1010 or S-1020; nothing for another event.
std::unique_ptr<TConstrutoreSocial> construtorDeTabela(const QString &evento);

// Registers the four in the form's builder table.
void registraConstrutoresTabelas();

} // namespace kx::esocial
