#include "office/PeriodoRecibo.h"

namespace kx::office {

std::optional<PeriodoRecibo> PeriodoRecibo::de(const QString &cp)
{
    const QDate inicio = QDate::fromString(QStringLiteral("01/") + cp.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!inicio.isValid() || inicio.year() < 1900 || inicio.year() > 2099)
        return std::nullopt;
    PeriodoRecibo p;
    p.inicio = inicio;
    p.fim = inicio.addMonths(1).addDays(-1);
    p.fimSeguinte = inicio.addMonths(2).addDays(-1);
    p.inicioSql = inicio.toString(QStringLiteral("MM/dd/yyyy"));
    p.fimSql = p.fim.toString(QStringLiteral("MM/dd/yyyy"));
    return p;
}

QString PeriodoRecibo::competenciaProposta(const QDate &hoje)
{
    return hoje.addDays(-12).toString(QStringLiteral("MM/yyyy"));
}

} // namespace kx::office
