#pragma once

#include "payroll/ProvisaoDados.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>

class Database;
class Transaction;

namespace kx::report {
class ReportDocument;
}

// The A4 vacation planning: each employee's open acquisition periods with
// the days acquired, the last day to start enjoying them, and the leave and
// absence days that touch them.
namespace kx::payroll::provisao {

// A leave with its start cause's FGTS movement code (empty without a
// T_CAF row).
struct LicencaA4
{
    QDate afi;
    QDate aff; // invalid while open
    QString afica;
    QString affca;
    QString cdFgts;
};

// The period date of a year: the day before the admission's day and month,
// 29/02 read as 28/02.
QDate dataDoPeriodo(const QDate &admissao, int ano);

// Leave days from `de` to `ate` (both counted): only causes whose FGTS code
// begins with "O", "P" (from the 16th day) or "Y"; hour-reduction
// agreements ("82" at the start, "92" at the end) never.
int diasAfastamento(const QList<LicencaA4> &licencas, const QDate &de, const QDate &ate);

struct LinhaPeriodoA4
{
    QDate inicio;
    QDate fim;
    int diasDireito = 0;
    QDate limite;
    int afastamento = 0;
    int faltas = 0;
};

struct ProgramacaoEmpregado
{
    QString mat;
    QString empregado;
    QDate admissao;
    QDate vencimento;
    int vencidos = 0;
    int meses = 0;
    QList<LinhaPeriodoA4> linhas; // 1 to 6

    // The detail band: 15 pixels and 12 for each further row.
    int alturaDetalhe() const { return 15 + 12 * (int(linhas.size()) - 1); }
};

// Days acquired count up to the competence month's end, not to today.
ProgramacaoEmpregado programacao(const EmpregadoLista &e, const QList<RegistroFerias> &ferias,
                                 const QList<LicencaA4> &licencas, const QDate &primeiroDia,
                                 const std::function<int(const QDate &, const QDate &)> &faltas);

QList<LicencaA4> licencasDoEmpregado(Database *db, Transaction *tr, int codEmp, const QString &mat);

// The report "Programação de Férias" of the list, laid on A4 pages.
void desenhaProgramacao(kx::report::ReportDocument &doc, const QString &razaoSocial, const QString &cnpj,
                        const QList<ProgramacaoEmpregado> &empregados);

} // namespace kx::payroll::provisao
