// The CIAP books: the 48 fractions of an asset's credit, each month's credit
// in the share of taxed and export exits, golden pages of models D and C,
// the list of assets and the monthly summary, and the draft request as a PDF.

#include "fiscal/LivrosCiap.h"
#include "fiscal/PedidoUsoSistema.h"
#include "platform/print/TextPrintJob.h"
#include "platform/report/ReportDocument.h"
#include "tests/fiscal/dief_fixture.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <numeric>

using namespace kx::fiscal;

namespace {

// A golden page file; the text printed is left beside the build when it
// differs, for review.
void confereCiap(const kx::print::TextPrintJob &j, const char *nome)
{
    const QByteArray esperado = goldenDief(nome);
    if (esperado != j.plainTextBytes()) {
        QFile f(QStringLiteral("ciap_") + QLatin1String(nome));
        if (f.open(QIODevice::WriteOnly))
            f.write(j.plainTextBytes());
        ADD_FAILURE() << "páginas diferentes de " << nome << " (impressas em " << f.fileName().toStdString() << ")";
    }
}

// An exit of a month with its lines (situation, CFOP, value in reais).
DocumentoLivro saidaCiap(const QDate &data, const QList<QPair<QString, double>> &linhas, const char *cfop = "5.102")
{
    DocumentoLivro d;
    d.data = data;
    for (const auto &l : linhas) {
        d.linhas << LinhaLivro{l.first, l.first == "IS7" ? "7.101" : cfop, l.second, 0, 0};
        if (l.first == "IS7")
            d.linhas.last().st = "IS";
        d.valorc += l.second;
    }
    return d;
}

const QHash<QString, QString> ClassesCiap{{"1700", "TR"}, {"IS", "IS"}, {"OU", "OU"}};

BemCiapLivro bemCiap(const QDate &aquisicao, std::optional<double> credito)
{
    BemCiapLivro b;
    b.aquisicao = aquisicao;
    b.credito = credito;
    return b;
}

} // namespace

TEST(Ciap, FractionsAddUpToTheCredit)
{
    // 1.000,00 / 48 = 20,8333...: 47 fractions of 20,83 and 1.000,00 - 979,01 = 20,99.
    const QList<qint64> f = fracoesCiap(100000, 48);
    ASSERT_EQ(f.size(), 48);
    EXPECT_EQ(f.count(2083), 47);
    EXPECT_EQ(f.last(), 2099);

    QRandomGenerator g(48);
    for (int n = 0; n < 500; ++n) {
        const qint64 credito = 1 + qint64(g.bounded(2000000000));
        for (int parcelas : {48, 60}) {
            const QList<qint64> p = fracoesCiap(credito, parcelas);
            ASSERT_EQ(p.size(), parcelas);
            EXPECT_EQ(std::accumulate(p.begin(), p.end(), qint64(0)), credito) << credito;
            EXPECT_EQ(p.count(p.first()) >= parcelas - 1, true) << credito;
            EXPECT_GE(p.last(), p.first());
            EXPECT_LT(p.last() - p.first(), parcelas) << credito;
        }
    }
}

