// The FGTS return of one company with 3,000 workers spread over 40 service
// takers (salary, absences and INSS lines, a leave every 50th worker),
// against one bare read of the month's result lines.
// Run by hand: bench_sefip_file <database template> [repeats].
#include "BenchDatabase.h"
#include "Compare.h"

#include "data/UDados.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/ui/ScriptedDialogs.h"
#include "taxes/SefipGeracao.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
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
    exec(QStringLiteral("insert into O_VARIAVEL (COD_USU, RAZAO_SOCIAL, CONTADOR, CPF_CNPJ_CONTADOR) "
                        "values (1, 'ESCRITORIO', 'CONTADOR', '123.456.789-09')"));
    exec(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL, CPF_CNPJ, ATIVA, COD_TRIB, CODGPS, FPAS, "
                        "CODREC, PAT, ATIVI) values (7, 'EMPRESA', '11.222.333/0001-81', 'S', 'R', '2100', '515', "
                        "'150', 2, '4120400')"));
    exec(QStringLiteral("insert into P_PTRD (CODCH, INSS, FGTS, RD, GPROV) values ('001', 'S', 'S', 'P', 'SA')"));
    exec(QStringLiteral("insert into P_PTRD (CODCH, INSS, FGTS, RD, GPROV) values ('020', 'N', 'N', 'D', 'FA')"));
    exec(QStringLiteral("insert into P_PTRD (CODCH, INSS, FGTS, RD, GPROV) values ('501', 'N', 'N', 'D', 'IN')"));
    exec(QStringLiteral("insert into T_CAT (COD_CAT, COD_CAT_ANT) values (101, 1)"));
    exec(QStringLiteral("insert into T_CAF (COD_CAF, CD_FGTS) values ('P1', 'P1')"));

    Query tomador(dm->DB_Main, dm->Tran_Main);
    tomador.setSql(QStringLiteral("insert into P_TOMADOR (COD_EMP, COD_TOMADOR, RAZAO_SOCIAL, CEI_CNPJ, TIP_INSCT, "
                                  "ATIVO) values (7, :c, :n, :i, '2', 'S')"));
    for (int t = 1; t <= 40; ++t) {
        tomador.setParam(QStringLiteral("c"), QStringLiteral("T%1").arg(t, 2, 10, QLatin1Char('0')));
        tomador.setParam(QStringLiteral("n"), QStringLiteral("OBRA %1").arg(t));
        tomador.setParam(QStringLiteral("i"), QStringLiteral("%1").arg(100000000000LL + t));
        tomador.exec();
    }
    Query folha(dm->DB_Main, dm->Tran_Main);
    folha.setSql(QStringLiteral("insert into P_FOLHA (COD_EMP, MAT, EMPREGADO, ADMISSAO, DAT_NAS, PIS, CAT, NCTPS, "
                                "SCTPS, CBO, ATIVO) values (7, :m, :n, '2020-01-01', '1990-01-01', :p, 101, '123456', "
                                "'001', '7152-10', 'S')"));
    Query linha(dm->DB_Main, dm->Tran_Main);
    linha.setSql(QStringLiteral("insert into P_PROVENTOS (COD_ID, COD_EMP, MAT, CODCH, VALOR, DATAP, TIPO, "
                                "COD_TOMADOR) values (gen_id(GEN_P_PROVENTOS, 1), 7, :m, :c, :v, :d, 'N', :t)"));
    Query afast(dm->DB_Main, dm->Tran_Main);
    afast.setSql(QStringLiteral("insert into P_AFASTAMENTO (COD_EMP, MAT, AFI, AFICA) values (7, :m, '2024-02-10', 'P1')"));
    for (int i = 1; i <= 3000; ++i) {
        const QString mat = QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0'));
        folha.setParam(QStringLiteral("m"), mat);
        folha.setParam(QStringLiteral("n"), QStringLiteral("TRABALHADOR %1").arg(i));
        folha.setParam(QStringLiteral("p"), QStringLiteral("%1").arg(10000000000LL + i));
        folha.exec();
        const QString tom = QStringLiteral("T%1").arg(i % 40 + 1, 2, 10, QLatin1Char('0'));
        for (int mes = 2; mes <= 3; ++mes) {
            const struct
            {
                const char *codch;
                double valor;
            } linhas[] = {{"001", 1500.0 + i % 700}, {"020", i % 3 ? 0.0 : 50.0}, {"501", 120.0}};
            for (const auto &l : linhas) {
                linha.setParam(QStringLiteral("m"), mat);
                linha.setParam(QStringLiteral("c"), QLatin1String(l.codch));
                linha.setParam(QStringLiteral("v"), l.valor);
                linha.setParam(QStringLiteral("d"), QDateTime(QDate(2024, mes, 15), QTime(0, 0)));
                linha.setParam(QStringLiteral("t"), tom);
                linha.exec();
            }
        }
        if (i % 50 == 0) {
            afast.setParam(QStringLiteral("m"), mat);
            afast.exec();
        }
    }
    dm->Tran_Main->commitRetaining();

    kx::ui::ScriptedDialogService dialogos;
    kx::taxes::sefip::OpcoesGeracao o;
    o.cp = QStringLiteral("03/2024");
    o.codRecolhimento = QStringLiteral("150");
    o.empresasMarcadas = {7};
    o.unidade = dir.path();
    kx::taxes::sefip::GeracaoSefip g(dm->DB_Main, dm->Tran_Main);
    int rows = 0;
    const int repeats = argc > 2 ? atoi(argv[2]) : 5;
    bench::compare("SEFIP file, 3000 workers over 40 service takers, 03/2024", "GeracaoSefip::executa",
                   [&] { g.executa(o); }, "one bare read of the month's result lines",
                   [&] {
                       rows = 0;
                       Query q(dm->DB_Main, dm->Tran_Main);
                       q.setSql(QStringLiteral("select P.MAT, P.CODCH, P.VALOR, P.TIPO, P.COD_TOMADOR, F.EMPREGADO, "
                                               "F.PIS from P_PROVENTOS P join P_FOLHA F on F.COD_EMP = P.COD_EMP and "
                                               "F.MAT = P.MAT where P.COD_EMP = 7 and P.DATAP between '2024-03-01' "
                                               "and '2024-03-31'"));
                       for (q.open(); !q.eof(); q.next())
                           ++rows;
                   },
                   repeats);
    QFile f(kx::taxes::sefip::GeracaoSefip::sefipRe(dir.path()));
    f.open(QIODevice::ReadOnly);
    std::printf("  (%d result lines read; the file has %d records, %d refused)\n", rows,
                int(f.readAll().count('\n')) + 1, int(g.recusas().size()));
    return 0;
}
