#include "tax_fixture.h"

using kx::integration::IntegrationRun;
using kx::integration::TaxServices;
using kx::integration::TaxSource;
using kx::ui::Button;
using Outcome = IntegrationRun::Outcome;

namespace {

TaxServices::Gps slip(double total, double withheld = 0, double fgts = 0, double fine = 0, double interest = 0)
{
    TaxServices::Gps g;
    g.total = total;
    g.fine = fine;
    g.interest = interest;
    g.withheld = withheld;
    g.fgts = fgts;
    return g;
}

} // namespace

// A month of every tax of a presumed-profit company and its branch: each a
// pair of rows on the month's last day, numbered one after the other in the
// month's lot, the text followed by the month; the branch pass posts its own
// slip only, marked with its number.
TEST_F(TaxSourceTest, AMonthOfTaxesGivesTheseEntries)
{
    kx::test::ScriptedDialogs dialogs;
    descriptions();
    taxes->slips.insert(Company, slip(1200.0, 45.0, 320.5));
    taxes->slips.insert(Branch, slip(300.0, 0, 80.0));
    taxes->codes = {{"2089", "IRPJ - LUCRO PRESUMIDO", 150.0},
                    {"2172", "COFINS - FATURAMENTO", 60.0},
                    {"2372", "CSLL - LUCRO PRESUMIDO", 90.0},
                    {"3373", "IRPJ - ADICIONAL", 10.0},
                    {"8109", "PIS - FATURAMENTO", 13.0},
                    {"8301", "PIS - FOLHA", 0}};
    taxes->normalIcms = 345.67;
    taxes->estimateIcms = 1.0;
    service(Company, in2012(3, 5), 10, QVariant(), 1, 600.0);
    service(Company, in2012(3, 6), 11, QVariant(), 1, 400.0);
    service(Company, in2012(3, 7), 12, QVariant(), 1, 500.0, {}, {}, "T"); // taken: no service tax of its own
    service(Company, in2012(4, 1), 13, QVariant(), 1, 900.0);             // another month
    service(Branch, in2012(3, 8), 14, QVariant(), 1, 700.0);              // the branch's own
    service(Company, in2012(3, 9), 15, QVariant(), 1, 400.0);
    exec(QStringLiteral("update O_SERVICO set VALORBC = VALOR"));
    exec(QStringLiteral("update O_SERVICO set VALORBC = -10 where NOTA = 11")); // no base of its own

    EXPECT_EQ(runTaxes(3, 3), Outcome::Done);
    EXPECT_TRUE(dialogs.shown().isEmpty());
    const QStringList expected = {
        "1/1 D 1200.00 3.3.1.01.0001 2.1.2.01.0001 | INSS A RECOLHER 03/2012",
        "2/1 C 1200.00 2.1.2.01.0001 3.3.1.01.0001 | INSS A RECOLHER 03/2012",
        "3/1 D 45.00 1.1.2.06.0009 2.1.2.01.0001 | INSS RETIDO A COMPENSAR 03/2012",
        "4/1 C 45.00 2.1.2.01.0001 1.1.2.06.0009 | INSS RETIDO A COMPENSAR 03/2012",
        "5/1 D 320.50 3.3.1.01.0002 2.1.2.01.0002 | FGTS A RECOLHER 03/2012",
        "6/1 C 320.50 2.1.2.01.0002 3.3.1.01.0002 | FGTS A RECOLHER 03/2012",
        "7/1 D 150.00 3.4.1.01.0001 2.1.3.01.0003 | IRPJ A RECOLHER 03/2012",
        "8/1 C 150.00 2.1.3.01.0003 3.4.1.01.0001 | IRPJ A RECOLHER 03/2012",
        "9/1 D 60.00 3.1.2.01.0002 2.1.3.01.0004 | COFINS A RECOLHER 03/2012",
        "10/1 C 60.00 2.1.3.01.0004 3.1.2.01.0002 | COFINS A RECOLHER 03/2012",
        "11/1 D 90.00 3.4.1.01.0002 2.1.3.01.0005 | CSLL A RECOLHER 03/2012",
        "12/1 C 90.00 2.1.3.01.0005 3.4.1.01.0002 | CSLL A RECOLHER 03/2012",
        // A second code of the same first letters takes the same description.
        "13/1 D 10.00 3.4.1.01.0001 2.1.3.01.0003 | IRPJ A RECOLHER 03/2012",
        "14/1 C 10.00 2.1.3.01.0003 3.4.1.01.0001 | IRPJ A RECOLHER 03/2012",
        // PIS has no description: skipped, no number spent. The service
        // tax: 2 % of the bases 600,00 + 400,00.
        "15/1 D 20.00 3.3.1.01.0005 2.1.3.01.0002 | ISS A RECOLHER 03/2012",
        "16/1 C 20.00 2.1.3.01.0002 3.3.1.01.0005 | ISS A RECOLHER 03/2012",
        "17/1 D 345.67 3.1.2.01.0001 2.1.3.01.0001 | ICMS A RECOLHER 03/2012",
        "18/1 C 345.67 2.1.3.01.0001 3.1.2.01.0001 | ICMS A RECOLHER 03/2012",
        "19/19 D 300.00 3.3.1.01.0001 2.1.2.01.0001 | INSS A RECOLHER 03/2012 - filial 0002 [0002]",
        "20/19 C 300.00 2.1.2.01.0001 3.3.1.01.0001 | INSS A RECOLHER 03/2012 - filial 0002 [0002]",
        "21/19 D 80.00 3.3.1.01.0002 2.1.2.01.0002 | FGTS A RECOLHER 03/2012 - filial 0002 [0002]",
        "22/19 C 80.00 2.1.2.01.0002 3.3.1.01.0002 | FGTS A RECOLHER 03/2012 - filial 0002 [0002]",
    };
    EXPECT_EQ(taxRows(), lines(expected));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_LANCAMENTOS where LOTE = 'IMP' and DATAL <> :p0"),
                     {QDateTime(in2012(3, 31), QTime(0, 0))})
                  .toInt(),
              0);
    EXPECT_EQ(scalar(QStringLiteral("select count(distinct COD_USUARIO) from C_LANCAMENTOS where LOTE = 'IMP' "
                                    "and COD_USUARIO = 3"))
                  .toInt(),
              1);
    // The working company's taxes are asked once, on its own pass; the
    // branch's pass asks only its slip.
    EXPECT_EQ(taxes->calls, QStringList({"gps 7 03/2012", "darfs calcula", "documentos", "icms normal",
                                         "gps 9 03/2012"}));
    for (const auto &[lot, sides] : lotSides(QStringLiteral("IMP")).asKeyValueRange())
        EXPECT_EQ(sides.first, sides.second) << "lote " << lot;
}

