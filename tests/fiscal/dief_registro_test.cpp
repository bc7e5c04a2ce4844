#include "fiscal/ImpressaoApuracao.h"
#include "platform/print/TextPrintJob.h"
#include "tests/fiscal/dief_fixture.h"

#include <gtest/gtest.h>

#include <QFile>

using namespace kx::fiscal;

namespace {

SomaCfop cfop(const char *cf, double vc, double base, double icms, double isentas, double outras)
{
    SomaCfop s;
    s.codigo = s.ultimoCf = QString::fromLatin1(cf);
    s.valorContabil = vc;
    s.base = base;
    s.icms = icms;
    s.isentas = isentas;
    s.outras = outras;
    return s;
}

DadosRegistro periodo(int modo)
{
    DadosRegistro d;
    d.modo = modo;
    d.datai = "01/03/2026";
    d.dataf = "31/03/2026";
    d.razaoSocial = "COMÉRCIO DE TECIDOS SÃO JOÃO LTDA";
    d.inscricaoEstadual = "12.345.678-9";
    d.cnpj = "12.345.678/0001-95";
    d.proximaPagina = 7;
    d.entradas = {cfop("1102", 1500.5, 1300.5, 156.06, 200, 0), cfop("1.152", 300, 0, 0, 0, 300),
                  cfop("2.102", 1234567.89, 1234567.89, 148148.15, 0, 0)};
    d.saidas = {cfop("5.102", 4000, 4000, 480, 0, 0), cfop("5.405", 0, 0, 0, 0, 0),
                cfop("6.102", 2000, 1800, 216, 200, 0)};
    d.rap = {{"DEB", 696.0},          {"DEBITO_DOD1", "Diferença de alíquota"},
             {"DEBITO_VOD1", 150.0},  {"DEBITO_VOD2", -30.0},
             {"DEBITO_DOD2", "Ajuste"}, {"TOTALD", 846.0},
             {"CRED", 148304.21},     {"CREDITO_DOC1", "CIAP"},
             {"CREDITO_VOC1", 12.5},  {"TOTALCA", 148316.71},
             {"SCPA", 40.0},          {"TOTALC", 148356.71},
             {"SDEV", 0.0},           {"SALDO_DDED1", "Incentivo"},
             {"SALDO_VDED1", 10.0},   {"IREC", 0.0},
             {"SCRED", 147510.71},    {"OBS1", "Período sem ocorrências."},
             {"OBS3", "Terceira linha"}};
    EstimativaRegistro &e = d.estimativa;
    const char *valores[] = {"       1.234,5678", "  45.000,00", "0,00", "   0,00", "  1.500,00",
                             "   0,00", "   0,00", "  200,00", "   0,00", "   0,00"};
    for (int i = 0; i < 10; ++i)
        e.valores[i] = valores[i];
    e.os1 = "OS1 Serviços";
    e.oe1 = "OE1";
    e.aRecolher = 321.09;
    const double despesas[] = {85.4, 310.99, 120, 2500, 3000, 1234.56, 880.8, 0, 9876.54};
    std::copy(std::begin(despesas), std::end(despesas), e.despesas);
    e.od1 = "Manutenção";
    e.vod1 = 450;
    return d;
}

kx::print::TextPrintJob job()
{
    kx::print::TextPrintJob j;
    configuraRegistro(j);
    return j;
}

} // namespace

TEST(RegistroApuracaoIcms, NormalRegimeGoldenPages)
{
    kx::print::TextPrintJob j = job();
    EXPECT_EQ(imprimeRegistroApuracao(j, periodo(1)), 10);
    EXPECT_EQ(j.pageCount(), 3);
    EXPECT_EQ(j.plainTextBytes(), goldenDief("registro_apuracao_normal.txt"));
}

// No movement; the exits and the estimate summary on the entries' page.
TEST(RegistroApuracaoIcms, EstimateSummaryOnTheSamePage)
{
    DadosRegistro d = periodo(2);
    d.entradas.clear();
    d.saidas = {cfop("5.102", 0, 0, 0, 0, 0)};
    d.mesmaPagina = true;
    kx::print::TextPrintJob j = job();
    EXPECT_EQ(imprimeRegistroApuracao(j, d), 8);
    EXPECT_EQ(j.pageCount(), 1);
    EXPECT_EQ(j.plainTextBytes(), goldenDief("registro_apuracao_estimativa.txt"));
}

TEST(RegistroApuracaoIcms, TwoCopiesBearTheSameNumbers)
{
    DadosRegistro d = periodo(1);
    d.vias = 2;
    kx::print::TextPrintJob j = job();
    EXPECT_EQ(imprimeRegistroApuracao(j, d), 10);
    ASSERT_EQ(j.pageCount(), 6);
    for (int copia : {0, 3}) {
        EXPECT_TRUE(j.lineText(copia + 1, 3).contains("Pagina: 0007")) << j.lineText(copia + 1, 3).toStdString();
        EXPECT_TRUE(j.lineText(copia + 2, 3).contains("Pagina: 0008"));
        EXPECT_TRUE(j.lineText(copia + 3, 3).contains("Pagina: 0009"));
    }
}

// A long section goes on over pages carrying only its column header, which
// the book's counter does not count.
TEST(RegistroApuracaoIcms, LongSectionContinuesUnderTheColumnHeader)
{
    DadosRegistro d = periodo(2);
    d.entradas.clear();
    for (int i = 0; i < 40; ++i)
        d.entradas << cfop(QString("1.%1").arg(101 + i).toLatin1().constData(), 10, 10, 1, 0, 0);
    kx::print::TextPrintJob j = job();
    EXPECT_EQ(imprimeRegistroApuracao(j, d), 10);
    ASSERT_GE(j.pageCount(), 3);
    // Two lines a CFOP from line 20: the 30th ends on line 79, past 78.
    EXPECT_TRUE(j.lineText(1, 78).contains("1.130  |"));
    EXPECT_EQ(j.lineText(1, 80), QString());
    EXPECT_EQ(j.lineText(2, 1).trimmed(), QString(128, '-'));
    EXPECT_TRUE(j.lineText(2, 2).contains("E N T R A D A S"));
    EXPECT_TRUE(j.lineText(2, 11).contains("1.131  |"));
    // The exits' heading follows on its own page as page 8.
    EXPECT_TRUE(j.lineText(3, 3).contains("Pagina: 0008")) << j.lineText(3, 3).toStdString();
}
