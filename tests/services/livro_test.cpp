#include "platform/print/TextPrintJob.h"
#include "tests/support/TestPaths.h"
#include "services/LivroIss.h"
#include "empresa_teste.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace kx::services;

namespace {

const QString Golden = (kx::test::sourceDir() + QStringLiteral("/tests/services/golden/"));

EmpresaRelatorio empresaLivro()
{
    return empresaRelatorioTeste();
}

NotaLivro notaLivro(int mes, int dia, const QString &numero, double valor)
{
    NotaLivro n;
    n.data = QDate(2024, mes, dia);
    n.nota = numero;
    n.valor = valor;
    n.valorbc = valor;
    return n;
}

// Invoices 101 and 102 on the 3rd (102 cancelled, with retained ISS on 101), 105 on the 10th covering up to 110.
MesLivro marco()
{
    NotaLivro a = notaLivro(3, 3, QStringLiteral("101"), 1234.56);
    a.vntis = 34.56;
    a.vmater = 200;
    a.valorbc = 1000;
    a.issRetido = 24.69;
    a.obs = QStringLiteral("CONTRATO 12");
    NotaLivro b = notaLivro(3, 3, QStringLiteral("102"), 0);
    b.obs = QStringLiteral("ERRO");
    NotaLivro c = notaLivro(3, 10, QStringLiteral("105"), 5000);
    c.notaf = QStringLiteral("110");
    return {3, {a, b, c}};
}

ParametrosLivro parametros()
{
    ParametrosLivro p;
    p.ano = 2024;
    return p;
}

QString linha(const kx::print::TextPrintJob &job, int pagina, int l)
{
    return job.lineText(pagina, l);
}

TEST(LivroIss, PaginaDoMesComNotasNosDias3E10)
{
    kx::print::TextPrintJob job;
    escreveLivroIss(job, parametros(), empresaLivro(), 2, {marco()}, {});
    ASSERT_EQ(job.pageCount(), 1);
    // The book goes to the printer without accents.
    EXPECT_TRUE(job.foldAccents());
    EXPECT_EQ(job.columns(), 160);
    EXPECT_EQ(job.charsPerInch(), 20);

    const QByteArray texto = job.plainTextBytes();
    QFile f(Golden + QStringLiteral("livro_iss.txt"));
    if (qgetenv("KORDEX_GOLDEN") == "write") {
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto);
    } else {
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(texto.toStdString(), f.readAll().toStdString());
    }

    EXPECT_TRUE(linha(job, 1, 3).endsWith(QStringLiteral("No. 001") + QString(40, QLatin1Char(' '))
                                          + QStringLiteral("Pagina: 0002")));
    EXPECT_EQ(linha(job, 1, 12), QStringLiteral("     Mes: Marco  Ano: 2024") + QString(8, QLatin1Char(' '))
                                     + QStringLiteral("Aliquota: 2,00%      Natureza do Servico: Prestacao de Servicos"));
    const QString dia3 = linha(job, 1, 21);
    EXPECT_EQ(dia3.mid(0, 30), QStringLiteral("     | 03 | 000101 | 000102 | "));
    EXPECT_EQ(dia3.mid(30, 14), QStringLiteral("      1.234,56"));
    EXPECT_EQ(dia3.mid(81, 14), QStringLiteral("        234,56"));
    EXPECT_EQ(dia3.mid(98, 14), QStringLiteral("      1.000,00"));
    EXPECT_EQ(dia3.mid(115, 42), QStringLiteral("Canc:102- IssR:24,69 CONTRATO 12").leftJustified(42));
    EXPECT_EQ(dia3.size(), 159);
    const QString dia10 = linha(job, 1, 28);
    EXPECT_EQ(dia10.mid(0, 30), QStringLiteral("     | 10 | 000105 | 000110 | "));
    int vazios = 0;
    for (int l = 19; l <= 49; ++l)
        if (linha(job, 1, l).mid(12, 6) == QStringLiteral("      "))
            ++vazios;
    EXPECT_EQ(vazios, 29);
    // Totals and the ISS due: 6.000,00 of base at 2 %, less 24,69 retained.
    EXPECT_EQ(linha(job, 1, 51).mid(30, 14), QStringLiteral("      6.234,56"));
    EXPECT_EQ(linha(job, 1, 51).mid(98, 14), QStringLiteral("      6.000,00"));
    EXPECT_EQ(linha(job, 1, 53).mid(30, 14), QStringLiteral("         95,31"));
    EXPECT_EQ(linha(job, 1, 53).size(), 159);
    EXPECT_EQ(linha(job, 1, 56).size(), 159);
}

