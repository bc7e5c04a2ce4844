// The registers of entries and exits and the IPI assessment register: golden
// pages of a month read from the books, totals that add up line by line, by
// CFOP and across a page break, and the IPI balance carried from period to
// period.

#include "fiscal/LivrosRegistro.h"
#include "platform/print/TextPrintJob.h"
#include "tests/fiscal/dief_fixture.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

using namespace kx::fiscal;

namespace {

// Amounts in cents as the book prints them.
QString brlLivro(qint64 c)
{
    return valorCentavos(c).trimmed();
}

ColunasLivro colunasLivro(qint64 valor, qint64 base, qint64 imposto, qint64 isentas, qint64 outras)
{
    return {valor, base, imposto, isentas, outras};
}

CabecalhoLivro cabecalhoMarco2024()
{
    CabecalhoLivro c;
    c.razaoSocial = "INDÚSTRIA DE MÓVEIS PINHEIRO LTDA";
    c.inscricaoEstadual = "110.042.490.114";
    c.cnpj = "12.345.678/0001-95";
    c.inicio = QDate(2024, 3, 1);
    c.fim = QDate(2024, 3, 31);
    c.primeiraPagina = 5;
    return c;
}

// The page line holding a text, as "page:line", or empty.
QString ondeEstaNoLivro(const kx::print::TextPrintJob &j, const QString &texto)
{
    for (int p = 1; p <= j.pageCount(); ++p)
        for (int l = 1; l <= j.linesPerPage(); ++l)
            if (j.lineText(p, l).contains(texto))
                return QString::number(p) + ':' + QString::number(l);
    return {};
}

QString linhaDoLivroCom(const kx::print::TextPrintJob &j, const QString &texto)
{
    for (int p = 1; p <= j.pageCount(); ++p)
        for (int l = 1; l <= j.linesPerPage(); ++l)
            if (j.lineText(p, l).startsWith(texto))
                return j.lineText(p, l);
    return {};
}

// A golden page file; the text printed is left beside the build when it
// differs, for review.
void confereLivro(const kx::print::TextPrintJob &j, const char *nome)
{
    const QByteArray esperado = goldenDief(nome);
    if (esperado != j.plainTextBytes()) {
        QFile f(QStringLiteral("livro_") + QLatin1String(nome));
        if (f.open(QIODevice::WriteOnly))
            f.write(j.plainTextBytes());
        ADD_FAILURE() << "páginas diferentes de " << nome << " (impressas em " << f.fileName().toStdString() << ")";
    }
}

} // namespace

// The fixture month of an IPI taxpayer: three entries and two exits as the
// screens record them.
class LivrosRegistro : public LivrosFiscaisTest
{
protected:
    void SetUp() override
    {
        LivrosFiscaisTest::SetUp();
        situacao("1700", "TR");
        situacao("1200", "TR");
        situacao("IS", "IS");
        situacao("OU", "OU");
        const auto dia = [](int d) { return QDateTime(QDate(2024, 3, d), QTime(0, 0)); };
        // Resale bought in the state, partly exempt.
        int e = documento(true, {2024, 3, 5}, "NF", "1", "1234", 1500,
                          {{"DATAD", dia(4)}, {"COD_FOR", 11}, {"UF", "SP"}, {"OBS", "PARCIAL"}});
        linha(true, e, "1700", "1.102", 1000, 17, 170);
        linha(true, e, "IS", "1.102", 500);
        // Raw material from another state with IPI: its IPI in the other column.
        e = documento(true, {2024, 3, 12}, "NFE", "1", "5678", 2310,
                      {{"DATAD", dia(10)}, {"COD_FOR", 12}, {"UF", "MG"}, {"BCIPI", 2100.0}, {"ICIPI", 210.0}});
        linha(true, e, "1200", "2.101", 2100, 12, 252);
        linha(true, e, "OU", "2.101", 210);
        e = documento(true, {2024, 3, 20}, "NF", "2", "91",
                      300, {{"SSNF", "01"}, {"DATAD", dia(18)}, {"COD_FOR", 13}, {"UF", "SP"}});
        linha(true, e, "OU", "1.556", 300);
        // Exits: a range of notes 150 to 175 with IPI, and one to another state.
        int s = documento(false, {2024, 3, 8}, "NF", "1", "150", 4400,
                          {{"NNFF", "175"}, {"UF", "SP"}, {"BCIPI", 4000.0}, {"IDIPI", 400.0}, {"COD_CLI", 21}});
        linha(false, s, "1700", "5.101", 4000, 17, 680);
        linha(false, s, "OU", "5.101", 400);
        s = documento(false, {2024, 3, 25}, "NFE", "1", "176", 1000, {{"UF", "RJ"}, {"COD_CLI", 22}});
        linha(false, s, "1200", "6.102", 1000, 12, 120);
    }

