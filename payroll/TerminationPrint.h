#pragma once

#include "payroll/TerminationData.h"
#include "payroll/TrctPlacement.h"
#include "platform/report/ReportDocument.h"

#include <QString>
#include <QStringList>

// The A4 termination documents: the statement (TRCT) in the numbered
// fields of the government's model, the homologation term and the quittance
// term. The header fields are gathered first, then laid out.
namespace kx::payroll::rescisao {

// The header fields as printed, by their numbers in the model.
struct CabecalhoRescisao
{
    QString f01, f02, f03, f04, f05, f06, f07, f08, f09;
    QString f10, f11, f12, f13, f14, f15, f16, f17, f18, f19, f20;
    QString f21, f22, f23, f24, f25, f26, f27, f28, f29, f30, f31;
    QString f32Cnpj, f32Nome;
    QString signatario; // under field 150
};

// What the form's inputs give the header.
struct EntradasCabecalho
{
    QString tipoDispensa;   // edtTipoDisp
    QString remuneracao;    // edtMaiorRem
    QString pensaoTrct;     // edt28
    QString pensaoFgts;     // edt29
    QString preposto;       // edtPrepo
    QString qualificacao;   // edtQualif
    int escolhaData = 0;    // RadioGroup5
    bool comSindicato = false; // fields 31 and 32 from the union
};

// Field 01: a CEI of 12 characters in CARTORIO, else the company document,
// both reduced to digits.
QString inscricaoEmpresa(const EmpresaRescisao &e);
// Street, ", " number, " - " complement.
QString enderecoCompleto(const QString &endereco, const QString &numero, const QString &complemento);
// Number/series-state of the work booklet.
QString ctpsTrct(const EmpregadoRescisao &e);
// Category number with two digits, " - ", description.
QString categoriaTrct(const CategoriaRescisao &c);

CabecalhoRescisao cabecalho(const Cadastros &c, const EntradasCabecalho &entradas, DocumentoCausa documento);

// The statement's pages: one, and one more for every eleven further other
// earnings or deductions, each under the same heading.
kx::report::ReportDocument documentoTrct(const CabecalhoRescisao &c, const ModeloTrct &m, bool complementar);

// RLMemo1: the three lines of the assistance statement with the net.
QStringList memoHomologacao(double liquido);
// RLMemo6: the payment on the quittance date, or the form text with blanks.
QString memoQuitacao(bool comLiquido, const QString &dataQuitacao, const QString &liquido, const QString &extenso);

kx::report::ReportDocument documentoHomologacao(const CabecalhoRescisao &c, const QStringList &memo);
kx::report::ReportDocument documentoQuitacao(const CabecalhoRescisao &c, const QString &memo);

inline const QString TituloPreview = QStringLiteral("Impressão do Termo de Rescisão do Contrato de Trabalho");

} // namespace kx::payroll::rescisao
