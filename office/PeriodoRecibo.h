#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace kx::office {

// The competence month of a receipt and the days the receipt reads from it.
struct PeriodoRecibo
{
    QDate inicio;      // first day of the month
    QDate fim;         // last day of the month
    QDate fimSeguinte; // last day of the following month
    QString inicioSql; // "MM/01/yyyy"
    QString fimSql;    // "MM/DD/yyyy"

    // From "MM/yyyy"; nothing for a text that is no month.
    static std::optional<PeriodoRecibo> de(const QString &cp);
    // The month proposed when the form opens: that of the day 12 days
    // back, so that until the 12th the month just closed is proposed.
    static QString competenciaProposta(const QDate &hoje);
};

} // namespace kx::office