    DadosLivroRegistro dados(bool entrada, bool ipi)
    {
        const CabecalhoLivro c = cabecalhoMarco2024();
        return {c, entrada, ipi, leLivro(dm->DB_Main, dm->Tran_Main, Company, c.inicio, c.fim, entrada),
                classesSitr(dm->DB_Main, dm->Tran_Main)};
    }
};

TEST_F(LivrosRegistro, GoldenPagesOfTheFourModels)
{
    struct Caso
    {
        bool entrada, ipi;
        const char *golden;
    };
    for (const Caso &c : {Caso{true, true, "livro_entradas_modelo1.txt"}, Caso{false, true, "livro_saidas_modelo2.txt"},
                          Caso{true, false, "livro_entradas_modelo1a.txt"},
                          Caso{false, false, "livro_saidas_modelo2a.txt"}}) {
        SCOPED_TRACE(c.golden);
        kx::print::TextPrintJob j;
        configuraLivro(j);
        const ResultadoLivro r = imprimeLivroRegistro(j, dados(c.entrada, c.ipi));
        EXPECT_EQ(r.proximaPagina, 6);
        confereLivro(j, c.golden);
    }
}

// The month's totals from the documents above, column by column.
TEST_F(LivrosRegistro, MonthTotalsAndCfopSummaryFromTheFixture)
{
    struct Caso
    {
        bool entrada;
        ColunasLivro icms, ipi;
        QList<QPair<QString, ColunasLivro>> porCfop;
    };
    const QList<Caso> casos{
        // 1.500 + 2.310 + 300; base 1.000 + 2.100; ICMS 170 + 252; exempt 500; other 210 + 300.
        {true, colunasLivro(411000, 310000, 42200, 50000, 51000), colunasLivro(0, 210000, 21000, 0, 0),
         {{"1.102", colunasLivro(150000, 100000, 17000, 50000, 0)},
          {"1.556", colunasLivro(30000, 0, 0, 0, 30000)},
          {"2.101", colunasLivro(231000, 210000, 25200, 0, 21000)}}},
        // 4.400 + 1.000; base 4.000 + 1.000; ICMS 680 + 120; other 400.
        {false, colunasLivro(540000, 500000, 80000, 0, 40000), colunasLivro(0, 400000, 40000, 0, 0),
         {{"5.101", colunasLivro(440000, 400000, 68000, 0, 40000)}, {"6.102", colunasLivro(100000, 100000, 12000, 0, 0)}}},
    };
    for (const Caso &c : casos) {
        kx::print::TextPrintJob j;
        configuraLivro(j);
        const ResultadoLivro r = imprimeLivroRegistro(j, dados(c.entrada, true));
        ASSERT_EQ(r.meses.size(), 1);
        EXPECT_EQ(r.meses[0].icms, c.icms);
        EXPECT_EQ(r.meses[0].ipi, c.ipi);
        ASSERT_EQ(r.resumo.size(), c.porCfop.size());
        for (int i = 0; i < c.porCfop.size(); ++i) {
            const SomaCfop &s = r.resumo[i];
            EXPECT_EQ(s.codigo, c.porCfop[i].first);
            EXPECT_EQ(colunasLivro(emCentavos(s.valorContabil), emCentavos(s.base), emCentavos(s.icms), emCentavos(s.isentas),
                              emCentavos(s.outras)),
                      c.porCfop[i].second);
        }
        const QString total = linhaDoLivroCom(j, "TOTAL DO MES 03/2024");
        for (qint64 v : {c.icms.valor, c.icms.base, c.icms.imposto, c.icms.isentas, c.icms.outras})
            EXPECT_TRUE(total.contains(brlLivro(v))) << s(total) << " " << s(brlLivro(v));
    }
}

