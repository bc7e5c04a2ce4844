#include "bookkeeping/closing/ServiceInvoiceSource.h"

#include "bookkeeping/closing/FiscalDocuments.h"
#include "bookkeeping/closing/PartnerAccounts.h"
#include "bookkeeping/closing/PendingDuplicates.h"
#include "platform/ui/DialogService.h"
#include "services/RetencaoLei10833.h"

#include <algorithm>
#include <cmath>

namespace kx::integration {

using kx::bookkeeping::roundCents;
using kx::ui::dialogs;
using kx::ui::MessageKind;

namespace {

// The retentions, in the order their rows follow the receipt.
enum Tax { Iss, Irrf, Pis, Cofins, Csll, Inss, Taxes };

struct TaxRule
{
    const char *key;   // sought in the descriptions' DESCRICAO
    const char *label; // the text when no description holds the key
};

constexpr TaxRule TaxRules[Taxes] = {
    {"ISS", "VR REF REC. RET. ISS"},    {"IRR", "VR REF REC. RET. IRRF"},   {"PIS", "VR REF REC. ANT. PIS"},
    {"COF", "VR REF REC. ANT. COFINS"}, {"CSL", "VR REF REC. ANT. CSLL"}, {"INS", "VR REF INSS RETIDO NFS"},
};

qint64 cents(double value)
{
    return std::llround(roundCents(value) * 100);
}

double positive(const FiscalDocument &invoice, const char *column)
{
    return std::max(0.0, invoice.amounts.value(QString::fromLatin1(column)));
}

} // namespace

ServiceInvoiceSource::Withheld ServiceInvoiceSource::splitWithheld(qint64 cents, qint64 invoiceValue)
{
    const kx::services::RetencaoLei10833 r = kx::services::parcelasDoRetido(cents / 100.0, invoiceValue / 100.0);
    return {r.pis, r.cofins, r.csll};
}

QString ServiceInvoiceSource::refusal(const kx::bookkeeping::Ledger &ledger)
{
    if (!fiscalDescriptions(ledger, QStringLiteral("SER")).list.isEmpty())
        return {};
    return QStringLiteral("Não há histórico padrão do lote SER: a nota de serviço não tem contas nem histórico.\r\n"
                          "Vá em Históricos, na aba SER, inclua o histórico e importe novamente");
}

IntegrationSource::Outcome ServiceInvoiceSource::writeMonth(const IntegrationMonth &month, IntegrationWriter &writer)
{
    const QList<FiscalDocument> invoices =
        fiscalDocuments(month.ledger, ServiceInvoices, month.company.code, month.first, month.last);
    const FiscalDescriptions descriptions = fiscalDescriptions(month.ledger, month.lote);
    if (invoices.isEmpty() || descriptions.list.isEmpty())
        return Outcome::Done;
    const FiscalDescription &main = descriptions.list.first();

    // Each tax's account and label: the last description naming the tax.
    QString taxAccount[Taxes], taxLabel[Taxes];
    for (int t = 0; t < Taxes; ++t) {
        taxAccount[t] = main.debit;
        taxLabel[t] = QString::fromLatin1(TaxRules[t].label);
        for (const FiscalDescription &d : descriptions.list)
            if (d.description.toUpper().contains(QLatin1String(TaxRules[t].key))) {
                taxAccount[t] = d.debit;
                taxLabel[t] = d.text;
            }
    }

    const bool costCentres = keepsCostCentres(month.ledger);
    PartnerNames names(month.ledger, ServiceCustomers, month.company.code);
    PartnerAccounts accounts(month.ledger, ChartRules::read(month.ledger, month.maskWidth), ServiceCustomers,
                             writer.user());
    PendingDuplicates pending(month.ledger);
    const bool analytic = accounts.analytic(main.instalment);
    QStringList overWithheld;
    int done = 0;
    for (const FiscalDocument &invoice : invoices) {
        writer.progress(++done, int(invoices.size()));
        const qint64 value = cents(invoice.amounts.value(QStringLiteral("VALOR")));
        const qint64 iss = cents(positive(invoice, "ISS_RETIDO"));
        const qint64 irrf = cents(positive(invoice, "VALORD"));
        const qint64 withheld = cents(positive(invoice, "VALOR_IRA"));
        const qint64 inss = cents(positive(invoice, "VALOR_RTI"));
        const qint64 net = value - iss - irrf - withheld - inss;
        const QString date = invoice.date.toString(QStringLiteral("dd/MM/yyyy"));
        if (net < 0) {
            overWithheld << QStringLiteral("NFS %1 de %2").arg(invoice.number, date);
            continue;
        }
        const QString customer = names.name(invoice.partner);

        QString debit = main.debit;
        if (!invoice.instalments.isEmpty() && !analytic) {
            if (!accounts.find(main.instalment)) {
                // The month's later invoices would meet the same gap.
                dialogs().message(MessageKind::Warning, accountMissingMessage(main.instalment, false));
                break;
            }
            const PartnerAccounts::Result r = accounts.partnerAccount(main.instalment, customer);
            if (!r.ok()) {
                dialogs().message(MessageKind::Warning, notImportedMessage(r.error, invoice.number, invoice.date));
                continue;
            }
            debit = r.code;
        }
        if (debit.isEmpty()) {
            dialogs().message(MessageKind::Warning, accountMissingMessage(debit, false));
            continue;
        }
        if (const PartnerAccounts::Result r = accounts.ensure(debit, customer); !r.ok()) {
            dialogs().message(MessageKind::Warning, notImportedMessage(r.error, invoice.number, invoice.date));
            continue;
        }

        const QString nfs = QStringLiteral(" - NFS ") + invoice.number
                            + (invoice.lastNumber.isEmpty() ? QString() : QStringLiteral(" a ") + invoice.lastNumber);
        IntegrationRow row;
        row.date = invoice.date;
        row.costCentre = costCentres ? invoice.costCentre : QString();
        row.historico = main.text + nfs + (analytic ? QStringLiteral(" - ") + customer : QString());
        writer.startLot();
        writer.write(row, main.credit, debit, 0, value / 100.0);
        row.zeroDebit = true; // a receipt of nothing is still received
        if (invoice.instalments.isEmpty()) {
            writer.write(row, debit, main.credit, net / 100.0, 0);
        } else {
            pending.start(debit, invoice.instalments);
            for (const Instalment &i : invoice.instalments) {
                row.historico = main.text + QStringLiteral(" - FATU ") + i.number;
                pending.record(i, writer.write(row, debit, main.credit, roundCents(i.value), 0), invoice.date);
            }
        }
        const Withheld shares = splitWithheld(withheld, value);
        const qint64 amounts[Taxes] = {iss, irrf, withheld > 0 ? shares.pis : 0, withheld > 0 ? shares.cofins : 0,
                                       withheld > 0 ? shares.csll : 0, inss};
        for (int t = 0; t < Taxes; ++t) {
            if (amounts[t] <= 0)
                continue;
            row.historico = taxLabel[t] + nfs;
            writer.write(row, taxAccount[t], main.credit, amounts[t] / 100.0, 0);
        }
    }
    if (!overWithheld.isEmpty())
        dialogs().message(MessageKind::Warning,
                          QStringLiteral("As retenções passam do valor da nota; não foram importadas:\r\n")
                              + overWithheld.join(QStringLiteral("\r\n")));
    return Outcome::Done;
}

} // namespace kx::integration
