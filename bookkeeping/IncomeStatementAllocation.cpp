#include "bookkeeping/IncomeStatementAllocation.h"

#include "platform/db/Query.h"

namespace kx::bookkeeping {

bool isTotalItemCode(const QString &item)
{
    return item.mid(1, 2).contains(QLatin1Char('T'));
}

AllocationRefusal allocationRefusal(const Ledger &ledger, const QString &item, const QString &account, int grade,
                                    int penultimateGrade)
{
    if (isTotalItemCode(item))
        return AllocationRefusal::TotalItem;
    Query q(ledger.database, ledger.transaction);
    q.setSql(QStringLiteral("select first 1 1 from C_DR_CONTAS where COD_EMP = :emp and trim(R_CONTA) = :conta"));
    q.setParam(QStringLiteral("emp"), ledger.company);
    q.setParam(QStringLiteral("conta"), account.trimmed());
    q.open();
    if (!q.eof())
        return AllocationRefusal::AlreadyAllocated;
    if (grade != penultimateGrade)
        return AllocationRefusal::WrongGrade;
    return AllocationRefusal::None;
}

QString allocationRefusalMessage(AllocationRefusal refusal)
{
    switch (refusal) {
    case AllocationRefusal::TotalItem:
        return QStringLiteral("Só pode alocar contas para Cod.Dem.<>\"T\" ou com cor azul");
    case AllocationRefusal::AlreadyAllocated:
        return QStringLiteral("Esta conta já está alocada em outro Cod.Dem.");
    case AllocationRefusal::WrongGrade:
        return QStringLiteral("Só é permitido alocar conta com penúltimo grau para o Cod.Dem.");
    case AllocationRefusal::None:
        break;
    }
    return QString();
}

} // namespace kx::bookkeeping