TEST(LivroIss, FevereiroTemTrintaEUmDias)
{
    kx::print::TextPrintJob job;
    escreveLivroIss(job, parametros(), empresaLivro(), 0, {{2, {notaLivro(2, 29, QStringLiteral("7"), 10)}}}, {});
    ASSERT_EQ(job.pageCount(), 1);
    for (int dia = 1; dia <= 31; ++dia)
        EXPECT_TRUE(linha(job, 1, 18 + dia).startsWith(QStringLiteral("     | %1 | ").arg(dia, 2, 10, QLatin1Char('0'))))
            << dia;
    EXPECT_EQ(linha(job, 1, 47).mid(12, 6), QStringLiteral("000007"));
    // Days without invoices: the day and the empty columns.
    EXPECT_EQ(linha(job, 1, 48).size(), 159);
    EXPECT_EQ(linha(job, 1, 48).mid(9), linha(job, 1, 49).mid(9));
    EXPECT_EQ(linha(job, 1, 49).mid(0, 20), QStringLiteral("     | 31 |        |"));
}

TEST(LivroIss, SemAliquotaCincoPorCentoEIssDevidoNegativo)
{
    NotaLivro n = notaLivro(4, 2, QStringLiteral("9"), 100);
    n.issRetido = 10;
    kx::print::TextPrintJob job;
    escreveLivroIss(job, parametros(), empresaLivro(), 0, {{4, {n}}}, {});
    EXPECT_TRUE(linha(job, 1, 12).contains(QStringLiteral("    Aliquota: 5%      Natureza")));
    EXPECT_EQ(linha(job, 1, 53).mid(30, 14), QStringLiteral("         -5,00"));
    EXPECT_DOUBLE_EQ(issDevido(100, 0, 10), -5);
    EXPECT_DOUBLE_EQ(issDevido(100, 3, 0), 3);
    EXPECT_DOUBLE_EQ(issDevido(100, 3, -1), 3);
}

TEST(LivroIss, ViasNumeradasEmSeguidaEMesSemMovimento)
{
    ParametrosLivro p = parametros();
    p.vias = 2;
    p.proximaPagina = 7;
    p.numeroOrdem = QStringLiteral(" 12 ");
    kx::print::TextPrintJob job;
    escreveLivroIss(job, p, empresaLivro(), 2, {marco(), {4, {}}}, {});
    ASSERT_EQ(job.pageCount(), 4);
    for (int pagina = 1; pagina <= 4; ++pagina)
        EXPECT_TRUE(linha(job, pagina, 3).endsWith(QStringLiteral("No. 012                                        "
                                                                   "Pagina: %1")
                                                       .arg(6 + pagina, 4, 10, QLatin1Char('0'))))
            << linha(job, pagina, 3).toStdString();
    EXPECT_TRUE(linha(job, 2, 12).contains(QStringLiteral("Abril")));

    p.paginaSemMovimento = false;
    kx::print::TextPrintJob semAbril;
    escreveLivroIss(semAbril, p, empresaLivro(), 2, {marco(), {4, {}}}, {});
    EXPECT_EQ(semAbril.pageCount(), 2);

    kx::print::TextPrintJob vazio;
    escreveLivroIss(vazio, p, empresaLivro(), 2, {{4, {}}}, {});
    EXPECT_FALSE(vazio.isOpen());
    EXPECT_EQ(vazio.pageCount(), 0);
}

NotaDesdobramento servico(const char *uf, const char *cidade, double valor, bool semCliente = false)
{
    NotaDesdobramento n;
    n.estado = QLatin1String(uf);
    n.cidade = QLatin1String(cidade);
    n.semCliente = semCliente;
    n.valor = valor;
    n.valorbc = valor;
    n.bcimp = valor;
    n.iss = valor * 0.05;
    n.vntis = valor > 0 ? 1 : 0;
    return n;
}

