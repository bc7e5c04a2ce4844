#include "bookkeeping/DepreciationPrints.h"

#include "bookkeeping/Depreciation.h"
#include "common/NumberFormat.h"
#include "common/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/print/TextPageLayout.h"
#include "platform/print/TextPrintJob.h"

namespace kx::bookkeeping {

namespace {

constexpr int PageLines = 66;
constexpr int FirstLine = 3;

QString date(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// Portrait pages of 66 lines at 6 lines per inch, accents folded; each page's
// counter starts at line 3.
void setUpJob(kx::print::TextPageLayout &layout, int columns, int charsPerInch)
{
    kx::print::TextPrintJob &job = layout.job();
    job.setLinesPerPage(PageLines);
    job.setColumns(columns);
    job.setCharsPerInch(charsPerInch);
    job.setLinesPerInch(6);
    job.setFoldAccents(true);
    layout.setTopLine(FirstLine);
}

// The map rows of an account, of one asset when `asset` is given.
QList<MapRow> loadMapRows(const Ledger &ledger, const QString &account, const QString *asset)
{
    Query q(ledger.database, ledger.transaction);
    q.setSql(QStringLiteral("select * from C_MAPADEP where COD_EMP = :emp and N_CONTA = :conta ")
             + (asset ? QStringLiteral("and COD_BEM = :bem ") : QString()) + QStringLiteral("order by N_CONTA, ANO"));
    q.setParam(QStringLiteral("emp"), ledger.company);
    q.setParam(QStringLiteral("conta"), account.trimmed());
    if (asset)
        q.setParam(QStringLiteral("bem"), *asset);
    q.open();
    QList<MapRow> rows;
    for (; !q.eof(); q.next()) {
        MapRow row;
        row.year = q.asInteger(QStringLiteral("ANO"));
        for (int m = 0; m < 12; ++m)
            row.months[m] = amount(q.value(QStringLiteral("DP%1").arg(m + 1, 2, 10, QLatin1Char('0'))));
        rows.append(row);
    }
    return rows;
}

// The map's table: its head lines and one line per year.
const QString MapMonthsHead = QStringLiteral(
    "|    |----------------------------------------------MESES--------------------------------------------------------|  Total   |");
const QString MapColumnsHead = QStringLiteral(
    "| ANO|   01   |   02   |   03   |   04   |   05   |   06   |   07   |   08   |   09   |   10   |   11   |   12   |  no ano  |");
const QString MapRuleHead = QStringLiteral(
    "|----|--------|--------|--------|--------|--------|--------|--------|--------|--------|--------|--------|--------|----------|");

QString mapYearLine(const MapYear &y)
{
    QString line = QLatin1Char('|') + QString::number(y.year) + QLatin1Char('|');
    for (double v : y.months)
        line += NumberField(v, 6, 8) + QLatin1Char('|');
    return line + NumberField(y.total(), 8, 10) + QLatin1Char('|');
}

} // namespace

double MapYear::total() const
{
    double sum = 0;
    for (double v : months)
        sum += v;
    return sum;
}

QList<MapYear> sumByYear(const QList<MapRow> &rows)
{
    QList<MapYear> years;
    for (const MapRow &row : rows) {
        if (years.isEmpty() || years.last().year != row.year)
            years.append(MapYear{row.year, {}});
        for (int m = 0; m < 12; ++m)
            years.last().months[m] += row.months[m];
    }
    return years;
}

QList<MapAccount> loadDepreciationMap(const Ledger &ledger, const QList<DepreciableAccount> &accounts)
{
    QList<MapAccount> map;
    for (const DepreciableAccount &a : accounts) {
        const QList<FixedAsset> assets = loadAccountAssets(ledger, a.code);
        if (assets.isEmpty())
            continue;
        MapAccount account{a.code.trimmed(), a.title.trimmed(), {}, {}};
        for (const FixedAsset &asset : assets)
            account.assets.append({asset, sumByYear(loadMapRows(ledger, account.code, &asset.code))});
        account.summary = sumByYear(loadMapRows(ledger, account.code, nullptr));
        map.append(account);
    }
    return map;
}

void writeDepreciationMap(kx::print::TextPrintJob &job, const ReportCompany &company, int year,
                          const QList<MapAccount> &accounts)
{
    kx::print::TextPageLayout layout(job);
    setUpJob(layout, 160, 20);

    const QString margin(12, QLatin1Char(' '));
    const QString equals(125, QLatin1Char('=')), dashes(125, QLatin1Char('-'));
    const MapAccount *current = nullptr;

    // A table longer than the page goes on under a new header instead of
    // running off the sheet.
    auto put = [&](const QString &text) { layout.put(margin + text); };
    layout.setHeader([&](kx::print::TextPageLayout &) {
        put(equals);
        put(QStringLiteral("| ") + AlinhaEsq(company.code + QStringLiteral(" - ") + company.name, 60)
            + QStringLiteral("   MAPA DE DEPRECIACAO             Ano:") + QString::number(year)
            + QStringLiteral("      Pagina: ") + layout.pageNumber() + QStringLiteral(" |"));
        put(QLatin1Char('|') + QString(123, QLatin1Char(' ')) + QLatin1Char('|'));
        put(QStringLiteral("| ") + AlinhaEsq(current->code + QStringLiteral(" - ") + current->title, 121)
            + QStringLiteral(" |"));
        put(dashes);
        layout.skip(2);
        put(dashes);
        put(AlinhaEsq(QStringLiteral("| Relação de Bens"), 124) + QLatin1Char('|'));
        put(dashes);
    });
    auto table = [&](const QList<MapYear> &years) {
        put(MapMonthsHead);
        put(MapColumnsHead);
        put(MapRuleHead);
        for (const MapYear &y : years)
            put(mapYearLine(y));
    };

    for (const MapAccount &account : accounts) {
        current = &account;
        layout.newPage();
        for (const MapAsset &item : account.assets) {
            const FixedAsset &a = item.asset;
            put(QStringLiteral("|Cód.Bem:") + AlinhaEsq(a.code.trimmed(), 10) + QStringLiteral(" Descrição:")
                + AlinhaEsq(a.description.trimmed(), 30) + QStringLiteral(" Data Aqs:") + date(a.acquisition)
                + QStringLiteral(" Valor Adq:") + (a.valueMissing ? QStringLiteral("0,00") : NumberField(a.value, 11, 13))
                + QStringLiteral(" Ini.Dep.:") + date(a.depreciationStart) + QLatin1Char('|'));
            put(dashes);
            table(item.years);
            put(dashes);
            layout.newPageIfPast(60);
        }
        layout.skip();
        put(dashes);
        put(AlinhaEsq(QStringLiteral("| Resumo da Depreciação da conta"), 124) + QLatin1Char('|'));
        put(QLatin1Char('|') + QString(123, QLatin1Char('-')) + QLatin1Char('|'));
        table(account.summary);
        put(dashes);
    }
    // Nothing selected: the preview shows an empty page.
    if (!layout.started())
        job.open();
}

QList<LedgerAccount> loadAssetLedger(const Ledger &ledger, const QList<DepreciableAccount> &accounts)
{
    QList<LedgerAccount> list;
    for (const DepreciableAccount &a : accounts) {
        const QList<FixedAsset> assets = loadAccountAssets(ledger, a.code);
        if (assets.isEmpty())
            continue;
        list.append({a.code.trimmed(), a.title.trimmed(), yearTotals(assets, a.rate, ledger.year)});
    }
    return list;
}

void writeAssetLedger(kx::print::TextPrintJob &job, const QString &companyName, int year,
                      const QList<LedgerAccount> &accounts)
{
    kx::print::TextPageLayout layout(job);
    setUpJob(layout, 96, 12);

    const QString margin(5, QLatin1Char(' '));
    auto put = [&](const QString &text, QChar closing = QLatin1Char('|')) {
        layout.put(margin + AlinhaEsq(text, 88) + closing);
    };
    const QString rule = QLatin1Char('|') + QString(87, QLatin1Char('-'));
    // A dated line: the text at column 18, the amount in its column, the balance.
    auto dated = [&](const QDate &day, const QString &text, int amountColumn, double value, double balance) {
        layout.place(1, margin + QStringLiteral("| ") + date(day) + QLatin1Char(' '));
        layout.place(18, AlinhaEsq(text, 27));
        if (amountColumn > 0)
            layout.place(amountColumn, NumberField(value, 14, 16));
        layout.place(77, NumberField(balance, 14, 16) + QStringLiteral(" |"));
        layout.skip();
    };
    const LedgerAccount *current = nullptr;
    layout.setHeader([&](kx::print::TextPageLayout &) {
        put(QString(88, QLatin1Char('=')), QLatin1Char('='));
        put(QStringLiteral("| ") + AlinhaEsq(companyName.trimmed(), 38) + QStringLiteral("    Razão Auxiliar     Ano:")
            + QString::number(year) + QStringLiteral("     Pagina:") + layout.pageNumber());
        put(QStringLiteral("|"));
        put(QStringLiteral("| ") + current->code + QStringLiteral(" - ") + current->title);
        put(rule);
        put(QStringLiteral("|   DATA     HISTORICO                          ACRESCIMO    DIMINUICAO           SALDO  "));
        put(rule);
    });

    for (const LedgerAccount &account : accounts) {
        const YearTotals &t = account.totals;
        double balance = t.openingBalance();
        // Nothing to show for the year: the account takes no page.
        if (!t.anyDepreciation() && !(roundCents(balance) > 0))
            continue;
        current = &account;
        layout.newPage();
        if (roundCents(balance) > 0) {
            dated(QDate(year - 1, 12, 31), QStringLiteral(" SALDO A DEPRECIAR"), 0, 0, balance);
            put(rule);
        }
        for (int m = 1; m <= 12; ++m) {
            const QDate day = QDate(year, m, 1).addMonths(1).addDays(-1);
            const double bought = t.acquisitions[m - 1], depreciated = t.depreciation[m - 1];
            if (bought > 0) {
                balance += bought;
                dated(day, QStringLiteral(" AQUISICAO NO MES"), 45, bought, balance);
            }
            if (depreciated > 0) {
                balance -= depreciated;
                dated(day, QStringLiteral(" DEPRECIACAO DESTE MES"), 61, depreciated, balance);
                put(rule);
            }
        }
    }
    // Nothing selected: the preview shows an empty page.
    if (!layout.started())
        job.open();
}

} // namespace kx::bookkeeping
