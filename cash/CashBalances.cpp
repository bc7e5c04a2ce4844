#include "cash/CashBalances.h"

#include "common/NumberFormat.h"
#include "data/Savepoint.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"

#include <QStringList>

namespace kx::cash {

const QString CashBalances::BlankAccountRefused =
    QStringLiteral("Informe a conta do Caixa a atualizar: sem ela os saldos de todas as contas seriam somados "
                   "numa só.");
const QString CashBalances::PeriodRefused =
    QStringLiteral("A data do período a atualizar precisa estar no ano aberto no Caixa.");
const QString CashBalances::NoYearRefused = QStringLiteral("Abra um ano no Caixa antes de atualizar os saldos.");

namespace {

const QString Savepoint = QStringLiteral("KX_CASH_SALDO");

QString mm(int month)
{
    return QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0'));
}

double centsSaldo(double value)
{
    return RoundHalfAway(value, 2);
}

const std::array<CashView, 3> AllViews{CashView::Caixa, CashView::ContasPagar, CashView::ContasReceber};

// The 48 columns of a set in the order read and written: per month opening,
// debit, credit, closing.
QStringList setColumns(const BalanceSet &set)
{
    QStringList columns;
    for (int m = 1; m <= 12; ++m)
        columns << set.column(set.opening, m) << set.column(set.debit, m) << set.column(set.credit, m)
                << set.column(set.closing, m);
    return columns;
}

TwelveMonths readSet(const Query &q, int firstIndex)
{
    TwelveMonths t;
    for (int m = 0; m < 12; ++m) {
        const int i = firstIndex + 4 * m;
        t.opening[m] = q.value(i).toDouble();
        t.debit[m] = q.value(i + 1).toDouble();
        t.credit[m] = q.value(i + 2).toDouble();
        t.closing[m] = q.value(i + 3).toDouble();
    }
    return t;
}

// "a = :p0, b = :p1, ..." for the sets and their values.
void setAssignments(const QList<std::pair<BalanceSet, TwelveMonths>> &sets, QStringList &assignments,
                    QVariantMap &params)
{
    for (const auto &[set, months] : sets) {
        const QStringList columns = setColumns(set);
        for (int m = 0; m < 12; ++m) {
            const double values[4] = {months.opening[m], months.debit[m], months.credit[m], months.closing[m]};
            for (int k = 0; k < 4; ++k) {
                const QString name = QStringLiteral("v%1").arg(params.size());
                assignments << columns.at(4 * m + k) + QStringLiteral(" = :") + name;
                params.insert(name, values[k]);
            }
        }
    }
}

} // namespace

QString BalanceSet::column(const QString &prefix, int month) const
{
    return prefix + mm(month);
}

BalanceSet balanceSet(CashView view)
{
    switch (view) {
    case CashView::ContasPagar:
        return {QStringLiteral("PS_ANT_"), QStringLiteral("PV_DEB_"), QStringLiteral("PV_CRE_"), QStringLiteral("PS_ATU_")};
    case CashView::ContasReceber:
        return {QStringLiteral("RS_ANT_"), QStringLiteral("RV_DEB_"), QStringLiteral("RV_CRE_"), QStringLiteral("RS_ATU_")};
    case CashView::Caixa:
        break;
    }
    return {QStringLiteral("S_ANT_"), QStringLiteral("V_DEB_"), QStringLiteral("V_CRE_"), QStringLiteral("S_ATU_")};
}

void TwelveMonths::chain()
{
    double running = centsSaldo(opening[0]);
    for (int m = 0; m < 12; ++m) {
        opening[m] = running;
        closing[m] = centsSaldo(running + debit[m] - credit[m]);
        running = closing[m];
    }
}

QString balanceText(double value)
{
    return NumberField(value, 12, 14);
}

TwelveMonths bankAccountYear(CashView view, const ColumnValue &row)
{
    const BalanceSet set = balanceSet(view);
    TwelveMonths t;
    for (int m = 1; m <= 12; ++m) {
        t.opening[m - 1] = row(set.column(set.opening, m));
        t.debit[m - 1] = row(set.column(set.debit, m));
        t.credit[m - 1] = row(set.column(set.credit, m));
        t.closing[m - 1] = row(set.column(set.closing, m));
    }
    return t;
}

TwelveMonths allBankAccountsYear(CashView view, const QList<ColumnValue> &rows)
{
    const BalanceSet set = balanceSet(view);
    TwelveMonths t;
    for (const ColumnValue &row : rows) {
        t.opening[0] = centsSaldo(t.opening[0] + row(set.column(set.opening, 1)));
        for (int m = 1; m <= 12; ++m) {
            t.debit[m - 1] = centsSaldo(t.debit[m - 1] + row(set.column(set.debit, m)));
            t.credit[m - 1] = centsSaldo(t.credit[m - 1] + row(set.column(set.credit, m)));
        }
    }
    t.chain();
    return t;
}

RecomputeRefused::RecomputeRefused(const QString &message)
    : std::runtime_error(message.toStdString())
    , m_message(message)
{
}

CashBalances::CashBalances(TDM &dm)
    : m_dm(dm)
{
}

std::pair<QDate, QDate> CashBalances::period(const CashState &state, const QDate &periodDate)
{
    if (periodDate == WholeYear)
        return {QDate(state.year, 1, 1), QDate(state.year, 12, 31)};
    const QDate first(periodDate.year(), periodDate.month(), 1);
    return {first, first.addMonths(1).addDays(-1)};
}

void CashBalances::check(const CashState &state, const QDate &periodDate) const
{
    if (state.year <= 0)
        throw RecomputeRefused(NoYearRefused);
    // Another year's sums would be written into the open year's row.
    if (periodDate != WholeYear && (!periodDate.isValid() || periodDate.year() != state.year))
        throw RecomputeRefused(PeriodRefused);
}

// Sums of the view's amounts by account, month and kind; a movement counts
// only with an amount above 0 and kind "R" (debit) or "P" (credit).
CashBalances::Sums CashBalances::movementSums(const CashState &state, int cashCompany, const QString &keyColumn,
                                              const QString &keyValue, const QDate &first, const QDate &last)
{
    const bool paid = state.view == CashView::Caixa;
    const QString date = paid ? QStringLiteral("DATA_PAGAMENTO") : QStringLiteral("VENCIMENTO");
    const QString amount = paid ? QStringLiteral("VALOR_PAGO") : QStringLiteral("VALOR");
    // The dates are timestamps: the last day counts whole.
    QString sql = QStringLiteral("select trim(%1), extract(month from %2), COD_TIPO_LAN, sum(%3) from X_CPR\n"
                                 "where COD_EMP = :emp and %2 >= :vmesi and %2 < :vmesf\n"
                                 "and %3 > 0 and COD_TIPO_LAN in ('R', 'P')\n")
                      .arg(keyColumn, date, amount);
    QVariantMap params{{QStringLiteral("emp"), cashCompany},
                       {QStringLiteral("vmesi"), first.startOfDay()},
                       {QStringLiteral("vmesf"), last.addDays(1).startOfDay()}};
    if (!keyValue.isNull()) {
        sql += QStringLiteral("and %1 = :conta\n").arg(keyColumn);
        params.insert(QStringLiteral("conta"), keyValue);
    }
    sql += QStringLiteral("group by 1, 2, 3");
    Query q(m_dm.DB_Main, m_dm.Tran_Main);
    q.setSql(sql);
    q.setParams(params);
    Sums sums;
    for (q.open(); !q.eof(); q.next()) {
        TwelveMonths &t = sums[q.value(0).toString()];
        const int m = q.value(1).toInt() - 1;
        if (m < 0 || m > 11)
            continue;
        const double value = centsSaldo(q.value(3).toDouble());
        if (q.value(2).toString() == QLatin1String("R"))
            t.debit[m] = value;
        else
            t.credit[m] = value;
    }
    return sums;
}

void CashBalances::rebuildAccount(const CashState &state, int cashCompany, const QString &account,
                                  const QDate &first, const QDate &last, const TwelveMonths &sums, Carry carry)
{
    QStringList allColumns;
    for (CashView v : AllViews)
        allColumns << setColumns(balanceSet(v));
    const QVariantMap key{{QStringLiteral("emp"), cashCompany},
                          {QStringLiteral("ano"), state.year},
                          {QStringLiteral("conta"), account}};
    const QString where = QStringLiteral("\nwhere COD_EMP = :emp and ANO = :ano and COD_CONTA = :conta");
    std::array<TwelveMonths, 3> sets;
    Query row(m_dm.DB_Main, m_dm.Tran_Main);
    row.setSql(QStringLiteral("select ID, ") + allColumns.join(QStringLiteral(", ")) + QStringLiteral(" from X_CAX")
               + where + QStringLiteral("\nwith lock"));
    row.setParams(key);
    row.open();
    if (row.eof()) {
        row.close();
        Query chart(m_dm.DB_Main, m_dm.Tran_Main);
        chart.setSql(QStringLiteral("select ID_CAP, COD_CONTA from X_CAP where COD_EMP = :emp and COD_CONTA = :conta"));
        chart.setParams({{QStringLiteral("emp"), cashCompany}, {QStringLiteral("conta"), account}});
        chart.open();
        if (chart.eof())
            throw RecomputeRefused(
                QStringLiteral("A conta %1 não existe no plano de contas do Caixa.").arg(account.trimmed()));
        Query insert(m_dm.DB_Main, m_dm.Tran_Main);
        insert.setSql(QStringLiteral("insert into X_CAX (ID, ID_CAP, COD_EMP, ANO, COD_CONTA)\n"
                                     "values (gen_id(GEN_X_CAX, 1), :idcap, :emp, :ano, :conta)"));
        QVariantMap values = key;
        values.insert(QStringLiteral("idcap"), chart.value(0));
        values.insert(QStringLiteral("conta"), chart.value(1));
        insert.setParams(values);
        insert.exec();
        carry = Carry::AllSets;
    } else {
        for (int s = 0; s < 3; ++s)
            sets[s] = readSet(row, 1 + 48 * s);
        row.close();
    }

    const int viewIndex = static_cast<int>(state.view);
    TwelveMonths &viewSet = sets[viewIndex];
    for (int m = first.month(); m <= last.month(); ++m) {
        viewSet.debit[m - 1] = sums.debit[m - 1];
        viewSet.credit[m - 1] = sums.credit[m - 1];
    }

    QList<int> written{viewIndex};
    if (carry == Carry::AllSets)
        written = {0, 1, 2};
    if (carry != Carry::Stored) {
        Query previous(m_dm.DB_Main, m_dm.Tran_Main);
        previous.setSql(QStringLiteral("select S_ATU_12, PS_ATU_12, RS_ATU_12 from X_CAX") + where);
        QVariantMap prevKey = key;
        prevKey.insert(QStringLiteral("ano"), state.year - 1);
        previous.setParams(prevKey);
        previous.open();
        if (!previous.eof()) {
            for (int s : std::as_const(written))
                sets[s].opening[0] = previous.value(s).toDouble();
        }
    }
    QList<std::pair<BalanceSet, TwelveMonths>> changes;
    for (int s : std::as_const(written)) {
        sets[s].chain();
        changes.append({balanceSet(AllViews[s]), sets[s]});
    }
    QStringList assignments;
    QVariantMap params = key;
    setAssignments(changes, assignments, params);
    Query update(m_dm.DB_Main, m_dm.Tran_Main);
    update.setSql(QStringLiteral("update X_CAX set ") + assignments.join(QStringLiteral(", ")) + where);
    update.setParams(params);
    update.exec();
}

void CashBalances::recomputeAccount(const CashState &state, int workingCompany, const QString &account,
                                    const QDate &periodDate, Carry carry)
{
    check(state, periodDate);
    // Without the account the sums would cover every account.
    if (account.trimmed().isEmpty())
        throw RecomputeRefused(BlankAccountRefused);
    const int cashCompany = state.cashCompany(workingCompany);
    const auto [first, last] = period(state, periodDate);
    const Sums sums = movementSums(state, cashCompany, QStringLiteral("COD_CONTA"), account.trimmed(), first, last);
    kx::data::inSavepoint(m_dm.DB_Main, m_dm.Tran_Main, Savepoint, [&] {
        rebuildAccount(state, cashCompany, account, first, last, sums.value(account.trimmed()), carry);
    });
}

void CashBalances::recomputeAccountsWhole(const CashState &state, int workingCompany, const QStringList &accounts)
{
    check(state, WholeYear);
    if (accounts.isEmpty())
        return;
    const int cashCompany = state.cashCompany(workingCompany);
    const auto [first, last] = period(state, WholeYear);
    for (CashView v : AllViews) {
        CashState set = state;
        set.view = v;
        // One read of the year's sums of every account serves them all.
        const Sums sums = movementSums(set, cashCompany, QStringLiteral("COD_CONTA"), QString(), first, last);
        for (const QString &account : accounts) {
            if (account.trimmed().isEmpty())
                continue;
            try {
                kx::data::inSavepoint(m_dm.DB_Main, m_dm.Tran_Main, Savepoint, [&] {
                    rebuildAccount(set, cashCompany, account, first, last, sums.value(account.trimmed()), Carry::Stored);
                });
            } catch (const RecomputeRefused &) {
                // No longer in the chart: no balance row to rebuild.
            }
        }
    }
}

void CashBalances::recomputeBankAccounts(const CashState &state, int workingCompany)
{
    check(state, WholeYear);
    kx::data::inSavepoint(m_dm.DB_Main, m_dm.Tran_Main, Savepoint,
                          [&] { rebuildBankAccounts(state, state.cashCompany(workingCompany), QString()); });
}

void CashBalances::recomputeBankAccount(const CashState &state, int workingCompany, const QString &numConta)
{
    check(state, WholeYear);
    if (numConta.trimmed().isEmpty())
        throw RecomputeRefused(BlankAccountRefused);
    CashState cash = state;
    cash.view = CashView::Caixa;
    kx::data::inSavepoint(m_dm.DB_Main, m_dm.Tran_Main, Savepoint,
                          [&] { rebuildBankAccounts(cash, state.cashCompany(workingCompany), numConta.trimmed()); });
}

void CashBalances::rebuildBankAccounts(const CashState &state, int cashCompany, const QString &numConta)
{
    const BalanceSet set = balanceSet(state.view);
    const auto [first, last] = period(state, WholeYear);
    Query banks(m_dm.DB_Main, m_dm.Tran_Main);
    QVariantMap filter{{QStringLiteral("emp"), cashCompany}};
    QString sql = QStringLiteral("select COD_BANCO, NUM_AGENCIA, NUM_CONTA, %1 from X_CON\nwhere COD_EMP = :emp\n")
                      .arg(set.column(set.opening, 1));
    if (!numConta.isNull()) {
        sql += QStringLiteral("and NUM_CONTA = :numero\n");
        filter.insert(QStringLiteral("numero"), numConta);
    }
    banks.setSql(sql + QStringLiteral("with lock"));
    banks.setParams(filter);
    struct Bank
    {
        QVariant bank, agency, number;
        double opening;
    };
    QList<Bank> list;
    for (banks.open(); !banks.eof(); banks.next())
        list.append({banks.value(0), banks.value(1), banks.value(2), banks.value(3).toDouble()});
    banks.close();
    if (list.isEmpty())
        return;
    // A bank account's movements are those of its number, of every cash account.
    const Sums sums = movementSums(state, cashCompany, QStringLiteral("NUM_CONTA"), numConta, first, last);
    for (const Bank &b : std::as_const(list)) {
        TwelveMonths months = sums.value(b.number.toString().trimmed());
        months.opening[0] = b.opening;
        months.chain();
        QStringList assignments;
        QVariantMap params{{QStringLiteral("emp"), cashCompany},
                           {QStringLiteral("banco"), b.bank},
                           {QStringLiteral("agencia"), b.agency},
                           {QStringLiteral("numero"), b.number}};
        setAssignments({{set, months}}, assignments, params);
        Query update(m_dm.DB_Main, m_dm.Tran_Main);
        update.setSql(QStringLiteral("update X_CON set ") + assignments.join(QStringLiteral(", "))
                      + QStringLiteral("\nwhere COD_EMP = :emp and COD_BANCO = :banco and NUM_AGENCIA = :agencia "
                                       "and NUM_CONTA = :numero"));
        update.setParams(params);
        update.exec();
    }
}

int CashBalances::assignCashBankAccount(const CashState &state, int workingCompany)
{
    check(state, WholeYear);
    const auto [first, last] = period(state, WholeYear);
    Query q(m_dm.DB_Main, m_dm.Tran_Main);
    q.setSql(QStringLiteral("update X_CPR set NUM_CONTA = 'CAIXA'\n"
                            "where COD_EMP = :emp and NUM_CONTA is null\n"
                            "and DATA_PAGAMENTO >= :vmesi and DATA_PAGAMENTO < :vmesf"));
    q.setParams({{QStringLiteral("emp"), state.cashCompany(workingCompany)},
                 {QStringLiteral("vmesi"), first.startOfDay()},
                 {QStringLiteral("vmesf"), last.addDays(1).startOfDay()}});
    q.exec();
    return static_cast<int>(q.rowsAffected());
}

void CashBalances::recomputeYear(const CashState &state, int workingCompany)
{
    check(state, WholeYear);
    const int cashCompany = state.cashCompany(workingCompany);
    const auto [first, last] = period(state, WholeYear);
    kx::data::inSavepoint(m_dm.DB_Main, m_dm.Tran_Main, QStringLiteral("KX_CASH_ANO"), [&] {
        QStringList accounts;
        {
            Query chart(m_dm.DB_Main, m_dm.Tran_Main);
            chart.setSql(QStringLiteral("select COD_CONTA from X_CAP where COD_EMP = :emp order by COD_CONTA"));
            chart.setParam(QStringLiteral("emp"), cashCompany);
            for (chart.open(); !chart.eof(); chart.next())
                accounts << chart.value(0).toString();
        }
        const Sums sums = movementSums(state, cashCompany, QStringLiteral("COD_CONTA"), QString(), first, last);
        for (const QString &account : std::as_const(accounts))
            rebuildAccount(state, cashCompany, account, first, last, sums.value(account.trimmed()), Carry::ViewSet);
        assignCashBankAccount(state, workingCompany);
        recomputeBankAccounts(state, workingCompany);
    });
}

TwelveMonths CashBalances::stored(const CashState &state, int workingCompany, const QString &account)
{
    Query q(m_dm.DB_Main, m_dm.Tran_Main);
    q.setSql(QStringLiteral("select ") + setColumns(balanceSet(state.view)).join(QStringLiteral(", "))
             + QStringLiteral(" from X_CAX where COD_EMP = :emp and ANO = :ano and COD_CONTA = :conta"));
    q.setParams({{QStringLiteral("emp"), state.cashCompany(workingCompany)},
                 {QStringLiteral("ano"), state.year},
                 {QStringLiteral("conta"), account}});
    q.open();
    return q.eof() ? TwelveMonths{} : readSet(q, 0);
}

} // namespace kx::cash
