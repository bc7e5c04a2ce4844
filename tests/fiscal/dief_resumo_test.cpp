#include "fiscal/ArquivoDief.h"
#include "fiscal/ResumoDief.h"
#include "platform/print/TextPrintJob.h"
#include "tests/fiscal/dief_fixture.h"

#include <gtest/gtest.h>

#include <QFile>

using namespace kx::fiscal;

namespace {

GrupoResumo grupo(const char *codigo, double vc, double base, double icms, double isentas, double outras)
{
    GrupoResumo g;
    g.codigo = codigo;
    const double v[] = {vc, base, icms, isentas, outras};
    std::copy(std::begin(v), std::end(v), g.valores);
    return g;
}

ResumoGerado gerado(QList<GrupoResumo> grupos)
{
    return {"COMÉRCIO DE TECIDOS SÃO JOÃO LTDA", "12.345.678-9", "01/03/2026", std::move(grupos)};
}

DadosResumoDief dados(bool debitoCredito)
{
    DadosResumoDief d;
    d.debitoCredito = debitoCredito;
    d.rap = {{"DEB", 2345.67}, {"DEBITO_VOD1", 0.0},  {"DEBITO_VOD2", 80.0}, {"DEBITO_VEC1", 12.5},
             {"CRED", 1100.1}, {"CREDITO_VOC1", 100.0}, {"CREDITO_VOC2", -30.0}, {"IREC", 1221.07}};
    const char *estimativa[] = {"1.234,5678", "45.000,00", "0,00", "0,00", "1.500,00",
                                "0,00",       "0,00",      "200,00", "0,00", "0,00"};
    for (int i = 0; i < 10; ++i)
        d.estimativa[i] = estimativa[i];
    d.os1 = "OS1";
    d.oe1 = "OE1";
    d.aRecolher = 321.09;
    const double despesas[] = {85.4, 310.99, 120, 2500, 3000, 1234.56, 880.8, 0, 9876.54};
    std::copy(std::begin(despesas), std::end(despesas), d.despesas);
    return d;
}

kx::print::TextPrintJob imprime(const ResumoGerado &r, const DadosResumoDief &d)
{
    kx::print::TextPrintJob j;
    configuraResumoDief(j);
    imprimeResumoDief(j, r, d);
    return j;
}

// What column 12 holds on each row of the groups' block, with its row.
QStringList rotulos(const kx::print::TextPrintJob &j)
{
    QStringList r;
    for (int p = 1; p <= j.pageCount(); ++p)
        for (int l = 24; l <= 88; ++l) {
            const QString t = j.lineText(p, l).mid(11, 6).trimmed();
            if (!t.isEmpty() && !t.startsWith("COD."))
                r << QString("%1:%2").arg(l).arg(t);
        }
    return r;
}

// The five amounts of a group row, at their columns.
QStringList valores(const QString &linha)
{
    QStringList v;
    for (int coluna : {33, 57, 80, 102, 124})
        v << linha.mid(coluna - 1, 14).trimmed();
    return v;
}

} // namespace

TEST(ResumoDief, DebitCreditGoldenPage)
{
    const kx::print::TextPrintJob j =
        imprime(gerado({grupo("1.100", 1500.5, 1300.5, 156.06, 200, 0), grupo("2.100", 300, 0, 0, 0, 300),
                        grupo("5.100", 4000, 4000, 480, 0, 0)}),
                dados(true));
    EXPECT_EQ(j.plainTextBytes(), goldenDief("dief_resumo_debito_credito.txt"));
}

TEST(ResumoDief, GroupsSubtotalsAndTotalsInOrder)
{
    const kx::print::TextPrintJob j =
        imprime(gerado({grupo("1.100", 100, 100, 12, 0, 0), grupo("2.100", 50, 0, 0, 50, 0),
                        grupo("5.100", 1000, 1000, 170, 0, 0)}),
                dados(true));
    EXPECT_EQ(rotulos(j), QStringList({"25:1.100", "27:1", "29:2.100", "31:2", "33:TOT", "37:5.100", "39:5", "41:TOT"}));
    EXPECT_EQ(valores(j.lineText(1, 33)), QStringList({"150,00", "100,00", "12,00", "50,00", "0,00"}));
    EXPECT_EQ(valores(j.lineText(1, 41)), QStringList({"1.000,00", "1.000,00", "170,00", "0,00", "0,00"}));
}

TEST(ResumoDief, EdgeCasesOfTheGroupBlock)
{
    struct Caso
    {
        const char *nome;
        QList<GrupoResumo> grupos;
        QStringList esperado;
    };
    const QList<Caso> casos{
        {"no groups", {}, {"25:TOT"}},
        {"only entries",
         {grupo("1.100", 1, 1, 0, 0, 0), grupo("2.100", 2, 2, 0, 0, 0)},
         {"25:1.100", "27:1", "29:2.100", "31:2", "33:TOT", "37:TOT"}},
        {"only exits",
         {grupo("5.100", 1, 1, 0, 0, 0), grupo("6.100", 2, 2, 0, 0, 0)},
         {"25:5.100", "27:5", "29:6.100", "31:6", "33:TOT"}},
    };
    for (const Caso &c : casos) {
        const kx::print::TextPrintJob j = imprime(gerado(c.grupos), dados(true));
        EXPECT_EQ(rotulos(j), c.esperado) << c.nome;
        EXPECT_TRUE(j.lineText(1, 23).contains("COD. FISCAL")) << c.nome;
    }
    const kx::print::TextPrintJob zeros = imprime(gerado({}), dados(true));
    EXPECT_EQ(valores(zeros.lineText(1, 25)), QStringList({"0,00", "0,00", "0,00", "0,00", "0,00"}));
}

