#pragma once

#include "bookkeeping/closing/IntegrationSource.h"

// The purchase invoices of the fiscal books ("Fiscal - Entradas", lot "ENT"):
// one lot per invoice; per standard description whose CFOPs match the
// invoice's breakdown lines, the discount pair, or the purchase debit with
// the instalment credits on the supplier's account (once per invoice) or
// the single credit; the instalments left as pending duplicates.
namespace kx::integration {

class EntryInvoiceSource : public IntegrationSource
{
public:
    Outcome writeMonth(const IntegrationMonth &month, IntegrationWriter &writer) override;

    // "Não Existe Conta: " ... for an instalment account the chart lacks.
    static QString accountMissingMessage(const QString &code);
};

} // namespace kx::integration
