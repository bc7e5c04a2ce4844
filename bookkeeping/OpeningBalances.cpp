#include "bookkeeping/OpeningBalances.h"

#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

namespace kx::bookkeeping {

bool recoverOpening(const Ledger &ledger, const QString &account)
{
    Query last(ledger.database, ledger.transaction);
    last.setSql(QStringLiteral("select S_ATU_12 from C_PLANOAUX where COD_EMP = :emp and N_CONTA = :conta "
                               "and ANO = :vanoc"));
    last.setParam(QStringLiteral("emp"), ledger.company);
    last.setParam(QStringLiteral("conta"), account.trimmed());
    last.setParam(QStringLiteral("vanoc"), ledger.year - 1);
    last.open();
    if (last.eof())
        return false;
    const double close = amount(last.value(0));
    last.close();
    Query write(ledger.database, ledger.transaction);
    write.setSql(QStringLiteral("update C_PLANOAUX set S_ANT_01 = :saldo where COD_EMP = :emp and N_CONTA = :conta "
                                "and ANO = :ano"));
    write.setParam(QStringLiteral("saldo"), close);
    write.setParam(QStringLiteral("emp"), ledger.company);
    write.setParam(QStringLiteral("conta"), account.trimmed());
    write.setParam(QStringLiteral("ano"), ledger.year);
    write.exec();
    if (write.rowsAffected() == 0)
        return false;
    ledger.transaction->commitRetaining();
    return true;
}

int zeroOpenings(const Ledger &ledger)
{
    Query q(ledger.database, ledger.transaction);
    q.setSql(QStringLiteral("update C_PLANOAUX set S_ANT_01 = 0 where COD_EMP = :emp and ANO = :vanoc"));
    q.setParam(QStringLiteral("emp"), ledger.company);
    q.setParam(QStringLiteral("vanoc"), ledger.year);
    q.exec();
    return int(q.rowsAffected());
}

} // namespace kx::bookkeeping
