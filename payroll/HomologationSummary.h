#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class Database;
class Transaction;

namespace kx::print {
class TextPrintJob;
}

// The boxed summary of an employee's history that the homologation of a
// termination asks about: salary and position changes, union fees, leaves,
// vacation periods with their absences, remarks and a receipt of documents.
namespace kx::payroll::rescisao {

struct LinhaValor
{
    QDate data;
    QString descricao;
    double valor = 0;
};

struct AfastamentoResumo
{
    QDate afi, aff;
    QString afica, affca;
    QString descricaoAfica, descricaoAffca; // empty when the cause is not in the table
};

struct FeriasResumo
{
    QDate pfi, pff, dfi, dff;
};

struct FaltaResumo
{
    QDate datap;
    QString codch, descricao, comp, referencia;
    double valor = 0;
};

struct DadosResumo
{
    QString mat, empregado;
    QDate admissao, demissao;
    QList<LinhaValor> salarios;
    QList<LinhaValor> contribuicoes; // union fees of every month, by date
    QList<AfastamentoResumo> afastamentos;
    QList<FeriasResumo> ferias;      // by acquisition start
    QList<FaltaResumo> faltas;       // every absence line, by item
    QDate hoje;                      // the end of the open periods without a dismissal
};

DadosResumo leDadosResumo(Database *db, Transaction *tr, int codEmp, const QString &mat, const QDate &hoje);

// The summary's lines, each with its margin of four blanks.
QStringList linhasResumo(const DadosResumo &d);

// The lines on a job of 88 lines by 96 columns (12 characters and 8 lines
// per inch), a page after another when they run past the last line.
void imprimeResumo(kx::print::TextPrintJob &job, const QStringList &linhas);

} // namespace kx::payroll::rescisao