TEST(LivroIss, DesdobramentoPorEstadoEMunicipio)
{
    ParametrosLivro p = parametros();
    p.desdobramento = true;
    const std::vector<NotaDesdobramento> notas{servico("ES", "SERRA", 100),    servico("ES", "SERRA", 50),
                                               servico("ES", "VITORIA", 1000), servico("MG", "UBERABA", 10),
                                               servico("", "", 7, true),       servico("", "", -3, true)};
    kx::print::TextPrintJob job;
    escreveLivroIss(job, p, empresaLivro(), 2, {{5, {}}}, notas);
    ASSERT_EQ(job.pageCount(), 2);
    EXPECT_EQ(job.page(1).charsPerInch, 12);
    EXPECT_EQ(linha(job, 2, 2), QStringLiteral("     |") + QString(104, QLatin1Char('-')) + QLatin1Char('|'));
    EXPECT_EQ(linha(job, 2, 3), QStringLiteral("     | DESDOBRAMENTO DOS SERVICOS POR MUNICIPIO").leftJustified(110)
                                    + QLatin1Char('|'));
    auto colunas = [](const char *v, const char *iss, const char *isentas) {
        const QString tv = QString::fromUtf8(v).rightJustified(14);
        return tv + tv + tv + QString::fromUtf8(iss).rightJustified(12) + QStringLiteral("0,00").rightJustified(12)
               + QString::fromUtf8(isentas).rightJustified(12);
    };
    const QStringList esperadas{
        QStringLiteral("| ES"),
        QStringLiteral("|     SERRA").leftJustified(26) + colunas("150,00", "7,50", "2,00"),
        QStringLiteral("|     VITORIA").leftJustified(26) + colunas("1.000,00", "50,00", "1,00"),
        QStringLiteral("|"),
        QStringLiteral("| Sub-Tot UF = ES").leftJustified(26) + colunas("1.150,00", "57,50", "3,00"),
        QStringLiteral("|"),
        QStringLiteral("| MG"),
        QStringLiteral("|     UBERABA").leftJustified(26) + colunas("10,00", "0,50", "1,00"),
        QStringLiteral("|"),
        QStringLiteral("| Sub-Tot UF = MG").leftJustified(26) + colunas("10,00", "0,50", "1,00"),
        QStringLiteral("|"),
        // One column further right than the cities.
        QStringLiteral("| #########").leftJustified(27) + colunas("7,00", "0,35", "1,00"),
        QStringLiteral("|                         ============== ============= ============= =========== =========== "
                       "==========="),
        QStringLiteral("| TOT").leftJustified(26) + colunas("1.167,00", "58,35", "5,00"),
    };
    for (int i = 0; i < esperadas.size(); ++i)
        EXPECT_EQ(linha(job, 2, 7 + i), QStringLiteral("     ") + esperadas[i].leftJustified(105) + QLatin1Char('|'))
            << i;
    EXPECT_EQ(linha(job, 2, 7 + esperadas.size()), QStringLiteral("     ") + QString(106, QLatin1Char('=')));
}

TEST(LivroIss, DesdobramentoLongoContinuaEmNovaPagina)
{
    ParametrosLivro p = parametros();
    p.desdobramento = true;
    std::vector<NotaDesdobramento> notas;
    for (int i = 0; i < 60; ++i)
        notas.push_back(servico("ES", qPrintable(QStringLiteral("CIDADE %1").arg(i, 2, 10, QLatin1Char('0'))), 1));
    kx::print::TextPrintJob job;
    escreveLivroIss(job, p, empresaLivro(), 2, {}, notas);
    ASSERT_EQ(job.pageCount(), 2);
    // Lines 7 (the state) to 60 hold the state and 53 cities, line 61 the rule.
    EXPECT_TRUE(linha(job, 1, 60).contains(QStringLiteral("CIDADE 52")));
    EXPECT_EQ(linha(job, 1, 61), QStringLiteral("     |") + QString(104, QLatin1Char('-')) + QLatin1Char('|'));
    EXPECT_TRUE(linha(job, 2, 3).contains(QStringLiteral("DESDOBRAMENTO")));
    EXPECT_TRUE(linha(job, 2, 7).contains(QStringLiteral("CIDADE 53")));
}

} // namespace
