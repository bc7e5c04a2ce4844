// The pending duplicates report of a company with 5,000 accounts and 50,000
// duplicates, against one bare read of the same rows in the same order.
// Run by hand: bench_pending_duplicates <database template> [repeats].
#include "BenchDatabase.h"
#include "Compare.h"

#include "bookkeeping/PendingDuplicateList.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrintJob.h"

#include <QCoreApplication>
#include <QTemporaryDir>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const std::unique_ptr<TDM> dm = bench::openCopy(argc, argv, dir);
    if (!dm)
        return 2;
    const int accounts = 5000, duplicates = 50000;
    {
        Query q(dm->DB_Main, dm->Tran_Main);
        q.setSql(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL) values (7, 'BENCH')"));
        q.exec();
        q.setSql(QStringLiteral("insert into C_PLANO (COD_EMP, N_CONTA, GRAU, TITULO, ID_PLANO) values (7, :c, 5, :t, :id)"));
        for (int a = 0; a < accounts; ++a) {
            q.setParam(QStringLiteral("c"), QStringLiteral("1.1.2.%1").arg(a, 4, 10, QLatin1Char('0')));
            q.setParam(QStringLiteral("t"), QStringLiteral("CLIENTE NUMERO %1").arg(a));
            q.setParam(QStringLiteral("id"), a + 1);
            q.exec();
        }
        q.setSql(QStringLiteral("insert into C_CONC (ID, COD_EMP, DOC, DATAV, VALOR, N_CONTA) values (:id, 7, :d, :v, :vr, :c)"));
        for (int i = 0; i < duplicates; ++i) {
            q.setParam(QStringLiteral("id"), i + 1);
            q.setParam(QStringLiteral("d"), QString::number(100000 + i % 7919));
            q.setParam(QStringLiteral("v"), QDateTime(QDate(2024, 1, 1).addDays(i % 365), QTime(0, 0)));
            q.setParam(QStringLiteral("vr"), (i % 9973) + 0.01 * (i % 100));
            // Every third account has none.
            q.setParam(QStringLiteral("c"), QStringLiteral("1.1.2.%1").arg((i * 3 % accounts) / 3 * 3 + 1, 4, 10, QLatin1Char('0')));
            q.exec();
        }
        dm->Tran_Main->commitRetaining();
    }
    const kx::bookkeeping::Ledger ledger{dm->DB_Main, dm->Tran_Main, 7, 2024};
    bench::compare(
        "Pending duplicates report, 5000 accounts, 50000 duplicates", "read + writeDuplicateReport + text",
        [&] {
            kx::bookkeeping::DuplicateReportInput in;
            in.company.name = QStringLiteral("BENCH");
            in.duplicates = kx::bookkeeping::readPendingDuplicates(ledger);
            kx::print::TextPrintJob job;
            kx::bookkeeping::setUpDuplicateReportJob(job);
            kx::bookkeeping::writeDuplicateReport(job, in);
            job.saveText(dir.filePath(QStringLiteral("Editor.txt")));
        },
        "bare select of the same rows",
        [&] {
            Query q(dm->DB_Main, dm->Tran_Main);
            q.setSql(QStringLiteral("select D.ID, D.DOC, D.DATAV, D.VALOR, D.N_CONTA, P.TITULO from C_CONC D "
                                    "left outer join C_PLANO P on P.COD_EMP = D.COD_EMP and P.N_CONTA = D.N_CONTA "
                                    "where D.COD_EMP = 7 order by D.N_CONTA, D.DOC, D.DATAV, D.ID"));
            q.open();
            for (; !q.eof(); q.next())
                for (int c = 0; c < q.fieldCount(); ++c)
                    q.value(c);
        },
        argc > 2 ? atoi(argv[2]) : 5);
    return 0;
}
