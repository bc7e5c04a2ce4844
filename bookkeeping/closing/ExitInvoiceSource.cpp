#include "bookkeeping/closing/ExitInvoiceSource.h"

#include "bookkeeping/closing/InvoiceBooks.h"
#include "platform/ui/DialogService.h"

namespace kx::integration {

using kx::bookkeeping::roundCents;
using kx::ui::dialogs;
using kx::ui::MessageKind;

namespace {

// What one description posts for one invoice.
struct Sale
{
    double amount = 0;     // the matched sale lines, rounded to cents
    double discount = 0;   // the matched discount lines
    QString debit;         // the account receiving the sale
    bool analytic = false; // the instalment account is itself analytic: the texts name the customer
};

class InvoiceWriterExit
{
public:
    explicit InvoiceWriterExit(InvoiceBooks &books)
        : m_books(books)
    {
    }

    void write(const FiscalDocument &invoice)
    {
        // Every invoice names its own customer, with or without instalments.
        const QString customer = m_books.names.name(invoice.partner);
        // The accounts of all descriptions first: the instalments are
        // balanced against the sale of every description that posts.
        QList<Sale> sales;
        QString stop;
        bool wholeInvoice = false;
        for (const FiscalDescription &d : m_books.descriptions.list) {
            Sale s = sums(d, invoice);
            if (s.amount > 0 && !(stop = debitAccount(d, invoice, customer, s, &wholeInvoice)).isEmpty())
                break;
            sales << s;
        }
        if (!stop.isEmpty())
            dialogs().message(MessageKind::Warning, stop);
        if (wholeInvoice)
            return;
        double wholeSale = 0;
        for (const Sale &s : sales)
            wholeSale += s.amount;

        const QString range = !invoice.lastNumber.isEmpty() && invoice.lastNumber != invoice.number
                                  ? QStringLiteral(" DE ") + invoice.number + QStringLiteral(" A ") + invoice.lastNumber
                                  : QStringLiteral(" ") + invoice.number;
        bool instalmentsWritten = false;
        for (qsizetype k = 0; k < sales.size(); ++k) {
            // Every description takes an entry number, posting or not.
            if (k == 0)
                m_books.writer.startLot();
            else
                m_books.writer.skipEntry();
            const FiscalDescription &d = m_books.descriptions.list.at(k);
            const Sale &s = sales.at(k);
            if (s.amount <= 0)
                continue;
            const QString plain = d.text + QLatin1Char(' ') + m_books.word + range;
            IntegrationRow row;
            row.date = invoice.date;
            row.costCentre = m_books.costCentres ? invoice.costCentre : QString();
            row.historico = s.analytic ? plain + QStringLiteral(" - ") + customer : plain;
            m_books.writer.write(row, d.credit, s.debit, 0, s.amount + s.discount);
            if (invoice.instalments.isEmpty()) {
                m_books.writer.write(row, s.debit, d.credit, s.amount, 0);
            } else if (!instalmentsWritten) {
                instalmentsWritten = true;
                m_books.pending.start(s.debit, invoice.instalments);
                double received = 0;
                row.zeroDebit = true;
                for (const Instalment &i : invoice.instalments) {
                    const double value = roundCents(i.value);
                    received += value;
                    row.historico = d.text + QStringLiteral(" - FATU ") + i.number;
                    m_books.pending.record(i, m_books.writer.write(row, s.debit, d.credit, value, 0), invoice.date);
                }
                // Instalments short of the sale leave the rest on the debit
                // account; above it, the excess is taken back from it.
                const double rest = roundCents(wholeSale - received);
                row.historico = plain;
                row.zeroDebit = false;
                if (rest > 0)
                    m_books.writer.write(row, d.debit, d.credit, rest, 0);
                else if (rest < 0)
                    m_books.writer.write(row, d.debit, d.credit, 0, -rest);
            }
            if (s.discount > 0) {
                row.historico = plain;
                m_books.writer.write(row, d.debit, d.credit, s.discount, 0);
                m_books.writer.skipEntry();
            }
        }
    }

private:
    static Sale sums(const FiscalDescription &d, const FiscalDocument &invoice)
    {
        const LineSums sums = lineSums(d, invoice);
        Sale s;
        s.amount = roundCents(sums.goods);
        s.discount = sums.discount;
        return s;
    }

    // The account receiving the sale, created when the chart lacks it; the
    // message that stops the invoice (the rest of it, or all of it with
    // `wholeInvoice`) when there is none.
    QString debitAccount(const FiscalDescription &d, const FiscalDocument &invoice, const QString &customer, Sale &s,
                         bool *wholeInvoice)
    {
        s.analytic = m_books.accounts.analytic(d.instalment);
        if (invoice.instalments.isEmpty() || s.analytic) {
            s.debit = d.debit;
        } else {
            if (!m_books.accounts.find(d.instalment))
                return accountMissingMessage(d.instalment, false);
            const PartnerAccounts::Result r = m_books.accounts.partnerAccount(d.instalment, customer);
            if (!r.ok()) {
                *wholeInvoice = true;
                return notImportedMessage(r.error, invoice.number, invoice.date);
            }
            s.debit = r.code;
        }
        if (s.debit.isEmpty())
            return accountMissingMessage(s.debit, false);
        const PartnerAccounts::Result r = m_books.accounts.ensure(s.debit, customer);
        if (r.ok())
            return {};
        *wholeInvoice = true;
        return notImportedMessage(r.error, invoice.number, invoice.date);
    }

    InvoiceBooks &m_books;
};

} // namespace

IntegrationSource::Outcome ExitInvoiceSource::writeMonth(const IntegrationMonth &month, IntegrationWriter &writer)
{
    return writeInvoices(month, writer, ExitInvoices, Customers, [](InvoiceBooks &books, const FiscalDocument &invoice) {
        InvoiceWriterExit(books).write(invoice);
    });
}

} // namespace kx::integration
