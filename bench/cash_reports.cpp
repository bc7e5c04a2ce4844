// The cash book of twelve months and the ledger of 40 cash accounts for a
// company with 60,000 titles paid in the year, against one bare read of the
// same titles. Run by hand: bench_cash_reports <database template> [repeats].
#include "BenchDatabase.h"
#include "Compare.h"

#include "cash/CashBook.h"
#include "cash/CashLedger.h"
#include "cash/CashReportData.h"
#include "data/UDados.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/print/TextPrintJob.h"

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
    const int accounts = 40, titles = 60000;
    exec(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL) values (7, 'BENCH')"));
    for (int a = 0; a < accounts; ++a)
        exec(QStringLiteral("insert into X_CAP (COD_EMP, COD_CONTA, ID_CAP, DESCRICAO) values (7, '1.01.%1', %2, 'CONTA')")
                 .arg(a, 2, 10, QLatin1Char('0'))
                 .arg(a + 1));
    Query ins(dm->DB_Main, dm->Tran_Main);
    ins.setSql(QStringLiteral("insert into X_CPR (ID_CPR, COD_EMP, COD_CONTA, COD_TIPO_LAN, VENCIMENTO, DATA_PAGAMENTO, "
                              "VALOR, VALOR_PAGO, COD_CLIENTE, HISTORICO) values (:id, 7, :c, :k, :d, :d, :v, :v, 99999, "
                              ":h)"));
    for (int i = 1; i <= titles; ++i) {
        const QDateTime d(QDate(2024, 1, 1).addDays(i % 366), QTime(0, 0));
        ins.setParam(QStringLiteral("id"), i);
        ins.setParam(QStringLiteral("c"), QStringLiteral("1.01.%1").arg(i % accounts, 2, 10, QLatin1Char('0')));
        ins.setParam(QStringLiteral("k"), i % 2 ? QStringLiteral("R") : QStringLiteral("P"));
        ins.setParam(QStringLiteral("d"), d);
        ins.setParam(QStringLiteral("v"), i / 100.0);
        ins.setParam(QStringLiteral("h"), QStringLiteral("TITULO %1 DO ANO COM UM HISTORICO DE TAMANHO MEDIO").arg(i));
        ins.exec();
    }
    dm->Tran_Main->commitRetaining();

    using namespace kx::cash;
    const CashCompany company = loadCashCompany(dm->DB_Main, dm->Tran_Main, 7);
    CashTitleFilter base;
    base.company = 7;
    int pages = 0;
    const int repeats = argc > 2 ? atoi(argv[2]) : 5;
    const auto reports = [&] {
        CashBookOptions o;
        o.company = company;
        o.year = 2024;
        o.months.fill(true);
        kx::print::TextPrintJob book;
        CashBook(o, [&](int month) {
            CashTitleFilter f = base;
            f.from = QDate(2024, month, 1);
            f.to = QDate(2024, month, f.from.daysInMonth());
            return loadCashTitles(dm->DB_Main, dm->Tran_Main, f);
        }).write(book);

        CashTitleFilter f = base;
        f.from = QDate(2024, 1, 1);
        f.to = QDate(2024, 12, 31);
        f.firstAccount = QStringLiteral("1.01.00");
        f.lastAccount = QStringLiteral("1.01.39");
        QHash<QString, QList<CashTitle>> byAccount;
        for (const CashTitle &t : loadCashTitles(dm->DB_Main, dm->Tran_Main, f))
            byAccount[t.account].append(t);
        const QHash<QString, double> openings = openingBalances(dm->DB_Main, dm->Tran_Main, 7, 2024, 1);
        CashLedgerOptions lo;
        lo.company = company;
        lo.year = 2024;
        kx::print::TextPrintJob ledger;
        CashLedger(lo, loadCashAccounts(dm->DB_Main, dm->Tran_Main, 7, f.firstAccount, f.lastAccount),
                   [&](const CashAccount &a) {
                       return CashLedgerAccount{a, openings.value(a.code), byAccount.value(a.code)};
                   })
            .write(ledger);
        pages = book.pageCount() + ledger.pageCount();
    };
    int rows = 0;
    bench::compare("Cash book of 12 months and ledger of 40 accounts, 60000 titles", "CashBook + CashLedger", reports,
                   "two bare reads of the year's paid titles (one per report)",
                   [&] {
                       rows = 0;
                       for (int pass = 0; pass < 2; ++pass) {
                           Query q(dm->DB_Main, dm->Tran_Main);
                           q.setSql(QStringLiteral("select ID_CPR, COD_TIPO_LAN, DATA_PAGAMENTO, HISTORICO, VALOR_PAGO, "
                                                   "COD_CONTA from X_CPR where COD_EMP = 7 and DATA_PAGAMENTO "
                                                   "between '2024-01-01' and '2024-12-31'"));
                           for (q.open(); !q.eof(); q.next())
                               ++rows;
                       }
                   },
                   repeats);
    std::printf("  (%d rows read, %d pages printed)\n", rows, pages);
    return 0;
}
