#include "payroll_fixture.h"

#include "bookkeeping/closing/PayrollPaymentSource.h"
#include "tests/support/ScriptedDialogs.h"

using kx::integration::IntegrationRun;
using kx::integration::PayrollPaymentSource;
using kx::ui::Button;
using Outcome = IntegrationRun::Outcome;

TEST(PayrollPaymentType, TheLastLetterInTheOrderOfTheTypesIsNamed)
{
    const struct
    {
        QStringList extrato;
        const char *named;
    } cases[] = {
        {{"A", "", "M", ""}, "M"},    {{"M", "", "A", ""}, "M"},       {{" R ", "D", "", ""}, "R"},
        {{"", "", "", "F"}, "F"},     {{"TARIFA", "X", "", ""}, ""},   {{"", "", "", ""}, ""},
        {{"MA", "m", "", ""}, ""},    {{"P", "D", "A", "F"}, "P"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PayrollPaymentSource::namedType(c.extrato), QString::fromLatin1(c.named)) << c.extrato.join('|').toStdString();
}

class PayrollPaymentTest : public PayrollIntegrationTest
{
protected:
    void SetUp() override
    {
        PayrollIntegrationTest::SetUp();
        departmentItem = PayrollPayments;
        payrollDescription("NNN", "001", "PAGTO FOLHA MENSAL", SalariosPagar, Banco, {}, {}, {"A", "", "M", ""});
        payrollDescription("NNN", "002", "PAGTO ADIANTAMENTO", SalariosPagar, Caixa, {}, {}, {"", "A", "", ""});
        payrollDescription("NNN", "003", "PAGTO 13 SALARIO", SalariosPagar, Banco, {}, {}, {"D", "", "", ""});
        payrollDescription("NNN", "004", "  COPIA MENSAL  ", ProLaborePagar, Banco, {}, {}, {"", "", "", "M"});
        // A bank-statement description: no type, so its blank account is
        // none of this source's business.
        payrollDescription("NNN", "005", "TARIFA BANCARIA", QString(), QString(), {}, {}, {"TARIFA", "", "", ""});
    }
};

// The month's payments: each description naming a type posts what the
// lines of that type paid in the month net to, dated the first line's
// payment; whatever the payroll the line belongs to.
TEST_F(PayrollPaymentTest, AMonthOfPaymentsGivesOneEntryPerDescription)
{
    kx::test::ScriptedDialogs dialogs;
    employee(Company, "00001", 101, QDate(2020, 1, 6));
    employee(Company, "00002", 101, QDate(2020, 1, 6), {}, QStringLiteral("N"));
    employee(Company, "00003", 101, QDate(2020, 1, 6), QDate(2023, 5, 31)); // dismissed long ago, paid now
    employee(Branch, "00001", 0, QDate(2020, 1, 6));
    const QDate feb(Year, 2, 29);
    line(Company, "00001", "001", 3000.0, "M", feb, march(5)); // February's payroll paid in March
    line(Company, "00001", "101", 300.0, "M", feb, march(5));
    line(Company, "00001", "002", -100.0, "M", feb, march(5)); // a negative earning lowers the sum
    line(Company, "00001", "999", 500.0, "M", feb, march(5));  // no such item: left out
    line(Company, "00002", "001", 1000.0, "M", feb, march(5));
    line(Company, "00003", "001", 500.0, "M", feb, march(6));
    line(Company, "00001", "001", 1200.0, "A", march(20), march(20));
    line(Company, "00001", "001", 100.0, "D", march(15), march(15)); // deductions above earnings
    line(Company, "00001", "101", 150.0, "D", march(15), march(15));
    line(Company, "00001", "001", 3000.0, "M", march(31), QDate(Year, 4, 5)); // paid in April
    line(Company, "00001", "001", 777.0, "M", march(31));                      // not paid yet
    line(Company, "00001", "001", 50.0, "F", march(10), march(10));           // no description names F
    line(Branch, "00001", "001", 800.0, "M", feb, march(7));

    ASSERT_EQ(run(3, 3), Outcome::Done);
    EXPECT_TRUE(dialogs.shown().isEmpty());
    const QStringList expected = {
        "05/03 1/1 D 3100.00 2.1.2.01.0001 1.1.1.01.002 | PAGTO FOLHA MENSAL 03/2024",
        "05/03 2/1 C 3100.00 1.1.1.01.002 2.1.2.01.0001 | PAGTO FOLHA MENSAL 03/2024",
        "20/03 3/1 D 1200.00 2.1.2.01.0001 1.1.1.01.001 | PAGTO ADIANTAMENTO 03/2024",
        "20/03 4/1 C 1200.00 1.1.1.01.001 2.1.2.01.0001 | PAGTO ADIANTAMENTO 03/2024",
        "05/03 5/1 D 3100.00 2.1.2.01.0004 1.1.1.01.002 | COPIA MENSAL 03/2024",
        "05/03 6/1 C 3100.00 1.1.1.01.002 2.1.2.01.0004 | COPIA MENSAL 03/2024",
        "07/03 7/7 D 800.00 2.1.2.01.0001 1.1.1.01.002 | PAGTO FOLHA MENSAL 03/2024 - filial 0002 [0002]",
        "07/03 8/7 C 800.00 1.1.1.01.002 2.1.2.01.0001 | PAGTO FOLHA MENSAL 03/2024 - filial 0002 [0002]",
        "07/03 9/7 D 800.00 2.1.2.01.0004 1.1.1.01.002 | COPIA MENSAL 03/2024 - filial 0002 [0002]",
        "07/03 10/7 C 800.00 1.1.1.01.002 2.1.2.01.0004 | COPIA MENSAL 03/2024 - filial 0002 [0002]",
    };
    EXPECT_EQ(lotRows(QStringLiteral("PGF")), expected);

    // April: the line paid in April, in a lot of its own.
    ASSERT_EQ(run(4, 4), Outcome::Done);
    EXPECT_EQ(lotRows(QStringLiteral("PGF")).mid(10),
              (QStringList{"05/04 11/11 D 3000.00 2.1.2.01.0001 1.1.1.01.002 | PAGTO FOLHA MENSAL 04/2024",
                           "05/04 12/11 C 3000.00 1.1.1.01.002 2.1.2.01.0001 | PAGTO FOLHA MENSAL 04/2024",
                           "05/04 13/11 D 3000.00 2.1.2.01.0004 1.1.1.01.002 | COPIA MENSAL 04/2024",
                           "05/04 14/11 C 3000.00 1.1.1.01.002 2.1.2.01.0004 | COPIA MENSAL 04/2024"}));
}

// A description naming a type whose account is blank or outside the chart
// would post rows on no account: the company is given up with guidance
// before the earlier rows are touched.
TEST_F(PayrollPaymentTest, ADescriptionWithoutItsAccountsGivesTheCompanyUp)
{
    kx::test::ScriptedDialogs dialogs;
    employee(Company, "00001", 101, QDate(2020, 1, 6));
    line(Company, "00001", "001", 3000.0, "M", march(31), march(31));
    ASSERT_EQ(run(3, 3), Outcome::Done);
    const QStringList before = lotRows(QStringLiteral("PGF"));
    ASSERT_EQ(before.size(), 4);

    const struct
    {
        const char *debit, *credit, *listed;
    } cases[] = {
        {"2.1.2.01.0001", "  ", "(histórico 003 sem conta)"},
        {"", "1.1.1.01.002", "(histórico 003 sem conta)"},
        {"9.9.9", "1.1.1.01.002", "9.9.9"},
        {"9.9.9", "", "9.9.9(histórico 003 sem conta)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.listed);
        exec(QStringLiteral("update C_HISTORICO set CONTAD = :p0, CONTAC = :p1 where COD_HIST = '003'"),
             {QString::fromLatin1(c.debit), QString::fromLatin1(c.credit)});
        const qsizetype shown = dialogs.shown().size();
        dialogs.answer(Button::Ok).answer(Button::Ok); // once per company of the group
        ASSERT_EQ(run(3, 3), Outcome::Done);
        ASSERT_EQ(dialogs.shown().size(), shown + 2);
        EXPECT_EQ(dialogs.shown()[shown].text,
                  QStringLiteral("Vá no Grid e definas as contas corretas: ") + QString::fromUtf8(c.listed));
        EXPECT_EQ(lotRows(QStringLiteral("PGF")), before);
    }
}
