// "Atualiz.Saldo" for a company with 200 cash accounts, 5 bank accounts and
// 100,000 movements in the year, against one bare read of the same rows.
// Run by hand: bench_cash_balances <database template> [repeats].
#include "BenchDatabase.h"
#include "Compare.h"

#include "cash/CashBalances.h"
#include "data/UDados.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/sys/ProgramFolder.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const std::unique_ptr<TDM> dm = bench::openCopy(argc, argv, dir);
    if (!dm)
        return 2;
    const auto exec = [&](const QString &sql) { bench::exec(*dm, sql); };
    const int accounts = 200, banks = 5;
    exec(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL) values (7, 'BENCH')"));
    for (int a = 0; a < accounts; ++a)
        exec(QStringLiteral("insert into X_CAP (COD_EMP, COD_CONTA, ID_CAP) values (7, '1.%1', %2)")
                 .arg(a, 3, 10, QLatin1Char('0'))
                 .arg(a + 1));
    for (int b = 0; b < banks; ++b)
        exec(QStringLiteral("insert into X_CON (COD_EMP, COD_BANCO, NUM_AGENCIA, NUM_CONTA) values (7, '001', '1', 'C%1')")
                 .arg(b));
    Query ins(dm->DB_Main, dm->Tran_Main);
    ins.setSql(QStringLiteral("insert into X_CPR (ID_CPR, COD_EMP, COD_CONTA, COD_TIPO_LAN, VENCIMENTO, DATA_PAGAMENTO, "
                              "VALOR, VALOR_PAGO, NUM_CONTA) values (:id, 7, :c, :k, :d, :p, :v, :v, :n)"));
    for (int i = 1; i <= 100000; ++i) {
        const QDateTime d(QDate(2024, 1, 1).addDays(i % 366), QTime(0, 0));
        ins.setParam(QStringLiteral("id"), i);
        ins.setParam(QStringLiteral("c"), QStringLiteral("1.%1").arg(i % accounts, 3, 10, QLatin1Char('0')));
        ins.setParam(QStringLiteral("k"), i % 2 ? QStringLiteral("R") : QStringLiteral("P"));
        ins.setParam(QStringLiteral("d"), d);
        ins.setParam(QStringLiteral("p"), i % 3 ? QVariant(d) : QVariant(QMetaType(QMetaType::QDateTime)));
        ins.setParam(QStringLiteral("v"), i / 100.0);
        ins.setParam(QStringLiteral("n"), i % 7 ? QVariant(QStringLiteral("C%1").arg(i % banks))
                                                : QVariant(QMetaType(QMetaType::QString)));
        ins.exec();
    }
    dm->Tran_Main->commitRetaining();

    kx::cash::CashState state;
    state.openYear(2024);
    kx::cash::CashBalances balances(*dm);
    int rows = 0;
    const int repeats = argc > 2 ? atoi(argv[2]) : 5;
    bench::compare("Atualiz.Saldo, 100000 movements, 200 cash accounts, 5 bank accounts", "CashBalances::recomputeYear",
                   [&] {
                       balances.recomputeYear(state, 7);
                       dm->Tran_Main->commitRetaining();
                   },
                   "one bare read of the year's movements",
                   [&] {
                       Query q(dm->DB_Main, dm->Tran_Main);
                       q.setSql(QStringLiteral("select COD_CONTA, DATA_PAGAMENTO, VENCIMENTO, VALOR_PAGO, VALOR, "
                                               "COD_TIPO_LAN, NUM_CONTA from X_CPR where COD_EMP = 7 and "
                                               "DATA_PAGAMENTO between '2024-01-01' and '2024-12-31'"));
                       rows = 0;
                       for (q.open(); !q.eof(); q.next())
                           ++rows;
                   },
                   repeats);
    std::printf("  (%d rows read)\n", rows);
    return 0;
}
