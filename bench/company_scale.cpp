// Whether one company's work keeps its pace as the office database grows:
// the balance rebuild, one account's balance recompute and the consultation
// of one company, timed on a database holding only that company and on one
// holding it among many others (500 companies of 2,000 entries by default).
// Run by hand:
//   bench_company_scale <installed template database> [companies] [entries per company] [repeats]
// KX_BENCH_SEM_INDICES=1 adds a third database without the IX_ indexes.
#include "BenchDatabase.h"
#include "Compare.h"

#include "bookkeeping/EntryMaintenance.h"
#include "bookkeeping/MonthlyBalances.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

using namespace kx::bookkeeping;

namespace {

constexpr int Year = 2024;
constexpr int Accounts = 20;

struct Office : bench::Connection
{
    // Companies first..last, each with a small chart and `entries` rows over
    // the year, written by the server itself.
    void fill(int first, int last, int entries)
    {
        // Recursive selects stop at 1,024 levels: the rows come from crossed
        // counters. A statement names only the lists it uses (the server
        // refuses an unused one).
        const QString n = QStringLiteral(
            "n (i) as (select 0 from rdb$database union all select i + 1 from n where i < 999)");
        const QString c = QStringLiteral("c (emp) as (select i + 1 from n where i + 1 between %1 and %2)").arg(first).arg(last);
        const QString s = QStringLiteral(
            "s (conta, grau) as (select '1', 1 from rdb$database union all select '1.1', 2 from rdb$database "
            "union all select '1.1.1', 3 from rdb$database union all select '1.1.1.01', 4 from rdb$database)");
        const QString r = QStringLiteral("r (k) as (select a.i * 1000 + b.i + 1 from n a cross join n b where a.i < %1)")
                              .arg((entries + 999) / 1000);
        auto with = [](const QStringList &lists) {
            return QStringLiteral("with recursive ") + lists.join(QStringLiteral(", ")) + QLatin1Char(' ');
        };
        auto account = [](const char *number) {
            return QStringLiteral("'1.1.1.01.' || lpad(cast(%1 as varchar(3)), 3, '0')").arg(QLatin1String(number));
        };
        exec(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL, ATU_LAN) ") + with({n, c})
             + QStringLiteral("select emp, 'EMPRESA ' || emp, 'N' from c"));
        exec(QStringLiteral("insert into C_PLANO (COD_EMP, N_CONTA, GRAU, TITULO, REDUZ, ID_PLANO) ") + with({n, c, s})
             + QStringLiteral("select emp, conta, grau, 'SINTETICA', '    ', gen_id(GEN_C_PLANO, 1) from c cross join s"));
        exec(QStringLiteral("insert into C_PLANO (COD_EMP, N_CONTA, GRAU, TITULO, REDUZ, ID_PLANO) ") + with({n, c})
             + QStringLiteral("select emp, %1, 5, 'CONTA ' || (i + 1), i + 1, gen_id(GEN_C_PLANO, 1) "
                              "from c cross join n where i < %2")
                   .arg(account("i + 1"))
                   .arg(Accounts));
        // The entries go in with the table's own indexes switched off and
        // built once afterwards: a million rows through live indexes, on a
        // database that writes its pages synchronously, took 27 minutes.
        const QStringList indexes = entryIndexes();
        for (const QString &index : indexes)
            exec(QStringLiteral("alter index %1 inactive").arg(index));
        exec(QStringLiteral("insert into C_LANCAMENTOS (ID, COD_EMP, DATAL, N_CONTA, CPARTI, VR_DEBITO, VR_CREDITO, "
                            "HISTORICO, N_LANCE, LOTED, LOTE, ID_PLANO) ")
             + with({n, c, r})
             + QStringLiteral("select gen_id(GEN_C_LANCA, 1), emp, dateadd(mod(k / 2, 365) day to date '%1-01-01'), "
                              "%2, %3, iif(mod(k, 2) = 1, mod(k, 997) + 0.25, null), "
                              "iif(mod(k, 2) = 0, mod(k - 1, 997) + 0.25, null), 'LANCAMENTO ' || k, k, "
                              "k - mod(k - 1, 10), iif(mod(k, 7) = 0, 'FOL', null), 0 from c cross join r where k <= %4")
                   .arg(Year)
                   .arg(account("mod(k, 20) + 1"), account("mod(k + 1, 20) + 1"))
                   .arg(entries));
        for (const QString &index : indexes)
            exec(QStringLiteral("alter index %1 active").arg(index));
    }

