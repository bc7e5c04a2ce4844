#include "bookkeeping/closing/CashFlowStatement.h"

#include "bookkeeping/closing/CashFlowLayout.h"
#include "common/NumberFormat.h"
#include "common/TextRoutines.h"
#include "platform/db/Query.h"

#include <cmath>
#include <set>

namespace kx::cashflow {

namespace {

QString foldedCashFlow(const QString &text)
{
    return PreparaSefip(text).trimmed().toUpper();
}

bool isResultItem(const QString &title)
{
    const QString upper = title.toUpper();
    return upper.left(9) == QStringLiteral("RESULTADO") || upper.left(13) == QStringLiteral("(-) PREJUIZOS");
}

} // namespace

CashFlowStatement::CashFlowStatement(Database *database, Transaction *transaction, int company, int year,
                                     int maxGrade, bool comparative)
    : m_database(database)
    , m_transaction(transaction)
    , m_company(company)
    , m_year(year)
    , m_maxGrade(maxGrade)
    , m_comparative(comparative)
{
}

QString CashFlowStatement::amount(double value)
{
    const QString text = FormatFloat(QStringLiteral("###,###0.00"), std::fabs(value));
    return value < 0 && text != QStringLiteral("0,00") ? QLatin1Char('(') + text + QLatin1Char(')') : text;
}

QString CashFlowStatement::netCaption(double net)
{
    return net < 0 ? QStringLiteral("Redução Líquida de Caixa e Equivalente de Caixa")
                   : QStringLiteral("Aumento Líquido de Caixa e Equivalente de Caixa");
}

std::vector<CashFlowStatement::Account> CashFlowStatement::chart() const
{
    Query q(m_database, m_transaction);
    q.setSql(QStringLiteral("select N_CONTA, TITULO, GRAU from C_PLANO where COD_EMP = :emp order by N_CONTA"));
    q.setParam(QStringLiteral("emp"), m_company);
    std::vector<Account> rows;
    for (q.open(); !q.eof(); q.next())
        rows.push_back({q.asString(QStringLiteral("N_CONTA")), q.asString(QStringLiteral("TITULO")),
                        q.asInteger(QStringLiteral("GRAU"))});
    return rows;
}

CashFlowStatement::Balances CashFlowStatement::balances(const QString &account, int year) const
{
    Query q(m_database, m_transaction);
    q.setSql(QStringLiteral("select coalesce(S_ANT_01, 0), coalesce(S_ATU_12, 0) from C_PLANOAUX "
                            "where COD_EMP = :emp and N_CONTA = :conta and ANO = :ano"));
    q.setParam(QStringLiteral("emp"), m_company);
    q.setParam(QStringLiteral("conta"), account);
    q.setParam(QStringLiteral("ano"), year);
    q.open();
    if (q.eof())
        return {};
    return {q.value(0).toDouble(), q.value(1).toDouble()};
}

double CashFlowStatement::closingLots(const QString &account, int year) const
{
    Query q(m_database, m_transaction);
    q.setSql(QStringLiteral("select coalesce(sum(VR_CREDITO), 0) - coalesce(sum(VR_DEBITO), 0) from C_LANCAMENTOS "
                            "where COD_EMP = :emp and N_CONTA = :conta and extract(year from DATAL) = :ano "
                            "and LOTE >= 'F01' and LOTE <= 'F12'"));
    q.setParam(QStringLiteral("emp"), m_company);
    q.setParam(QStringLiteral("conta"), account);
    q.setParam(QStringLiteral("ano"), year);
    q.open();
    return q.eof() ? 0 : q.value(0).toDouble();
}

void CashFlowStatement::itemAmount(const std::vector<Account> &accounts, const QString &code, bool resultItem,
                                   double &value, double &previous) const
{
    size_t at = 0;
    while (at < accounts.size() && accounts[at].code.trimmed() != code.trimmed())
        ++at;
    if (at == accounts.size())
        return;
    std::vector<const Account *> scope{&accounts[at]};
    if (accounts[at].grade != m_maxGrade)
        for (size_t k = at + 1; k < accounts.size() && accounts[k].grade > accounts[at].grade; ++k)
            scope.push_back(&accounts[k]);
    for (const Account *a : scope) {
        const bool analytic = a->grade == m_maxGrade;
        auto take = [&](int year) {
            // A result item counts the closing lots of its analytic accounts
            // alone, on a synthetic account as well.
            if (resultItem)
                return analytic ? closingLots(a->code, year) : 0.0;
            const Balances b = balances(a->code, year);
            return b.opening - b.closing;
        };
        value += take(m_year);
        if (m_comparative)
            previous += take(m_year - 1);
    }
}

CashFlowFigures CashFlowStatement::compute() const
{
    CashFlowFigures figures;
    figures.year = m_year;
    figures.comparative = m_comparative;
    CashFlowLayout layout(m_database, m_transaction, m_company);
    const auto accounts = chart();

    auto groupRows = layout.groups();
    std::erase_if(groupRows, [](const DfcRow &g) { return !g.account.trimmed().isEmpty(); });
    // The highest group holds the cash accounts; it is no section of its own.
    if (!groupRows.empty())
        groupRows.pop_back();

    std::set<QString> inLayout;
    for (const DfcRow &item : layout.allItems())
        inLayout.insert(item.account.trimmed());

    for (const DfcRow &g : groupRows) {
        StatementGroup group{g.group, g.title, {}, 0, 0};
        for (const DfcRow &item : layout.items(g.group)) {
            if (item.account.trimmed().isEmpty())
                continue;
            double value = 0, previous = 0;
            itemAmount(accounts, item.account, isResultItem(item.title), value, previous);
            if (value == 0 && previous == 0)
                continue;
            group.items.push_back({item.id, item.item.toInt(), item.title, value, previous});
            // The totals add the amounts as printed.
            group.total += RoundHalfAway(value);
            group.previousTotal += RoundHalfAway(previous);
        }
        figures.net += group.total;
        figures.previousNet += group.previousTotal;
        figures.groups.push_back(std::move(group));
    }

    // Cash accounts: the analytic accounts under the first grade-3 account.
    size_t k = 0;
    while (k < accounts.size() && accounts[k].grade != 3)
        ++k;
    for (++k; k < accounts.size() && accounts[k].grade != 3; ++k) {
        if (accounts[k].grade != m_maxGrade)
            continue;
        const Balances now = balances(accounts[k].code, m_year);
        figures.cashStart += now.opening;
        figures.cashEnd += now.closing;
        if (m_comparative) {
            const Balances before = balances(accounts[k].code, m_year - 1);
            figures.previousStart += before.opening;
            figures.previousEnd += before.closing;
        }
    }

    // Grade-4 accounts with a balance that no item names, up to the equity.
    for (; k < accounts.size() && foldedCashFlow(accounts[k].title) != QStringLiteral("PATRIMONIO LIQUIDO"); ++k) {
        if (accounts[k].grade != 4)
            continue;
        const QString root = foldedCashFlow(accounts[k].code);
        double opening = 0, closing = 0;
        for (size_t s = k; s < accounts.size() && foldedCashFlow(accounts[s].code).startsWith(root); ++s) {
            const Balances b = balances(accounts[s].code, m_year);
            opening += b.opening;
            closing += b.closing;
        }
        if ((opening != 0 || closing != 0) && !inLayout.contains(accounts[k].code.trimmed()))
            figures.missing << accounts[k].code.trimmed() + QStringLiteral(" - ") + accounts[k].title
                                   + QString(15, u' ');
    }
    return figures;
}

QStringList CashFlowStatement::differenceMessages(const CashFlowFigures &f)
{
    QStringList messages;
    const auto differ = [](double net, double start, double end) {
        return std::trunc(std::fabs(net)) != std::trunc(std::fabs(start - end));
    };
    const auto money = [](double v) { return FormatFloat(QStringLiteral("###,###0.00"), v); };
    if (differ(f.net, f.cashStart, f.cashEnd))
        messages << QStringLiteral("Ano: ") + QString::number(f.year) + QStringLiteral("\n\n")
                        + QStringLiteral("Mensagens ao gerar o relatório: Existe um diferênça entre\n")
                        + QStringLiteral("+- Líquido de Caixa e Equivalente de Caixa: ") + money(std::fabs(f.net))
                        + QStringLiteral("\n\nCaixa e Equivalente de Caixa (Início-Fim): ")
                        + money(std::fabs(f.cashStart - f.cashEnd)) + QStringLiteral("\n\nContas que faltam:\n")
                        + f.missing.join(QString());
    if (f.previousNet != 0 && differ(f.previousNet, f.previousStart, f.previousEnd))
        messages << QStringLiteral("Ano: ") + QString::number(f.year - 1) + QStringLiteral("\n\n")
                        + QStringLiteral("Mensagens ao gerar o relatório: Existe um diferênça entre(Ant)\n")
                        + QStringLiteral("+- Líquido de Caixa e Equivalente de Caixa(Ant): ")
                        + money(std::fabs(f.previousNet))
                        + QStringLiteral("\n\nCaixa e Equivalente de Caixa(Ant) (Início-Fim): ")
                        + money(std::fabs(f.previousStart - f.previousEnd));
    return messages;
}

} // namespace kx::cashflow
