// The yearly RAIS file of one company with 2,000 employees and a year of
// result lines (salary, absences, INSS, the 13th salary and its advance; a
// salary input and an overtime input a month), against one bare read of the
// year's result lines.
// Run by hand: bench_rais_file <database template> [repeats].
#include "BenchDatabase.h"
#include "Compare.h"

#include "data/UDados.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "taxes/RaisGeracao.h"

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
    exec(QStringLiteral("insert into O_VARIAVEL (COD_USU, RAZAO_SOCIAL, CPF_CNPJ, CIDADE, ESTADO, CONTADOR, "
                        "CPF_CNPJ_CONTADOR) values (1, 'ESCRITORIO', '12.345.678/0001-95', 'VITORIA', 'ES', "
                        "'CONTADOR', '123.456.789-09')"));
    exec(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL, CPF_CNPJ, ATIVA, COD_TRIB, ATIVI, CIDADE, "
                        "ESTADO, PONTO, CDSIND, CAPITAL) values (7, 'EMPRESA', '11.222.333/0001-81', 'S', 'R', "
                        "'4120-4/00', 'VITORIA', 'ES', '02', '01', 100000)"));
    exec(QStringLiteral("insert into T_MUNI (UF, CIDADE, COD_MUNIR) values ('ES', 'VITORIA', '3205309')"));
    exec(QStringLiteral("insert into O_SIND (CDSIND, CNPJENT) values ('01', '33.444.555/0001-66')"));
    exec(QStringLiteral("insert into T_GRCS (PERIODOI, FAIXA, RI, RS, AL, ADIC) values ('2000-01-01', 1, 0, "
                        "1000000, 0.5, 60)"));
    exec(QStringLiteral("insert into O_IM (ANO, MES, SM) values (2023, 12, 1320)"));
    const char *const itens[][4] = {{"001", "S", "R", "SM"}, {"010", "S", "R", "HE"}, {"020", "N", "D", "FA"},
                                    {"3R1", "N", "R", "3R"}, {"013", "S", "R", "13"}, {"501", "N", "D", "IN"}};
    for (const auto &i : itens)
        exec(QStringLiteral("insert into P_PTRD (CODCH, RAIS, RD, GPROV) values ('%1', '%2', '%3', '%4')")
                 .arg(QLatin1String(i[0]), QLatin1String(i[1]), QLatin1String(i[2]), QLatin1String(i[3])));

    Query folha(dm->DB_Main, dm->Tran_Main);
    folha.setSql(QStringLiteral("insert into P_FOLHA (COD_EMP, MAT, EMPREGADO, ADMISSAO, DAT_NAS, PIS, CPF, CAT, "
                                "NCTPS, SCTPS, CBO, ATIVO) values (7, :m, :n, '2020-01-01', '1990-01-01', :p, :c, 101, "
                                "'123456', '001', '7152-10', 'S')"));
    Query linha(dm->DB_Main, dm->Tran_Main);
    linha.setSql(QStringLiteral("insert into P_PROVENTOS (COD_ID, COD_EMP, MAT, CODCH, VALOR, DATAP, TIPO) values "
                                "(gen_id(GEN_P_PROVENTOS, 1), 7, :m, :c, :v, :d, :t)"));
    Query entrada(dm->DB_Main, dm->Tran_Main);
    entrada.setSql(QStringLiteral("insert into P_MOVIMENTACAO (COD_ID, COD_EMP, MAT, CODCH, QTD, DATAM) values "
                                  "(gen_id(GEN_P_MOVIMENTACAO, 1), 7, :m, :c, :q, :d)"));
    const auto poeLinha = [&](const QString &mat, const char *codch, double valor, int mes, const char *tipo) {
        linha.setParam(QStringLiteral("m"), mat);
        linha.setParam(QStringLiteral("c"), QLatin1String(codch));
        linha.setParam(QStringLiteral("v"), valor);
        linha.setParam(QStringLiteral("d"), QDateTime(QDate(2023, mes, 15), QTime(0, 0)));
        linha.setParam(QStringLiteral("t"), QLatin1String(tipo));
        linha.exec();
    };
    const auto poeEntrada = [&](const QString &mat, const char *codch, double qtd, int mes) {
        entrada.setParam(QStringLiteral("m"), mat);
        entrada.setParam(QStringLiteral("c"), QLatin1String(codch));
        entrada.setParam(QStringLiteral("q"), qtd);
        entrada.setParam(QStringLiteral("d"), QDateTime(QDate(2023, mes, 1).addMonths(1).addDays(-1), QTime(0, 0)));
        entrada.exec();
    };
    for (int i = 1; i <= 2000; ++i) {
        const QString mat = QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0'));
        folha.setParam(QStringLiteral("m"), mat);
        folha.setParam(QStringLiteral("n"), QStringLiteral("EMPREGADO %1").arg(i));
        folha.setParam(QStringLiteral("p"), QStringLiteral("%1").arg(10000000000LL + i));
        folha.setParam(QStringLiteral("c"), QStringLiteral("%1").arg(20000000000LL + i));
        folha.exec();
        for (int mes = 1; mes <= 12; ++mes) {
            const double salario = 1500.0 + i % 700;
            poeLinha(mat, "001", salario, mes, "N");
            if (i % 3 == 0)
                poeLinha(mat, "020", 50, mes, "N");
            poeLinha(mat, "501", 120, mes, "N");
            poeEntrada(mat, "001", salario, mes);
            poeEntrada(mat, "010", i % 5, mes);
        }
        poeLinha(mat, "3R1", 750, 11, "A");
        poeLinha(mat, "013", 1500, 12, "D");
    }
    dm->Tran_Main->commitRetaining();

    kx::taxes::rais::OpcoesRais o;
    o.ano = QStringLiteral("2023");
    o.empresas = {7};
    kx::taxes::rais::GeracaoRais g(dm->DB_Main, dm->Tran_Main);
    int rows = 0;
    int registros = 0;
    const int repeats = argc > 2 ? atoi(argv[2]) : 5;
    bench::compare("RAIS file, 2000 employees with a year of result lines, 2023", "GeracaoRais::gera",
                   [&] { registros = int(g.gera(kx::taxes::rais::Leiaute::Rais, o).size()); },
                   "one bare read of the year's result lines",
                   [&] {
                       rows = 0;
                       Query q(dm->DB_Main, dm->Tran_Main);
                       q.setSql(QStringLiteral("select P.MAT, P.DATAP, P.VALOR, P.TIPO, T.RAIS, T.GPROV, T.RD from "
                                               "P_PROVENTOS P join P_PTRD T on T.CODCH = P.CODCH where P.COD_EMP = 7 "
                                               "and P.DATAP between '2023-01-01' and '2023-12-31'"));
                       for (q.open(); !q.eof(); q.next())
                           ++rows;
                   },
                   repeats);
    std::printf("  (%d result lines read; the file has %d records, %d inconsistencies)\n", rows, registros,
                int(g.inconsistencias().size()));
    return 0;
}
