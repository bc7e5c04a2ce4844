#pragma once

// A year of books for the benchmarks: company 7 with analytic accounts, their
// balances rows and entry rows of one to three history lines; and the timing
// of a book against one bare read of its rows.

#include "Compare.h"

#include "data/UDados.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/print/TextPrintJob.h"
#include "platform/sys/ProgramFolder.h"

#include <QDateTime>
#include <QVariantMap>
#include <cstdio>

namespace bench {

inline QString accountCode(int a)
{
    return QStringLiteral("1.1.1.01.%1").arg(a, 3, 10, QLatin1Char('0'));
}

inline void seedBookYear(TDM &dm, int accounts, int rows)
{
    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL) values (7, 'BENCH')"));
    q.exec();
    q.setSql(QStringLiteral("insert into C_PLANO (COD_EMP, N_CONTA, GRAU, TITULO, ID_PLANO) values (7, :c, 5, :t, :id)"));
    for (int a = 0; a < accounts; ++a) {
        q.setParam(QStringLiteral("c"), accountCode(a));
        q.setParam(QStringLiteral("t"), QStringLiteral("CONTA ANALITICA NUMERO %1").arg(a));
        q.setParam(QStringLiteral("id"), a + 1);
        q.exec();
    }
    q.setSql(QStringLiteral("insert into C_PLANOAUX (ID, COD_EMP, N_CONTA, ANO, ID_PLANO, S_ANT_01) "
                            "values (:id, 7, :c, 2024, :id, :s)"));
    for (int a = 0; a < accounts; ++a) {
        q.setParam(QStringLiteral("id"), a + 1);
        q.setParam(QStringLiteral("c"), accountCode(a));
        q.setParam(QStringLiteral("s"), a % 3 ? 100.0 * a : 0.0);
        q.exec();
    }
    q.setSql(QStringLiteral("insert into C_LANCAMENTOS (ID, COD_EMP, DATAL, N_CONTA, CPARTI, N_LANCE, LOTE, VR_DEBITO, "
                            "VR_CREDITO, HISTORICO, ID_PLANO) values (:id, 7, :d, :c, :cp, :n, '001', :deb, :cre, :h, 0)"));
    for (int i = 0; i < rows; ++i) {
        const int entry = i / 2 + 1;
        const QDateTime d(QDate(2024, 1, 1).addDays(entry * 366 / (rows / 2 + 1)), QTime(0, 0));
        const double value = (entry % 9973) + 0.01 * (entry % 100);
        q.setParam(QStringLiteral("id"), i + 1);
        q.setParam(QStringLiteral("d"), d);
        q.setParam(QStringLiteral("c"), accountCode((i * 7) % accounts));
        q.setParam(QStringLiteral("cp"), accountCode(((i ^ 1) * 7) % accounts));
        q.setParam(QStringLiteral("n"), entry);
        q.setParam(QStringLiteral("deb"), i % 2 ? 0.0 : value);
        q.setParam(QStringLiteral("cre"), i % 2 ? value : 0.0);
        // Histories of one to three printed lines.
        q.setParam(QStringLiteral("h"), QStringLiteral("PAGAMENTO REFERENTE A NOTA FISCAL %1 DO FORNECEDOR DIVERSO "
                                                       "CONFORME CONTRATO")
                                            .arg(entry)
                                            .left(20 + (entry % 3) * 40));
        q.exec();
    }
    dm.Tran_Main->commitRetaining();
}

// The book written by `writeBook` with its Editor.txt, against reading every
// column of every row its select returns.
inline void compareBook(TDM &dm, const char *title, const char *bookName,
                        const std::function<void(kx::print::TextPrintJob &)> &writeBook, const QString &selectSql,
                        const QVariantMap &params, int repeats)
{
    int pages = 0, read = 0;
    resetPeak();
    const long before = residentKb();
    compare(title, bookName,
            [&] {
                kx::print::TextPrintJob job;
                writeBook(job);
                job.saveText(kx::sys::programFile(QStringLiteral("Editor.txt")));
                pages = job.pageCount();
            },
            "one bare read of the same rows",
            [&] {
                Query r(dm.DB_Main, dm.Tran_Main);
                r.setSql(selectSql);
                r.setParams(params);
                read = 0;
                for (r.open(); !r.eof(); r.next()) {
                    for (int c = 0; c < r.fieldCount(); ++c)
                        r.value(c);
                    ++read;
                }
            },
            repeats);
    std::printf("  (%d rows read, %d pages; resident memory peak %ld MB over %ld MB before)\n", read, pages,
                peakKb() / 1024, before / 1024);
}

} // namespace bench
