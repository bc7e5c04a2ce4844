#pragma once

#include <QDate>
#include <QList>
#include <QString>

namespace kx::print {
class TextPrintJob;
} // namespace kx::print

// The employee's resignation letter as a text report: boxed letters of 83
// columns, two to a page of 88 lines, one per copy of every employee.
namespace kx::payroll {

struct EmpregadoCarta
{
    QString empregado, cargo;
    QDate admissao;
};

struct PedidoDemissao
{
    QString razaoSocial;
    QDate data;             // the letter's date
    QString dataDigitada;   // the same as typed
    QString finalDigitado;  // end of the worked notice as typed
    bool trabalhado = true; // item 0 "Trabalhado"; else the parties agree to waive the notice
    int vias = 2;
};

// The job's page: 88 lines of 96 columns at 12 characters and 8 lines per
// inch, accents folded for the printer.
void preparaPedidoDemissao(kx::print::TextPrintJob &job);

// Prints the letters into the open job, from its first page on.
void escrevePedidoDemissao(kx::print::TextPrintJob &job, const PedidoDemissao &p,
                           const QList<EmpregadoCarta> &empregados);

} // namespace kx::payroll