TEST_F(LivrosRegistro, MonthWithoutDocumentsSaysSo)
{
    DadosLivroRegistro d = dados(true, false);
    d.cabecalho.inicio = QDate(2024, 2, 1);
    kx::print::TextPrintJob j;
    configuraLivro(j);
    const ResultadoLivro r = imprimeLivroRegistro(j, d);
    ASSERT_EQ(r.meses.size(), 2);
    EXPECT_EQ(r.meses[0].icms, ColunasLivro());
    EXPECT_FALSE(ondeEstaNoLivro(j, "MES 02/2024 - NAO HOUVE MOVIMENTO").isEmpty());
    EXPECT_TRUE(ondeEstaNoLivro(j, "MES 03/2024 - NAO HOUVE MOVIMENTO").isEmpty());
    EXPECT_FALSE(ondeEstaNoLivro(j, "TOTAL DO MES 03/2024").isEmpty());
}

namespace {

// Random documents of one month whose parts add up to their value, as the
// screens keep them; their expected columns summed apart by the rule of the
// books: a rate code to the base, "IS" to the exempt, anything else other.
struct LivroAleatorio
{
    QList<DocumentoLivro> docs;
    ColunasLivro esperado;
    QMap<QString, ColunasLivro> porCfop;
};

LivroAleatorio documentosAleatoriosDoLivro(quint32 semente, int quantos)
{
    QRandomGenerator g(semente);
    const QStringList situacoes{"1700", "1200", "IS", "OU", "FRET"};
    const QStringList cfops{"1.102", "1.403", "2.102", "1.556"};
    LivroAleatorio a;
    for (int n = 0; n < quantos; ++n) {
        DocumentoLivro d;
        d.data = QDate(2024, 3, 1 + int(g.bounded(31)));
        d.enf = "NF";
        d.snf = "1";
        d.nnf = QString::number(n + 1);
        qint64 soma = 0;
        const int linhas = 1 + int(g.bounded(3));
        for (int k = 0; k < linhas; ++k) {
            LinhaLivro l;
            l.st = situacoes[int(g.bounded(situacoes.size()))];
            l.cf = cfops[int(g.bounded(cfops.size()))];
            const qint64 vap = 1 + g.bounded(5000000);
            l.vap = vap / 100.0;
            soma += vap;
            ColunasLivro v;
            v.valor = vap;
            if (l.st.at(0).isDigit()) {
                l.al = l.st.left(2).toInt();
                const qint64 icm = (vap * l.st.toInt() + 5000) / 10000; // to the nearest cent
                l.icm = icm / 100.0;
                v.base = vap;
                v.imposto = icm;
            } else if (l.st == "IS") {
                v.isentas = vap;
            } else {
                v.outras = vap;
            }
            a.esperado.base += v.base;
            a.esperado.imposto += v.imposto;
            a.esperado.isentas += v.isentas;
            a.esperado.outras += v.outras;
            a.porCfop[l.cf].soma(v);
            d.linhas << l;
        }
        d.valorc = soma / 100.0;
        a.esperado.valor += soma;
        a.docs << d;
    }
    std::stable_sort(a.docs.begin(), a.docs.end(),
                     [](const DocumentoLivro &x, const DocumentoLivro &y) { return x.data < y.data; });
    return a;
}

} // namespace

TEST(LivrosRegistroSomas, TotalsEqualTheLinesAndTheCfopSummary)
{
    const QHash<QString, QString> classes{{"1700", "TR"}, {"1200", "TR"}, {"IS", "IS"}, {"OU", "OU"}};
    for (quint32 semente = 1; semente <= 40; ++semente) {
        SCOPED_TRACE(semente);
        const LivroAleatorio a = documentosAleatoriosDoLivro(semente, 1 + int(semente % 25));
        for (bool entrada : {true, false}) {
            kx::print::TextPrintJob j;
            configuraLivro(j);
            const ResultadoLivro r = imprimeLivroRegistro(j, {cabecalhoMarco2024(), entrada, semente % 2 == 0, a.docs, classes});
            ASSERT_EQ(r.meses.size(), 1);
            EXPECT_EQ(r.meses[0].icms, a.esperado);
            ColunasLivro resumo;
            QMap<QString, ColunasLivro> porCfop;
            for (const SomaCfop &s : r.resumo) {
                const ColunasLivro v{emCentavos(s.valorContabil), emCentavos(s.base), emCentavos(s.icms),
                                     emCentavos(s.isentas), emCentavos(s.outras)};
                resumo.soma(v);
                porCfop[s.codigo] = v;
            }
            EXPECT_EQ(resumo, a.esperado);
            EXPECT_EQ(porCfop, a.porCfop);
        }
    }
}

