#include "data/TabTxtI.h"
#include "tests/support/TestPaths.h"
#include "common/DocumentValidation.h"

#include <gtest/gtest.h>

using namespace kx::tabtxt;

namespace {

QStringList fixture()
{
    return readLines((kx::test::fixturesDir() + QStringLiteral("/bookkeeping/chart/tabtxti_sections.txt")));
}

QStringList shipped(const char *name)
{
    return readLines((kx::test::programDir() + QStringLiteral("/")) + QLatin1String(name));
}

} // namespace

TEST(TabTxtIScan, StarLinesEndSectionsAndNamesMatchByRule)
{
    const QStringList lines = fixture();
    // Exact readers miss the lower-case header; the others find both.
    const auto exact = scan(lines, {QStringLiteral("T_TaxaDep")}, NameMatch::Exact);
    ASSERT_EQ(exact.size(), 1u);
    EXPECT_EQ(exact[0].lines.size(), 2);
    EXPECT_EQ(field(exact[0].lines[0], 1, 35), QStringLiteral("VEICULOS"));

    const auto loose = scan(lines, {QStringLiteral("T_TAXADEP")}, NameMatch::IgnoreCase);
    ASSERT_EQ(loose.size(), 2u);
    EXPECT_EQ(loose[0].name, QStringLiteral("t_taxadep"));
    EXPECT_EQ(loose[0].lines.size(), 1);

    // A section nobody asks for is passed over; its lines never leak.
    const auto especie = scan(lines, {QStringLiteral("O_ESPECIE")}, NameMatch::Exact);
    EXPECT_TRUE(especie.empty());
    EXPECT_TRUE(sectionLines(lines, QStringLiteral("X_NADA"), NameMatch::IgnoreCase).isEmpty());
}

TEST(TabTxtIScan, TemplateEndMarkIsTheLastCharacter)
{
    const QStringList lines = {QStringLiteral("C_PLANO"), QStringLiteral("*abc"),
                               QStringLiteral("1. . .  .   x   *"), QStringLiteral("C_Plano"),
                               QStringLiteral("next")};
    const auto sections = scan(lines, {QStringLiteral("C_Plano")}, NameMatch::IgnoreCase,
                               EndMark::LastChar);
    ASSERT_EQ(sections.size(), 2u);
    EXPECT_EQ(sections[0].lines, QStringList{QStringLiteral("*abc")});
    EXPECT_EQ(sections[1].lines, QStringList{QStringLiteral("next")});
}

TEST(TabTxtIScan, MissingFileRaises)
{
    EXPECT_THROW(readLines((kx::test::fixturesDir() + QStringLiteral("/bookkeeping/chart/none.txt"))),
                 TabTxtError);
}

