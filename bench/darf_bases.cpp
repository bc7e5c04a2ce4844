// The DARF's revenue bases of the year (Atualiza) for a head office and its
// branch with 60,000 exits and 20,000 services in the year, against one bare
// read of the same rows.
// Run by hand: bench_darf_bases <database template> [repeats].
#include "BenchDatabase.h"
#include "Compare.h"

#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "taxes/ProtocoloDarf.h"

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
    exec(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL, ATIVA, COD_TRIB, CNPJ1, CNPJ2) "
                        "values (7, 'MATRIZ', 'S', 'P', '07.000.000', '0001')"));
    exec(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL, ATIVA, COD_TRIB, CNPJ1, CNPJ2) "
                        "values (8, 'FILIAL', 'S', 'P', '07.000.000', '0002')"));
    exec(QStringLiteral("insert into T_CRDARF (COD_DARF, DESCRICAO, DVC, COD_TRIB) values ('2089', 'IRPJ', 30, 'P')"));
    const char *const letras[] = {"PCLI", "S", "PC", "LI", "PCLIS"};
    Query saida(dm->DB_Main, dm->Tran_Main);
    saida.setSql(QStringLiteral("insert into F_SAIDA (ID_SAIDA, COD_EMP, ENF, SNF, NNF, DATAS, VALORC, BCIMP, COD_IR) "
                                "values (:id, :emp, :enf, '1', :id, :d, :v, :v, :ir)"));
    for (int i = 1; i <= 60000; ++i) {
        saida.setParam(QStringLiteral("id"), i);
        saida.setParam(QStringLiteral("emp"), i % 3 ? 7 : 8);
        saida.setParam(QStringLiteral("enf"), i % 10 ? QStringLiteral("NF") : QStringLiteral("CTRC"));
        saida.setParam(QStringLiteral("d"), QDateTime(QDate(2024, 1, 1).addDays(i % 366), QTime(10, 0)));
        saida.setParam(QStringLiteral("v"), i / 100.0);
        saida.setParam(QStringLiteral("ir"), QLatin1String(letras[i % 5]));
        saida.exec();
    }
    Query servico(dm->DB_Main, dm->Tran_Main);
    servico.setSql(QStringLiteral("insert into O_SERVICO (ID_SERVICO, COD_EMP, NOTA, DATA, TOM_PRE, VALOR, VALORD, "
                                  "VALOR_IRA, BCIMP, COD_IR) values (:id, :emp, :id, :d, :t, :v, 1, 2, :v, :ir)"));
    for (int i = 1; i <= 20000; ++i) {
        servico.setParam(QStringLiteral("id"), i);
        servico.setParam(QStringLiteral("emp"), i % 4 ? 7 : 8);
        servico.setParam(QStringLiteral("d"), QDateTime(QDate(2024, 1, 1).addDays(i % 366), QTime(11, 0)));
        servico.setParam(QStringLiteral("t"), i % 7 ? QVariant(QStringLiteral("P")) : QVariant(QMetaType(QMetaType::QString)));
        servico.setParam(QStringLiteral("v"), i / 10.0);
        servico.setParam(QStringLiteral("ir"), QLatin1String(letras[i % 5]));
        servico.exec();
    }
    dm->Tran_Main->commitRetaining();

    dm->OS_Empresas->open();
    dm->OS_Empresas->locate(QStringLiteral("COD_EMP"), 7);
    kx::taxes::ProtocoloDarf darf(*dm);
    darf.Tag = 1;
    darf.Pesquisa();
    darf.cp = QStringLiteral("12/2024");
    int rows = 0;
    const int repeats = argc > 2 ? atoi(argv[2]) : 5;
    bench::compare("Atualiza, head office and branch, 60000 exits and 20000 services in the year",
                   "ProtocoloDarf::Atualiza", [&] { darf.Atualiza(); },
                   "one bare read of the year's exits and services",
                   [&] {
                       rows = 0;
                       Query q(dm->DB_Main, dm->Tran_Main);
                       q.setSql(QStringLiteral("select DATAS, ENF, VALORC, BCIMP, COD_IR from F_SAIDA where COD_EMP "
                                               "in (7, 8) and DATAS >= '2024-01-01' and DATAS < '2025-01-01'"));
                       for (q.open(); !q.eof(); q.next())
                           ++rows;
                       q.setSql(QStringLiteral("select DATA, VALOR, VALORD, VALOR_IRA, BCIMP, COD_IR from O_SERVICO "
                                               "where COD_EMP in (7, 8) and DATA >= '2024-01-01' and "
                                               "DATA < '2025-01-01' and (TOM_PRE <> 'T' or TOM_PRE is null)"));
                       for (q.open(); !q.eof(); q.next())
                           ++rows;
                   },
                   repeats);
    std::printf("  (%d rows read; December sales PIS %s)\n", rows,
                qPrintable(darf.caixa(QStringLiteral("vp12")).trimmed()));
    return 0;
}
