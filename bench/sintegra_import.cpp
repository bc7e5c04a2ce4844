// The import of a large company's Sintegra file of a year: about 100,000
// lines, mostly invoices (50), their items (54) and printer days (60),
// against a bare insert of the same rows.
// Run by hand: bench_sintegra_import <database template> [repeats].
#include "BenchDatabase.h"
#include "Compare.h"

#include "data/UDados.h"
#include "fiscal/ImportaSintegra.h"
#include "fiscal/SintegraLayout.h"
#include "platform/db/Dataset.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>

namespace {

namespace sintegra = kx::fiscal::sintegra;

int Notas = 28000;
constexpr int Clientes = 400, ItensPorNota = 2, ItensPorDia = 8;

QString linha(const char *tipo, const kx::arquivo::Valores &v)
{
    return sintegra::registro(QString::fromLatin1(tipo), v).texto;
}

QString cnpj(int n)
{
    return QStringLiteral("11%1000181").arg(n, 6, 10, QLatin1Char('0'));
}

QStringList arquivo()
{
    QStringList r;
    r << linha("10", {{"CPF_CNPJ", "12345678000195"}, {"INSCRICAO_ESTADUAL", "110042490114"},
                      {"RAZAO_SOCIAL", "BENCH"}, {"CIDADE", "SAO PAULO"}, {"ESTADO", "SP"},
                      {"TELEFONES", "1133334444"}, {"DATA_INICIAL", QDate(2024, 1, 1)},
                      {"DATA_FINAL", QDate(2024, 12, 31)}, {"CONVENIO", "3"}, {"NATUREZA", "3"},
                      {"FINALIDADE", "1"}});
    for (int n = 1; n <= Notas; ++n) {
        const QDate dia = QDate(2024, 1, 1).addDays(n % 366);
        const int linhas = 1 + n % 2;
        for (int k = 0; k < linhas; ++k)
            r << linha("50", {{"CPF_CNPJ", cnpj(n % Clientes)}, {"INSCRICAO_ESTADUAL", "123456789"},
                              {"DATA", dia}, {"UF", "SP"}, {"COD_MODELO", "55"}, {"SNF", "1"},
                              {"NNF", QString::number(n)}, {"CFOP", "5102"}, {"VALOR_CONTABIL", 100.0},
                              {"BASE_ICMS", 100.0}, {"ICMS", k ? 12.0 : 18.0}, {"ISENTAS", 0.0}, {"OUTRAS", 0.0},
                              {"ALIQUOTA", k ? 12.0 : 18.0}, {"SITUACAO", "N"}});
        for (int i = 1; i <= ItensPorNota; ++i)
            r << linha("54", {{"CPF_CNPJ", cnpj(n % Clientes)}, {"COD_MODELO", "55"}, {"SNF", "1"},
                              {"NNF", QString::number(n)}, {"CFOP", "5102"}, {"ITEM", i},
                              {"COD_PRODUTO", QStringLiteral("P%1").arg(i)}, {"QTD", 2.0}, {"VALOR_PRODUTO", 100.0},
                              {"DESCONTO", 0.0}, {"BCICMS", 100.0}, {"BCICMSR", 0.0}, {"VALORIPI", 0.0},
                              {"AL_ICMS", 18.0}});
    }
    for (int d = 0; d < 366; ++d) {
        const QDate dia = QDate(2024, 1, 1).addDays(d);
        kx::arquivo::Valores base{{"DATA", dia}, {"NUM_SERIE_ECF", "BE0123456789"}};
        auto com = [&](kx::arquivo::Valores v) {
            for (auto it = base.cbegin(); it != base.cend(); ++it)
                v.insert(it.key(), it.value());
            return v;
        };
        r << linha("60M", com({{"SNF", "001"}, {"COD_MODELO", "2D"}, {"ORDEMINI", QString::number(d * 100)},
                               {"ORDEMFIM", QString::number(d * 100 + 99)}, {"NNF", QString::number(d + 1)},
                               {"CRO", "1"}, {"VENDA_BRUTA", 1000.0}, {"GRANDE_TOTAL", 0.0}}));
        for (const char *st : {"1800", "F", "CANC"})
            r << linha("60A", com({{"ST", st}, {"VAP", 1000.0 / 3}}));
        for (int i = 1; i <= ItensPorDia; ++i)
            r << linha("60I", com({{"COD_MODELO", "2D"}, {"ORDEMINI", QString::number(d * 100)}, {"ITEM", i},
                                   {"COD_PRODUTO", QStringLiteral("P%1").arg(i)}, {"QTD", 1.0}, {"VALOR", 10.0},
                                   {"BCICMS", 10.0}, {"SITR", "1800"}, {"ICMS", 1.8}}));
    }
    return r;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const std::unique_ptr<TDM> dm = bench::openCopy(argc, argv, dir);
    if (!dm)
        return 2;
    const auto exec = [&](const QString &sql) { bench::exec(*dm, sql); };
    exec(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL, CPF_CNPJ, ESTADO, MPROD) values (7, 'BENCH', "
                        "'12.345.678/0001-95', 'SP', 'S')"));
    for (int c = 0; c < Clientes; ++c)
        exec(QStringLiteral("insert into F_CLIENTE (COD_EMP, COD_CLIENTE, RAZAO_SOCIAL, CPF_CNPJ, ESTADO) values "
                            "(7, %1, 'CLIENTE %1', '%2', 'SP')")
                 .arg(c + 1)
                 .arg(cnpj(c)));
    for (const char *st : {"1200", "1800"})
        exec(QStringLiteral("update or insert into T_SITR (COD_SITR, OP) values ('%1', 'TR') matching (COD_SITR)")
                 .arg(QLatin1String(st)));
    dm->Tran_Main->commitRetaining();
    exec(QStringLiteral("update or insert into O_USUARIO (COD_USUARIO, LOGON) values (1, 'BENCH') matching (COD_USUARIO)"));
    dm->OS_Empresas->open();
    dm->OS_Empresas->locate(QStringLiteral("COD_EMP"), 7);
    dm->OS_Usuario->open();
    dm->OS_Usuario->locate(QStringLiteral("COD_USUARIO"), 1);

