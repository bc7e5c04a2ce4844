#include "platform/print/TextPrintJob.h"
#include "tests/support/TestPaths.h"
#include "services/RelatoriosServico.h"
#include "empresa_teste.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace kx::services;

namespace {

const QString Golden = (kx::test::sourceDir() + QStringLiteral("/tests/services/golden/"));

// The job's text against the file kept beside the tests; KORDEX_GOLDEN=write
// writes the file instead (to be read and checked by eye before keeping it).
void confere(const kx::print::TextPrintJob &job, const QString &nome)
{
    const QByteArray texto = job.plainTextBytes();
    QFile f(Golden + nome);
    if (qgetenv("KORDEX_GOLDEN") == "write") {
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto);
        return;
    }
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nome.toStdString();
    const QByteArray esperado = f.readAll();
    EXPECT_EQ(texto.toStdString(), esperado.toStdString()) << nome.toStdString();
}

EmpresaRelatorio empresa()
{
    return empresaRelatorioTeste();
}

LinhaServico linha(const QString &nota, int dia, double valor, double rti = 0, const QString &tomador = QString())
{
    LinhaServico l;
    l.data = QDate(2024, 3, dia);
    l.nota = nota;
    l.valor = valor;
    l.valorbc = valor;
    l.iss = valor * 0.05;
    l.bcimp = valor;
    l.codIr = QStringLiteral("PCLI");
    l.valorRti = rti;
    l.codTomador = tomador;
    l.codCliente = 1;
    return l;
}

Tomadores tomadores()
{
    return {{QStringLiteral("T01"), {QStringLiteral("CONSTRUTORA ALFA LTDA"), QStringLiteral("98.765.432/0001-10")}}};
}

TEST(RelatoriosServico, ListaDeNotas)
{
    std::vector<LinhaServico> notas{linha(QStringLiteral("101"), 5, 1234.56),
                                    linha(QStringLiteral("102"), 6, 0.0),
                                    linha(QStringLiteral("103"), 7, 5000.0, 550.0, QStringLiteral("T01"))};
    notas[2].issRetido = 250.0;
    notas[2].valord = 75.0;
    notas[2].valorIra = 232.5;
    notas[2].obs = QStringLiteral("RETENCAO");
    kx::print::TextPrintJob job;
    escreveListaNotas(job, notas, empresa(), QStringLiteral("01/03/2024"), tomadores());
    ASSERT_EQ(job.pageCount(), 1);
    // A zero value leaves its column blank; the taker has its own line.
    EXPECT_EQ(job.lineText(1, 15).mid(23, 14), QString(14, QLatin1Char(' ')));
    EXPECT_TRUE(job.lineText(1, 17).mid(64).startsWith(QStringLiteral("TOMADOR-> Razao Social:CONSTRUTORA ALFA")));
    confere(job, QStringLiteral("lista_notas.txt"));
}

TEST(RelatoriosServico, ListaLongaRepeteACabeca)
{
    std::vector<LinhaServico> notas;
    for (int i = 0; i < 75; ++i)
        notas.push_back(linha(QString::number(1000 + i), 1 + i % 28, 100.0 + i));
    kx::print::TextPrintJob job;
    escreveListaNotas(job, notas, empresa(), QStringLiteral("01/03/2024"), {});
    ASSERT_EQ(job.pageCount(), 2);
    EXPECT_TRUE(job.lineText(2, 3).endsWith(QStringLiteral("Pagina: 0002")));
    // The invoice that passes line 83 is the page's last; the next page
    // starts on line 15.
    EXPECT_TRUE(job.lineText(1, 84).contains(QStringLiteral("1070")));
    EXPECT_TRUE(job.lineText(1, 85).isEmpty());
    EXPECT_TRUE(job.lineText(2, 15).contains(QStringLiteral("1071")));
    EXPECT_TRUE(job.lineText(2, 14).isEmpty());
    // The total of the values on the line after the dashes.
    double soma = 0;
    for (const auto &n : notas)
        soma += n.valor;
    EXPECT_EQ(job.lineText(2, 20).mid(23, 14), QStringLiteral("%1").arg(QStringLiteral("10.275,00"), 14));
    EXPECT_DOUBLE_EQ(soma, 10275.0);
}

