// The DIRF of base year 2023 for every company: 20 companies with 300
// employees each and a year of result lines (salary, INSS, IRRF, the 13th
// salary and its tax), against one bare read of the same rows.
// Run by hand: bench_dirf_file <database template> [repeats].
#include "BenchDatabase.h"
#include "Compare.h"

#include "data/UDados.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "taxes/DirfArquivo.h"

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
    exec(QStringLiteral("insert into O_VARIAVEL (COD_USU, RAZAO_SOCIAL, TELEFONES, EMAIL) values (1, "
                        "'ESCRITORIO', '(11) 3456-7890', 'contato@escritorio.com.br')"));
    const char *const itens[][4] = {{"001", "S", "R", "SM"}, {"501", "N", "D", "IN"}, {"502", "N", "D", "IR"},
                                    {"013", "S", "R", "13"}};
    for (const auto &i : itens)
        exec(QStringLiteral("insert into P_PTRD (CODCH, IR, RD, GPROV) values ('%1', '%2', '%3', '%4')")
                 .arg(QLatin1String(i[0]), QLatin1String(i[1]), QLatin1String(i[2]), QLatin1String(i[3])));

    Query folha(dm->DB_Main, dm->Tran_Main);
    folha.setSql(QStringLiteral("insert into P_FOLHA (COD_EMP, MAT, EMPREGADO, ADMISSAO, CPF, CAT, ATIVO) values "
                                "(:e, :m, :n, '2020-01-01', :c, 101, 'S')"));
    Query linha(dm->DB_Main, dm->Tran_Main);
    linha.setSql(QStringLiteral("insert into P_PROVENTOS (COD_ID, COD_EMP, MAT, CODCH, VALOR, DATAP, TIPO) values "
                                "(gen_id(GEN_P_PROVENTOS, 1), :e, :m, :c, :v, :d, :t)"));
    const auto poeLinha = [&](int emp, const QString &mat, const char *codch, double valor, int mes, const char *tipo) {
        linha.setParam(QStringLiteral("e"), emp);
        linha.setParam(QStringLiteral("m"), mat);
        linha.setParam(QStringLiteral("c"), QLatin1String(codch));
        linha.setParam(QStringLiteral("v"), valor);
        linha.setParam(QStringLiteral("d"), QDateTime(QDate(2023, mes, 15), QTime(0, 0)));
        linha.setParam(QStringLiteral("t"), QLatin1String(tipo));
        linha.exec();
    };
    QList<kx::taxes::dirf::EmpresaDirf> empresas;
    for (int emp = 1; emp <= 20; ++emp) {
        const QString cnpj = QStringLiteral("%1.345.678/0001-90").arg(emp + 10);
        exec(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL, CPF_CNPJ, ATIVA) values (%1, 'EMPRESA %1', "
                            "'%2', 'S')")
                 .arg(emp)
                 .arg(cnpj));
        exec(QStringLiteral("insert into O_SOCIOS (COD_EMP, COD_SOCIO, NOME_SOCIO, CPF, ASSINA) values (%1, 1, "
                            "'SOCIO', '987.654.321-00', 'S')")
                 .arg(emp));
        empresas << kx::taxes::dirf::EmpresaDirf{emp, cnpj, QStringLiteral("EMPRESA %1").arg(emp)};
        for (int i = 1; i <= 300; ++i) {
            const QString mat = QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0'));
            folha.setParam(QStringLiteral("e"), emp);
            folha.setParam(QStringLiteral("m"), mat);
            folha.setParam(QStringLiteral("n"), QStringLiteral("EMPREGADO %1").arg(i));
            folha.setParam(QStringLiteral("c"), QStringLiteral("%1").arg(20000000000LL + emp * 1000 + i));
            folha.exec();
            for (int mes = 1; mes <= 12; ++mes) {
                const double salario = 1500.0 + i * 17 % 9000;
                poeLinha(emp, mat, "001", salario, mes, "N");
                poeLinha(emp, mat, "501", salario * 0.09, mes, "N");
                poeLinha(emp, mat, "502", salario * 0.05, mes, "N");
            }
            poeLinha(emp, mat, "013", 1500, 12, "D");
            poeLinha(emp, mat, "502", 40, 12, "D");
        }
        dm->Tran_Main->commitRetaining();
    }

    kx::taxes::dirf::OpcoesDirf o;
    o.ano = *kx::taxes::dirf::AnoBase::de(QStringLiteral("2023"));
    o.inclusao = kx::taxes::dirf::Inclusao::IrrfOuLimite;
    o.limite = 30639.90;
    o.cpfResponsavel = QStringLiteral("123.456.789-09");
    o.nomeResponsavel = QStringLiteral("CONTADOR");
    int rows = 0;
    int arquivos = 0;
    const int repeats = argc > 2 ? atoi(argv[2]) : 3;
    bench::compare("DIRF of every company, 20 companies of 300 employees with a year of result lines, 2023",
                   "GeracaoDirf::executa",
                   [&] {
                       kx::taxes::dirf::GeracaoDirf g(dm->DB_Main, dm->Tran_Main, o);
                       arquivos = 0;
                       g.entrega = [&](const kx::taxes::dirf::EmpresaDirf &, const QString &) { ++arquivos; };
                       g.executa(empresas);
                   },
                   "one bare read of the same employees and result lines",
                   [&] {
                       rows = 0;
                       Query q(dm->DB_Main, dm->Tran_Main);
                       q.setSql(QStringLiteral("select F.COD_EMP, F.MAT, F.CPF, F.EMPREGADO, P.CODCH, P.DATAP, "
                                               "P.VALOR, P.TIPO, T.GPROV, T.IR, T.RD from P_FOLHA F join P_PROVENTOS "
                                               "P on P.COD_EMP = F.COD_EMP and P.MAT = F.MAT join P_PTRD T on "
                                               "T.CODCH = P.CODCH where P.DATAP between '2023-01-01' and "
                                               "'2023-12-31' order by F.COD_EMP, F.CPF"));
                       for (q.open(); !q.eof(); q.next())
                           ++rows;
                   },
                   repeats);
    std::printf("  (%d result lines read; %d files written)\n", rows, arquivos);
    return 0;
}
