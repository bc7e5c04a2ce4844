#pragma once

#include "bookkeeping/Ledger.h"

#include <QString>

// Which result accounts an item of the income statement sums.
namespace kx::bookkeeping {

// Why an account may not go to an item: the item is a total ("T" as its
// second or third character), the account already sits under an item of the
// company, or it is not of the penultimate grade.
enum class AllocationRefusal { None, TotalItem, AlreadyAllocated, WrongGrade };

AllocationRefusal allocationRefusal(const Ledger &ledger, const QString &item, const QString &account, int grade,
                                    int penultimateGrade);
QString allocationRefusalMessage(AllocationRefusal refusal);

// Items whose accounts are totals, not sums of accounts.
bool isTotalItemCode(const QString &item);

} // namespace kx::bookkeeping
