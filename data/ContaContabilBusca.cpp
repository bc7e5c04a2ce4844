#include "data/ContaContabilBusca.h"

#include "data/LiteralSearch.h"

namespace kx::data {

QString accountSearchMask(const QString &mascara, bool checkDigit, bool byReduced, bool reducedCheckDigit)
{
    if (byReduced)
        return reducedCheckDigit ? QStringLiteral("9999-9") : QStringLiteral("999999");
    return mascara + (checkDigit ? QStringLiteral("-9") : QString());
}

ConsultaSql accountSearchQuery(int company, const QString &typed, bool byReduced)
{
    const QString t = typed.trimmed();
    const QString param = QStringLiteral("busca");
    SqlCondition condition;
    if (t.isEmpty() || !t.at(0).isDigit())
        condition = containsText(QStringLiteral("TITULO"), param, t);
    else if (!byReduced)
        condition = equalsText(QStringLiteral("N_CONTA"), param, t);
    else
        condition = equalsText(QStringLiteral("REDUZ"), param, t.leftJustified(6, QLatin1Char(' ')));
    condition.params.insert(QStringLiteral("emp"), company);
    return {QStringLiteral("select * from C_PLANO where COD_EMP = :emp and ") + condition.sql
                + QStringLiteral(" order by N_CONTA"),
            condition.params};
}

} // namespace kx::data