TEST(Ciap, MonthCreditIsTheFractionInTheShareOfTaxedAndExportExits)
{
    struct Caso
    {
        const char *nome;
        QList<DocumentoLivro> saidas;
        qint64 total, tributadas, exportacao, credito;
    };
    const QDate mes(2024, 3, 1);
    const QList<Caso> casos{
        // 4.800,00 / 48 = 100,00 a month; (70.000 + 10.000) / 100.000 = 0,8: 80,00.
        {"tributadas e exportação",
         {saidaCiap(mes.addDays(4), {{"1700", 70000}, {"IS", 20000}}), saidaCiap(mes.addDays(9), {{"IS7", 10000}})},
         10000000, 7000000, 1000000, 8000},
        {"sem saídas", {}, 0, 0, 0, 0},
        // 1/3 of 100,00 = 33,333...: 33,33.
        {"um terço", {saidaCiap(mes, {{"1700", 100}, {"OU", 200}})}, 30000, 10000, 0, 3333},
        // Taxed exits of another month do not count.
        {"outro mês", {saidaCiap(mes.addMonths(1), {{"1700", 500}})}, 0, 0, 0, 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const QList<SaidasMes> meses = saidasPorMes(mes, mes.addMonths(1).addDays(-1), c.saidas, ClassesCiap);
        ASSERT_EQ(meses.size(), 1);
        EXPECT_EQ(meses[0].total, c.total);
        EXPECT_EQ(meses[0].tributadas, c.tributadas);
        EXPECT_EQ(meses[0].exportacao, c.exportacao);
        const QList<ParcelaCiap> p = parcelasCiap(bemCiap(QDate(2024, 3, 20), 4800.0), ModeloCiap::D, meses);
        ASSERT_EQ(p.size(), 1);
        EXPECT_EQ(p[0].numero, 1);
        EXPECT_EQ(p[0].fracao, 10000);
        EXPECT_EQ(p[0].valor, c.credito);
    }
}

// Bought in 03/2020: fractions 1 to 48 from 03/2020 to 02/2024, none in
// 03/2024; a write-off in 05/2021 stops them there.
TEST(Ciap, AssetCreditsFortyEightMonthsFromItsAcquisition)
{
    const QList<SaidasMes> meses = saidasPorMes(QDate(2020, 1, 1), QDate(2024, 12, 31), {}, ClassesCiap);
    const QList<ParcelaCiap> p = parcelasCiap(bemCiap(QDate(2020, 3, 31), 1000.0), ModeloCiap::D, meses);
    ASSERT_EQ(p.size(), 48);
    EXPECT_EQ(p.first().mes, QDate(2020, 3, 1));
    EXPECT_EQ(p.first().numero, 1);
    EXPECT_EQ(p.last().mes, QDate(2024, 2, 1));
    EXPECT_EQ(p.last().numero, 48);
    EXPECT_EQ(p.last().fracao, 2099);

    BemCiapLivro baixado = bemCiap(QDate(2020, 3, 31), 1000.0);
    baixado.baixa = QDate(2021, 5, 10);
    const QList<ParcelaCiap> b = parcelasCiap(baixado, ModeloCiap::D, meses);
    ASSERT_FALSE(b.isEmpty());
    EXPECT_EQ(b.last().mes, QDate(2021, 4, 1));

    // Without a credit, or of the other regime, nothing.
    EXPECT_TRUE(parcelasCiap(bemCiap(QDate(2020, 3, 31), std::nullopt), ModeloCiap::D, meses).isEmpty());
    EXPECT_TRUE(parcelasCiap(bemCiap(QDate(2020, 3, 31), 1000.0), ModeloCiap::C, meses).isEmpty());
    EXPECT_TRUE(parcelasCiap(bemCiap(QDate(2000, 12, 31), 1000.0), ModeloCiap::D, meses).isEmpty());
}

// Company 7 with two assets of the 1/48 regime, one without credit and one
// of 1999, and the exits of 2024 and 1999.
class LivrosCiap : public LivrosFiscaisTest
{
protected:
    void SetUp() override
    {
        LivrosFiscaisTest::SetUp();
        chave("MCIAP", "S");
        situacao("1700", "TR");
        situacao("IS", "IS");
        fornecedor(11, "MÁQUINAS VALE LTDA", "11222333000181", "123", "SP");
        const auto bem = [this](int entrada, int ordem, const char *cod, const char *descricao, const QDate &data,
                                double valor, const QVariant &credito) {
            insere("F_ENTRADA_BEM", {{"ID", ++m_id}, {"COD_EMP", Company}, {"ID_ENTRADA", entrada}, {"ORDEM", ordem},
                                     {"COD_BEM", cod}, {"DESCRICAO", descricao},
                                     {"DATA_AQUISICAO", QDateTime(data, QTime(0, 0))}, {"VALOR_AQUISICAO", valor},
                                     {"VALOR_CREDITO", credito}});
        };
        int e = documento(true, {2023, 3, 10}, "NF", "1", "777", 60000, {{"COD_FOR", 11}});
        bem(e, 1, "10/03-0001", "TORNO CNC", {2023, 3, 10}, 60000, 4800.0);
        e = documento(true, {2024, 6, 20}, "NFE", "1", "888", 25000, {{"COD_FOR", 11}});
        bem(e, 2, "20/06-0002", "EMPILHADEIRA ELÉTRICA", {2024, 6, 20}, 25000, 1000.0);
        bem(e, 3, "20/06-0003", "PALETEIRA", {2024, 6, 20}, 1500, QVariant());
        e = documento(true, {1999, 5, 15}, "NF", "1", "12", 50000, {});
        bem(e, 4, "15/05-0004", "PRENSA HIDRÁULICA", {1999, 5, 15}, 50000, 6000.0);

        const auto saida = [this](const QDate &d, const QList<QPair<const char *, double>> &linhas,
                                  const char *cf = "5.102") {
            double total = 0;
            for (const auto &l : linhas)
                total += l.second;
            const int s = documento(false, d, "NF", "1", QByteArray::number(++m_id).constData(), total, {});
            for (const auto &l : linhas)
                linha(false, s, l.first, QByteArray(l.first) == "IS7" ? "7.101" : cf, l.second);
        };
        // January: (70.000 + 10.000 exported) of 100.000; March 15.000 of
        // 30.000; June all taxed; the other months without exits.
        saida({2024, 1, 10}, {{"1700", 70000}, {"IS", 20000}});
        saida({2024, 1, 12}, {{"IS7", 10000}});
        saida({2024, 3, 5}, {{"1700", 15000}, {"IS", 15000}});
        saida({2024, 6, 28}, {{"1700", 50000}});
        // 1999: May a quarter untaxed, December all exempt.
        saida({1999, 5, 20}, {{"1700", 30000}, {"IS", 10000}});
        saida({1999, 12, 3}, {{"IS", 10000}});
        exec("update F_SAIDA_SITR set ST = 'IS' where ST = 'IS7'");
    }

    DadosCiap dados(int ano)
    {
        CabecalhoLivro c;
        c.razaoSocial = "INDÚSTRIA DE MÓVEIS PINHEIRO LTDA";
        c.inscricaoEstadual = "110.042.490.114";
        c.cnpj = "12.345.678/0001-95";
        c.inicio = QDate(ano, 1, 1);
        c.fim = QDate(ano, 12, 31);
        c.primeiraPagina = 3;
        return {c, leBensCiap(dm->DB_Main, dm->Tran_Main, Company),
                saidasPorMes(c.inicio, c.fim, leLivro(dm->DB_Main, dm->Tran_Main, Company, c.inicio, c.fim, false),
                             classesSitr(dm->DB_Main, dm->Tran_Main))};
    }

    static kx::print::TextPrintJob job()
    {
        kx::print::TextPrintJob j;
        configuraLivro(j);
        return j;
    }
};

TEST_F(LivrosCiap, GoldenPagesOfModelDListAndSummary)
{
    const DadosCiap d = dados(2024);
    // Torno: 100,00 x 0,8 in January, x 0,5 in March, x 1 in June = 230,00;
    // empilhadeira: 20,83 x 1 in June.
    const qint64 esperado = 8000 + 5000 + 10000 + 2083;
    kx::print::TextPrintJob md = job();
    EXPECT_EQ(imprimeCiap(md, d, ModeloCiap::D), esperado);
    confereCiap(md, "ciap_modelo_d.txt");

    kx::print::TextPrintJob resumo = job();
    EXPECT_EQ(imprimeResumoCiap(resumo, d), esperado);
    confereCiap(resumo, "ciap_resumo_mensal.txt");

    // 4.800,00 + 1.000,00 + 6.000,00; the paleteira has none.
    kx::print::TextPrintJob lista = job();
    EXPECT_EQ(imprimeListaBensCiap(lista, d), 1180000);
    confereCiap(lista, "ciap_lista_bens.txt");
}

TEST_F(LivrosCiap, GoldenPagesOfModelCForAnAssetOf1999)
{
    // 6.000,00 / 60 = 100,00 a month from May: a quarter reversed in May,
    // the whole fraction in December.
    kx::print::TextPrintJob j = job();
    EXPECT_EQ(imprimeCiap(j, dados(1999), ModeloCiap::C), 2500 + 10000);
    confereCiap(j, "ciap_modelo_c.txt");
}

TEST(PedidoUso, PdfCarriesTheCompanyIdentification)
{
    DadosPedidoUso d;
    d.razaoSocial = "INDÚSTRIA DE MÓVEIS PINHEIRO LTDA";
    d.cnpj = "12.345.678/0001-95";
    d.inscricaoEstadual = "110.042.490.114";
    d.cidade = "VITÓRIA";
    d.estado = "ES";
    d.escritorio = "ESCRITÓRIO MODELO";
    d.data = QDate(2024, 5, 5);
    kx::report::ReportDocument doc;
    montaPedidoUso(doc, d);
    ASSERT_EQ(doc.pageCount(), 1);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("ped.pdf");
    doc.savePdf(pdf, "PED");
    QProcess p;
    p.start("pdftotext", {"-enc", "UTF-8", pdf, "-"});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString texto = QString::fromUtf8(p.readAllStandardOutput());
    for (const QString &t : {d.razaoSocial, d.cnpj, d.inscricaoEstadual, QString("VITÓRIA, 05 de Maio de 2024")})
        EXPECT_TRUE(texto.contains(t)) << t.toStdString() << "\n" << texto.toStdString();
}
