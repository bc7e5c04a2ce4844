// The whole-year balance rebuild of a company with 100,000 entries against
// the one GROUP BY that computes the same sums, and the posting of a lot of
// 1,000 rows. Run by hand: bench_bookkeeping_balances <database template> [repeats].
#include "Compare.h"

#include "bookkeeping/LotPosting.h"
#include "bookkeeping/MonthlyBalances.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <ibase.h>

using namespace kx::bookkeeping;
using namespace Firebird;

namespace {

// The same sums through the client library alone: one statement, its input
// message filled in place, every group fetched.
int bareGroupBy(IAttachment *att, ITransaction *tra, const Ledger &ledger)
{
    kxdb::Status st;
    const char *sql = "select N_CONTA, extract(month from DATAL), sum(coalesce(VR_DEBITO, 0)), "
                      "sum(coalesce(VR_CREDITO, 0)) from C_LANCAMENTOS where COD_EMP = ? and DATAL between ? and ? "
                      "group by 1, 2 order by 1, 2";
    IStatement *stmt = att->prepare(&st, tra, 0, sql, 3, IStatement::PREPARE_PREFETCH_METADATA);
    IMessageMetadata *in = stmt->getInputMetadata(&st);
    IMessageMetadata *out = stmt->getOutputMetadata(&st);
    std::vector<unsigned char> msg(in->getMessageLength(&st), 0), row(out->getMessageLength(&st));
    const ISC_LONG emp = ledger.company;
    std::memcpy(msg.data() + in->getOffset(&st, 0), &emp, sizeof emp);
    const ISC_TIMESTAMP from{ISC_DATE(ledger.yearStart().toJulianDay() - 2400001), 0};
    const ISC_TIMESTAMP to{ISC_DATE(ledger.yearEnd().toJulianDay() - 2400001), ISC_TIME((23 * 3600 + 59 * 60 + 59) * 10000)};
    std::memcpy(msg.data() + in->getOffset(&st, 1), &from, sizeof from);
    std::memcpy(msg.data() + in->getOffset(&st, 2), &to, sizeof to);
    IResultSet *rs = stmt->openCursor(&st, tra, in, msg.data(), out, 0);
    int groups = 0;
    while (rs->fetchNext(&st, row.data()) == IStatus::RESULT_OK)
        ++groups;
    rs->close(&st);
    in->release();
    out->release();
    stmt->free(&st);
    return groups;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "uso: %s <banco modelo com a estrutura instalada>\n", argv[0]);
        return 2;
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.fdb"));
    QFile::copy(QString::fromLocal8Bit(argv[1]), path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    Database db;
    db.setDatabaseName(path);
    db.setUserName(qEnvironmentVariable("KX_BENCH_USER", QStringLiteral("SYSDBA")));
    db.setPassword(qEnvironmentVariable("KX_BENCH_PASSWORD"));
    Transaction tr(&db);
    db.setDefaultTransaction(&tr);
    db.open();
    tr.start();
    const Ledger ledger{&db, &tr, 1, 2024};

    auto exec = [&](const QString &sql) {
        Query q(&db, &tr);
        q.setSql(sql);
        q.exec();
    };
    exec(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL) values (1, 'BENCH')"));
    const int accounts = 50;
    for (int a = 0; a < accounts; ++a)
        exec(QStringLiteral("insert into C_PLANO (COD_EMP, N_CONTA, GRAU, ID_PLANO) values (1, '1.1.1.01.%1', 5, %2)")
                 .arg(a, 3, 10, QLatin1Char('0'))
                 .arg(a + 1));
    Query ins(&db, &tr);
    ins.setSql(QStringLiteral("insert into C_LANCAMENTOS (ID, COD_EMP, DATAL, N_CONTA, VR_DEBITO, VR_CREDITO, N_LANCE, "
                              "LOTED, ID_PLANO) values (:id, 1, :d, :c, :deb, :cre, :id, :id, 1)"));
    for (int i = 1; i <= 100000; ++i) {
        ins.setParam(QStringLiteral("id"), i);
        ins.setParam(QStringLiteral("d"), QDateTime(QDate(2024, 1, 1).addDays(i % 366), QTime(0, 0)));
        ins.setParam(QStringLiteral("c"), QStringLiteral("1.1.1.01.%1").arg(i % accounts, 3, 10, QLatin1Char('0')));
        ins.setParam(QStringLiteral("deb"), i % 2 ? QVariant(i / 100.0) : QVariant());
        ins.setParam(QStringLiteral("cre"), i % 2 ? QVariant() : QVariant(i / 100.0));
        ins.exec();
    }
    exec(QStringLiteral("set generator GEN_C_LANCA to 100000"));
    tr.commitRetaining();

    const int repeats = argc > 2 ? atoi(argv[2]) : 5;
    int groups = 0;
    bench::compare("balances of the year, 100000 entries over 50 accounts", "MonthlyBalances::rebuild",
                   [&] { MonthlyBalances(ledger).rebuild({}); }, "one GROUP BY of the same sums",
                   [&] { groups = bareGroupBy(db.attachment(), tr.handle(), ledger); },
                   repeats);
    std::printf("  (%d account-month sums)\n", groups);
    // The same when every balance row has to change: the stored sums are
    // cleared (and committed, as another desk's work would be) before each run.
    bench::compare("balances of the year after every sum changed", "MonthlyBalances::rebuild",
                   [&] { MonthlyBalances(ledger).rebuild({}); }, "one GROUP BY of the same sums",
                   [&] { groups = bareGroupBy(db.attachment(), tr.handle(), ledger); }, repeats, [&] {
                       exec(QStringLiteral("update C_PLANOAUX set V_DEB_01 = 0, S_ATU_12 = 0 where COD_EMP = 1"));
                       tr.commitRetaining();
                   });

    QElapsedTimer t;
    t.start();
    LotPosting lot(ledger, 0);
    lot.start();
    for (int i = 0; i < 500; ++i) {
        LotEntry e;
        e.date = QDate(2024, 6, 1);
        e.debit = QStringLiteral("1.1.1.01.001");
        e.credit = QStringLiteral("1.1.1.01.002");
        e.value = 10 + i;
        lot.post(e);
    }
    lot.save();
    const qint64 lotMs = t.elapsed();
    std::printf("lote de 1000 linhas: %lld ms\n", static_cast<long long>(lotMs));
    return 0;
}
