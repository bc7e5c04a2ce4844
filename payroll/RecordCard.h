#pragma once

#include "payroll/ContributionStatement.h"

#include <QStringList>

// The employee's financial record card: one line a month with a column per
// payroll item, earnings first, their total, the deductions, their total
// and the net; the deductions in a second table when the line runs too long.
namespace kx::payroll::ficha {

struct ItemFicha
{
    QString codch;
    QString descr;
    bool desconto() const { return codch >= QLatin1String("500"); }
};

struct LinhaFicha
{
    QDate datap;
    QString codch;
    double valor = 0;
};

struct DadosFicha
{
    inss::CabecalhoRelacao cabecalho;
    QString cpi, cpf; // the months as typed, "MM/YYYY"
    QList<ItemFicha> itens; // code order
    QList<LinhaFicha> linhas;
};

// The width mark: past 150 the deductions go to a second table. The
// earnings total stands before the first deduction column.
int marcaLargura(const QList<ItemFicha> &itens, int largura);

// The card's text lines. `largura` is the width typed; the columns widen to
// the widest amount of the card, never cutting one.
QStringList fichaFinanceira(const DadosFicha &dados, int largura);

// The period's lines of the current employee (all types but blank, Q, A and
// the weekly advances) and the items of its lines.
DadosFicha carregaFicha(TDM &dm, const QDate &inicio, const QDate &fim);

} // namespace kx::payroll::ficha
