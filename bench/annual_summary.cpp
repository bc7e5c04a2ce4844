// The annual revenue summary (Atualiza) of a year with 50,000 entry and exit
// invoices and 150,000 breakdown rows, against one bare read of the same rows.
// Run by hand: bench_annual_summary <database template> [repeats].
#include "BenchDatabase.h"
#include "Compare.h"

#include "data/UDados.h"
#include "fiscal/ResumoAnual.h"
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
    exec(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL, ATIVA, ESTADO) values (7, 'LOJA', 'S', 'ES')"));
    exec(QStringLiteral("insert into T_SITR (COD_SITR, OP) values ('1700', 'TR')"));
    exec(QStringLiteral("insert into T_SITR (COD_SITR, OP) values ('ISEN', 'IS')"));
    exec(QStringLiteral("insert into T_SITR (COD_SITR, OP) values ('FRET', 'TR')"));
    const char *const ufs[] = {"ES", "SP", "MG", "RJ", "BA"};
    const char *const sts[] = {"1700", "ISEN", "FRET"};
    int linha = 0;
    for (const bool entrada : {true, false}) {
        const QString t = entrada ? QStringLiteral("F_ENTRADA") : QStringLiteral("F_SAIDA");
        const QString id = entrada ? QStringLiteral("ID_ENTRADA") : QStringLiteral("ID_SAIDA");
        const QString data = entrada ? QStringLiteral("DATAE") : QStringLiteral("DATAS");
        Query nota(dm->DB_Main, dm->Tran_Main);
        nota.setSql(QStringLiteral("insert into %1 (%2, COD_EMP, ENF, SNF, NNF, %3, VALORC, UF) "
                                   "values (:id, 7, :enf, '1', :id, :d, :v, :uf)")
                        .arg(t, id, data));
        Query sitr(dm->DB_Main, dm->Tran_Main);
        sitr.setSql(QStringLiteral("insert into %1_SITR (ID, %2, COD_EMP, ST, CF, VAP, ICM) "
                                   "values (:lid, :id, 7, :st, :cf, :v, :icm)")
                        .arg(t, id));
        for (int i = 1; i <= 25000; ++i) {
            nota.setParam(QStringLiteral("id"), i);
            nota.setParam(QStringLiteral("enf"), i % 20 ? QStringLiteral("NF") : QStringLiteral("CTRC"));
            nota.setParam(QStringLiteral("d"), QDateTime(QDate(2024, 1, 1).addDays(i % 366), QTime(0, 0)));
            nota.setParam(QStringLiteral("v"), i / 10.0);
            nota.setParam(QStringLiteral("uf"), QLatin1String(ufs[i % 5]));
            nota.exec();
            for (int k = 0; k < 3; ++k) {
                sitr.setParam(QStringLiteral("lid"), ++linha);
                sitr.setParam(QStringLiteral("id"), i);
                sitr.setParam(QStringLiteral("st"), QLatin1String(sts[k]));
                sitr.setParam(QStringLiteral("cf"), entrada ? QStringLiteral("1.102") : QStringLiteral("5.102"));
                sitr.setParam(QStringLiteral("v"), i / 30.0);
                sitr.setParam(QStringLiteral("icm"), i / 300.0);
                sitr.exec();
            }
        }
    }
    dm->Tran_Main->commitRetaining();

    kx::fiscal::ResumoAnual resumo(dm->DB_Main, dm->Tran_Main);
    const kx::fiscal::EmpresaResumo empresa = kx::fiscal::empresaResumo(dm->DB_Main, dm->Tran_Main, 7);
    kx::fiscal::FigurasAnuais f;
    int rows = 0;
    const int repeats = argc > 2 ? atoi(argv[2]) : 5;
    bench::compare("Atualiza, 50000 entry and exit invoices with 150000 breakdown rows in the year",
                   "ResumoAnual::calcula",
                   [&] { f = resumo.calcula(empresa, kx::fiscal::PeriodoResumo::doAno(2024), {true, true}); },
                   "one bare read of the year's invoices and breakdown rows",
                   [&] {
                       rows = 0;
                       for (const char *t : {"F_ENTRADA", "F_SAIDA"}) {
                           const QString tabela = QLatin1String(t);
                           Query q(dm->DB_Main, dm->Tran_Main);
                           q.setSql(QStringLiteral("select * from %1 where COD_EMP = 7").arg(tabela));
                           for (q.open(); !q.eof(); q.next())
                               ++rows;
                           q.setSql(QStringLiteral("select * from %1_SITR where COD_EMP = 7").arg(tabela));
                           for (q.open(); !q.eof(); q.next())
                               ++rows;
                       }
                   },
                   repeats);
    std::printf("  (%d rows read; purchases of the year %.2f, sales %.2f)\n", rows, f.totalCompras, f.totalVendas);
    return 0;
}
