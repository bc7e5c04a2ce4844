#include "cash/CashLedger.h"

#include "cash/CashBook.h"
#include "cash/CashPrintLine.h"
#include "common/DateRoutines.h"
#include "common/TextRoutines.h"
#include "platform/print/TextPageLayout.h"
#include "platform/print/TextPrintJob.h"

namespace kx::cash {

namespace {

const QString LedgerAccountColumns =
    QStringLiteral("CONTA              T I T U L O  D A  C O N T A                                SALDO ANT.  ");
const QString LedgerEntryColumns =
    QStringLiteral("DD/MM HISTORICO                                    ENTRADA         SAIDA         SALDO    ");
const QString LedgerUnderline =
    QStringLiteral("===== ======================================== ------------- ------------- ---------------");

QDate typedDate(const QString &text)
{
    return QDate::fromString(text.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

} // namespace

QString checkCashLedgerInput(const CashLedgerInput &input)
{
    const QDate from = typedDate(input.from);
    const QDate to = typedDate(input.to);
    if (!from.isValid() || !to.isValid())
        return QStringLiteral("Informe o período com datas válidas (dd/mm/aaaa).");
    if (from > to)
        return QStringLiteral("A data inicial do período é posterior à final.");
    if (const QString refused = checkCopiesAndPage(input.copies, input.firstPage); !refused.isEmpty())
        return refused;
    if (!input.nextEntry.trimmed().isEmpty() && !typedWholeNumber(input.nextEntry))
        return QStringLiteral("O número do próximo lançamento precisa ser um número inteiro maior que zero.");
    return {};
}

CashLedger::CashLedger(CashLedgerOptions options, QList<CashAccount> accounts, LoadAccount load)
    : m_options(std::move(options)), m_accounts(std::move(accounts)), m_load(std::move(load))
{
}

void CashLedger::write(kx::print::TextPrintJob &job) const
{
    using kx::print::TextPageLayout;
    const CashLedgerOptions &o = m_options;
    setUpCashJob(job, QStringLiteral("Razão Analítico do Financeiro"));
    job.open();
    TextPageLayout layout(job);
    layout.setFirstPage(o.firstPage);
    CashPrintWriter w(layout);
    QString monthName;

    layout.setHeader([&](TextPageLayout &l) {
        w.textAt(2, QStringLiteral("RAZAO ANALITICO DO FINANCEIRO") + QString(16, QLatin1Char(' '))
                        + (monthName + QLatin1Char('/') + QString::number(o.year)).leftJustified(15, QLatin1Char(' '), true)
                        + QStringLiteral("                Pagina: ") + l.pageNumber(4));
        w.textAt(4, cashCompanyNameLine(o.company));
        if (l.firstPage()) {
            w.textAt(5, cashCompanyTaxLine(o.company));
            w.textAt(6, cashCompanyAddressLine(o.company));
            w.textAt(7, cashRule());
            l.setLine(8);
        } else {
            w.textAt(5, cashRule());
            l.setLine(6);
        }
        w.text(LedgerAccountColumns);
        l.skip();
        w.text(LedgerEntryColumns);
        l.skip();
        w.text(LedgerUnderline);
        l.skip();
    });

    // A heading past line 60; the account then goes on under it.
    const auto breakIfFull = [&] { layout.newPageIfPast(CashPageLines - 6); };

    for (int copy = 0; copy < o.copies; ++copy) {
        monthName = MostraMes(QDate(o.year, 1, 1));
        if (copy == 0)
            layout.start();
        else
            layout.startCopy();
        for (const CashAccount &account : m_accounts) {
            const CashLedgerAccount a = m_load(account);
            CashPrintWriter::Totals totals;
            totals.opening = toCents(a.opening);
            if (totals.opening == 0 && a.titles.isEmpty())
                continue;
            bool accountLinePrinted = false;
            const auto accountLine = [&] {
                w.text((a.account.code.left(20).leftJustified(20, QLatin1Char(' ')) + QLatin1Char(' ')
                        + a.account.description.left(35).leftJustified(35, QLatin1Char(' ')))
                           .leftJustified(CashRuleWidth - 13 - 2, QLatin1Char(' '), true));
                w.balance(totals.opening);
                layout.skip(3);
                accountLinePrinted = true;
            };
            // An account without titles is headed by December, the month of
            // the empty date.
            monthName = MostraMes(a.titles.isEmpty() ? QDate(o.year, 12, 1) : a.titles.first().paid);
            breakIfFull();
            if (totals.opening != 0)
                accountLine();
            for (const CashTitle &t : a.titles) {
                monthName = MostraMes(t.paid);
                breakIfFull();
                if (!accountLinePrinted)
                    accountLine();
                w.entry(t.paid, t.history, t.kind, toCents(t.paidValue), totals);
            }
            if (totals.entries > 0 || totals.exits > 0) {
                w.totalsBlock(totals);
            } else if (totals.balance() != 0) {
                w.rule();
                layout.skip();
            }
        }
    }
}

} // namespace kx::cash