    // The indexes of the entries that no constraint stands on.
    QStringList entryIndexes()
    {
        Query q(&db, &tr);
        q.setSql(QStringLiteral("select i.rdb$index_name from rdb$indices i where i.rdb$relation_name = 'C_LANCAMENTOS' "
                                "and not exists (select 1 from rdb$relation_constraints r "
                                "where r.rdb$index_name = i.rdb$index_name)"));
        QStringList names;
        for (q.open(); !q.eof(); q.next())
            names << q.value(0).toString().trimmed();
        return names;
    }
};

// Each operation's times over the repeats, in ms.
struct Figures
{
    double rebuildFirst = 0;
    std::vector<double> rebuild, recompute, consultation;
};

// The queries of the consultation tab: the lot choice, the totals, the
// lot/day summary and the rows of its first lot/day.
qint64 consult(Office &o, int company)
{
    QElapsedTimer t;
    t.start();
    const Ledger ledger{&o.db, &o.tr, company, Year};
    auto bind = [&](Query &q) {
        q.setParam(QStringLiteral("emp"), company);
        q.setParam(QStringLiteral("ini"), QDateTime(ledger.yearStart(), QTime(0, 0)));
        q.setParam(QStringLiteral("fim"), QDateTime(ledger.yearEnd(), QTime(23, 59, 59)));
    };
    Query lots(&o.db, &o.tr);
    lots.setSql(QStringLiteral("select LOTE from C_LANCAMENTOS where COD_EMP = :emp and DATAL between :ini and :fim "
                               "group by LOTE"));
    bind(lots);
    for (lots.open(); !lots.eof(); lots.next()) {
    }
    const QString where = QStringLiteral(
        " from C_LANCAMENTOS where COD_EMP = :emp and DATAL between :ini and :fim and N_CONTA between :ci and :cf "
        "and (VR_DEBITO between :vi and :vf or VR_CREDITO between :vi and :vf)");
    auto bindFilters = [&](Query &q) {
        bind(q);
        q.setParam(QStringLiteral("ci"), QStringLiteral("1.1.1.01.001").leftJustified(20));
        q.setParam(QStringLiteral("cf"), QStringLiteral("1.1.1.01.999").leftJustified(20));
        q.setParam(QStringLiteral("vi"), 0.0);
        q.setParam(QStringLiteral("vf"), 999999999.0);
    };
    Query totals(&o.db, &o.tr);
    totals.setSql(QStringLiteral("select coalesce(sum(VR_DEBITO), 0), coalesce(sum(VR_CREDITO), 0)") + where);
    bindFilters(totals);
    totals.open();
    Query summary(&o.db, &o.tr);
    summary.setSql(QStringLiteral("select LOTE, DATAL, sum(VR_DEBITO), sum(VR_CREDITO)") + where
                   + QStringLiteral(" group by LOTE, DATAL order by LOTE, DATAL"));
    bindFilters(summary);
    summary.open();
    const QString lote = summary.value(0).toString();
    const QDate day = summary.value(1).toDate();
    for (; !summary.eof(); summary.next()) {
    }
    loadLotDay(ledger, day, lote);
    return t.elapsed();
}

const MonthlyBalances::RebuildCallbacks NoQuestions{[](const QString &) { return false; },
                                                    [](const QDate &, const QString &) {}};

// The first rebuild creates the balance rows; it is timed once, apart.
void first(Office &o, int company, Figures &f)
{
    f.rebuildFirst = bench::timeMs([&] { MonthlyBalances(Ledger{&o.db, &o.tr, company, Year}).rebuild(NoQuestions); });
    o.tr.commitRetaining();
}

