#pragma once

#include "payroll/CalculationState.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class TDM;

// The result lines of the payroll (P_PROVENTOS): the one way a step writes a
// line and the one way a run removes the lines of an earlier run. Both go
// through the data module's PS_Prov, which stamps the line's key, company
// and user, and logs every deletion in Kordex.log.
namespace kx::payroll {

struct LinhaProvento
{
    QString codch;
    double valor = 0;
    QString referencia;
    QString comp;
    QString tipo;
    QDate datap;
    QDate gpsp;
};

// Whether a run of type tipoCalc removes an earlier line of type tipoLinha.
bool removeNaExecucao(const QString &tipoLinha, const QString &tipoCalc);

class EscritorLinhas
{
public:
    EscritorLinhas(TDM &dm, EstadoCalculo &estado);

    // Appends the line for the current employee (mat_atual) and service
    // taker; references and complements longer than their columns are cut.
    // Commits at once unless an employee's unit is open (see adiaGravacao).
    void escreve(const LinhaProvento &linha);

    // The line the step prepared in codch_linha, valor_linha, ref_linha and
    // comp_linha, dated mes_fim and paid on data_pagto.
    void escreveLinhaPreparada(const QString &tipo);

    // Opens PS_Prov on the employee's lines from mes_ini to `ate` (mes_fim
    // unless the type says otherwise), of the current service taker when
    // there is one, in order of type and item.
    // With `lidas`, the lines read beforehand under the same conditions
    // (named by `colunas`) stand for the select's.
    void abreLinhasDoMes(const QDate &ate, const QStringList *colunas = nullptr,
                         const QList<QVariantList> *lidas = nullptr);

    // Deletes the open lines the current run replaces; returns how many.
    int removeLinhasAnteriores();

    // While set, lines are posted without a commit: the run commits an
    // employee's work once, whole.
    void adiaGravacao(bool adia) { m_adia = adia; }

private:
    TDM &m_dm;
    EstadoCalculo &m_e;
    bool m_adia = false;
};

} // namespace kx::payroll
