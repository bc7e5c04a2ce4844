// Block C of the EFD ICMS/IPI file for a year of a large retailer (20,000
// invoices with 200,000 items, 365 fiscal-printer days), against one bare
// read of the same rows: the documents, their items and the days' lines.
// Run by hand: bench_efd_block_c <database template> [repeats].
#include "BenchDatabase.h"
#include "Compare.h"

#include "data/ConsultaSql.h"
#include "fiscal/EfdBlocoC.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

namespace {

const int Entradas = 5000, Saidas = 15000, ItensPorNota = 10, Dias = 365, ItensPorDia = 20;

void exec(TDM &dm, const QString &sql)
{
    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(sql);
    q.exec();
}

void seed(TDM &dm)
{
    exec(dm, QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL, CPF_CNPJ, ESTADO, CIDADE, MPROD) "
                            "values (7, 'BENCH VAREJO', '11.222.333/0001-81', 'SP', 'SAO PAULO', 'S')"));
    exec(dm, QStringLiteral("insert into F_AIDF (COD_AIDF, COD_EMP, ESPECIE, SERIE, COD_MODELO, TIPO_REGISTRO) "
                            "values (1, 7, 'NFE', '1', '55', '55')"));
    exec(dm, QStringLiteral("insert into F_AIDF (COD_AIDF, COD_EMP, ESPECIE, SERIE, COD_MODELO, TIPO_REGISTRO, "
                            "NUM_SERIE_ECF, DESCRICAO, SUB_SERIE) values (2, 7, 'ECF', '1', '2D', '2D', 'BE0123456789', "
                            "'IMPRESSORA FISCAL', '01')"));
    for (const char *st : {"1700", "1800", "F", "DESC", "CANC"})
        exec(dm, QStringLiteral("insert into T_SITR (COD_SITR, OP) values ('%1', '%2')")
                     .arg(QLatin1String(st), QLatin1String(st[0] == '1' ? "TR" : "OU")));

    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(QStringLiteral("insert into F_PRODUTO (COD_PRODUTO, COD_EMP, DESCRICAO, UNIDADE, COD_NCM, AL_ICMS) "
                            "values (:c, 7, :d, 'UN', '22030000', 18)"));
    for (int p = 1; p <= 2000; ++p) {
        q.setParam(QStringLiteral("c"), QStringLiteral("P%1").arg(p, 5, 10, QLatin1Char('0')));
        q.setParam(QStringLiteral("d"), QStringLiteral("PRODUTO DE REVENDA NUMERO %1").arg(p));
        q.exec();
    }
    q.setSql(QStringLiteral("insert into F_FORNECEDOR (COD_FORNECEDOR, COD_EMP, RAZAO_SOCIAL, CPF_CNPJ, ESTADO, COD_USUARIO) "
                            "values (:c, 7, :r, :d, 'SP', 1)"));
    for (int f = 1; f <= 200; ++f) {
        q.setParam(QStringLiteral("c"), f);
        q.setParam(QStringLiteral("r"), QStringLiteral("FORNECEDOR %1 LTDA").arg(f));
        q.setParam(QStringLiteral("d"), QStringLiteral("10.%1.000/0001-00").arg(f, 3, 10, QLatin1Char('0')));
        q.exec();
    }
    q.setSql(QStringLiteral("insert into F_CLIENTE (COD_CLIENTE, COD_EMP, RAZAO_SOCIAL, CPF_CNPJ, ESTADO) "
                            "values (:c, 7, :r, :d, 'SP')"));
    for (int c = 1; c <= 2000; ++c) {
        q.setParam(QStringLiteral("c"), c);
        q.setParam(QStringLiteral("r"), QStringLiteral("CLIENTE %1").arg(c));
        q.setParam(QStringLiteral("d"), QStringLiteral("%1.456.789-01").arg(c, 3, 10, QLatin1Char('0')));
        q.exec();
    }

    Query doc(dm.DB_Main, dm.Tran_Main);
    Query it(dm.DB_Main, dm.Tran_Main);
    int id = 0, item = 0;
    const auto itens = [&](bool entrada, int documento, int quantos, int semente) {
        for (int n = 1; n <= quantos; ++n) {
            const int k = semente * 31 + n;
            const double base = 10.0 * (k % 50) + 0.01 * (k % 100);
            const char *cfop = entrada ? (k % 5 == 0 ? "1.556" : "1.102") : (k % 4 == 0 ? "6.102" : "5.102");
            it.setParam(QStringLiteral("id"), ++item);
            it.setParam(QStringLiteral("doc"), documento);
            it.setParam(QStringLiteral("item"), double(n));
            it.setParam(QStringLiteral("prod"), QStringLiteral("P%1").arg(k % 2000 + 1, 5, 10, QLatin1Char('0')));
            it.setParam(QStringLiteral("qtd"), double(k % 7 + 1));
            it.setParam(QStringLiteral("valor"), base / (k % 7 + 1));
            it.setParam(QStringLiteral("bc"), base);
            it.setParam(QStringLiteral("al"), k % 3 == 0 ? 12.0 : 18.0);
            it.setParam(QStringLiteral("cfop"), QLatin1String(cfop));
            it.exec();
        }
    };
    for (const bool entrada : {true, false}) {
        const QString t = entrada ? QStringLiteral("ENTRADA") : QStringLiteral("SAIDA");
        doc.setSql(QStringLiteral("insert into F_%1 (ID_%1, COD_EMP, %2, ENF, SNF, NNF, VALORC, %3, COD_NATU, CHAVE) "
                                  "values (:id, 7, :data, 'NFE', '1', :nnf, :valor, :part, 1, :chave)")
                       .arg(t, entrada ? QStringLiteral("DATAE") : QStringLiteral("DATAS"),
                            entrada ? QStringLiteral("COD_FOR") : QStringLiteral("COD_CLI")));
        it.setSql(QStringLiteral("insert into F_%1_PRODUTOS (ID, ID_%1, COD_EMP, ITEM, COD_PRODUTO, QTD, VALOR, BCICMS, "
                                 "AL_ICMS, COD_CFOP) values (:id, :doc, 7, :item, :prod, :qtd, :valor, :bc, :al, :cfop)")
                      .arg(t));
        const int quantos = entrada ? Entradas : Saidas;
        for (int n = 1; n <= quantos; ++n) {
            doc.setParam(QStringLiteral("id"), ++id);
            doc.setParam(QStringLiteral("data"), QDateTime(QDate(2024, 1, 1).addDays(n * 365 / quantos), QTime(0, 0)));
            doc.setParam(QStringLiteral("nnf"), QString::number(n));
            doc.setParam(QStringLiteral("valor"), 100.0 + n % 900);
            doc.setParam(QStringLiteral("part"), entrada ? n % 200 + 1 : n % 2000 + 1);
            doc.setParam(QStringLiteral("chave"), QStringLiteral("3524011122233300018155001%1").arg(n, 19, 10, QLatin1Char('0')));
            doc.exec();
            itens(entrada, id, ItensPorNota, n);
        }
    }
    // The printer days: four breakdown lines and twenty items each.
    doc.setSql(QStringLiteral("insert into F_SAIDA (ID_SAIDA, COD_EMP, DATAS, ENF, SNF, NNF, VALORC, CRO, ORDEMINI, "
                              "ORDEMFIM) values (:id, 7, :data, 'ECF', '1', :nnf, 1000, '1', :ini, :fim)"));
    it.setSql(QStringLiteral("insert into F_SAIDA_PRODUTOS (ID, ID_SAIDA, COD_EMP, ITEM, COD_PRODUTO, QTD, VALOR, BCICMS, "
                             "AL_ICMS, COD_CFOP) values (:id, :doc, 7, :item, :prod, :qtd, :valor, :bc, :al, :cfop)"));
    Query linha(dm.DB_Main, dm.Tran_Main);
    linha.setSql(QStringLiteral("insert into F_SAIDA_SITR (ID, ID_SAIDA, COD_EMP, ST, CF, VAP, AL, ICM) "
                                "values (:id, :doc, 7, :st, :cf, :vap, :al, :icm)"));
    int idLinha = 0;
    for (int d = 0; d < Dias; ++d) {
        doc.setParam(QStringLiteral("id"), ++id);
        doc.setParam(QStringLiteral("data"), QDateTime(QDate(2024, 1, 1).addDays(d), QTime(0, 0)));
        doc.setParam(QStringLiteral("nnf"), QString::number(d + 1));
        doc.setParam(QStringLiteral("ini"), QString::number(d * 100 + 1));
        doc.setParam(QStringLiteral("fim"), QString::number(d * 100 + 99));
        doc.exec();
        const struct
        {
            const char *st, *cf;
            double vap, al;
        } linhas[] = {{"1700", "5.102", 600, 17}, {"F", "5.405", 300, 0}, {"DESC", "5.102", 50, 0}, {"CANC", "5.102", 50, 0}};
        for (const auto &l : linhas) {
            linha.setParam(QStringLiteral("id"), ++idLinha);
            linha.setParam(QStringLiteral("doc"), id);
            linha.setParam(QStringLiteral("st"), QLatin1String(l.st));
            linha.setParam(QStringLiteral("cf"), QLatin1String(l.cf));
            linha.setParam(QStringLiteral("vap"), l.vap);
            linha.setParam(QStringLiteral("al"), l.al);
            linha.setParam(QStringLiteral("icm"), l.vap * l.al / 100);
            linha.exec();
        }
        itens(false, id, ItensPorDia, d);
    }
    dm.Tran_Main->commitRetaining();
    std::printf("seeded %d documents, %d items, %d printer-day lines\n", id, item, idLinha);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const std::unique_ptr<TDM> dm = bench::openCopy(argc, argv, dir);
    if (!dm)
        return 2;
    seed(*dm);
    dm->OS_Empresas->open();
    dm->OS_Empresas->locate(QStringLiteral("COD_EMP"), 7);
    kx::data::reabre(dm->FS_Aidf, {QStringLiteral("select * from F_AIDF where COD_EMP = 7 order by ESPECIE, SERIE"), {}});

    namespace efd = kx::fiscal::efd;
    efd::Opcoes o;
    o.dataInicial = QStringLiteral("01/01/2024");
    o.dataFinal = QStringLiteral("31/12/2024");
    int lines = 0, read = 0;
    bench::resetPeak();
    const long before = bench::residentKb();
    bench::compare(
        "EFD block C of a year: 20000 invoices, 200000 items, 365 printer days", "BlocoC::escreve",
        [&] {
            QFile f(dir.filePath(QStringLiteral("blococ.txt")));
            f.open(QIODevice::WriteOnly | QIODevice::Truncate);
            kx::sped::Escritor escritor(f);
            efd::Execucao e(o, escritor);
            e.carregaCadastros();
            efd::BlocoC().escreve(e);
            lines = escritor.linhas();
        },
        "bare read of the documents, items and lines",
        [&] {
            read = 0;
            const QStringList selects{
                QStringLiteral("select * from F_ENTRADA where COD_EMP = 7 and DATAE between :di and :df "
                               "order by DATAE, ENF, SNF, NNF"),
                QStringLiteral("select * from F_SAIDA where COD_EMP = 7 and DATAS between :di and :df "
                               "order by DATAS, ENF, SNF, NNF"),
                QStringLiteral("select i.* from F_ENTRADA_PRODUTOS i join F_ENTRADA d on d.ID_ENTRADA = i.ID_ENTRADA "
                               "where i.COD_EMP = 7 and d.DATAE between :di and :df order by i.ID_ENTRADA, i.ITEM"),
                QStringLiteral("select i.* from F_SAIDA_PRODUTOS i join F_SAIDA d on d.ID_SAIDA = i.ID_SAIDA "
                               "where i.COD_EMP = 7 and d.DATAS between :di and :df order by i.ID_SAIDA, i.ITEM"),
                QStringLiteral("select l.* from F_SAIDA_SITR l join F_SAIDA d on d.ID_SAIDA = l.ID_SAIDA "
                               "where l.COD_EMP = 7 and d.DATAS between :di and :df order by l.ID_SAIDA, l.ST")};
            for (const QString &sql : selects) {
                Query q(dm->DB_Main, dm->Tran_Main);
                q.setSql(sql);
                q.setParam(QStringLiteral("di"), QDateTime(QDate(2024, 1, 1), QTime(0, 0)));
                q.setParam(QStringLiteral("df"), QDateTime(QDate(2024, 12, 31), QTime(0, 0)));
                for (q.open(); !q.eof(); q.next()) {
                    for (int c = 0; c < q.fieldCount(); ++c)
                        q.value(c);
                    ++read;
                }
            }
        },
        argc > 2 ? atoi(argv[2]) : 5);
    std::printf("  (%d rows read by the bare read; block C %d lines; resident memory peak %ld MB over %ld MB before)\n",
                read, lines, bench::peakKb() / 1024, before / 1024);
    return 0;
}