    if (argc > 3)
        Notas = atoi(argv[3]);
    const QStringList linhas = arquivo();
    std::printf("file of %lld lines\n", static_cast<long long>(linhas.size()));
    auto limpa = [&] {
        for (const char *t : {"F_SAIDA_PRODUTOS", "F_SAIDA_SITR", "F_SAIDA", "F_AIDF"})
            exec(QStringLiteral("delete from %1 where COD_EMP = 7").arg(QLatin1String(t)));
        dm->Tran_Main->commitRetaining();
    };
    int importados = 0;
    const int repeats = argc > 2 ? atoi(argv[2]) : 3;
    bench::compare(
        "Sintegra import of a year: 28000 invoices, 56000 items, 366 printer days", "ImportaSintegra::importa",
        [&] {
            kx::fiscal::ImportaSintegra i(*dm);
            i.produtos(true);
            int avisos = 0;
            i.aviso = [&](const QString &t) {
                if (avisos++ < 3)
                    std::fprintf(stderr, "%s\n", qPrintable(t));
            };
            const kx::fiscal::ResultadoSintegra r = i.importa(linhas);
            importados = r.contagem.importados;
            for (const QString &e : r.erros.mid(0, 3))
                std::fprintf(stderr, "%s\n", qPrintable(e));
        },
        "a bare insert of the same rows",
        [&] {
            exec(QStringLiteral("delete from F_SAIDA_PRODUTOS where COD_EMP = 8"));
            exec(QStringLiteral("delete from F_SAIDA_SITR where COD_EMP = 8"));
            exec(QStringLiteral("delete from F_SAIDA where COD_EMP = 8"));
            Query cab(dm->DB_Main, dm->Tran_Main), sitr(dm->DB_Main, dm->Tran_Main), item(dm->DB_Main, dm->Tran_Main);
            cab.setSql(QStringLiteral("insert into F_SAIDA (ID_SAIDA, COD_EMP, ENF, SNF, NNF, DATAS, COD_CLI, VALORC, BCIMP) "
                                      "values (:id, 8, 'NFE', '1', :n, :d, :c, :v, :v)"));
            sitr.setSql(QStringLiteral("insert into F_SAIDA_SITR (ID, ID_SAIDA, COD_EMP, ST, CF, VAP, AL, ICM) values "
                                       "(gen_id(GEN_F_SAIDA_SITR, 1), :id, 8, :st, '5.102', 100, :al, :icm)"));
            item.setSql(QStringLiteral("insert into F_SAIDA_PRODUTOS (ID, ID_SAIDA, COD_EMP, ITEM, COD_PRODUTO, QTD, VALOR, "
                                       "BCICMS, AL_ICMS) values (gen_id(GEN_F_SAIDA_PRODUTOS, 1), :id, 8, :i, :p, 2, 50, "
                                       "100, 18)"));
            int proximo = 10000000;
            auto documento = [&](const QString &n, const QDate &d, const QVariant &c, double v, int linhas, int itens) {
                const int id = ++proximo;
                cab.setParams({{QStringLiteral("id"), id}, {QStringLiteral("n"), n}, {QStringLiteral("d"), d.startOfDay()},
                               {QStringLiteral("c"), c}, {QStringLiteral("v"), v}});
                cab.exec();
                for (int k = 0; k < linhas; ++k) {
                    sitr.setParams({{QStringLiteral("id"), id}, {QStringLiteral("st"), k ? "1200" : "1800"},
                                    {QStringLiteral("al"), k ? 12.0 : 18.0}, {QStringLiteral("icm"), k ? 12.0 : 18.0}});
                    sitr.exec();
                }
                for (int i = 1; i <= itens; ++i) {
                    item.setParams({{QStringLiteral("id"), id}, {QStringLiteral("i"), i},
                                    {QStringLiteral("p"), QStringLiteral("P%1").arg(i)}});
                    item.exec();
                }
            };
            for (int n = 1; n <= Notas; ++n)
                documento(QString::number(n), QDate(2024, 1, 1).addDays(n % 366), 1 + n % Clientes, 100.0 * (1 + n % 2),
                          1 + n % 2, ItensPorNota);
            for (int d = 0; d < 366; ++d)
                documento(QString::number(d + 1), QDate(2024, 1, 1).addDays(d), QVariant(), 1000.0, 3, ItensPorDia);
            dm->Tran_Main->commitRetaining();
        },
        repeats, limpa);
    std::printf("  (%d records imported)\n", importados);
    return 0;
}
