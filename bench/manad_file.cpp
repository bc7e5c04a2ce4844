// The MANAD file with both blocks of one company: a chart of 40 accounts,
// 100,000 journal rows of 2024 and 300 employees with 12 months of 25 result
// lines each, against one bare read of the same rows.
// Run by hand: bench_manad_file <database template> [repeats].
#include "BenchDatabase.h"
#include "Compare.h"

#include "data/UDados.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "taxes/ManadArquivo.h"

#include <QBuffer>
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
    exec(QStringLiteral("insert into O_VARIAVEL (COD_USU, RAZAO_SOCIAL) values (1, 'ESCRITORIO')"));
    exec(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL, CPF_CNPJ, ATIVA) values (1, 'EMPRESA', "
                        "'11.222.333/0001-81', 'S')"));
    exec(QStringLiteral("delete from P_PTRD"));
    for (int i = 1; i <= 25; ++i)
        exec(QStringLiteral("insert into P_PTRD (CODCH, DESCRICAO, GPROV, RD, INSS, IR) values ('%1', 'ITEM %1', "
                            "'', '%2', 'S', 'S')")
                 .arg(i, 3, 10, QLatin1Char('0'))
                 .arg(i % 5 == 0 ? QStringLiteral("D") : QStringLiteral("R")));

    QStringList contas;
    Query plano(dm->DB_Main, dm->Tran_Main);
    plano.setSql(QStringLiteral("insert into C_PLANO (COD_EMP, N_CONTA, GRAU, TITULO, ID_PLANO) values "
                                "(1, :n, :g, :t, :i)"));
    int id = 0;
    for (int g = 1; g <= 4; ++g) {
        const QString grupo = QString::number(g);
        for (const QString &n : {grupo, grupo + QStringLiteral(".1")}) {
            plano.setParam(QStringLiteral("n"), n);
            plano.setParam(QStringLiteral("g"), n.size() == 1 ? 1 : 2);
            plano.setParam(QStringLiteral("t"), QStringLiteral("CONTA ") + n);
            plano.setParam(QStringLiteral("i"), ++id);
            plano.exec();
        }
        for (int a = 1; a <= 8; ++a) {
            const QString n = grupo + QStringLiteral(".1.%1").arg(a, 2, 10, QLatin1Char('0'));
            plano.setParam(QStringLiteral("n"), n);
            plano.setParam(QStringLiteral("g"), 3);
            plano.setParam(QStringLiteral("t"), QStringLiteral("CONTA ") + n);
            plano.setParam(QStringLiteral("i"), ++id);
            plano.exec();
            contas << n;
            exec(QStringLiteral("insert into C_PLANOAUX (COD_EMP, ANO, N_CONTA, ID_PLANO, ID, S_ATU_01, X_ATU_12) "
                                "values (1, 2024, '%1', %2, %2, 100.5, -7)")
                     .arg(n)
                     .arg(id));
        }
    }
    Query lanc(dm->DB_Main, dm->Tran_Main);
    lanc.setSql(QStringLiteral("insert into C_LANCAMENTOS (COD_EMP, DATAL, N_CONTA, N_LANCE, CPARTI, VR_DEBITO, "
                               "VR_CREDITO, LOTE, HISTORICO, ID_PLANO, ID) values (1, :d, :n, :l, :c, :vd, :vc, "
                               "'001', 'HISTORICO DO LANCAMENTO', 0, :id)"));
    for (int i = 0; i < 100000; ++i) {
        lanc.setParam(QStringLiteral("d"), QDateTime(QDate(2024, 1, 1).addDays(i % 366), QTime(0, 0)));
        lanc.setParam(QStringLiteral("n"), contas.at(i % contas.size()));
        lanc.setParam(QStringLiteral("l"), i / 2 + 1);
        lanc.setParam(QStringLiteral("c"), contas.at((i + 1) % contas.size()));
        lanc.setParam(QStringLiteral("vd"), i % 2 ? 0.0 : 10.0 + i % 97);
        lanc.setParam(QStringLiteral("vc"), i % 2 ? 10.0 + i % 97 : 0.0);
        lanc.setParam(QStringLiteral("id"), i + 1);
        lanc.exec();
    }
    dm->Tran_Main->commitRetaining();

    Query folha(dm->DB_Main, dm->Tran_Main);
    folha.setSql(QStringLiteral("insert into P_FOLHA (COD_EMP, MAT, EMPREGADO, ADMISSAO, CPF, CAT, ATIVO) values "
                                "(1, :m, :n, '2020-01-01', '123.456.789-09', 101, 'S')"));
    Query linha(dm->DB_Main, dm->Tran_Main);
    linha.setSql(QStringLiteral("insert into P_PROVENTOS (COD_ID, COD_EMP, MAT, CODCH, VALOR, DATAP, TIPO) values "
                                "(gen_id(GEN_P_PROVENTOS, 1), 1, :m, :c, :v, :d, 'M')"));
    for (int i = 1; i <= 300; ++i) {
        const QString mat = QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0'));
        folha.setParam(QStringLiteral("m"), mat);
        folha.setParam(QStringLiteral("n"), QStringLiteral("EMPREGADO %1").arg(i));
        folha.exec();
        for (int mes = 1; mes <= 12; ++mes)
            for (int c = 1; c <= 25; ++c) {
                linha.setParam(QStringLiteral("m"), mat);
                linha.setParam(QStringLiteral("c"), QStringLiteral("%1").arg(c, 3, 10, QLatin1Char('0')));
                linha.setParam(QStringLiteral("v"), 100.0 + i * c % 313);
                linha.setParam(QStringLiteral("d"), QDateTime(QDate(2024, mes, 15), QTime(0, 0)));
                linha.exec();
            }
        dm->Tran_Main->commitRetaining();
    }

    kx::taxes::manad::OpcoesManad o;
    o.codEmp = 1;
    o.dataInicial = QStringLiteral("01/01/2024");
    o.dataFinal = QStringLiteral("31/12/2024");
    qint64 bytes = 0;
    int rows = 0;
    const int repeats = argc > 2 ? atoi(argv[2]) : 3;
    bench::compare("MANAD with both blocks, 100,000 journal rows, 300 employees x 12 months x 25 result lines",
                   "GeracaoManad::escreve",
                   [&] {
                       kx::taxes::manad::GeracaoManad g(dm->DB_Main, dm->Tran_Main, o);
                       QBuffer b;
                       b.open(QIODevice::WriteOnly);
                       g.escreve(b);
                       bytes = b.size();
                   },
                   "one bare read of the same journal rows and, twice, of the result lines",
                   [&] {
                       rows = 0;
                       Query q(dm->DB_Main, dm->Tran_Main);
                       q.setSql(QStringLiteral("select l.DATAL, l.N_CONTA, l.CPARTI, l.VR_DEBITO, l.VR_CREDITO, "
                                               "l.N_LANCE, l.LOTE, l.HISTORICO from C_LANCAMENTOS l where "
                                               "l.COD_EMP = 1 order by l.DATAL, l.N_CONTA, l.LOTE, l.N_LANCE"));
                       for (q.open(); !q.eof(); q.next())
                           ++rows;
                       for (int vez = 0; vez < 2; ++vez) {
                           Query p(dm->DB_Main, dm->Tran_Main);
                           p.setSql(QStringLiteral("select r.MAT, r.DATAP, r.COD_TOMADOR, r.TIPO, r.CODCH, r.VALOR, "
                                                   "t.GPROV, t.INSS, t.IR, t.RD from P_PROVENTOS r join P_PTRD t on "
                                                   "t.CODCH = r.CODCH where r.COD_EMP = 1 order by r.MAT, r.DATAP, "
                                                   "r.CODCH"));
                           for (p.open(); !p.eof(); p.next())
                               ++rows;
                       }
                   },
                   repeats);
    std::printf("  (%d rows read bare; %lld bytes of file)\n", rows, bytes);
    return 0;
}
