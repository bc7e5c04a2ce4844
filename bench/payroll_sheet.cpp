// The payroll sheet of a month ("Geral": list of names and person blocks) for
// 2,000 employees with 30 result lines each, against one bare read of the same
// rows.
// Run by hand: bench_payroll_sheet <database template> [repeats].
#include "BenchDatabase.h"
#include "Compare.h"

#include "payroll/PayrollSheet.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrintJob.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>

using namespace kx::payroll::folha;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const std::unique_ptr<TDM> dm = bench::openCopy(argc, argv, dir);
    if (!dm)
        return 2;
    Query q(dm->DB_Main, dm->Tran_Main);
    q.setSql(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL, CPF_CNPJ) "
                            "values (7, 'EMPRESA DE TESTE', '11.222.333/0001-81')"));
    q.exec();
    q.setSql(QStringLiteral("insert into P_PTRD (CODCH, DESCRICAO, RD, GPROV, INSS, IR, FGTS) "
                            "values (:c, :d, :rd, :g, 'S', 'S', 'S')"));
    for (int i = 1; i <= 30; ++i) {
        q.setParams({{QStringLiteral("c"), QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'))},
                     {QStringLiteral("d"), QStringLiteral("ITEM %1").arg(i)},
                     {QStringLiteral("rd"), i > 20 ? QStringLiteral("D") : QStringLiteral("R")},
                     {QStringLiteral("g"), i == 1 ? QStringLiteral("SM") : QStringLiteral("OR")}});
        q.exec();
    }
    Query emp(dm->DB_Main, dm->Tran_Main);
    emp.setSql(QStringLiteral("insert into P_FOLHA (COD_EMP, MAT, EMPREGADO, ADMISSAO, CAT, CARGO, PIS, ATIVO) "
                              "values (7, :m, :n, '2020-01-01', 101, 'AUXILIAR', '123.45678.90-1', 'S')"));
    Query lin(dm->DB_Main, dm->Tran_Main);
    lin.setSql(QStringLiteral("insert into P_PROVENTOS (COD_ID, COD_EMP, MAT, CODCH, VALOR, DATAP, TIPO) "
                              "values (:id, 7, :m, :c, :v, '2024-03-31', 'M')"));
    Query mov(dm->DB_Main, dm->Tran_Main);
    mov.setSql(QStringLiteral("insert into P_MOVIMENTACAO (COD_ID, COD_EMP, MAT, CODCH, QTD, DATAM) "
                              "values (:id, 7, :m, '001', 2500, '2024-03-01')"));
    int id = 0;
    for (int e = 1; e <= 2000; ++e) {
        const QString mat = QStringLiteral("%1").arg(e, 5, 10, QLatin1Char('0'));
        emp.setParams({{QStringLiteral("m"), mat}, {QStringLiteral("n"), QStringLiteral("EMPREGADO %1").arg(e)}});
        emp.exec();
        mov.setParams({{QStringLiteral("id"), e}, {QStringLiteral("m"), mat}});
        mov.exec();
        for (int i = 1; i <= 30; ++i) {
            lin.setParams({{QStringLiteral("id"), ++id},
                           {QStringLiteral("m"), mat},
                           {QStringLiteral("c"), QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'))},
                           {QStringLiteral("v"), (e * 31 + i) / 7.0}});
            lin.exec();
        }
    }
    dm->Tran_Main->commitRetaining();
    dm->OS_Empresas->open();
    dm->OS_Empresas->locate(QStringLiteral("COD_EMP"), 7);

    SelecaoFolha s;
    s.empresa = 7;
    s.periodo = *PeriodoFolha::daCompetencia(QStringLiteral("03/2024"));
    s.separa = false;
    OpcoesFolha o;
    o.cp = s.periodo.cp;
    int paginas = 0;
    int linhas = 0;
    const int repeats = argc > 2 ? atoi(argv[2]) : 5;
    bench::compare(
        "payroll sheet \"Geral\", 2000 employees with 30 result lines each", "FolhaPagamentoTexto",
        [&] {
            kx::print::TextPrintJob job;
            FolhaPagamentoTexto::preparaJob(job);
            FolhaPagamentoTexto folha(job, o, kx::payroll::recibo::empresaDoCadastro(*dm->OS_Empresas));
            folha.abre();
            const ImpressaoFolha r = ImpressaoFolha::doBanco(dm->DB_Main, dm->Tran_Main, s);
            r.executa(folha, carregaMesFolha(dm->DB_Main, dm->Tran_Main, 7, s.periodo));
            paginas = job.pageCount();
        },
        "one bare read of the same rows",
        [&] {
            linhas = 0;
            const kx::data::ConsultaSql c = consultaAbreFolha(s);
            Query r(dm->DB_Main, dm->Tran_Main);
            r.setSql(c.sql);
            r.setParams(c.params);
            for (r.open(); !r.eof(); r.next())
                ++linhas;
        },
        repeats);
    std::printf("%d pages, %d rows\n", paginas, linhas);
    return 0;
}
