#include "payroll_fixture.h"

#include "bookkeeping/closing/PayrollSource.h"
#include "tests/support/ScriptedDialogs.h"

using kx::integration::IntegrationRun;
using kx::integration::PayrollSource;
using kx::ui::Button;
using Outcome = IntegrationRun::Outcome;

// A month of the summary lot: earnings and deductions summed by their
// descriptions, the three net pays after them, and the branch's lot with
// its mark. Advances, lines of 0 or less, lines of another month and the
// employees out of service or inactive stay out.
TEST_F(PayrollIntegrationTest, AMonthOfPayrollGivesTheSummaryLot)
{
    kx::test::ScriptedDialogs dialogs;
    summaryDescriptions();
    const QDate admitted(2020, 1, 6);
    employee(Company, "00001", 101, admitted);
    employee(Company, "00002", 722, admitted);
    employee(Company, "00003", 701, admitted);
    employee(Company, "00004", 101, admitted, QDate(2024, 2, 15)); // dismissed before March
    employee(Company, "00005", 101, admitted, {}, QStringLiteral("N"));
    employee(Company, "00006", 101, admitted, {}, QVariant());
    employee(Company, "00007", 101, admitted, QDate(2024, 3, 10)); // dismissed in March
    employee(Company, "00008", 101, QDate(2024, 4, 1));            // admitted after March
    employee(Branch, "00001", 0, admitted);
    const QDate end = march(31);
    line(Company, "00001", "001", 3000.0, "M", end);
    line(Company, "00001", "001", 500.0, "D", end); // the 13th salary goes with the rest outside December
    line(Company, "00001", "002", 250.5, "M", end);
    line(Company, "00001", "002", 0.0, "M", end);
    line(Company, "00001", "002", -50.0, "M", end);
    line(Company, "00001", "150", 900.0, "A", march(20)); // an advance, not even mapped
    line(Company, "00001", "001", 3000.0, "M", QDate(2024, 2, 29));
    line(Company, "00001", "101", 300.0, "M", end);
    line(Company, "00001", "102", 45.3, "M", end);
    line(Company, "00002", "010", 5000.0, "M", end);
    line(Company, "00002", "101", 550.0, "M", end);
    line(Company, "00003", "011", 1200.0, "P", end);
    line(Company, "00003", "101", 132.0, "P", end);
    line(Company, "00004", "001", 999.0, "M", end);
    line(Company, "00005", "001", 777.0, "M", end);
    line(Company, "00006", "001", 666.0, "M", end);
    line(Company, "00007", "001", 1000.0, "R", march(10));
    line(Company, "00008", "001", 555.0, "M", end);
    line(Branch, "00001", "001", 2000.0, "M", end);
    line(Branch, "00001", "101", 160.0, "M", end);

    ASSERT_EQ(run(3, 3), Outcome::Done);
    EXPECT_TRUE(dialogs.shown().isEmpty());
    const QStringList expected = {
        "31/03 1/1 D 4750.50 3.2.1.02.0001  | SALARIOS DO MES 03/2024",
        "31/03 2/1 D 5000.00 3.2.1.02.0002  | PRO-LABORE 03/2024",
        "31/03 3/1 D 1200.00 3.2.1.02.0003  | HONORARIOS 03/2024",
        "31/03 4/1 C 982.00 2.1.2.01.0002  | INSS A RECOLHER 03/2024",
        "31/03 5/1 C 45.30 2.1.2.01.0003  | IRRF A RECOLHER 03/2024",
        // The net pays, in the order of their marks: A, E, P.
        "31/03 6/1 C 1068.00 2.1.2.01.0005  | HONORARIOS A PAGAR 03/2024",
        "31/03 7/1 C 4405.20 2.1.2.01.0001  | SALARIOS A PAGAR 03/2024",
        "31/03 8/1 C 4450.00 2.1.2.01.0004  | PRO-LABORE A PAGAR 03/2024",
        "31/03 9/9 D 2000.00 3.2.1.02.0001  | SALARIOS DO MES 03/2024 - filial 0002 [0002]",
        "31/03 10/9 C 160.00 2.1.2.01.0002  | INSS A RECOLHER 03/2024 - filial 0002 [0002]",
        "31/03 11/9 C 1840.00 2.1.2.01.0001  | SALARIOS A PAGAR 03/2024 - filial 0002 [0002]",
    };
    EXPECT_EQ(lotRows(QStringLiteral("PES")), expected);
    const auto lots = lotSides(QStringLiteral("PES"));
    ASSERT_EQ(lots.size(), 2);
    for (const auto &[lot, sides] : lots.asKeyValueRange())
        EXPECT_EQ(sides.first, sides.second) << "lot " << lot;

    // Again, answered "Yes": the same lot, not a second one.
    dialogs.answer(Button::Yes);
    ASSERT_EQ(run(3, 3), Outcome::Done);
    EXPECT_EQ(lotRows(QStringLiteral("PES")), expected);
}

// December posts the year's payroll on the 31st without the 13th salary,
// and the 13th salary in a lot of its own dated the 20th.
TEST_F(PayrollIntegrationTest, DecemberPostsTheThirteenthSalaryApart)
{
    kx::test::ScriptedDialogs dialogs;
    summaryDescriptions();
    employee(Company, "00001", 101, QDate(2020, 1, 6));
    const QDate end(Year, 12, 31);
    line(Company, "00001", "001", 3000.0, "M", end);
    line(Company, "00001", "101", 300.0, "M", end);
    line(Company, "00001", "001", 1500.0, "D", QDate(Year, 12, 20));
    line(Company, "00001", "101", 120.0, "D", QDate(Year, 12, 20));
    line(Company, "00001", "001", 700.0, "A", QDate(Year, 12, 15));

    ASSERT_EQ(run(12, 12), Outcome::Done);
    EXPECT_EQ(lotRows(QStringLiteral("PES")), (QStringList{
                                                  "31/12 1/1 D 3000.00 3.2.1.02.0001  | SALARIOS DO MES 12/2024",
                                                  "31/12 2/1 C 300.00 2.1.2.01.0002  | INSS A RECOLHER 12/2024",
                                                  "31/12 3/1 C 2700.00 2.1.2.01.0001  | SALARIOS A PAGAR 12/2024",
                                                  "20/12 4/4 D 1500.00 3.2.1.02.0001  | SALARIOS DO MES 12/2024",
                                                  "20/12 5/4 C 120.00 2.1.2.01.0002  | INSS A RECOLHER 12/2024",
                                                  "20/12 6/4 C 1380.00 2.1.2.01.0001  | SALARIOS A PAGAR 12/2024",
                                              }));
}
