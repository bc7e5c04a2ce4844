// The annual summary's pages and the revenue declaration's lines.

#include "fiscal/ImpressaoResumo.h"
#include "tests/support/TestPaths.h"
#include "platform/print/TextPrintJob.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace kx::fiscal;

namespace {

const QHash<QString, QString> ClassesImpressao = {{"1700", "TR"}, {"1200", "TR"}, {"ISEN", "IS"}, {"OUTR", "OU"}};

DocumentoLivro notaImpressao(int mes, const QString &uf, double valorc, QList<LinhaLivro> linhas)
{
    return {QDate(2024, mes, 10), "1", valorc, std::move(linhas), QStringLiteral("NF"), uf, 0};
}

// The fixture's text, or the failure with the text written beside the
// build for a look.
void confereGolden(const QString &texto, const char *nome)
{
    QFile f((kx::test::fixturesDir() + QStringLiteral("/fiscal/")) + QLatin1String(nome));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
    const QString esperado = QString::fromUtf8(f.readAll());
    if (texto != esperado) {
        QFile saida(QDir::temp().filePath(QLatin1String(nome)));
        if (saida.open(QIODevice::WriteOnly))
            saida.write(texto.toUtf8());
        ADD_FAILURE() << nome << " differs; actual text in " << saida.fileName().toStdString();
    }
}

EmpresaResumo empresa()
{
    EmpresaResumo e;
    e.COD_EMP = 7;
    e.RAZAO_SOCIAL = QStringLiteral("  COMERCIAL EXEMPLO DE ALIMENTOS LTDA");
    e.TELEFONES = QStringLiteral("(27) 3333-4444");
    e.ENDERECO = QStringLiteral("RUA DAS PALMEIRAS ");
    e.NUMERO = QStringLiteral("120");
    e.COMPLEMENTO = QStringLiteral("SALA 2");
    e.BAIRRO = QStringLiteral("CENTRO");
    e.CIDADE = QStringLiteral("VITÓRIA");
    e.ESTADO = QStringLiteral("SP");
    e.CPF_CNPJ = QStringLiteral("12.345.678/0001-95");
    e.INSCRICAO_ESTADUAL = QStringLiteral("081.234.56-7");
    return e;
}

// A year with purchases from eighteen states, sales to three, services
// and the figures of the goods account: inside 500,00 and outside 250,00
// bought, 900,00 and 100,00 sold.
FigurasAnuais figurasDoAno()
{
    QList<DocumentoLivro> entradas;
    const QStringList outros = {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO",
                                "MA", "MG", "MS", "MT", "PA", "PB", "PE", "PI"};
    for (int k = 0; k < outros.size(); ++k) {
        const double valor = k == 16 ? 10 : 15;
        entradas << notaImpressao(1 + k % 12, outros[k], valor, {{"1200", "2.102", valor, valor * 0.12}});
    }
    entradas << notaImpressao(2, "SP", 300, {{"1700", "1.102", 250, 42.5}, {"ISEN", "1.102", 50, 0}});
    entradas << notaImpressao(6, "SP", 200, {{"1700", "1.102", 150, 25.5}, {"OUTR", "1.949", 50, 0}});
    const QList<DocumentoLivro> saidas = {
        notaImpressao(4, "MG", 40, {{"1200", "6.102", 40, 4.8}}),
        notaImpressao(5, "RJ", 60, {{"1200", "6.102", 60, 7.2}}),
        notaImpressao(3, "SP", 600, {{"1700", "5.102", 600, 102}}),
        notaImpressao(11, "SP", 300, {{"ISEN", "5.102", 300, 0}}),
    };
    QList<DocumentoLivro> comBase = saidas;
    comBase[2].bcimp = 600;
    comBase[3].bcimp = 300;
    const QList<ServicoResumo> servicos = {{QDate(2024, 3, 15), 1234.56, 1234.56, 1234.56},
                                           {QDate(2024, 12, 1), 2000, 2000, 1500}};
    FigurasAnuais f;
    somaDocumentos(f, QStringLiteral("SP"), entradas, comBase, servicos, ClassesImpressao, {});
    f.entradas = entradas;
    f.saidas = comBase;
    f.empregadosInicio = 3;
    f.empregadosFim = 4;
    f.proLabore = 12000;
    f.despesas = 45678.9;
    f.socios = {{QStringLiteral("JOÃO DA SILVA"), QStringLiteral("123.456.789-09"), QStringLiteral("SÓCIO GERENTE"),
                 QStringLiteral("S"), 60},
                {QStringLiteral("MARIA SOUZA"), QStringLiteral("987.654.321-00"), QStringLiteral("SÓCIA"),
                 QStringLiteral("N"), 40.5}};
    return f;
}

ParametrosResumo parametros()
{
    ParametrosResumo p;
    p.escritorio = QStringLiteral("ESCRITÓRIO MODELO");
    p.ano = QStringLiteral("2024");
    p.estoqueInicial = 1000;
    p.estoqueFinal = 300;
    return p;
}

kx::print::TextPrintJob job()
{
    kx::print::TextPrintJob j;
    configuraResumo(j);
    return j;
}

// The body of the page's line that starts with the text, without the
// margin, the padding and the closing character.
QString linhaCom(const kx::print::TextPrintJob &j, int pagina, const QString &inicio)
{
    for (int l = 1; l <= j.linesPerPage(); ++l)
        if (j.lineText(pagina, l).mid(7).startsWith(inicio))
            return j.lineText(pagina, l).mid(7, 87).trimmed();
    return QString();
}

} // namespace

