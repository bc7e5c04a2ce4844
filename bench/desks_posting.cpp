// Several desks posting journal lots at once on the loopback server: 1, 2, 5
// and 10 connections (each its own process, as desks are), each saving
// `lots` lots of 4 lines as the lot tab saves them (LotPosting with the
// balances kept), once into a company of its own and once all into the same
// company, the two alternated on every repeat. Prints lots per second and
// the 95th-percentile save time (min/median/max over the repeats), the
// failures, the duplicate entry numbers and whether debits equal credits.
// Beside them, alternated, the bare database: the same desks each inserting
// the same 4 rows per lot with a prepared insert and committing, nothing
// numbered or checked. Each line also gives the CPU the desks and the server
// spent per lot, which stays flat when nothing serialises the desks and the
// machine's free cores bound the rate. Run by hand:
//   bench_desks_posting <installed template database> [lots per desk] [repeats] [desks, e.g. 1,10]
#include "BenchDatabase.h"
#include "Compare.h"

#include "bookkeeping/LotPosting.h"
#include "platform/db/DbError.h"
#include "tests/support/FirebirdServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

using namespace kx::bookkeeping;

namespace {

constexpr int Year = 2024;
constexpr int MaxDesks = 10;
// The bare desks write into companies of their own, past these.
constexpr int BareCompanies = 100;

const char *const Accounts[] = {"1.1.1.01.001", "1.1.1.01.002", "2.1.1.01.001", "2.1.1.01.002"};

// One desk: its lots saved one after the other, each save's time printed
// ("T ms") or its failure ("F message"); the balances a desk could not
// bring up to date are counted ("B").
int desk(const QString &location, const QString &password, int company, int lots, int seed)
{
    bench::Connection c;
    c.open(location, password);
    const Ledger ledger{&c.db, &c.tr, company, Year};
    for (int i = 0; i < lots; ++i) {
        LotPosting lot(ledger, 1);
        const double value = 10 + (seed * 7919 + i * 104729) % 100000 / 100.0;
        const QDate date(Year, 1 + i % 12, 1 + i % 28);
        lot.start();
        lot.post({date, QLatin1String(Accounts[0]), QLatin1String(Accounts[2]), value, QStringLiteral("VENDA"), {}, {}, {}, {}});
        lot.post({date, QLatin1String(Accounts[3]), QLatin1String(Accounts[1]), value / 2, QStringLiteral("PAGTO"), {}, {}, {}, {}});
        lot.keepBalances();
        QElapsedTimer t;
        t.start();
        try {
            lot.save();
            std::printf("T %.3f\n", t.nsecsElapsed() / 1e6);
            if (lot.balancesOutdated())
                std::printf("B\n");
        } catch (const DbError &e) {
            c.tr.rollbackRetaining();
            std::printf("F %s\n", qPrintable(e.message().simplified()));
        }
    }
    std::fflush(stdout);
    return 0;
}

// The bare database's desk: the same 4 rows per lot through one prepared
// insert and a commit, numbered from the desk's own counter.
int bareDesk(const QString &location, const QString &password, int company, int lots, int seed)
{
    bench::Connection c;
    c.open(location, password);
    Query ins(&c.db, &c.tr);
    ins.setSql(QStringLiteral("insert into C_LANCAMENTOS (ID, COD_EMP, DATAL, N_CONTA, CPARTI, VR_DEBITO, VR_CREDITO, "
                              "HISTORICO, N_LANCE, LOTED, ID_PLANO) values (gen_id(GEN_C_LANCA, 1), :emp, :datal, "
                              ":conta, :cparti, :deb, :cre, :hist, :n, :loted, 0)"));
    int number = seed * 10000;
    for (int i = 0; i < lots; ++i) {
        const double value = 10 + (seed * 7919 + i * 104729) % 100000 / 100.0;
        const QDateTime date(QDate(Year, 1 + i % 12, 1 + i % 28), QTime(0, 0));
        const int loted = number + 1;
        const struct
        {
            int account, counterpart;
            double debit, credit;
            const char *historico;
        } rows[] = {{0, 2, value, 0, "VENDA"},
                    {2, 0, 0, value, "VENDA"},
                    {3, 1, value / 2, 0, "PAGTO"},
                    {1, 3, 0, value / 2, "PAGTO"}};
        QElapsedTimer t;
        t.start();
        for (const auto &r : rows) {
            ins.setParam(QStringLiteral("emp"), company);
            ins.setParam(QStringLiteral("datal"), date);
            ins.setParam(QStringLiteral("conta"), QLatin1String(Accounts[r.account]));
            ins.setParam(QStringLiteral("cparti"), QLatin1String(Accounts[r.counterpart]));
            ins.setParam(QStringLiteral("deb"), r.debit > 0 ? QVariant(r.debit) : QVariant());
            ins.setParam(QStringLiteral("cre"), r.credit > 0 ? QVariant(r.credit) : QVariant());
            ins.setParam(QStringLiteral("hist"), QLatin1String(r.historico));
            ins.setParam(QStringLiteral("n"), ++number);
            ins.setParam(QStringLiteral("loted"), loted);
            ins.exec();
        }
        c.tr.commitRetaining();
        std::printf("T %.3f\n", t.nsecsElapsed() / 1e6);
    }
    std::fflush(stdout);
    return 0;
}

// The fields of /proc/<pid>/stat after the process name (state first).
QList<QByteArray> procStat(const QString &pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray stat = f.readAll();
    return stat.mid(stat.lastIndexOf(')') + 2).split(' ');
}

// The loopback server: this program's child that is not a desk.
QString serverPid()
{
    const QByteArray parent = QByteArray::number(qint64(getpid()));
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
        if (procStat(pid).value(1) == parent && comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == "firebird")
            return pid;
    }
    return {};
}

