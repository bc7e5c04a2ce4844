#include "bookkeeping/Ledger.h"

#include "common/NumberFormat.h"
#include "platform/db/Query.h"

namespace kx::bookkeeping {

std::unique_ptr<Query> openQuery(const Ledger &ledger, const QString &sql, const QVariantMap &params)
{
    auto q = std::make_unique<Query>(ledger.database, ledger.transaction);
    q->setSql(sql);
    q->setParams(params);
    q->open();
    return q;
}

ChartAccount findAccount(const Ledger &ledger, const QString &code)
{
    ChartAccount account;
    Query q(ledger.database, ledger.transaction);
    q.setSql(QStringLiteral("select N_CONTA, TITULO, GRAU, ID_PLANO from C_PLANO "
                            "where COD_EMP = :emp and N_CONTA = :conta"));
    q.setParam(QStringLiteral("emp"), ledger.company);
    q.setParam(QStringLiteral("conta"), code.trimmed());
    q.open();
    if (!q.eof()) {
        account.found = true;
        account.code = q.asString(QStringLiteral("N_CONTA")).trimmed();
        account.title = q.asString(QStringLiteral("TITULO")).trimmed();
        account.grade = q.asInteger(QStringLiteral("GRAU"));
        account.idPlano = q.asInteger(QStringLiteral("ID_PLANO"));
    }
    return account;
}

QVariant entriesOfYear(const Ledger &ledger, const QString &aggregate, const QString &condition)
{
    Query q(ledger.database, ledger.transaction);
    q.setSql(QStringLiteral("select ") + aggregate
             + QStringLiteral(" from C_LANCAMENTOS where COD_EMP = :emp and DATAL between :ini and :fim ") + condition);
    q.setParam(QStringLiteral("emp"), ledger.company);
    q.setParam(QStringLiteral("ini"), QDateTime(ledger.yearStart(), QTime(0, 0)));
    q.setParam(QStringLiteral("fim"), QDateTime(ledger.yearEnd(), QTime(23, 59, 59)));
    q.open();
    return q.eof() ? QVariant() : q.value(0);
}

int highestGrade(const Ledger &ledger)
{
    Query q(ledger.database, ledger.transaction);
    q.setSql(QStringLiteral("select max(GRAU) as ULT from C_PLANO where COD_EMP = :emp"));
    q.setParam(QStringLiteral("emp"), ledger.company);
    q.open();
    const int grade = q.eof() || q.isNull(QStringLiteral("ULT")) ? 0 : q.asInteger(QStringLiteral("ULT"));
    return grade > 0 ? grade : 5;
}

double roundCents(double value)
{
    return RoundHalfEven(value, 2);
}

bool sameAmount(double a, double b)
{
    return roundCents(a) == roundCents(b);
}

} // namespace kx::bookkeeping
