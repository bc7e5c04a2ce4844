// The journal of a year for a company with 200,000 entry rows, against one
// bare read of the same rows with the same join.
// Run by hand: bench_journal_book <database template> [repeats].
#include "BenchDatabase.h"
#include "Compare.h"

#include "bookkeeping/JournalBook.h"
#include "data/UDados.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/print/TextPrintJob.h"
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

    const int accounts = 300, rows = 200000;
    Query q(dm->DB_Main, dm->Tran_Main);
    q.setSql(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL) values (7, 'BENCH')"));
    q.exec();
    q.setSql(QStringLiteral("insert into C_PLANO (COD_EMP, N_CONTA, GRAU, TITULO, ID_PLANO) values (7, :c, 5, :t, :id)"));
    for (int a = 0; a < accounts; ++a) {
        q.setParam(QStringLiteral("c"), QStringLiteral("1.1.1.01.%1").arg(a, 3, 10, QLatin1Char('0')));
        q.setParam(QStringLiteral("t"), QStringLiteral("CONTA ANALITICA NUMERO %1").arg(a));
        q.setParam(QStringLiteral("id"), a + 1);
        q.exec();
    }
    q.setSql(QStringLiteral("insert into C_LANCAMENTOS (ID, COD_EMP, DATAL, N_CONTA, N_LANCE, VR_DEBITO, VR_CREDITO, "
                            "HISTORICO, ID_PLANO) values (:id, 7, :d, :c, :n, :deb, :cre, :h, 0)"));
    for (int i = 0; i < rows; ++i) {
        const int entry = i / 2 + 1;
        const QDateTime d(QDate(2024, 1, 1).addDays(entry * 366 / (rows / 2 + 1)), QTime(0, 0));
        const double value = (entry % 9973) + 0.01 * (entry % 100);
        q.setParam(QStringLiteral("id"), i + 1);
        q.setParam(QStringLiteral("d"), d);
        q.setParam(QStringLiteral("c"), QStringLiteral("1.1.1.01.%1").arg((i * 7) % accounts, 3, 10, QLatin1Char('0')));
        q.setParam(QStringLiteral("n"), entry);
        q.setParam(QStringLiteral("deb"), i % 2 ? 0.0 : value);
        q.setParam(QStringLiteral("cre"), i % 2 ? value : 0.0);
        // Histories of one to three printed lines.
        q.setParam(QStringLiteral("h"), QStringLiteral("PAGAMENTO REFERENTE A NOTA FISCAL %1 DO FORNECEDOR DIVERSO "
                                                       "CONFORME CONTRATO")
                                            .left(20 + (entry % 3) * 40));
        q.exec();
    }
    dm->Tran_Main->commitRetaining();

    kx::bookkeeping::JournalCompany company;
    company.party.name = QStringLiteral("BENCH");
    company.mask = QStringLiteral("9.9.9.99.999");
    kx::bookkeeping::JournalOptions options;
    options.year = 2024;
    options.orderNumber = QStringLiteral("1");
    options.first = QDate(2024, 1, 1);
    options.last = QDate(2024, 12, 31);
    const kx::bookkeeping::Ledger ledger{dm->DB_Main, dm->Tran_Main, 7, 2024};

    const kx::bookkeeping::JournalBook reference(ledger, company, options);
    int pages = 0, read = 0;
    const int repeats = argc > 2 ? atoi(argv[2]) : 5;
    bench::resetPeak();
    const long before = bench::residentKb();
    bench::compare("Journal of a year, 200000 entry rows, 300 accounts", "JournalBook::write + Editor.txt",
                   [&] {
                       kx::print::TextPrintJob job;
                       kx::bookkeeping::JournalBook book(ledger, company, options);
                       book.write(job);
                       job.saveText(kx::sys::programFile(QStringLiteral("Editor.txt")));
                       pages = job.pageCount();
                   },
                   "one bare read of the same rows",
                   [&] {
                       Query r(dm->DB_Main, dm->Tran_Main);
                       r.setSql(kx::bookkeeping::JournalBook::selectionSql());
                       r.setParams(reference.selectionParams());
                       read = 0;
                       for (r.open(); !r.eof(); r.next()) {
                           for (int c = 0; c < r.fieldCount(); ++c)
                               r.value(c);
                           ++read;
                       }
                   },
                   repeats);
    std::printf("  (%d rows read, %d pages; resident memory peak %ld MB over %ld MB before)\n", read, pages,
                bench::peakKb() / 1024, before / 1024);
    return 0;
}