// The debit and credit block counts only the positive slots, as the file.
TEST(ResumoDief, DebitAndCreditAgreeWithTheFile)
{
    const kx::print::TextPrintJob j = imprime(gerado({}), dados(true));
    const auto valor = [&](int linha) { return j.lineText(1, linha).mid(60, 14); };
    EXPECT_EQ(j.lineText(1, 11).left(60).trimmed(), "Outros Debitos .............................:");
    EXPECT_EQ(valor(11), "         80,00"); // the first slot 0, the second 80,00
    EXPECT_EQ(valor(12), "         12,50");
    EXPECT_EQ(valor(13), "      2.438,17");
    EXPECT_EQ(valor(16), "        100,00"); // 100,00 and -30,00
    EXPECT_EQ(valor(18), "      1.200,10");
    EXPECT_EQ(valor(20), "      1.221,07");
}

TEST(ResumoDief, EstimateBlockAndFreeExpensesMoveTheHeading)
{
    DadosResumoDief d = dados(false);
    d.od1 = "Manutenção";
    d.vod1 = 450;
    d.od2 = "Frete";
    d.vod2 = 75.5;
    const kx::print::TextPrintJob j = imprime(gerado({grupo("5.100", 1, 1, 0, 0, 0)}), d);
    EXPECT_EQ(j.lineText(1, 10).mid(10, 64), " Faturamento Mensal em VRTE .................:" + QString(10, ' ') + "1.234,57");
    EXPECT_EQ(j.lineText(1, 14).mid(10, 64), " OS1 :OS1                                    :" + QString(10, ' ') + "1.500,00");
    EXPECT_EQ(j.lineText(1, 20).mid(10, 64), " 04 e 14-ICMS a Recolher ....................:" + QString(12, ' ') + "321,09");
    EXPECT_EQ(j.lineText(1, 19).mid(87), "  Manutencao" + QString(21, ' ') + QString(12, ' ') + "450,00");
    EXPECT_EQ(j.lineText(1, 20).mid(87), "  Frete" + QString(26, ' ') + QString(13, ' ') + "75,50");
    EXPECT_TRUE(j.lineText(1, 25).contains("COD. FISCAL"));
    EXPECT_EQ(rotulos(j).first(), "27:5.100");

    d.estimativa[2] = "abc";
    kx::print::TextPrintJob falha;
    configuraResumoDief(falha);
    EXPECT_THROW(imprimeResumoDief(falha, gerado({}), d), CampoNaoNumerico);
}

TEST(ResumoDief, LongReportGoesOnToPageTwo)
{
    QList<GrupoResumo> grupos;
    for (int i = 0; i < 40; ++i)
        grupos << grupo(QString("1.%1").arg(100 + 50 * (i % 2) + i).toLatin1().constData(), 1, 1, 0, 0, 0);
    const kx::print::TextPrintJob j = imprime(gerado(grupos), dados(true));
    ASSERT_EQ(j.pageCount(), 2);
    EXPECT_TRUE(j.lineText(2, 2).contains("Pagina: 0002")) << j.lineText(2, 2).toStdString();
    EXPECT_TRUE(j.lineText(2, 4).contains("| EMPRESA: COMERCIO DE TECIDOS SAO JOAO LTDA"));
    // Rows 25 to 85 hold 31 groups; the 32nd opens page 2 at row 8.
    EXPECT_EQ(j.lineText(1, 85).mid(11, 5), grupos.at(30).codigo);
    EXPECT_EQ(j.lineText(2, 8).mid(11, 5), grupos.at(31).codigo);
}

// The summary text the generation writes reads back whole.
TEST(ResumoDief, ReadsBackTheGeneratedSummary)
{
    DadosDief d;
    d.razaoSocial = "  MERCADO BOA VISTA ";
    d.inscricaoEstadual = "";
    d.datai = "01/03/2026";
    SomaCfop g;
    g.codigo = "1100";
    g.valorContabil = 1234567.89;
    g.base = 1000;
    g.icms = 120.5;
    g.isentas = 0.01;
    d.entradas = {g};
    const ResumoGerado r = leResumoGerado(geraDief(d).resumo);
    EXPECT_EQ(r.empresa, "MERCADO BOA VISTA");
    EXPECT_EQ(r.inscricao, "ISENTO");
    EXPECT_EQ(r.referencia, "01/03/2026");
    ASSERT_EQ(r.grupos.size(), 1);
    EXPECT_EQ(r.grupos.first().codigo, "1.100");
    EXPECT_DOUBLE_EQ(r.grupos.first().valores[0], 1234567.89);
    EXPECT_DOUBLE_EQ(r.grupos.first().valores[2], 120.5);
    EXPECT_DOUBLE_EQ(r.grupos.first().valores[3], 0.01);
    EXPECT_DOUBLE_EQ(r.grupos.first().valores[4], 0);
}
