// Times atuaSaldo's computation for a company with 100,000 entries in a year
// against one SQL aggregate over the same rows, and the posting of a lot of
// 1,000 rows. Run by hand: bench_bookkeeping_balances [database template].
#include "bookkeeping/LotPosting.h"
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

    QElapsedTimer t;
    t.start();
    Query agg(&db, &tr);
    agg.setSql(QStringLiteral("select extract(month from DATAL), sum(VR_DEBITO), sum(VR_CREDITO) from C_LANCAMENTOS "
                              "where COD_EMP = 1 and N_CONTA = '1.1.1.01.007' and DATAL between '2024-01-01' and "
                              "'2024-12-31 23:59:59' group by 1"));
    for (agg.open(); !agg.eof(); agg.next()) {
    }
    agg.close();
    const qint64 aggregateMs = t.elapsed();

    t.restart();
    MonthlyBalances(ledger).recompute(QStringLiteral("1.1.1.01.007"), MonthlyBalances::wholeYear());
    const qint64 recomputeMs = t.elapsed();

    t.restart();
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

    std::printf("agregado SQL: %lld ms\natuaSaldo (ano inteiro): %lld ms\nlote de 1000 linhas: %lld ms\n",
                static_cast<long long>(aggregateMs), static_cast<long long>(recomputeMs), static_cast<long long>(lotMs));
    return 0;
}
