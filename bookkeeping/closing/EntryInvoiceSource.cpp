#include "bookkeeping/closing/EntryInvoiceSource.h"

#include "bookkeeping/closing/InvoiceBooks.h"
#include "platform/ui/DialogService.h"

namespace kx::integration {

using kx::ui::dialogs;
using kx::ui::MessageKind;

namespace {

// What one description posts for one invoice.
struct Posting
{
    enum Kind { Nothing, Discount, Purchase } kind = Nothing;
    double amount = 0;
    QString credit;       // the account credited by a purchase
    bool analytic = false; // the instalment account is itself the supplier account
};

// Everything an invoice's rows are built from.
// Why an invoice's descriptions stop: a missing account leaves out the rest
// of the invoice, an account that cannot be numbered all of it.
struct Stop
{
    QString message;
    bool wholeInvoice = false;
};

class InvoiceWriter
{
public:
    explicit InvoiceWriter(InvoiceBooks &books)
        : m_writer(books.writer)
        , m_descriptions(books.descriptions)
        , m_word(books.word)
        , m_costCentres(books.costCentres)
        , m_names(books.names)
        , m_accounts(books.accounts)
        , m_pending(books.pending)
    {
    }

    void write(const FiscalDocument &invoice)
    {
        // Every invoice names its own supplier, with or without instalments.
        const QString supplier = m_names.name(invoice.partner);
        // The accounts of all descriptions first: an account that cannot be
        // numbered leaves the whole invoice out; a missing instalment
        // account only the descriptions from it on.
        QList<Posting> postings;
        Stop stop;
        for (const FiscalDescription &d : m_descriptions.list) {
            Posting p = posting(d, invoice);
            if (p.kind == Posting::Purchase && !(stop = creditAccount(d, invoice, supplier, p)).message.isEmpty())
                break;
            postings << p;
        }
        if (!stop.message.isEmpty())
            dialogs().message(MessageKind::Warning, stop.message);
        if (stop.wholeInvoice)
            return;

        bool instalmentsWritten = false;
        for (qsizetype k = 0; k < postings.size(); ++k) {
            // Every description takes an entry number, posting or not.
            if (k == 0)
                m_writer.startLot();
            else
                m_writer.skipEntry();
            const FiscalDescription &d = m_descriptions.list.at(k);
            const Posting &p = postings.at(k);
            const QString plain = d.text + QLatin1Char(' ') + m_word + QLatin1Char(' ') + invoice.number;
            IntegrationRow row;
            row.date = invoice.date;
            row.costCentre = m_costCentres ? invoice.costCentre : QString();
            if (p.kind == Posting::Discount) {
                row.historico = plain;
                post(row, d.debit, d.credit, p.amount, 0, false);
                post(row, d.credit, d.debit, 0, p.amount, false);
                continue;
            }
            if (p.kind != Posting::Purchase)
                continue;
            const QString bySupplier = p.analytic ? QStringLiteral(" - ") + supplier : QString();
            row.historico = plain + bySupplier;
            post(row, d.debit, p.credit, p.amount, 0);
            if (invoice.instalments.isEmpty()) {
                row.historico = plain;
                post(row, p.credit, d.debit, 0, p.amount);
            } else if (!instalmentsWritten) {
                instalmentsWritten = true;
                m_pending.start(p.credit, invoice.instalments);
                for (const Instalment &i : invoice.instalments) {
                    row.historico = d.text + QStringLiteral(" - DUPL ") + i.number + bySupplier;
                    const qint64 id = post(row, p.credit, d.debit, 0, kx::bookkeeping::roundCents(i.value));
                    m_pending.record(i, id, invoice.date);
                }
            }
        }
    }

private:
    static Posting posting(const FiscalDescription &d, const FiscalDocument &invoice)
    {
        const LineSums sums = lineSums(d, invoice);
        Posting p;
        if (sums.discount > 0)
            p = {Posting::Discount, sums.discount};
        else if (sums.goods > 0)
            p = {Posting::Purchase, kx::bookkeeping::roundCents(sums.goods)};
        return p;
    }

    // The purchase's credit account, created when the chart lacks it.
    Stop creditAccount(const FiscalDescription &d, const FiscalDocument &invoice, const QString &supplier,
                       Posting &p)
    {
        p.analytic = m_accounts.analytic(d.instalment);
        if (invoice.instalments.isEmpty()) {
            p.credit = d.credit;
        } else {
            if (!m_accounts.find(d.instalment))
                return {EntryInvoiceSource::accountMissingMessage(d.instalment)};
            if (p.analytic) {
                p.credit = d.instalment;
            } else {
                const PartnerAccounts::Result r = m_accounts.partnerAccount(d.instalment, supplier);
                if (!r.ok())
                    return notImported(r.error, invoice);
                p.credit = r.code;
            }
        }
        if (p.credit.isEmpty())
            return {EntryInvoiceSource::accountMissingMessage(p.credit)};
        const PartnerAccounts::Result r = m_accounts.ensure(p.credit, supplier);
        return r.ok() ? Stop() : notImported(r.error, invoice);
    }

    static Stop notImported(const QString &error, const FiscalDocument &invoice)
    {
        return {notImportedMessage(error, invoice.number, invoice.date), true};
    }

    qint64 post(const IntegrationRow &row, const QString &account, const QString &counterpart, double debit,
                double credit, bool advance = true)
    {
        return m_writer.write(row, account, counterpart, debit, credit, advance);
    }

    IntegrationWriter &m_writer;
    const FiscalDescriptions &m_descriptions;
    const QString &m_word;
    const bool m_costCentres;
    PartnerNames &m_names;
    PartnerAccounts &m_accounts;
    PendingDuplicates &m_pending;
};

} // namespace

QString EntryInvoiceSource::accountMissingMessage(const QString &code)
{
    return kx::integration::accountMissingMessage(code);
}

IntegrationSource::Outcome EntryInvoiceSource::writeMonth(const IntegrationMonth &month, IntegrationWriter &writer)
{
    return writeInvoices(month, writer, EntryInvoices, Suppliers, [](InvoiceBooks &books, const FiscalDocument &invoice) {
        InvoiceWriter(books).write(invoice);
    });
}

} // namespace kx::integration
