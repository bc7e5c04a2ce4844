#include "common/DateRoutines.h"
#include "taxes/DarfBases.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace kx::taxes;

namespace {

struct CasoSaida
{
    const char *enf;
    double bcimp;
    const char *codIr;
    QList<ColunaBase> recebem;
};

// Every column of March but those named holds nothing.
void confereMarco(const BaseMes &b, const QList<ColunaBase> &recebem, double valor)
{
    for (int c = 0; c < NumColunasBase; ++c) {
        const double esperado = recebem.contains(ColunaBase(c)) ? valor : 0.0;
        EXPECT_DOUBLE_EQ(b(ColunaBase(c), 3), esperado) << prefixoColuna(ColunaBase(c)).toStdString();
        for (int mes : {2, 4})
            EXPECT_DOUBLE_EQ(b(ColunaBase(c), mes), 0.0);
    }
}

} // namespace

TEST(DarfBases, AnExitGoesToEveryTaxItsLettersName)
{
    const CasoSaida casos[] = {
        {"NF", 1000, "PCLI", {VendasPis, VendasCofins, VendasCsll, VendasIrpj}},
        {"NF", 1000, "S", {VendasSimples}},
        {"CTRC", 1000, "S", {ServicosSimples}},
        {"ctrc", 1000, "SP", {ServicosSimples, VendasPis}},
        {"CTRC", 1000, "C", {VendasCofins}},
        {"NF", 1000, "ILPCS", {VendasSimples, VendasPis, VendasCofins, VendasCsll, VendasIrpj}},
        {"NF", 0, "PCLIS", {}},
        {"NF", 1000, "", {}},
        {"NF", 1000, "X", {}},
        // Only the first five characters hold letters.
        {"NF", 1000, "XXXXXP", {}},
    };
    for (const CasoSaida &c : casos) {
        SCOPED_TRACE(std::string(c.enf) + " " + c.codIr);
        BaseMes b;
        acumulaSaida(b, 3, QLatin1String(c.enf), c.bcimp, QLatin1String(c.codIr));
        confereMarco(b, c.recebem, c.bcimp);
    }
}

TEST(DarfBases, AServiceAddsItsWithheldTaxesWhateverItsBase)
{
    BaseMes b;
    acumulaServico(b, 3, 0, 15, 46.5, QStringLiteral("PCLIS"));
    EXPECT_DOUBLE_EQ(b(ServicosIrRetido, 3), 15);
    EXPECT_DOUBLE_EQ(b(ServicosRetAntecipado, 3), 46.5);
    for (ColunaBase c : {ServicosSimples, ServicosPis, ServicosCofins, ServicosCsll, ServicosIrpj})
        EXPECT_DOUBLE_EQ(b(c, 3), 0);

    acumulaServico(b, 3, 300, 0, 0, QStringLiteral("SI"));
    acumulaServico(b, 3, 200, 1, 0, QStringLiteral("S"));
    EXPECT_DOUBLE_EQ(b(ServicosSimples, 3), 500);
    EXPECT_DOUBLE_EQ(b(ServicosIrpj, 3), 300);
    EXPECT_DOUBLE_EQ(b(ServicosIrRetido, 3), 16);
    EXPECT_DOUBLE_EQ(b(VendasSimples, 3), 0);
}

TEST(DarfBases, TheBoxesAreNamedColumnByColumn)
{
    const QStringList &n = caixasBase();
    ASSERT_EQ(n.size(), 144);
    EXPECT_EQ(n.first(), QStringLiteral("vs01"));
    EXPECT_EQ(n.at(12), QStringLiteral("vc01"));
    EXPECT_EQ(n.last(), QStringLiteral("sa12"));
    EXPECT_EQ(nomeCaixa(ServicosIrRetido, 7), QStringLiteral("sr07"));
    EXPECT_EQ(QSet<QString>(n.begin(), n.end()).size(), 144);
}