// CPU seconds (user + system) of the server process and of the desks this
// program has waited for.
double serverCpuSeconds()
{
    static const QString pid = serverPid();
    const QList<QByteArray> fields = procStat(pid);
    // utime and stime, fields 14 and 15 of the line.
    return (fields.value(11).toDouble() + fields.value(12).toDouble()) / double(sysconf(_SC_CLK_TCK));
}

double desksCpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_CHILDREN, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

struct Run
{
    double lotsPerSecond = 0;
    double p95 = 0;
    int failures = 0;
    int outdated = 0;
    int duplicates = 0;
    bool balanced = false;
    double deskCpuMs = 0;   // per lot
    double serverCpuMs = 0; // per lot
};

double percentile95(std::vector<double> ms)
{
    if (ms.empty())
        return 0;
    std::sort(ms.begin(), ms.end());
    return ms[std::min(ms.size() - 1, size_t(ms.size() * 0.95))];
}

// `desks` processes at once, into companies 1..desks or all into `shared`;
// bare desks when `bare` is set.
Run run(const QString &program, const FirebirdServer &server, const QString &location, bench::Connection &check,
        int desks, bool sameCompany, int shared, int lots, int seed, bool bare = false)
{
    std::vector<std::unique_ptr<QProcess>> processes;
    const double deskCpu0 = desksCpuSeconds(), serverCpu0 = serverCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    for (int d = 0; d < desks; ++d) {
        auto p = std::make_unique<QProcess>();
        p->start(program, {bare ? QStringLiteral("--nua") : QStringLiteral("--mesa"), location, server.password(),
                           QString::number(sameCompany ? shared : d + 1 + (bare ? BareCompanies : 0)), QString::number(lots),
                           QString::number(seed * 100 + d)});
        processes.push_back(std::move(p));
    }
    Run r;
    std::vector<double> saves;
    for (auto &p : processes) {
        p->waitForFinished(-1);
        if (p->exitStatus() != QProcess::NormalExit || p->exitCode() != 0)
            ++r.failures;
        for (const QByteArray &line : p->readAllStandardOutput().split('\n')) {
            if (line.startsWith("T "))
                saves.push_back(line.mid(2).toDouble());
            else if (line.startsWith("F "))
                ++r.failures, std::fprintf(stderr, "  falha: %s\n", line.constData() + 2);
            else if (line == "B")
                ++r.outdated;
        }
    }
    const double seconds = wall.nsecsElapsed() / 1e9;
    r.lotsPerSecond = saves.size() / seconds;
    if (!saves.empty()) {
        r.deskCpuMs = (desksCpuSeconds() - deskCpu0) * 1000 / saves.size();
        r.serverCpuMs = (serverCpuSeconds() - serverCpu0) * 1000 / saves.size();
    }
    r.p95 = percentile95(saves);
    check.tr.commitRetaining();
    r.duplicates = check.scalar(QStringLiteral("select count(*) from (select COD_EMP, N_LANCE from C_LANCAMENTOS "
                                               "group by COD_EMP, N_LANCE having count(*) > 1)"))
                       .toInt();
    r.balanced = check.scalar(QStringLiteral("select count(*) from (select COD_EMP, LOTED from C_LANCAMENTOS group by "
                                             "COD_EMP, LOTED having sum(coalesce(VR_DEBITO, 0)) <> "
                                             "sum(coalesce(VR_CREDITO, 0)))"))
                     .toInt()
                 == 0;
    return r;
}

