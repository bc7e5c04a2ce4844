#include "bookkeeping/closing/CashSource.h"

#include "common/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/ui/DialogService.h"

namespace kx::integration {

using kx::bookkeeping::Ledger;

namespace {

bool blank(const QString &account)
{
    return account.trimmed().isEmpty();
}

QString dateText(const QDate &date)
{
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

struct Item
{
    QDate due, paid;
    double value = 0, valuePaid = 0;
    QString historico, cashAccount, bankAccount;
};

QList<Item> readItems(const IntegrationMonth &month, bool paid)
{
    const Ledger &ledger = month.ledger;
    Query q(ledger.database, ledger.transaction);
    // Each pass reads the items of its own company.
    q.setSql(paid ? QStringLiteral("select * from X_CPR where COD_EMP = :emp and DATA_PAGAMENTO >= :ini "
                                   "and DATA_PAGAMENTO < :fim order by DATA_PAGAMENTO, ID_CPR")
                  : QStringLiteral("select * from X_CPR where COD_EMP = :emp and DATA_PAGAMENTO is null "
                                   "and VENCIMENTO >= :ini and VENCIMENTO < :fim order by VENCIMENTO, ID_CPR"));
    q.setParam(QStringLiteral("emp"), month.company.code);
    q.setParam(QStringLiteral("ini"), QDateTime(month.first, QTime(0, 0)));
    q.setParam(QStringLiteral("fim"), QDateTime(month.last.addDays(1), QTime(0, 0)));
    QList<Item> items;
    for (q.open(); !q.eof(); q.next())
        items.append({q.asDate(QStringLiteral("VENCIMENTO")), q.asDate(QStringLiteral("DATA_PAGAMENTO")),
                      q.asDouble(QStringLiteral("VALOR")), q.asDouble(QStringLiteral("VALOR_PAGO")),
                      q.asString(QStringLiteral("HISTORICO")), q.asString(QStringLiteral("COD_CONTA")).trimmed(),
                      q.asString(QStringLiteral("NUM_CONTA")).trimmed()});
    return items;
}

void post(IntegrationWriter &writer, const QDate &date, const QString &historico, const CashSource::Sides &sides,
          double amount)
{
    IntegrationRow row;
    row.date = date;
    row.historico = historico;
    row.branchSuffix = false;
    writer.write(row, sides.debit.trimmed(), sides.credit.trimmed(), amount, 0);
    writer.write(row, sides.credit.trimmed(), sides.debit.trimmed(), 0, amount);
}

void error(const QString &text)
{
    kx::ui::dialogs().message(kx::ui::MessageKind::Error, text);
}

} // namespace

CashSource::Sides CashSource::openSides(const CashAccount &account)
{
    const QString kind = account.descricao.toUpper();
    if (!kind.contains(QLatin1String("COMPRA")) && kind.contains(QLatin1String("RECEIT")))
        return {account.contaPrazo, account.contaVista};
    return {account.contaVista, account.contaPrazo};
}

CashSource::Sides CashSource::paidSides(const CashAccount &account, const QString &bank)
{
    const QString kind = account.descricao.toUpper();
    if (!kind.contains(QLatin1String("COMPRA")) && kind.contains(QLatin1String("RECEIT")))
        return {bank, account.contaVista};
    return {account.contaVista, bank};
}

QString CashSource::openMessage(const Sides &sides, const QDate &due, double value, const QString &bankAccount)
{
    return QStringLiteral("vcontadx ") + sides.debit + QStringLiteral("vcontacx ") + sides.credit
           + QStringLiteral("\r\n Data ") + dateText(due) + QStringLiteral(" Valor ") + FloatToStr(value)
           + QStringLiteral("Conta Banc. ") + bankAccount
           + QStringLiteral("\r\n  Não tem contas definida, acerte e retorne");
}

QString CashSource::cashAccountMessage(const QString &cashAccount, const QDate &paid, double value)
{
    return QStringLiteral("Falta definir conta contabil no Plano de Contas do Financeiro \r\n Conta no financeiro ")
           + cashAccount + QStringLiteral(" Data ") + dateText(paid) + QStringLiteral(" Valor ") + FloatToStr(value)
           + QStringLiteral("\r\n  Acerte e retorne");
}

QString CashSource::bankMessage(const QString &bankAccount, const QDate &paid, double value)
{
    return QStringLiteral("Falta definir conta contabil no Caixa/Banco do Financeiro \r\nConta Bancaria ") + bankAccount
           + QStringLiteral(" Data ") + dateText(paid) + QStringLiteral(" Valor ") + FloatToStr(value)
           + QStringLiteral("\r\n  Acerte e retorne");
}

const CashSource::Links &CashSource::links(const Ledger &ledger, int company)
{
    if (const auto found = m_links.constFind(company); found != m_links.constEnd())
        return *found;
    Links links;
    Query q(ledger.database, ledger.transaction);
    q.setSql(QStringLiteral("select COD_CONTA, DESCRICAO, CONTAV_IMP, CONTAP_IMP from X_CAP where COD_EMP = :emp"));
    q.setParam(QStringLiteral("emp"), company);
    for (q.open(); !q.eof(); q.next())
        links.accounts.insert(q.asString(QStringLiteral("COD_CONTA")).trimmed(),
                              {q.asString(QStringLiteral("DESCRICAO")), q.asString(QStringLiteral("CONTAV_IMP")).trimmed(),
                               q.asString(QStringLiteral("CONTAP_IMP")).trimmed()});
    q.close();
    q.setSql(QStringLiteral("select NUM_CONTA, CONTAV_IMP from X_CON where COD_EMP = :emp order by NUM_CONTA"));
    q.setParam(QStringLiteral("emp"), company);
    for (q.open(); !q.eof(); q.next()) {
        const QString number = q.asString(QStringLiteral("NUM_CONTA")).trimmed();
        // The same number at two agencies: the first one holds, as a search would find it.
        if (!links.banks.contains(number))
            links.banks.insert(number, q.asString(QStringLiteral("CONTAV_IMP")).trimmed());
    }
    return *m_links.insert(company, links);
}

IntegrationSource::Outcome CashSource::writeMonth(const IntegrationMonth &month, IntegrationWriter &writer)
{
    const Links &chart = links(month.ledger, month.company.code);

    // Open items due in the month: accrual on the cash account's two links.
    const QList<Item> open = readItems(month, false);
    for (int i = 0; i < open.size(); ++i) {
        const Item &item = open[i];
        writer.progress(i + 1, int(open.size()));
        // An item whose cash account is gone has no links: it is reported,
        // never posted on another item's accounts.
        const Sides sides = openSides(chart.accounts.value(item.cashAccount));
        if (blank(sides.debit) || blank(sides.credit)) {
            error(openMessage(sides, item.due, item.value, item.bankAccount));
            break;
        }
        post(writer, item.due, item.historico, sides, item.value);
    }

    // Items paid in the month: between the cash account and the bank.
    const QList<Item> paid = readItems(month, true);
    for (int i = 0; i < paid.size(); ++i) {
        const Item &item = paid[i];
        writer.progress(i + 1, int(paid.size()));
        const CashAccount account = chart.accounts.value(item.cashAccount);
        const QString bank = chart.banks.value(item.bankAccount);
        if (blank(account.contaVista)) {
            error(cashAccountMessage(item.cashAccount, item.paid, item.valuePaid));
            break;
        }
        if (blank(bank)) {
            error(bankMessage(item.bankAccount, item.paid, item.valuePaid));
            break;
        }
        post(writer, item.paid, item.historico, paidSides(account, bank), item.valuePaid);
    }
    return Outcome::Done;
}

} // namespace kx::integration
