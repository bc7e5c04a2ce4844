#pragma once

#include "payroll/ContributionStatement.h"

#include <optional>

// The list of the employees who had one payroll item in a period of months
// (a union's or an association's contribution): admission, position, work
// card, base salary, every month's amount and the totals.
namespace kx::payroll::contribuicao {

inline QString msgSemContribuicao(const QString &descricao)
{
    return QStringLiteral("Não existe nenhuma contribuição do código ") + descricao + QStringLiteral(" nesse período !!");
}

struct LinhaItem
{
    QDate datap;
    double valor = 0;
    QString tomador;
};

struct EntradaSalario
{
    QString gprov;
    double qtd = 0;
};

struct PisoSindical
{
    QString tipopg;
    double valor = 0;
};

struct PessoaLista
{
    QString mat, nome, cargo, nctps;
    QDate admissao;
    bool pisoSindical = false; // MSIND 'S'
    double horasMes = 0;       // QTD_SAL
    std::optional<PisoSindical> piso;
    bool temSalario = false;   // a line of item 100 in the period
    QList<EntradaSalario> entradas; // the period's inputs, in item order
    QList<LinhaItem> linhas;        // the chosen item's lines, in date order
};

struct DadosLista
{
    inss::CabecalhoRelacao empresa;
    QString cpi, cpf, descricao;
    bool temTomadores = false;
    QList<PessoaLista> pessoas; // those the print mode selects, in list order
};

// The base salary the list shows: zero without a salary line in the period;
// else the last monthly or hourly salary input above zero, or the union
// floor when the salary follows it (an hourly floor times the monthly hours,
// 220 when they are not set).
double salarioBase(const PessoaLista &p);

// Whether the person is listed: any line of the item above zero.
bool listado(const PessoaLista &p);

// 66 lines of 140 columns at 20 characters per inch, no accents.
void preparaJob(kx::print::TextPrintJob &job);

// The copies of the list, each from a new page; returns how many persons
// one copy lists.
int imprimeLista(kx::print::TextPrintJob &job, const DadosLista &dados, int vias);

// Whether the item has a line in the period in the company.
bool temLinhas(TDM &dm, const QString &codch, const QDate &inicio, const QDate &fim);

// The persons of `mats` (list order) with the period's lines, inputs and
// floors read in three queries.
QList<PessoaLista> carregaPessoas(TDM &dm, const QStringList &mats, const QString &codch, const QDate &inicio,
                                  const QDate &fim);

} // namespace kx::payroll::contribuicao
