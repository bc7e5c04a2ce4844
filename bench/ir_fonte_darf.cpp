// The company list of the withheld income tax slip for 500 companies of 40
// employees with a year of result lines, against one bare aggregate of the
// same lines.
// Run by hand: bench_ir_fonte_darf <database template> [repeats].
#include "BenchDatabase.h"
#include "Compare.h"

#include "data/UDados.h"
#include "office/DarfIrFonte.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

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
    // The template may carry the item table already.
    exec(QStringLiteral("update or insert into P_PTRD (CODCH, GPROV) values ('550', 'IR') matching (CODCH)"));
    exec(QStringLiteral("update or insert into P_PTRD (CODCH, GPROV) values ('001', 'SA') matching (CODCH)"));
    Query emp(dm->DB_Main, dm->Tran_Main);
    emp.setSql(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL, ATIVA) values (:e, :n, 'S')"));
    Query folha(dm->DB_Main, dm->Tran_Main);
    folha.setSql(QStringLiteral("insert into P_FOLHA (COD_EMP, MAT, EMPREGADO, ADMISSAO, CARGO, ATIVO) "
                                "values (:e, :m, :n, '2020-01-01', 'AUXILIAR', 'S')"));
    Query linha(dm->DB_Main, dm->Tran_Main);
    linha.setSql(QStringLiteral("insert into P_PROVENTOS (COD_ID, COD_EMP, MAT, CODCH, VALOR, DATAP, GPSP, TIPO) "
                                "values (gen_id(GEN_P_PROVENTOS, 1), :e, :m, :c, :v, :d, :g, 'M')"));
    for (int e = 1; e <= 500; ++e) {
        emp.setParam(QStringLiteral("e"), e);
        emp.setParam(QStringLiteral("n"), QStringLiteral("EMPRESA %1").arg(e));
        emp.exec();
        for (int m = 1; m <= 40; ++m) {
            folha.setParam(QStringLiteral("e"), e);
            folha.setParam(QStringLiteral("m"), QStringLiteral("%1").arg(m, 5, 10, QLatin1Char('0')));
            folha.setParam(QStringLiteral("n"), QStringLiteral("EMPREGADO %1 DA EMPRESA %2").arg(m).arg(e));
            folha.exec();
            for (int mes = 1; mes <= 12; ++mes)
                for (const char *codch : {"001", "550"}) {
                    linha.setParam(QStringLiteral("e"), e);
                    linha.setParam(QStringLiteral("m"), QStringLiteral("%1").arg(m, 5, 10, QLatin1Char('0')));
                    linha.setParam(QStringLiteral("c"), QLatin1String(codch));
                    linha.setParam(QStringLiteral("v"), codch[0] == '5' ? 123.45 : 3000.0);
                    const QDate fim = QDate(2024, mes, 1).addMonths(1).addDays(-1);
                    linha.setParam(QStringLiteral("d"), QDateTime(fim, QTime(0, 0)));
                    linha.setParam(QStringLiteral("g"), QDateTime(fim.addDays(5), QTime(0, 0)));
                    linha.exec();
                }
        }
    }
    dm->Tran_Main->commitRetaining();

    kx::office::DarfIrFonte darf(*dm);
    int linhas = 0;
    qint64 somadas = 0;
    const int repeats = argc > 2 ? atoi(argv[2]) : 5;
    // A year's payment months, so every result line is read.
    bench::compare("the slip's company list, 500 companies x 40 employees x 12 months", "DarfIrFonte::empresas",
                   [&] { linhas = darf.empresas(QDate(2024, 1, 1), QDate(2025, 1, 31)).size(); },
                   "one bare aggregate of the same lines",
                   [&] {
                       Query q(dm->DB_Main, dm->Tran_Main);
                       q.setSql(QStringLiteral("select P_PROVENTOS.COD_EMP, extract(year from P_PROVENTOS.GPSP), "
                                               "extract(month from P_PROVENTOS.GPSP), count(*), sum(P_PROVENTOS.VALOR) "
                                               "from P_PROVENTOS join P_PTRD on P_PTRD.CODCH = P_PROVENTOS.CODCH where "
                                               "P_PROVENTOS.GPSP between '2024-01-01' and '2025-01-31 23:59:59' and "
                                               "P_PTRD.GPROV = 'IR' group by 1, 2, 3"));
                       somadas = 0;
                       for (q.open(); !q.eof(); q.next())
                           somadas += q.value(3).toLongLong();
                   },
                   repeats);
    std::printf("  (%d company-months listed, %lld result lines summed)\n", linhas, somadas);
    return 0;
}
