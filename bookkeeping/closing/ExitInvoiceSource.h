#pragma once

#include "bookkeeping/closing/IntegrationSource.h"

// The sales invoices of the fiscal books ("Fiscal - Saídas", lot "SAI"): one
// lot per invoice; per standard description whose CFOPs match the invoice's
// breakdown lines, the sale credit (discount included) and the discount
// debit; the sale received by a single debit or, once per invoice, by one
// debit per instalment on the customer's own account, balanced against the
// invoice's whole sale; the instalments left as pending duplicates.
namespace kx::integration {

class ExitInvoiceSource : public IntegrationSource
{
public:
    Outcome writeMonth(const IntegrationMonth &month, IntegrationWriter &writer) override;
};

} // namespace kx::integration
