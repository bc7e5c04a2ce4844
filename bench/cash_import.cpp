// The import of a year of entry invoices into payables: 20,000 invoices with
// 60,000 instalments, against a bare insert of the same rows.
// Run by hand: bench_cash_import <database template> [repeats].
#include "BenchDatabase.h"
#include "Compare.h"

#include "cash/ImportacaoTitulos.h"
#include "data/UDados.h"
#include "platform/db/Database.h"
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
    const int invoices = 20000, suppliers = 500, accounts = 10;
    exec(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL) values (7, 'BENCH')"));
    for (int a = 0; a < accounts; ++a) {
        exec(QStringLiteral("insert into X_CAP (COD_EMP, COD_CONTA, ID_CAP) values (7, '2.01.%1', %2)")
                 .arg(a, 2, 10, QLatin1Char('0'))
                 .arg(a + 1));
        exec(QStringLiteral("insert into X_CHI (COD_EMP, COD_LOTE, COD_HIST, HISTORICO, COD_CONTA) values (7, 'ENT', "
                            "'H%1', 'COMPRA %1', '2.01.%2')")
                 .arg(a)
                 .arg(a, 2, 10, QLatin1Char('0')));
        exec(QStringLiteral("insert into X_CHI_CFOP (COD_EMP, CFOP, COD_HIST, COD_LOTE) values (7, '1.1%1', 'H%2', 'ENT')")
                 .arg(a, 2, 10, QLatin1Char('0'))
                 .arg(a));
    }
    for (int s = 1; s <= suppliers; ++s)
        exec(QStringLiteral("insert into F_FORNECEDOR (COD_EMP, COD_USUARIO, COD_FORNECEDOR, RAZAO_SOCIAL, ESTADO) values "
                            "(7, 1, %1, 'FORNECEDOR %1 DE MERCADORIAS PARA REVENDA', 'MG')")
                 .arg(s));
    Query doc(dm->DB_Main, dm->Tran_Main), line(dm->DB_Main, dm->Tran_Main), part(dm->DB_Main, dm->Tran_Main);
    doc.setSql(QStringLiteral("insert into F_ENTRADA (COD_EMP, ENF, SNF, ID_ENTRADA, DATAE, NNF, COD_FOR) values (7, "
                              "'NF', '1', :id, :d, :n, :f)"));
    line.setSql(QStringLiteral("insert into F_ENTRADA_SITR (COD_EMP, ID, ID_ENTRADA, CF, VAP) values (7, :id, :doc, :cf, "
                               ":v)"));
    part.setSql(QStringLiteral("insert into F_ENTRADA_DUPL (COD_EMP, ID, ID_ENTRADA, DUP, VALOR, DATAV) values (7, :id, "
                               ":doc, :dup, :v, :d)"));
    int next = 1;
    for (int i = 1; i <= invoices; ++i) {
        const QDate date = QDate(2024, 1, 1).addDays(i % 366);
        doc.setParams({{QStringLiteral("id"), i}, {QStringLiteral("d"), date.startOfDay()},
                       {QStringLiteral("n"), QString::number(100000 + i)}, {QStringLiteral("f"), 1 + i % suppliers}});
        doc.exec();
        line.setParams({{QStringLiteral("id"), next++}, {QStringLiteral("doc"), i},
                        {QStringLiteral("cf"), QStringLiteral("1.1%1").arg(i % accounts, 2, 10, QLatin1Char('0'))},
                        {QStringLiteral("v"), 300.0}});
        line.exec();
        for (int p = 1; p <= 3; ++p) {
            part.setParams({{QStringLiteral("id"), next++}, {QStringLiteral("doc"), i},
                            {QStringLiteral("dup"), QStringLiteral("%1/%2").arg(i).arg(p)}, {QStringLiteral("v"), 100.0},
                            {QStringLiteral("d"), date.addDays(30 * p).startOfDay()}});
            part.exec();
        }
    }
    dm->Tran_Main->commitRetaining();

    kx::cash::CashState state;
    state.openYear(2024);
    kx::cash::ImportacaoTitulos import(*dm);
    import.replaceMonth = [](const QString &) { return true; };
    kx::cash::ImportRequest request;
    request.source = kx::cash::ImportSource::Entradas;
    int created = 0;
    const int repeats = argc > 2 ? atoi(argv[2]) : 3;
    bench::compare("Import of a year: 20000 entry invoices, 60000 instalments", "ImportacaoTitulos::run, months 01 to 12",
                   [&] { created = import.run(state, 7, request).created; },
                   "a bare insert of the same 60000 rows",
                   [&] {
                       exec(QStringLiteral("delete from X_CPR where COD_EMP = 8"));
                       Query ins(dm->DB_Main, dm->Tran_Main);
                       ins.setSql(QStringLiteral(
                           "insert into X_CPR (ID_CPR, COD_EMP, EMISSAO, VENCIMENTO, COD_CONTA, LOTE, COD_TIPO_LAN, "
                           "HISTORICO, VALOR, NUM_DOCUMENTO, COD_FORNECEDOR) values (gen_id(GEN_X_CPR, 1), 8, :e, :v, "
                           ":c, 'ENT', 'P', :h, 100, :n, :f)"));
                       for (int i = 1; i <= invoices; ++i) {
                           const QDate date = QDate(2024, 1, 1).addDays(i % 366);
                           for (int p = 1; p <= 3; ++p) {
                               ins.setParams({{QStringLiteral("e"), date.startOfDay()},
                                              {QStringLiteral("v"), date.addDays(30 * p).startOfDay()},
                                              {QStringLiteral("c"), QStringLiteral("2.01.00")},
                                              {QStringLiteral("h"), QStringLiteral("COMPRA - DUPL %1/%2 FORNECEDOR").arg(i).arg(p)},
                                              {QStringLiteral("n"), QStringLiteral("%1/%2").arg(i).arg(p)},
                                              {QStringLiteral("f"), 1 + i % suppliers}});
                               ins.exec();
                           }
                       }
                       dm->Tran_Main->commitRetaining();
                   },
                   repeats);
    std::printf("  (%d rows created by the import)\n", created);
    return 0;
}
