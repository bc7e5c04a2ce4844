#pragma once

#include "bookkeeping/closing/IntegrationSource.h"

#include <QHash>

// The cash module's payables and receivables in the books ("Financeiro",
// lot "FIN"): the month's open items on their accrual accounts, then the
// items paid in the month between the item's cash account and the bank it
// was paid through. The accounts are the links the cash chart (X_CAP) and
// the bank accounts (X_CON) hold.
namespace kx::integration {

class CashSource : public IntegrationSource
{
public:
    struct CashAccount
    {
        QString descricao, contaVista, contaPrazo;
    };
    // The cash chart and the bank links of one company.
    struct Links
    {
        QHash<QString, CashAccount> accounts; // by COD_CONTA, trimmed
        QHash<QString, QString> banks;        // CONTAV_IMP by NUM_CONTA, trimmed
    };
    struct Sides
    {
        QString debit, credit;
    };

    Outcome writeMonth(const IntegrationMonth &month, IntegrationWriter &writer) override;

    // The accounts of an item by its cash account's description: an open
    // item between the account's "à vista" and "a prazo" links, a paid one
    // between the "à vista" link and the bank's.
    static Sides openSides(const CashAccount &account);
    static Sides paidSides(const CashAccount &account, const QString &bank);

    static QString openMessage(const Sides &sides, const QDate &due, double value, const QString &bankAccount);
    static QString cashAccountMessage(const QString &cashAccount, const QDate &paid, double value);
    static QString bankMessage(const QString &bankAccount, const QDate &paid, double value);

private:
    const Links &links(const kx::bookkeeping::Ledger &ledger, int company);

    // Read once per run and company: another desk's cash form may have
    // changed them since the last run.
    QHash<int, Links> m_links;
};

} // namespace kx::integration