TEST(ResumoImpressao, OneCompanyWithPartnersGoodsAccountAndStatesOverTwoPages)
{
    kx::print::TextPrintJob j = job();
    const FigurasAnuais f = figurasDoAno();
    ImpressaoResumo(j).empresa(empresa(), f, ClassesImpressao, parametros());

    ASSERT_EQ(j.pageCount(), 2);
    EXPECT_TRUE(linhaCom(j, 1, "| SUBTOTAL A").endsWith(" 1.750,00"));
    EXPECT_TRUE(linhaCom(j, 1, "| SUBTOTAL B").endsWith(" 1.300,00"));
    EXPECT_TRUE(linhaCom(j, 1, "| RESULTADO MERCADORIAS").endsWith(" -450,00"));
    EXPECT_TRUE(linhaCom(j, 1, "| CUSTO MERCADORIAS").endsWith(" 1.450,00"));
    EXPECT_TRUE(linhaCom(j, 1, "| Compras, transferencias e devolucoes do Estado ").endsWith(" 500,00"));
    // Past line 68 the exits go on under the three header lines.
    EXPECT_TRUE(j.lineText(2, 1).endsWith("=="));
    EXPECT_TRUE(j.lineText(2, 2).mid(7).startsWith("| RESUMO ANUAL P/ DOT        ESCRITORIO MODELO        Ano: 2024"));
    EXPECT_EQ(j.lineText(2, 5), QStringLiteral("       | SAIDAS") + QString(79, ' ') + "|");
    for (int p = 1; p <= 2; ++p)
        for (int l = 1; l <= j.linesPerPage(); ++l) {
            const QString t = j.lineText(p, l);
            EXPECT_TRUE(t.isEmpty() || t.size() == 95) << p << "/" << l;
        }
    confereGolden(j.plainText(), "resumo_anual_2024.txt");
}

TEST(ResumoImpressao, WithoutGoodsNeitherTheAccountNorTheStates)
{
    kx::print::TextPrintJob j = job();
    FigurasAnuais f;
    somaDocumentos(f, "SP", {}, {}, {{QDate(2024, 5, 2), 800, 800, 800}}, ClassesImpressao, {});
    ImpressaoResumo(j).empresa(empresa(), f, ClassesImpressao, parametros());
    ASSERT_EQ(j.pageCount(), 1);
    EXPECT_TRUE(linhaCom(j, 1, "| DOT").isEmpty());
    EXPECT_TRUE(linhaCom(j, 1, "| DESDOBRAMENTO").isEmpty());
    EXPECT_TRUE(linhaCom(j, 1, "| TOT").contains("800,00"));
    EXPECT_TRUE(linhaCom(j, 1, "| Quant. empregados  no  final").endsWith(": 0"));
}

