#pragma once

#include "bookkeeping/closing/IntegrationSource.h"

#include <QString>

// The service invoices the company provided ("Serviços", lot "SER"): one lot
// per invoice with the revenue, the receipt or one receivable per instalment
// on the customer's account (left as pending duplicates), and one row per
// tax the customer retained.
namespace kx::integration {

class ServiceInvoiceSource : public IntegrationSource
{
public:
    Outcome writeMonth(const IntegrationMonth &month, IntegrationWriter &writer) override;
    QString refusal(const kx::bookkeeping::Ledger &ledger) override;

    // The shares of PIS, COFINS and CSLL in a retention under Law 10.833 of
    // that many cents on an invoice of that value (cents): the law's own
    // shares when the retention is what they give, else 0,65, 3 and 1 of
    // 4,65 making the retention (the service module's one rule).
    struct Withheld
    {
        qint64 pis = 0, cofins = 0, csll = 0;
    };
    static Withheld splitWithheld(qint64 cents, qint64 invoiceValue = 0);
};

} // namespace kx::integration
