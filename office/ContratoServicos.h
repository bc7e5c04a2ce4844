#pragma once

#include "platform/report/ReportDocument.h"

#include <QDate>
#include <QString>

namespace kx::office {

// A party of the contract: the client company or the accounting office.
struct ParteContrato
{
    QString razaoSocial, endereco, numero, complemento, bairro, cidade, estado, cpfCnpj;
    QString numCrc; // the office's
};

// The contract of accounting services between the office and a client
// company: three pages of 210 x 330 mm.
struct ContratoServicos
{
    ParteContrato cliente, escritorio;
    QString honorario; // as typed in the form
    QString extenso;   // the fee in words
    QString testemunha1, testemunha2;
    QDate data;
    QString clausulaAdicional; // clause fifteen when not blank

    // The monthly fee proposed: the latest minimum wage and bonus, each
    // rounded to whole reais (a half to the even real), times the company's
    // percentage.
    static double honorarioProposto(double salarioMinimo, double abono, double percentual);
    // As the fee box shows it: decimal comma, no grouping, no trailing zeros.
    static QString textoHonorario(double valor);
    // The fee in words; empty outside 0,01 to 999.999,99.
    static QString extensoHonorario(double valor);
    // The highest fee that has words.
    static constexpr double HonorarioMaximo = 999999.99;

    QString paragrafoAbertura() const;
    // "R$ 2.118,00 (words),"; the fee must be a number.
    QString textoClausulaSexta() const;
    QString linhaLocalData() const;

    kx::report::ReportDocument documento() const;
};

} // namespace kx::office