namespace {

// The amount in a column of a printed line (blank cells count 0).
qint64 celulaDoLivro(const QString &linha, int inicio, int largura)
{
    const QString t = linha.mid(inicio, largura).trimmed();
    if (t.isEmpty())
        return 0;
    QString digitos = t;
    digitos.remove('.').remove(',');
    return digitos.toLongLong();
}

} // namespace

// Over several pages, each page closes with what it carries and the next
// opens with the same figures; each carried base is the sum of the bases
// printed so far.
TEST(LivrosRegistroSomas, PageBreakCarriesWhatItReceives)
{
    const QHash<QString, QString> classes{{"1700", "TR"}, {"1200", "TR"}, {"IS", "IS"}, {"OU", "OU"}};
    const LivroAleatorio a = documentosAleatoriosDoLivro(7, 120);
    kx::print::TextPrintJob j;
    configuraLivro(j);
    const ResultadoLivro r = imprimeLivroRegistro(j, {cabecalhoMarco2024(), true, false, a.docs, classes});
    ASSERT_GE(j.pageCount(), 3);
    // The amounts end under their right-aligned titles.
    const int base = j.lineText(1, 7).indexOf("BASE DE") + 7 - 14;
    const int outras = j.lineText(1, 8).indexOf("OUTRAS") + 6 - 14;
    ASSERT_GT(base, 0);
    ASSERT_GT(outras, base);
    qint64 somaBase = 0, somaOutras = 0;
    int transportes = 0;
    bool fim = false;
    for (int p = 1; p <= j.pageCount() && !fim; ++p) {
        for (int l = 10; l <= j.linesPerPage(); ++l) {
            const QString t = j.lineText(p, l);
            if (t.startsWith("TOTAL DO MES")) {
                fim = true;
                break;
            }
            if (t.startsWith("A TRANSPORTAR")) {
                ++transportes;
                EXPECT_EQ(celulaDoLivro(t, base, 14), somaBase) << p;
                EXPECT_EQ(celulaDoLivro(t, outras, 14), somaOutras) << p;
                ASSERT_LT(p, j.pageCount());
                const QString seguinte = j.lineText(p + 1, 10);
                EXPECT_TRUE(seguinte.startsWith("TRANSPORTE")) << s(seguinte);
                EXPECT_EQ(seguinte.mid(13), t.mid(13));
                break;
            }
            if (t.startsWith("TRANSPORTE") || t.startsWith("-"))
                continue;
            somaBase += celulaDoLivro(t, base, 14);
            somaOutras += celulaDoLivro(t, outras, 14);
        }
    }
    EXPECT_TRUE(fim);
    EXPECT_GE(transportes, 2);
    EXPECT_EQ(somaBase, a.esperado.base);
    EXPECT_EQ(somaOutras, a.esperado.outras);
    EXPECT_EQ(r.meses[0].icms, a.esperado);
}

namespace {

// A document with IPI for each period: its value and IPI in cents.
DocumentoLivro documentoComIpi(const QDate &data, const char *cfop, qint64 ipi)
{
    DocumentoLivro d;
    d.data = data;
    d.valorc = ipi / 10.0;
    d.bcipi = ipi / 10.0;
    d.ipi = ipi / 100.0;
    d.linhas << LinhaLivro{"OU", cfop, d.valorc, 0, 0};
    return d;
}

} // namespace