TEST(TabTxtIFields, ColumnsAreTrimmedAndShortLinesGiveEmptyFields)
{
    struct Case { QString line; int from; int to; QString expected; };
    const std::vector<Case> cases = {
        {QStringLiteral("001 VENDAS   "), 5, 12, QStringLiteral("VENDAS")},
        {QStringLiteral("001"), 5, 12, QString()},
        {QStringLiteral("001 AB"), 5, 12, QStringLiteral("AB")},
        {QStringLiteral("  7"), 1, 3, QStringLiteral("7")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(field(c.line, c.from, c.to), c.expected) << c.line.toStdString();
}

TEST(TabTxtIRecords, SectionLayoutsConvertTheirFields)
{
    const QStringList lines = fixture();
    const QVariantMap banco = parseRecord(
        sectionLines(lines, QStringLiteral("O_Banco"), NameMatch::IgnoreCase).at(0),
        *layoutOf(QStringLiteral("O_Banco")));
    EXPECT_EQ(banco.value("NOMEBANCO").toString(), QStringLiteral("BANCO DO BRASIL"));
    EXPECT_DOUBLE_EQ(banco.value("BA02_VENCIMENTO").toDouble(), 10.0);
    EXPECT_FALSE(banco.contains("BB")); // blank optional number left null
    EXPECT_EQ(banco.value("DV_BANCO").toString(), QStringLiteral("9"));

    const QVariantMap sind = parseRecord(
        sectionLines(lines, QStringLiteral("O_Sind"), NameMatch::IgnoreCase).at(0),
        *layoutOf(QStringLiteral("O_SIND")));
    EXPECT_EQ(sind.value("CNPJENT").toString(), QStringLiteral("12.345.678/0001-95"));
    EXPECT_EQ(sind.value("CEP").toString(), QStringLiteral("29010-000"));
    EXPECT_EQ(sind.value("TELEFONES").toString(), QStringLiteral("(27) 322-1234"));
    EXPECT_FALSE(sind.contains("PEXP"));

    const QVariantMap taxa = parseRecord(
        sectionLines(lines, QStringLiteral("T_TaxaDep"), NameMatch::Exact).at(1),
        *layoutOf(QStringLiteral("T_TaxaDep")));
    EXPECT_DOUBLE_EQ(taxa.value("taxa").toDouble(), 4.0);
}

TEST(TabTxtIRecords, BadOrBlankRequiredFieldsRaise)
{
    const Layout &plano = *layoutOf(QStringLiteral("C_Plano"), true);
    struct Case { QString line; bool ok; };
    const std::vector<Case> cases = {
        {QStringLiteral("1.1.1.01.001-2       CAIXA GERAL                         5 1001"), true},
        {QStringLiteral("1.1.1.01.001-2       CAIXA GERAL                           1001"), false},
        {QStringLiteral("1.1.1.01.001-2       CAIXA GERAL                         X 1001"), false},
        {QStringLiteral("1.1.1.01.001-2                                           5"), true},
    };
    for (const Case &c : cases) {
        if (c.ok)
            EXPECT_NO_THROW(parseRecord(c.line, plano)) << c.line.toStdString();
        else
            EXPECT_THROW(parseRecord(c.line, plano), TabTxtError) << c.line.toStdString();
    }
    const QVariantMap bare = parseRecord(cases[3].line, plano);
    EXPECT_FALSE(bare.contains("titulo"));
    EXPECT_FALSE(bare.contains("reduz"));
    EXPECT_EQ(bare.value("grau").toInt(), 5);

    EXPECT_THROW(parseRecord(QStringLiteral("VEICULOS"), *layoutOf(QStringLiteral("T_TaxaDep"))),
                 TabTxtError);
    EXPECT_EQ(layoutOf(QStringLiteral("C_Plano")), nullptr); // only the templates carry it
}

TEST(TabTxtIPlanoRef, SeparatedLayoutWithOptionalEndDate)
{
    const auto rows = readPlanoRef(fixture());
    ASSERT_EQ(rows.size(), 2u); // the empty line ends the section
    EXPECT_EQ(rows[0].codCtaRef, QStringLiteral("1.01"));
    EXPECT_EQ(rows[0].dtIniVal, QDate(2014, 1, 1));
    EXPECT_FALSE(rows[0].dtFinVal.has_value());
    EXPECT_EQ(rows[1].descrCtaRef, QStringLiteral("CAIXA E EQUIVALENTES"));
    ASSERT_TRUE(rows[1].dtFinVal.has_value());
    EXPECT_EQ(*rows[1].dtFinVal, QDate(2019, 12, 31));

    EXPECT_THROW(readPlanoRef({QStringLiteral("C_PLANO_REF"), QStringLiteral("1;X;32132014")}),
                 TabTxtError);
    // Only a header that is exactly the name counts.
    EXPECT_TRUE(readPlanoRef({QStringLiteral("C_PLANO_REF   "), QStringLiteral("1;X;01012014")}).empty());
}

TEST(TabTxtIShipped, EveryShippedSectionParses)
{
    const QStringList tab = shipped("TABTXTI.TXT");
    const QStringList names = {QStringLiteral("C_Historico"), QStringLiteral("C_Historico_Codch"),
                               QStringLiteral("C_Historico_Cfop"), QStringLiteral("T_TaxaDep"),
                               QStringLiteral("C_DR_Itens"), QStringLiteral("C_DR_CONTAS")};
    const auto sections = scan(tab, names, NameMatch::Exact);
    ASSERT_EQ(sections.size(), size_t(names.size()));
    for (const Section &s : sections) {
        ASSERT_FALSE(s.lines.isEmpty()) << s.name.toStdString();
        for (const QString &line : s.lines)
            EXPECT_NO_THROW(parseRecord(line, *layoutOf(s.name))) << line.toStdString();
    }
}

// The closing tab seeds a company's income statement from the standard-tables
// file: its items and accounts are those of the standard chart template.
TEST(TabTxtIShipped, IncomeStatementSectionsAreThoseOfTheStandardTemplate)
{
    const QStringList tab = shipped("TABTXTI.TXT");
    const QStringList padrao = shipped("C__PADRAO.TXT");
    for (const QString name : {QStringLiteral("C_DR_Itens"), QStringLiteral("C_DR_CONTAS")}) {
        const QStringList seeded = sectionLines(tab, name, NameMatch::Exact);
        EXPECT_GT(seeded.size(), 4) << name.toStdString();
        EXPECT_EQ(seeded, sectionLines(padrao, name, NameMatch::IgnoreCase, EndMark::LastChar)) << name.toStdString();
    }
}

TEST(TabTxtIShipped, TemplateAnalyticCodesCarryTheirCheckDigit)
{
    const QStringList lines = shipped("C__PADRAO.TXT");
    const QStringList plano = sectionLines(lines, QStringLiteral("C_Plano"), NameMatch::IgnoreCase,
                                           EndMark::LastChar);
    ASSERT_GT(plano.size(), 20);
    int analytic = 0;
    for (const QString &line : plano) {
        const QVariantMap row = parseRecord(line, *layoutOf(QStringLiteral("C_Plano"), true));
        const QString code = row.value("n_conta").toString();
        if (row.value("grau").toInt() != 5)
            continue;
        ++analytic;
        ASSERT_EQ(code.size(), 14) << code.toStdString();
        QString digits = code.left(12);
        digits.remove(QLatin1Char('.'));
        EXPECT_EQ(code.mid(13), Modulo11(digits)) << code.toStdString();
    }
    EXPECT_GT(analytic, 10);
}