void print(int desks, const char *where, const std::vector<Run> &runs)
{
    std::vector<double> rate, p95, deskCpu, serverCpu;
    int failures = 0, outdated = 0, duplicates = 0;
    bool balanced = true;
    for (const Run &r : runs) {
        rate.push_back(r.lotsPerSecond);
        p95.push_back(r.p95);
        deskCpu.push_back(r.deskCpuMs);
        serverCpu.push_back(r.serverCpuMs);
        failures += r.failures;
        outdated += r.outdated;
        duplicates = std::max(duplicates, r.duplicates);
        balanced = balanced && r.balanced;
    }
    const bench::Spread sr = bench::spread(rate), sp = bench::spread(p95);
    std::printf("%2d mesa(s), %-18s lotes/s %7.1f %7.1f %7.1f   p95 ms %7.1f %7.1f %7.1f   CPU ms/lote mesas %.1f "
                "servidor %.1f   falhas %d  saldos adiados %d  números repetidos %d  débito = crédito %s\n",
                desks, where, sr.min, sr.median, sr.max, sp.min, sp.median, sp.max, bench::spread(deskCpu).median,
                bench::spread(serverCpu).median, failures, outdated, duplicates, balanced ? "sim" : "NÃO");
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc >= 7 && qstrcmp(argv[1], "--mesa") == 0)
        return desk(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), std::atoi(argv[4]),
                    std::atoi(argv[5]), std::atoi(argv[6]));
    if (argc >= 7 && qstrcmp(argv[1], "--nua") == 0)
        return bareDesk(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), std::atoi(argv[4]),
                        std::atoi(argv[5]), std::atoi(argv[6]));
    if (argc < 2) {
        std::fprintf(stderr, "uso: %s <banco modelo com a estrutura instalada> [lotes por mesa] [repetições]\n", argv[0]);
        return 2;
    }
    const int lots = argc > 2 ? std::atoi(argv[2]) : 500;
    const int repeats = argc > 3 ? std::atoi(argv[3]) : 3;
    std::vector<int> deskCounts;
    for (const QString &n : QString::fromLocal8Bit(argc > 4 ? argv[4] : "1,2,5,10").split(QLatin1Char(',')))
        deskCounts.push_back(std::clamp(n.toInt(), 1, MaxDesks));
    FirebirdServer server;
    if (!server.start()) {
        std::fprintf(stderr, "servidor: %s\n", qPrintable(server.errorString()));
        return 1;
    }
    const QString path = QDir(server.dataDir()).filePath(QStringLiteral("mesas.fdb"));
    QFile::copy(QString::fromLocal8Bit(argv[1]), path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup
                                    | QFile::ReadOther | QFile::WriteOther);
    const QString location = server.location(path);

    // Companies 1..10 and the shared company 11, each with a chart whose
    // highest grade takes the four accounts posted to.
    bench::Connection setup;
    setup.open(location, server.password());
    for (int company = 1; company <= MaxDesks + 1; ++company) {
        setup.exec(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL, ATU_LAN) values (:p0, :p1, 'S')"),
                   {company, QStringLiteral("EMPRESA %1").arg(company)});
        const struct
        {
            const char *account;
            int grade;
        } chart[] = {{"1", 1},        {"1.1", 2},      {"1.1.1", 3},    {"1.1.1.01", 4}, {"2", 1},
                     {"2.1", 2},      {"2.1.1", 3},    {"2.1.1.01", 4}, {Accounts[0], 5}, {Accounts[1], 5},
                     {Accounts[2], 5}, {Accounts[3], 5}};
        for (const auto &a : chart)
            setup.exec(QStringLiteral("insert into C_PLANO (COD_EMP, N_CONTA, GRAU, TITULO, ID_PLANO) "
                                      "values (:p0, :p1, :p2, :p1, gen_id(GEN_C_PLANO, 1))"),
                       {company, QLatin1String(a.account), a.grade});
    }
    std::printf("servidor em 127.0.0.1:%d; %d lotes de 4 linhas por mesa, %d repetições\n", server.port(), lots, repeats);
    std::fflush(stdout);

    const QString program = QCoreApplication::applicationFilePath();
    run(program, server, location, setup, 1, false, 0, 20, 0); // warm-up
    int seed = 1;
    for (int desks : deskCounts) {
        std::vector<Run> apart, together, bare;
        for (int r = 0; r < repeats; ++r) {
            auto apartRun = [&] { apart.push_back(run(program, server, location, setup, desks, false, 0, lots, seed++)); };
            auto togetherRun = [&] {
                together.push_back(run(program, server, location, setup, desks, true, MaxDesks + 1, lots, seed++));
            };
            auto bareRun = [&] {
                bare.push_back(run(program, server, location, setup, desks, false, 0, lots, seed++, true));
            };
            if (r % 2 == 0) {
                apartRun();
                bareRun();
                togetherRun();
            } else {
                togetherRun();
                bareRun();
                apartRun();
            }
        }
        print(desks, "empresas distintas", apart);
        print(desks, "a mesma empresa", together);
        print(desks, "banco nu", bare);
    }
    return 0;
}
