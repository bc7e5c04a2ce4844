#pragma once

#include "bookkeeping/closing/FiscalDocuments.h"
#include "bookkeeping/closing/IntegrationSource.h"
#include "bookkeeping/closing/PartnerAccounts.h"
#include "bookkeeping/closing/PendingDuplicates.h"

#include <functional>

// What the sources of purchase and sales invoices share while they write a
// month: the lot's descriptions, the partners' names and accounts, the
// pending duplicates.
namespace kx::integration {

struct InvoiceBooks
{
    InvoiceBooks(const IntegrationMonth &month, IntegrationWriter &writer, const PartnerKind &kind);

    IntegrationWriter &writer;
    const FiscalDescriptions descriptions;
    const QString word;     // before the invoice number in the texts
    const bool costCentres; // the rows carry the invoice's cost centre
    PartnerNames names;
    PartnerAccounts accounts;
    PendingDuplicates pending;
};

// What the lines of a description's CFOPs add up to: the lines of a
// situation and a positive amount; "CANC" adds nothing, "DESC" to the
// discount, the others to the goods.
struct LineSums
{
    double goods = 0;
    double discount = 0;
};
LineSums lineSums(const FiscalDescription &description, const FiscalDocument &document);

// The month's documents of the tables, each checked for its CFOPs and
// handed to `write` with the books of the month (read once, when there is
// a document); a CFOP tied to no description stops the run.
IntegrationSource::Outcome writeInvoices(const IntegrationMonth &month, IntegrationWriter &writer,
                                         const DocumentTables &tables, const PartnerKind &kind,
                                         const std::function<void(InvoiceBooks &, const FiscalDocument &)> &write);

} // namespace kx::integration