TEST(ResumoImpressao, TheDarfsRunLabelsTheMonthsWithTheirYearAndEachCompanyStartsAPage)
{
    kx::print::TextPrintJob j = job();
    FigurasAnuais f;
    somaDocumentos(f, "SP", {notaImpressao(2, "SP", 1234.5, {})}, {}, {}, ClassesImpressao, {});
    ParametrosResumo p = parametros();
    p.servico = true;
    p.periodoIni = QDate(2025, 1, 1);
    ImpressaoResumo impressao(j);
    impressao.empresa(empresa(), f, ClassesImpressao, p);
    impressao.empresa(empresa(), FigurasAnuais{}, ClassesImpressao, p);
    ASSERT_EQ(j.pageCount(), 2);
    const QString fevereiro = linhaCom(j, 1, "| 02/2025");
    EXPECT_TRUE(fevereiro.startsWith("| 02/2025    1.234,50            0,00")) << fevereiro.toStdString();
    EXPECT_FALSE(linhaCom(j, 1, "| 12/2025").isEmpty());
    EXPECT_TRUE(j.lineText(2, 1).endsWith("=="));
    EXPECT_TRUE(linhaCom(j, 2, "| DOT").isEmpty());
}

TEST(DeclaracaoFaturamento, MonthsWithRevenueTheTotalAndTheSignatures)
{
    FigurasAnuais f;
    somaDocumentos(f, "SP", {notaImpressao(1, "SP", 999, {})}, {notaImpressao(3, "SP", 1500, {})},
                   {{QDate(2024, 3, 9), 500, 0, 0}, {QDate(2024, 5, 9), 12345.67, 0, 0}}, ClassesImpressao, {});
    const QList<SocioResumo> socios = {
        {QStringLiteral("ANTONIO CARLOS PEREIRA DA SILVA").left(30), {}, QStringLiteral("SÓCIO ADMINISTRADOR"),
         QStringLiteral("S"), 50},
        {QStringLiteral("PAULO LIMA"), {}, QStringLiteral("SÓCIO"), QStringLiteral("S"), 50},
        {QStringLiteral("NÃO ASSINA"), {}, QStringLiteral("SÓCIO"), QStringLiteral("N"), 0},
    };
    const Contador contador{QStringLiteral("JOSÉ CONTADOR"), QStringLiteral("TC"), QStringLiteral("ES-12345"),
                            QStringLiteral("ES")};
    const QStringList l = declaracaoFaturamento(empresa(), f, "2024", socios, contador, QDate(2025, 3, 7));

    const QStringList meses = l.filter(QRegularExpression("^ {14}\\d\\d  "));
    ASSERT_EQ(meses.size(), 2);
    EXPECT_EQ(meses[0], QString(14, ' ') + "03  " + QString(10, ' ') + "2.000,00");
    EXPECT_EQ(meses[1], QString(14, ' ') + "05  " + QString(9, ' ') + "12.345,67");
    EXPECT_EQ(l.filter("TOTAL").value(0), QString(13, ' ') + "TOTAL" + QString(9, ' ') + "14.345,67");
    // Titles under the names: none for 30 characters, 12 blanks for 10.
    EXPECT_TRUE(l.contains(QString(35, ' ') + QStringLiteral("SÓCIO ADMINISTRADOR").leftJustified(44)));
    EXPECT_TRUE(l.contains(QString(35 + 12, ' ') + QStringLiteral("SÓCIO").leftJustified(44)));
    EXPECT_TRUE(l.filter("NÃO ASSINA").isEmpty());
    confereGolden(l.join("\n") + "\n", "declaracao_faturamento_2024.txt");
}
