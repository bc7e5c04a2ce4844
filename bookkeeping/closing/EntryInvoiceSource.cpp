#include "bookkeeping/closing/EntryInvoiceSource.h"

#include "bookkeeping/closing/FiscalDocuments.h"
#include "bookkeeping/closing/PartnerAccounts.h"
#include "bookkeeping/closing/PendingDuplicates.h"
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
    InvoiceWriter(const IntegrationMonth &month, IntegrationWriter &writer)
        : m_month(month)
        , m_writer(writer)
        , m_descriptions(fiscalDescriptions(month.ledger, month.lote))
        , m_word(invoiceWord(month.ledger))
        , m_costCentres(keepsCostCentres(month.ledger))
        , m_names(month.ledger, Suppliers, month.company.code)
        , m_accounts(month.ledger, ChartRules::read(month.ledger, month.maskWidth), Suppliers, writer.user())
        , m_pending(month.ledger)
    {
    }

    // False when a line's CFOP is tied to no description: the run stops.
    bool cfopsMapped(const FiscalDocument &invoice) const
    {
        bool mapped = true;
        for (const BreakdownLine &line : invoice.lines)
            if (!m_descriptions.cfops.contains(line.cfop)) {
                dialogs().message(MessageKind::Warning,
                                  cfopMissingMessage(line.cfop, invoice.date, invoice.number, m_month.lote));
                mapped = false;
            }
        return mapped;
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
        double purchase = 0, discount = 0;
        for (const BreakdownLine &line : invoice.lines) {
            if (!line.hasSituation || line.amount <= 0 || !d.cfops.contains(line.cfop))
                continue;
            const QString kind = line.kind();
            if (kind == QLatin1String("DESC"))
                discount += line.amount;
            else if (kind != QLatin1String("CANC"))
                purchase += line.amount;
        }
        Posting p;
        if (discount > 0)
            p = {Posting::Discount, discount};
        else if (purchase > 0)
            p = {Posting::Purchase, kx::bookkeeping::roundCents(purchase)};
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
        return {error + QStringLiteral(".\r\nA nota %1 de %2 não foi importada.")
                            .arg(invoice.number, invoice.date.toString(QStringLiteral("dd/MM/yyyy"))),
                true};
    }

    qint64 post(IntegrationRow row, const QString &account, const QString &counterpart, double debit, double credit,
                bool advance = true)
    {
        row.account = account;
        row.counterpart = counterpart;
        row.debit = debit;
        row.credit = credit;
        return m_writer.write(row, advance);
    }

    const IntegrationMonth &m_month;
    IntegrationWriter &m_writer;
    const FiscalDescriptions m_descriptions;
    const QString m_word;
    const bool m_costCentres;
    PartnerNames m_names;
    PartnerAccounts m_accounts;
    PendingDuplicates m_pending;
};

} // namespace

QString EntryInvoiceSource::accountMissingMessage(const QString &code)
{
    return QStringLiteral("Não Existe Conta: ") + code.trimmed() + QStringLiteral(" no Plano de Contas, inclua e retorne ");
}

IntegrationSource::Outcome EntryInvoiceSource::writeMonth(const IntegrationMonth &month, IntegrationWriter &writer)
{
    const QList<FiscalDocument> invoices =
        fiscalDocuments(month.ledger, EntryInvoices, month.company.code, month.first, month.last);
    if (invoices.isEmpty())
        return Outcome::Done;
    InvoiceWriter books(month, writer);
    int done = 0;
    for (const FiscalDocument &invoice : invoices) {
        writer.progress(++done, int(invoices.size()));
        if (!books.cfopsMapped(invoice))
            return Outcome::StopRun;
        books.write(invoice);
    }
    return Outcome::Done;
}

} // namespace kx::integration