// The social-security slip: INSS due is the total less fine and interest,
// on the last description holding "INSS"; the withheld INSS and FGTS need a
// description of their own; an FGTS description of no account spends its
// number.
TEST_F(TaxSourceTest, TheSlipPostsWhatItsDescriptionsAllow)
{
    kx::test::ScriptedDialogs dialogs;
    company("R", "N", "N", "N", QVariant());
    tax("001", "INSS EMPRESA", "inss", InssDespesa, InssRecolher); // lower case matches as well
    tax("002", "INSS PATRONAL", "INSS PATRONAL", InssCompensar, InssRecolher);
    tax("003", "FGTS DO MES", "FGTS", " .-/ ", FgtsRecolher);
    tax("004", "IRPJ A RECOLHER", "IRPJ", IrpjDespesa, IrpjRecolher);
    taxes->codes = {{"2089", "IRPJ", 7.0}};
    const struct { int month; TaxServices::Gps gps; } slips[] = {
        {1, slip(1200.0)},                 // on the last "INSS": 002
        {2, slip(130.0, 0, 0, 100.0, 30.0)}, // all of it fine and interest: nothing
        {3, slip(0, 45.0)},                // withheld without an "INSS RE" description
        {4, slip(0.0, 0, 55.0)},           // FGTS on punctuation: skipped, one number spent
        {5, slip(10.005, 0, 0, 0, 0)},     // ties go to the even cent
    };
    for (const auto &s : slips) {
        taxes->slips.insert(Company, s.gps);
        EXPECT_EQ(runTaxes(s.month, s.month, true), Outcome::Done);
    }
    EXPECT_TRUE(dialogs.shown().isEmpty());
    EXPECT_EQ(taxRows(1), lines({"1/1 D 1200.00 1.1.2.06.0009 2.1.2.01.0001 | INSS PATRONAL 01/2012",
                                       "2/1 C 1200.00 2.1.2.01.0001 1.1.2.06.0009 | INSS PATRONAL 01/2012",
                                       "3/1 D 7.00 3.4.1.01.0001 2.1.3.01.0003 | IRPJ A RECOLHER 01/2012",
                                       "4/1 C 7.00 2.1.3.01.0003 3.4.1.01.0001 | IRPJ A RECOLHER 01/2012"}));
    for (const int month : {2, 3})
        EXPECT_EQ(journal(month, QStringLiteral("IMP")).size(), 2) << month; // the DARF alone
    EXPECT_EQ(taxRows(4), lines({"10/9 D 7.00 3.4.1.01.0001 2.1.3.01.0003 | IRPJ A RECOLHER 04/2012",
                                       "11/9 C 7.00 2.1.3.01.0003 3.4.1.01.0001 | IRPJ A RECOLHER 04/2012"}));
    EXPECT_EQ(journal(5, QStringLiteral("IMP")).value(0).toStdString(),
              "12/12 D 10.00 1.1.2.06.0009 2.1.2.01.0001 | INSS PATRONAL 05/2012");
}

// The keys are sought where a word begins: "ISS" is not the end of "INSS".
TEST_F(TaxSourceTest, AKeyMatchesAtTheStartOfAWord)
{
    const struct { const char *description, *key; bool matches; } cases[] = {
        {"ISS A RECOLHER", "ISS", true},  {"IRRF/ISS RETIDO", "ISS", true}, {"INSS", "ISS", false},
        {"COFINS", "COF", true},          {"inss retido", "INSS RE", true}, {"INSS", "INSS RE", false},
        {"Imposto ISS", "ISS", true},     {"PISCOFINS", "COF", false},      {"ICMS", "", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TaxSource::keyMatches(QString::fromLatin1(c.description), QString::fromLatin1(c.key)), c.matches)
            << c.description << " / " << c.key;
}
