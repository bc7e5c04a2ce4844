#include "bookkeeping/closing/InvoiceBooks.h"

namespace kx::integration {

InvoiceBooks::InvoiceBooks(const IntegrationMonth &month, IntegrationWriter &writer, const PartnerKind &kind)
    : writer(writer)
    , descriptions(fiscalDescriptions(month.ledger, month.lote))
    , word(invoiceWord(month.ledger))
    , costCentres(keepsCostCentres(month.ledger))
    , names(month.ledger, kind, month.company.code)
    , accounts(month.ledger, ChartRules::read(month.ledger, month.maskWidth), kind, writer.user())
    , pending(month.ledger)
{
}

LineSums lineSums(const FiscalDescription &description, const FiscalDocument &document)
{
    LineSums sums;
    for (const BreakdownLine &line : document.lines) {
        if (!line.hasSituation || line.amount <= 0 || !description.cfops.contains(line.cfop))
            continue;
        const QString kind = line.kind();
        if (kind == QLatin1String("DESC"))
            sums.discount += line.amount;
        else if (kind != QLatin1String("CANC"))
            sums.goods += line.amount;
    }
    return sums;
}

IntegrationSource::Outcome writeInvoices(const IntegrationMonth &month, IntegrationWriter &writer,
                                         const DocumentTables &tables, const PartnerKind &kind,
                                         const std::function<void(InvoiceBooks &, const FiscalDocument &)> &write)
{
    const QList<FiscalDocument> invoices =
        fiscalDocuments(month.ledger, tables, month.company.code, month.first, month.last);
    if (invoices.isEmpty())
        return IntegrationSource::Outcome::Done;
    InvoiceBooks books(month, writer, kind);
    int done = 0;
    for (const FiscalDocument &invoice : invoices) {
        writer.progress(++done, int(invoices.size()));
        if (!cfopsMapped(books.descriptions, invoice, month.lote))
            return IntegrationSource::Outcome::StopRun;
        write(books, invoice);
    }
    return IntegrationSource::Outcome::Done;
}

} // namespace kx::integration
