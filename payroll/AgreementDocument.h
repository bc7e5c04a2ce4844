#pragma once

#include "platform/report/ReportDocument.h"

#include <QDate>
#include <QString>
#include <QStringList>

class TDM;

// The individual agreement of suspension or reduction of working hours
// printed from a leave (SEFIP code "81" suspension, "82" reduction).
namespace kx::payroll {

struct DadosAcordo
{
    QString codigoAfastamento, percReducao;
    QDate inicio, fim, assinatura;
    QString razaoSocial, cnpj, enderecoEmpresa, cidadeEmpresa, bairroEmpresa, estado, cepEmpresa, telefones;
    QString empregado, enderecoEmpregado, cidade, bairro, uf, cep, fone, matricula, cpf;
};

// The four option lines, the chosen one marked "[ X ]".
QStringList opcoesAcordo(const QString &codigoAfastamento, const QString &percReducao);
// "O presente contrato será de N dias com inicio em ... e término em ...."
QString linhaPrazo(const QDate &inicio, const QDate &fim);
// City - state, day de month de year.
QString localEData(const QString &cidade, const QString &estado, const QDate &assinatura);
// An address as printed: street, ", ", number, a blank, complement.
QString enderecoAcordo(const QString &endereco, const QString &numero, const QString &complemento);

// The current leave of PS_Afast, the current employee and the company.
DadosAcordo leDadosAcordo(TDM &dm, const QDate &assinatura);

kx::report::ReportDocument documentoAcordo(const DadosAcordo &d);

} // namespace kx::payroll
