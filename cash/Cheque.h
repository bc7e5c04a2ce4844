#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace kx::print {
class TextPrintJob;
}

// The cheque on the pre-printed form, printed from the payables list: the
// amount in figures and in words, the payee, the city and the date, each at
// its place on an 18-line, 69-column form.
namespace kx::cash {

struct Cheque
{
    double valor = 0;
    QString favorecido; // the supplier's name of the list
    QDate emissao;
};

// The highest amount the form's figures and the words can carry.
inline constexpr double ChequeMaximo = 999999.99;
// A cheque above it is refused with this message (%1 the amount).
QString chequeRecusado(double valor);

// "*******1.234,56": the amount, filled on the left with "*" to 15.
QString chequeValor(double valor);
// The amount in words on the form's two lines, each filled with "*": the
// first to 55 when the words began with " e " (dropped), to 54 otherwise;
// words that don't fit go on, from the last blank that fits, on the second
// line of 64 (all "*" when they fit on the first). Words prevail over the
// figures on a cheque: they are never cut.
QStringList chequeExtenso(double valor);

// Sets the job up for the cheque form (18 x 69, 8 lines and 10 characters
// per inch, accents folded, title "CHQUE").
void preparaCheque(kx::print::TextPrintJob &job);
// One form per cheque, the city (the working company's) on each.
void imprimeCheques(kx::print::TextPrintJob &job, const QList<Cheque> &cheques, const QString &cidade);

} // namespace kx::cash