TEST(RelatoriosServico, DemonstrativoDeRetencao)
{
    std::vector<LinhaServico> notas{linha(QStringLiteral("101"), 5, 1000.0, 110.0, QStringLiteral("T01")),
                                    linha(QStringLiteral("102"), 6, 700.0),
                                    linha(QStringLiteral("103"), 7, 2500.0, 275.0, QStringLiteral("T02"))};
    kx::print::TextPrintJob job;
    escreveDemonstrativoInss(job, notas, empresa(), QDate(2024, 3, 1), tomadores());
    ASSERT_EQ(job.pageCount(), 1);
    EXPECT_TRUE(job.lineText(1, 11).contains(QStringLiteral("000101")));
    EXPECT_TRUE(job.lineText(1, 12).contains(QStringLiteral("000103")));
    // Filled with empty rows up to line 49, the foot after it.
    EXPECT_EQ(job.lineText(1, 49),
              QStringLiteral("     |        |            |                |                |                                 |"));
    EXPECT_TRUE(job.lineText(1, 51).startsWith(QStringLiteral("     | TOTAL")));
    EXPECT_EQ(job.lineText(1, 51).mid(30, 14), QStringLiteral("      3.500,00"));
    EXPECT_EQ(job.lineText(1, 11).mid(29, 14), QStringLiteral("      1.000,00"));
    confere(job, QStringLiteral("demonstrativo_inss.txt"));
}

TEST(RelatoriosServico, DemonstrativoContinuaEmOutraPagina)
{
    std::vector<LinhaServico> notas;
    for (int i = 0; i < 45; ++i)
        notas.push_back(linha(QString::number(i + 1), 1 + i % 28, 100.0, 11.0, QStringLiteral("T01")));
    kx::print::TextPrintJob job;
    escreveDemonstrativoInss(job, notas, empresa(), QDate(2024, 3, 1), tomadores());
    ASSERT_EQ(job.pageCount(), 2);
    EXPECT_TRUE(job.lineText(1, 49).contains(QStringLiteral("000039")));
    EXPECT_TRUE(job.lineText(2, 2).contains(QStringLiteral("DEMONSTRATIVO")));
    EXPECT_TRUE(job.lineText(2, 11).contains(QStringLiteral("000040")));
    EXPECT_EQ(job.lineText(2, 51).mid(30, 14), QStringLiteral("      4.500,00"));
}

TEST(RelatoriosServico, NotasImpressas)
{
    Clientes clientes;
    clientes.insert(1, {QStringLiteral("ABACAXI COMERCIO LTDA"), QStringLiteral("AV. BRASIL"), QStringLiteral("100"),
                        QStringLiteral("LOJA 3"), QStringLiteral("JARDIM"), QStringLiteral("SERRA"),
                        QStringLiteral("ES"), QStringLiteral("11.222.333/0001-44"), QString()});
    std::vector<LinhaServico> notas{linha(QStringLiteral("101"), 5, 850.0), linha(QStringLiteral("102"), 6, 1234567.8),
                                    linha(QStringLiteral("103"), 7, 10.0)};
    notas[2].codCliente = 0; // no customer: an empty block
    kx::print::TextPrintJob job;
    escreveNotas(job, notas, clientes);
    ASSERT_EQ(job.pageCount(), 3);
    // Without municipal registration, 25 blanks before the date.
    EXPECT_EQ(job.lineText(1, 16), QString(7, QLatin1Char(' ')) + QStringLiteral("11.222.333/0001-44")
                                       + QString(17 + 25, QLatin1Char(' ')) + QStringLiteral("05/03/2024"));
    EXPECT_EQ(job.lineText(2, 42).mid(49), QStringLiteral("  1.234.567,80  1.234.567,80"));
    EXPECT_TRUE(job.lineText(3, 10).isEmpty());
    confere(job, QStringLiteral("notas.txt"));
    EXPECT_TRUE(epsonNaNota(QStringLiteral("Epson DFX-9000")));
    EXPECT_TRUE(epsonNaNota(QStringLiteral("epson LX-300")));
    EXPECT_FALSE(epsonNaNota(QStringLiteral("HP LaserJet")));
    EXPECT_FALSE(epsonNaNota(QStringLiteral(" EPSON")));
}

} // namespace

namespace {

TEST(RelatoriosServico, ListaDoF5)
{
    Clientes clientes;
    clientes.insert(1, {QStringLiteral("ABACAXI COMERCIO LTDA"), {}, {}, {}, {}, {}, {}, {}, {}});
    std::vector<LinhaServico> notas;
    for (int i = 0; i < 33; ++i)
        notas.push_back(linha(QString::number(200 + i), 5, 10.0));
    notas[1].codCliente = 0;
    kx::print::TextPrintJob job;
    escreveListaClientes(job, notas, clientes);
    ASSERT_EQ(job.pageCount(), 2);
    EXPECT_EQ(job.lineText(1, 3), QStringLiteral("  200 - ABACAXI COMERCIO LTDA"));
    EXPECT_EQ(job.lineText(1, 5), QStringLiteral("  201 -"));
    EXPECT_TRUE(job.lineText(1, 4).isEmpty());
    EXPECT_TRUE(job.lineText(1, 65).startsWith(QStringLiteral("  231 - ")));
    EXPECT_TRUE(job.lineText(2, 3).startsWith(QStringLiteral("  232 - ")));
}

} // namespace
