#include "data/PesquisaMatricula.h"

#include <algorithm>

namespace kx::data {

SqlCondition registrationOrName(const QString &matColumn, const QString &nameColumn, const QString &typed)
{
    const QString t = typed.trimmed();
    if (t.isEmpty())
        return {};
    const auto digito = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    if (!digito(t.at(0)))
        return containsText(nameColumn, QStringLiteral("pes"), t);
    if (!std::all_of(t.cbegin(), t.cend(), digito))
        return equalsText(matColumn, QStringLiteral("pes"), t);
    // The number with and without the zeros of a five-digit registration.
    QString numero = t;
    while (numero.size() > 1 && numero.startsWith(QLatin1Char('0')))
        numero.remove(0, 1);
    if (numero.size() > 5)
        return {QStringLiteral("1 = 0"), {}};
    return {QStringLiteral("(") + matColumn + QStringLiteral(" = :pes OR ") + matColumn + QStringLiteral(" = :pes5)"),
            {{QStringLiteral("pes"), numero}, {QStringLiteral("pes5"), numero.rightJustified(5, QLatin1Char('0'))}}};
}

} // namespace kx::data
