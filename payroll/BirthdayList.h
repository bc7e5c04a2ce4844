#pragma once

#include <QDate>
#include <QSet>
#include <QString>

#include <vector>

namespace kx::print {
class TextPrintJob;
}

namespace kx::payroll {

struct Aniversariante
{
    QDate nascimento;
    QString nome;
};

// The birthday list of the personnel form: for each month asked (1-12) with
// at least one birthday, the month's name and one line per employee, in the
// order given (birth date, then name). 66 lines of 80 columns; the listing
// starts at line 6 of every page under the heading.
void escreveAniversariantes(kx::print::TextPrintJob &job, const QString &razaoSocial,
                            const std::vector<Aniversariante> &empregados, const QSet<int> &meses);

} // namespace kx::payroll