TEST(LivroIpi, AssessmentPaysOrCarriesTheBalance)
{
    struct Caso
    {
        qint64 debitos, creditos, anterior, aRecolher, transportar;
    };
    // Debits less credits and the balance brought: 1.500 - 900 - 200 = 400
    // to pay; 1.500 - 2.000 - 200 = -700 carried.
    for (const Caso &c : {Caso{150000, 90000, 20000, 40000, 0}, Caso{150000, 200000, 20000, 0, 70000},
                          Caso{100000, 100000, 0, 0, 0}}) {
        const QList<ApuracaoIpi> a =
            apuraIpi({{QDate(2024, 3, 1), QDate(2024, 3, 31)}}, {documentoComIpi(QDate(2024, 3, 4), "1.101", c.creditos)},
                     {documentoComIpi(QDate(2024, 3, 9), "5.101", c.debitos)}, c.anterior / 100.0);
        ASSERT_EQ(a.size(), 1);
        EXPECT_EQ(a[0].debitos, c.debitos);
        EXPECT_EQ(a[0].creditos, c.creditos);
        EXPECT_EQ(a[0].saldoAnterior, c.anterior);
        EXPECT_EQ(a[0].aRecolher, c.aRecolher);
        EXPECT_EQ(a[0].transportar, c.transportar);
    }
}

// The 700,00 carried by March is April's balance brought: April's debits of
// 1.000,00 less credits of 100,00 and 700,00 leave 200,00 to pay.
TEST(LivroIpi, NextPeriodStartsFromTheCarriedBalance)
{
    const QList<ApuracaoIpi> a = apuraIpi(
        periodosIpi(QDate(2024, 3, 1), QDate(2024, 4, 30), false),
        {documentoComIpi(QDate(2024, 3, 4), "1.101", 200000), documentoComIpi(QDate(2024, 4, 2), "2.101", 10000)},
        {documentoComIpi(QDate(2024, 3, 9), "5.101", 150000), documentoComIpi(QDate(2024, 4, 30), "6.101", 100000)}, 200.0);
    ASSERT_EQ(a.size(), 2);
    EXPECT_EQ(a[0].transportar, 70000);
    EXPECT_EQ(a[1].saldoAnterior, 70000);
    EXPECT_EQ(a[1].aRecolher, 20000);
    EXPECT_EQ(a[1].transportar, 0);

    kx::print::TextPrintJob j;
    configuraLivro(j);
    DadosLivroIpi d{cabecalhoMarco2024(), a};
    d.cabecalho.fim = QDate(2024, 4, 30);
    EXPECT_EQ(imprimeLivroIpi(j, d), 7);
    ASSERT_EQ(j.pageCount(), 2);
    EXPECT_TRUE(linhaDoLivroCom(j, "SALDO CREDOR A TRANSPORTAR").endsWith(" 700,00"));
    EXPECT_TRUE(ondeEstaNoLivro(j, "PERIODO DE APURACAO: 01/04/2024 A 30/04/2024").startsWith("2:"));
    EXPECT_TRUE(j.lineText(2, 2).contains("REGISTRO DE APURACAO DO IPI - MODELO 8"));
    EXPECT_TRUE(j.lineText(2, 2).endsWith("FOLHA: 0006"));
    QStringList aRecolher;
    for (int p = 1; p <= 2; ++p)
        for (int l = 1; l <= j.linesPerPage(); ++l)
            if (j.lineText(p, l).startsWith("SALDO DEVEDOR"))
                aRecolher << j.lineText(p, l).split(' ', Qt::SkipEmptyParts).last();
    EXPECT_EQ(aRecolher, (QStringList{"0,00", "200,00"}));
}

TEST(LivroIpi, PeriodsByMonthOrTenDays)
{
    struct Caso
    {
        QDate inicio, fim;
        bool decendial;
        QStringList esperado;
    };
    const auto texto = [](const QList<PeriodoIpi> &ps) {
        QStringList r;
        for (const PeriodoIpi &p : ps)
            r << p.inicio.toString("dd/MM") + '-' + p.fim.toString("dd/MM");
        return r;
    };
    for (const Caso &c : {Caso{{2024, 2, 1}, {2024, 3, 31}, false, {"01/02-29/02", "01/03-31/03"}},
                          Caso{{2024, 2, 1}, {2024, 2, 29}, true, {"01/02-10/02", "11/02-20/02", "21/02-29/02"}},
                          Caso{{2024, 2, 11}, {2024, 2, 20}, true, {"11/02-20/02"}},
                          Caso{{2024, 2, 15}, {2024, 3, 5}, false, {"15/02-29/02", "01/03-05/03"}}})
        EXPECT_EQ(texto(periodosIpi(c.inicio, c.fim, c.decendial)), c.esperado);
}
