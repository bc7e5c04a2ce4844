// Block I of the digital journal for a large company (about 3,000 accounts,
// 120,000 journal rows, four quarterly closings), against one bare read of the
// same rows: the journal joined with the chart, and the year's balance rows.
// The FCONT of the same year follows, against the same read.
// Run by hand: bench_ecd_block_i <database template> [repeats].
#include "BenchDatabase.h"
#include "Compare.h"
#include "EcdBench.h"

#include "bookkeeping/EcdFile.h"
#include "bookkeeping/EcdResultBalances.h"
#include "bookkeeping/FcontFile.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTemporaryDir>
#include <cstdio>

namespace {

void seed(TDM &dm, int rows)
{
    const std::vector<QString> analytic = bench::seedEcdCompany(dm);
    Query q(dm.DB_Main, dm.Tran_Main);
    // Entries of two rows on analytic accounts, then four closing lots on
    // the result accounts.
    q.setSql(QStringLiteral("insert into C_LANCAMENTOS (ID, COD_EMP, DATAL, N_CONTA, N_LANCE, LOTE, LOTED, VR_DEBITO, "
                            "VR_CREDITO, HISTORICO, ID_PLANO) values (:id, 7, :d, :c, :n, :lote, :loted, :deb, :cre, :h, 0)"));
    const int n = int(analytic.size());
    int row = 0;
    const auto insert = [&](const QDate &date, const QString &account, int entry, const QString &lot, int lotNumber,
                            double debit, double credit, const QString &history) {
        q.setParam(QStringLiteral("id"), ++row);
        q.setParam(QStringLiteral("d"), QDateTime(date, QTime(0, 0)));
        q.setParam(QStringLiteral("c"), account);
        q.setParam(QStringLiteral("n"), entry);
        q.setParam(QStringLiteral("lote"), lot);
        q.setParam(QStringLiteral("loted"), lotNumber);
        q.setParam(QStringLiteral("deb"), debit);
        q.setParam(QStringLiteral("cre"), credit);
        q.setParam(QStringLiteral("h"), history);
        q.exec();
    };
    const int closingRows = 4 * 200;
    for (int i = 0; i < rows - closingRows; i += 2) {
        const int entry = i / 2 + 1;
        const QDate d = QDate(2024, 1, 1).addDays(entry * 365 / ((rows - closingRows) / 2 + 1));
        const double value = (entry % 9973) + 0.01 * (entry % 100);
        const QString history = QStringLiteral("PAGAMENTO REFERENTE A NOTA FISCAL %1 CONFORME CONTRATO").arg(entry);
        const int lotNumber = entry / 50 + 1;
        insert(d, analytic[size_t((i * 7) % n)], entry, QStringLiteral("001"), lotNumber, value, 0, history);
        insert(d, analytic[size_t((i * 7 + 13) % n)], entry, QStringLiteral("001"), lotNumber, 0, value, history);
    }
    const int firstResult = n / 2; // groups 3 and 4
    for (int quarter = 1; quarter <= 4; ++quarter) {
        const QDate end = QDate(2024, quarter * 3, 1).addMonths(1).addDays(-1);
        const QString lot = QStringLiteral("F%1").arg(quarter * 3, 2, 10, QLatin1Char('0'));
        for (int k = 0; k < 200; k += 2) {
            const int entry = 900000 + quarter * 1000 + k;
            insert(end, analytic[size_t(firstResult + k)], entry, lot, 9000 + quarter, 50, 0, QStringLiteral("ENCERRAMENTO"));
            insert(end, analytic[size_t(firstResult + k + 1)], entry, lot, 9000 + quarter, 0, 50, QStringLiteral("ENCERRAMENTO"));
        }
    }
    dm.Tran_Main->commitRetaining();
    std::printf("seeded %zu accounts, %d journal rows\n", bench::ecdChart().size(), row);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const std::unique_ptr<TDM> dm = bench::openCopy(argc, argv, dir);
    if (!dm)
        return 2;
    seed(*dm, 120000);
    using namespace kx::bookkeeping;
    bench::EcdBenchRun choices(dm.get());
    const EcdInputs &in = choices.inputs;
    const EcdBookkeeping &book = choices.book;
    EcdSections sections;
    int lines = 0;
    sections.blockI = [&lines](EcdRun &run) {
        writeEcdBlockI(run);
        lines = run.writer().linhas();
    };

    int read = 0;
    const auto bareRead = [&] {
        read = 0;
        Query j(dm->DB_Main, dm->Tran_Main);
        j.setSql(QStringLiteral("select l.*, p.N_CONTA as NO_PLANO, p.TITULO from C_LANCAMENTOS l "
                                "left join C_PLANO p on p.COD_EMP = l.COD_EMP and p.N_CONTA = l.N_CONTA "
                                "where l.COD_EMP = 7 and l.DATAL >= :di and l.DATAL < :df "
                                "order by l.LOTE, l.DATAL, l.LOTED, l.N_LANCE"));
        j.setParam(QStringLiteral("di"), QDateTime(QDate(2024, 1, 1), QTime(0, 0)));
        j.setParam(QStringLiteral("df"), QDateTime(QDate(2025, 1, 1), QTime(0, 0)));
        Query b(dm->DB_Main, dm->Tran_Main);
        b.setSql(QStringLiteral("select * from C_PLANOAUX where COD_EMP = 7 and ANO = 2024 order by N_CONTA"));
        for (Query *q : {&j, &b})
            for (q->open(); !q->eof(); q->next()) {
                for (int c = 0; c < q->fieldCount(); ++c)
                    q->value(c);
                ++read;
            }
    };
    const int repeats = argc > 2 ? atoi(argv[2]) : 5;
    bench::resetPeak();
    const long before = bench::residentKb();
    bench::compare("ECD block I of a year: 2952 accounts, 120000 journal rows, four closings", "EcdRun::write (block I)",
                   [&] {
                       EcdRun run(dm.get(), EcdGeneration::Ecd2018, in, book, choices.allocation->accounts());
                       run.write(sections);
                   },
                   "bare read of journal+chart and balances", bareRead, repeats);
    std::printf("  (%d rows read by the bare read; block I up to its last line %d file lines; resident memory peak %ld MB "
                "over %ld MB before)\n",
                read, lines, bench::peakKb() / 1024, before / 1024);

    FcontInputs fcont;
    fcont.company = 7;
    fcont.periodStart = in.periodStart;
    fcont.periodEnd = in.periodEnd;
    bench::compare("FCONT of the same year, its journal pass with a referential line per row", "FcontRun::write",
                   [&] { FcontRun(dm.get(), fcont).write(); }, "bare read of journal+chart and balances", bareRead,
                   repeats);
    return 0;
}
