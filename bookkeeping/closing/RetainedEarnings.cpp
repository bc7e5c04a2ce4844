#include "bookkeeping/closing/RetainedEarnings.h"

#include "common/TextRoutines.h"
#include "platform/db/Query.h"

#include <cmath>

namespace kx::bookkeeping {

namespace {

QString folded(const QString &title)
{
    return PreparaSefip(title).toUpper().trimmed();
}

} // namespace

const QStringList &dlpaCaptions()
{
    static const QStringList captions = {QStringLiteral("Saldo no início do Período"),
                                         QStringLiteral("(+) Ajustes de exercícios anteriores"),
                                         QStringLiteral("Saldo Ajustado"),
                                         QStringLiteral("(+) Lucro Líquido / (-) Prejuízo Líquido"),
                                         QStringLiteral("(-) Transferências para Reservas de Lucros"),
                                         QStringLiteral("(-) Lucros distribuidos e/ou a Disposição da Assembléia"),
                                         QStringLiteral("(-) Valor incorporado ao Capital Social"),
                                         QStringLiteral("(-) Dividendos"),
                                         QStringLiteral("Saldo no final do Período")};
    return captions;
}

qint64 dlpaAmount(double value)
{
    return qint64(std::nearbyint(value * 10000.0)); // the default rounding: ties to even
}

void addDlpa(DlpaFigures &f)
{
    for (DlpaColumn *c : {&f.year, &f.previous}) {
        DlpaColumn &l = *c;
        l[DlpaAdjusted] = l[DlpaOpening] + l[DlpaAdjustments];
        l[DlpaClosing] = l[DlpaAdjusted] + l[DlpaResult] + l[DlpaReserves] + l[DlpaDistributed] + l[DlpaCapital]
                         + l[DlpaDividends];
    }
}

RetainedEarnings::RetainedEarnings(const Ledger &ledger)
    : m_ledger(ledger)
{
}

std::vector<RetainedEarnings::Account> RetainedEarnings::chart() const
{
    std::vector<Account> accounts;
    auto q = openQuery(m_ledger,
                       QStringLiteral("select N_CONTA, TITULO, GRAU from C_PLANO where COD_EMP = :emp order by N_CONTA"),
                       {{QStringLiteral("emp"), m_ledger.company}});
    for (; !q->eof(); q->next())
        accounts.push_back({q->asString(QStringLiteral("N_CONTA")), q->asString(QStringLiteral("TITULO")),
                            q->asInteger(QStringLiteral("GRAU"))});
    return accounts;
}

QStringList RetainedEarnings::accountList(int *current, QString *resultAccount) const
{
    const std::vector<Account> accounts = chart();
    const size_t n = accounts.size();
    QStringList list;
    std::vector<size_t> listed;
    if (n > 0) {
        // Past the liabilities group to the group after it, then back to the
        // equity group above it.
        size_t i = 1;
        while (i < n && accounts[i].grade != 1)
            ++i;
        for (++i; i < n && accounts[i].grade != 1;)
            ++i;
        size_t from = std::min(i, n - 1);
        while (from > 0 && accounts[from].grade != 2)
            --from;
        for (size_t k = from; k < n && (k == from || accounts[k].grade != 1); ++k)
            listed.push_back(k);
    }
    for (size_t k : listed)
        list << accounts[k].code.leftJustified(20, QLatin1Char(' ')) + QStringLiteral("   ") + accounts[k].title;

    int shown = int(list.size()) - 1;
    QString code = listed.empty() ? QString() : accounts[listed.back()].code;
    auto nativi = openQuery(m_ledger, QStringLiteral("select NATIVI from O_EMPRESA where COD_EMP = :emp"),
                            {{QStringLiteral("emp"), m_ledger.company}});
    const QString result = nativi->eof() ? QString() : nativi->asString(QStringLiteral("NATIVI")).trimmed();
    if (!result.isEmpty())
        for (const Account &a : accounts)
            if (a.code.trimmed() == result) {
                code = a.code;
                shown = -1;
                for (int k = 0; k < int(listed.size()); ++k)
                    if (accounts[listed[size_t(k)]].code.trimmed() == result)
                        shown = k;
                break;
            }
    if (current)
        *current = shown;
    if (resultAccount)
        *resultAccount = code;
    return list;
}

double RetainedEarnings::opening(const QString &account, int year) const
{
    auto q = openQuery(m_ledger,
                       QStringLiteral("select S_ANT_01 from C_PLANOAUX where COD_EMP = :emp and ANO = :ano "
                                      "and N_CONTA = :conta"),
                       {{QStringLiteral("emp"), m_ledger.company}, {QStringLiteral("ano"), year},
                        {QStringLiteral("conta"), account}});
    return q->eof() ? 0.0 : amount(q->value(0));
}

double RetainedEarnings::closingResult(const QString &account, int year) const
{
    // Every closing lot of the year: a company closing by quarter, or one
    // that ended its activities during the year, closes in other months.
    auto q = openQuery(m_ledger,
                       QStringLiteral("select coalesce(sum(VR_CREDITO), 0) - coalesce(sum(VR_DEBITO), 0) "
                                      "from C_LANCAMENTOS where COD_EMP = :emp and N_CONTA = :conta "
                                      "and extract(year from DATAL) = :ano and LOTE >= 'F01' and LOTE <= 'F12'"),
                       {{QStringLiteral("emp"), m_ledger.company}, {QStringLiteral("conta"), account},
                        {QStringLiteral("ano"), year}});
    return q->eof() ? 0.0 : amount(q->value(0));
}

double RetainedEarnings::movement(const QString &account, int year) const
{
    QStringList debits, credits;
    for (int m = 1; m <= 12; ++m) {
        const QString month = QString::number(m).rightJustified(2, QLatin1Char('0'));
        debits << QStringLiteral("coalesce(V_DEB_%1, 0)").arg(month);
        credits << QStringLiteral("coalesce(V_CRE_%1, 0)").arg(month);
    }
    auto q = openQuery(m_ledger,
                       QStringLiteral("select %1 - (%2) from C_PLANOAUX where COD_EMP = :emp and ANO = :ano "
                                      "and N_CONTA = :conta")
                           .arg(debits.join(QLatin1Char('+')), credits.join(QLatin1Char('+'))),
                       {{QStringLiteral("emp"), m_ledger.company}, {QStringLiteral("ano"), year},
                        {QStringLiteral("conta"), account}});
    return q->eof() ? 0.0 : amount(q->value(0));
}

void RetainedEarnings::accountLines(DlpaFigures &f, const QString &account) const
{
    // A credit (profit) balance shows as a positive amount.
    f.year[DlpaOpening] = dlpaAmount(-opening(account, m_ledger.year));
    f.previous[DlpaOpening] = dlpaAmount(-opening(account, m_ledger.year - 1));
    f.year[DlpaResult] = dlpaAmount(closingResult(account, m_ledger.year));
    f.previous[DlpaResult] = dlpaAmount(closingResult(account, m_ledger.year - 1));
}

DlpaFigures RetainedEarnings::compute(const QString &account) const
{
    DlpaFigures f;
    accountLines(f, account);
    // Reserves and advances for a capital increase, recognised by title
    // within the equity group.
    const std::vector<Account> accounts = chart();
    size_t k = 0;
    while (k < accounts.size() && folded(accounts[k].title) != QStringLiteral("PATRIMONIO LIQUIDO"))
        ++k;
    double reserves = 0, previousReserves = 0, advances = 0, previousAdvances = 0;
    for (size_t i = k; i < accounts.size() && (i == k || accounts[i].grade != 1); ++i) {
        const QString head = folded(accounts[i].title).left(6);
        if (head == QLatin1String("RESERV")) {
            reserves += movement(accounts[i].code, m_ledger.year);
            previousReserves += movement(accounts[i].code, m_ledger.year - 1);
        } else if (head == QLatin1String("ADIANT")) {
            advances += movement(accounts[i].code, m_ledger.year);
            previousAdvances += movement(accounts[i].code, m_ledger.year - 1);
        }
    }
    f.year[DlpaReserves] = dlpaAmount(reserves);
    f.previous[DlpaReserves] = dlpaAmount(previousReserves);
    f.year[DlpaCapital] = dlpaAmount(advances);
    f.previous[DlpaCapital] = dlpaAmount(previousAdvances);
    addDlpa(f);
    return f;
}

DlpaFigures RetainedEarnings::choose(const DlpaFigures &shown, const QString &account) const
{
    DlpaFigures f = shown;
    accountLines(f, account);
    addDlpa(f);
    return f;
}

} // namespace kx::bookkeeping