TEST(DarfBases, TheCompetenceGivesItsDates)
{
    const Competencia c = competencia(QStringLiteral("02/2024"));
    EXPECT_EQ(c.DataIni, QDate(2024, 2, 1));
    EXPECT_EQ(c.DataFim, QDate(2024, 2, 29));
    EXPECT_EQ(c.IniMesSQL, QStringLiteral("02/01/2024"));
    EXPECT_EQ(c.FimMesSQL, QStringLiteral("02/29/2024"));
    EXPECT_EQ(c.IniAnoSQL, QStringLiteral("01/01/2024"));
    EXPECT_EQ(competencia(QStringLiteral("12/2023")).DataFim, QDate(2023, 12, 31));
    EXPECT_EQ(competencia(QStringLiteral("02/1900")).DataFim, QDate(1900, 2, 28));
    for (const char *ruim : {"13/2024", "00/2024", "__/____", "3/2024", "03/20a4", ""})
        EXPECT_THROW(competencia(QLatin1String(ruim)), EConvertError) << ruim;
}

TEST(DarfBases, TheDefaultPeriodTurnsOnThe23rd)
{
    const struct
    {
        QDate hoje;
        const char *cp;
    } casos[] = {
        {QDate(2024, 3, 22), "02/2024"}, {QDate(2024, 3, 23), "03/2024"}, {QDate(2024, 1, 5), "12/2023"},
        {QDate(2024, 1, 23), "01/2024"}, {QDate(2024, 12, 31), "12/2024"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(competenciaPadrao(c.hoje), QLatin1String(c.cp)) << c.hoje.toString().toStdString();
}

TEST(DarfBases, DueDatesLeaveTheWeekendForMonday)
{
    // Provisional: two days after the month's end.
    EXPECT_EQ(vencimentoProvisorio(QStringLiteral("02/2024")), QDate(2024, 3, 4)); // Saturday 02/03
    EXPECT_EQ(vencimentoProvisorio(QStringLiteral("05/2024")), QDate(2024, 6, 3)); // Sunday 02/06
    EXPECT_EQ(vencimentoProvisorio(QStringLiteral("03/2024")), QDate(2024, 4, 2)); // Tuesday
    // The code's: DVC days after the end, or the end itself.
    EXPECT_EQ(vencimentoDoCodigo(QDate(2023, 12, 31), 20), QDate(2024, 1, 22)); // Saturday 20/01
    EXPECT_EQ(vencimentoDoCodigo(QDate(2024, 3, 31), 0), QDate(2024, 4, 1));    // Sunday
    EXPECT_EQ(vencimentoDoCodigo(QDate(2024, 2, 29), -5), QDate(2024, 2, 29));
    EXPECT_EQ(ultimoDiaDoMes(QDate(2024, 2, 10)), QDate(2024, 2, 29));
    EXPECT_EQ(ultimoDiaDoMes(QDate(2023, 12, 31)), QDate(2023, 12, 31));
}

TEST(DarfBases, BoxesShowAmountsWholeAndReadThemBackExactly)
{
    const struct
    {
        double valor;
        const char *texto;
    } casos[] = {
        {0, "          0,00"},
        {1000, "      1.000,00"},
        {999999999.99, "999.999.999,99"},
        {1000000000, "1.000.000.000,00"},
        {1234567890123.45, "1.234.567.890.123,45"},
        {-12.5, "        -12,50"},
    };
    for (const auto &c : casos) {
        EXPECT_EQ(textoBase(c.valor), QLatin1String(c.texto));
        EXPECT_DOUBLE_EQ(leCaixa(textoBase(c.valor)), c.valor) << c.texto;
    }
    EXPECT_EQ(textoPercentual(8), QStringLiteral(" 8,00"));
    EXPECT_EQ(textoPercentual(32), QStringLiteral("32,00"));
    EXPECT_EQ(textoPercentual(100), QStringLiteral("100,00"));
    EXPECT_EQ(textoValor(32), QStringLiteral("32,00"));
    EXPECT_DOUBLE_EQ(leCaixa(QStringLiteral("32")), 32);
    EXPECT_DOUBLE_EQ(leCaixa(QStringLiteral("1.2.3,5")), 123.5);
    for (const char *ruim : {"abc", "", "1,2,3", "12 OR 1=1"})
        EXPECT_THROW(leCaixa(QLatin1String(ruim)), EConvertError) << ruim;
}