void measure(Office &o, int company, Figures &f)
{
    const Ledger ledger{&o.db, &o.tr, company, Year};
    f.rebuild.push_back(bench::timeMs([&] { MonthlyBalances(ledger).rebuild(NoQuestions); }));
    f.recompute.push_back(bench::timeMs(
        [&] { MonthlyBalances(ledger).recompute(QStringLiteral("1.1.1.01.007"), MonthlyBalances::wholeYear()); }));
    f.consultation.push_back(double(consult(o, company)));
    o.tr.commitRetaining();
}

void print(const char *label, const Figures &f)
{
    std::printf("%s (primeira reconstrução %.0f ms)\n", label, f.rebuildFirst);
    const struct { const char *name; const std::vector<double> &ms; } rows[] = {
        {"reconstrução dos saldos", f.rebuild}, {"recálculo de uma conta", f.recompute}, {"consulta", f.consultation}};
    for (const auto &r : rows) {
        const bench::Spread sp = bench::spread(r.ms);
        std::printf("  %-26s min %8.1f  mediana %8.1f  max %8.1f ms\n", r.name, sp.min, sp.median, sp.max);
    }
    std::fflush(stdout);
}

void ratio(const Figures &crowded, const Figures &alone)
{
    auto median = [](const std::vector<double> &ms) { return bench::spread(ms).median; };
    std::printf("razão das medianas (entre muitas / só a empresa): reconstrução %.2fx  recálculo %.2fx  consulta %.2fx\n",
                median(crowded.rebuild) / median(alone.rebuild), median(crowded.recompute) / median(alone.recompute),
                median(crowded.consultation) / median(alone.consultation));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr,
                     "uso: %s <banco modelo com a estrutura instalada> [empresas] [lançamentos por empresa] [repetições]\n",
                     argv[0]);
        return 2;
    }
    const int companies = argc > 2 ? std::atoi(argv[2]) : 500;
    const int entries = argc > 3 ? std::atoi(argv[3]) : 2000;
    const int repeats = argc > 4 ? std::atoi(argv[4]) : 5;
    const int company = (companies + 1) / 2;
    QTemporaryDir dir;
    auto copy = [&](const QString &name) {
        const QString path = dir.filePath(name);
        QFile::copy(QString::fromLocal8Bit(argv[1]), path);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        return path;
    };

    Office alone, crowded, bare;
    QElapsedTimer t;
    t.start();
    alone.open(copy(QStringLiteral("alone.fdb")));
    alone.fill(company, company, entries);
    crowded.open(copy(QStringLiteral("crowded.fdb")));
    crowded.fill(1, companies, entries);
    std::printf("%d empresas x %d lançamentos gerados em %lld ms\n", companies, entries,
                static_cast<long long>(t.elapsed()));
    std::fflush(stdout);

    Figures one, many;
    first(alone, company, one);
    first(crowded, company, many);
    // Warm-up of both, then the repeats, the one that goes first swapped
    // every time.
    Figures warm;
    measure(alone, company, warm);
    measure(crowded, company, warm);
    for (int r = 0; r < repeats; ++r) {
        if (r % 2 == 0) {
            measure(alone, company, one);
            measure(crowded, company, many);
        } else {
            measure(crowded, company, many);
            measure(alone, company, one);
        }
    }
    print("só a empresa", one);
    print(QStringLiteral("empresa %1 entre %2").arg(company).arg(companies).toLocal8Bit().constData(), many);
    ratio(many, one);
    if (!qEnvironmentVariableIsSet("KX_BENCH_SEM_INDICES"))
        return 0;

    // The same database without the indexes the script adds, for comparison.
    bare.open(copy(QStringLiteral("bare.fdb")));
    bare.fill(1, companies, entries);
    Query names(&bare.db, &bare.tr);
    names.setSql(QStringLiteral("select rdb$index_name from rdb$indices where rdb$index_name starting with 'IX_'"));
    QStringList indexes;
    for (names.open(); !names.eof(); names.next())
        indexes << names.value(0).toString().trimmed();
    names.close();
    for (const QString &index : indexes)
        bare.exec(QStringLiteral("drop index ") + index);
    Figures none;
    first(bare, company, none);
    measure(bare, company, warm);
    for (int r = 0; r < repeats; ++r)
        measure(bare, company, none);
    print("a mesma, sem os índices IX_", none);
    return 0;
}
