#include "payroll_fixture.h"

#include "bookkeeping/closing/PayrollSource.h"
#include "tests/bookkeeping/property_seed.h"
#include "tests/support/ScriptedDialogs.h"

#include <random>
#include <thread>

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

namespace {

struct ResultLine
{
    const char *codch;
    double valor;
    const char *tipo;
    QDate date;
};

struct LineCase
{
    const char *name;
    int cat;
    QDate dismissal;
    QVariant ativo;
    QList<ResultLine> lines;
    int month;
    QStringList rows; // "dd/MM D|C amount account"
    QDate admission = QDate(2020, 1, 6);
};

} // namespace

// Which result lines reach a lot, and how each adds to the description of
// its item and to the totals of the net pays.
TEST_F(PayrollIntegrationTest, ResultLinesReachTheLotByTheirValueTypeAndEmployee)
{
    kx::test::ScriptedDialogs dialogs;
    payrollDescription("PES", "001", "PROVENTOS", Salarios, QString(), {}, {"001", "003"});
    payrollDescription("PES", "002", "DESCONTOS", QString(), InssRecolher, {}, {"101"});
    payrollDescription("PES", "003", "LIQUIDO EMPREGADOS", QString(), SalariosPagar, QStringLiteral("E"));
    payrollDescription("PES", "004", "LIQUIDO DIRETORES", QString(), ProLaborePagar, QStringLiteral("P"));
    payrollDescription("PES", "005", "LIQUIDO AUTONOMOS", QString(), HonorariosPagar, QStringLiteral("A"));
    exec(QStringLiteral("insert into C_HISTORICO_CODCH (COD_EMP, CODCH, COD_HIST, COD_LOTE) values (7, '150', '999', 'PES')"));

    const QDate m31 = march(31), d31(Year, 12, 31), d20(Year, 12, 20), feb(Year, 2, 29);
    const QString earning = QStringLiteral("D %1 ") + Salarios, net = QStringLiteral("C %1 ") + SalariosPagar;
    const QList<LineCase> cases = {
        {"an employee's earning", 101, {}, "S", {{"001", 100.0, "M", m31}}, 3,
         {"31/03 D 100.00 " + Salarios, "31/03 C 100.00 " + SalariosPagar}},
        {"a line of 0", 101, {}, "S", {{"001", 0.0, "M", m31}}, 3, {}},
        {"a negative line", 101, {}, "S", {{"001", -10.0, "M", m31}, {"001", 25.0, "M", m31}}, 3,
         {"31/03 D 25.00 " + Salarios, "31/03 C 25.00 " + SalariosPagar}},
        {"rounded line by line", 101, {}, "S", {{"001", 10.004, "M", m31}, {"001", 10.004, "M", m31}}, 3,
         {"31/03 D 20.00 " + Salarios, "31/03 C 20.00 " + SalariosPagar}},
        {"an earning less a deduction", 101, {}, "S", {{"001", 100.0, "M", m31}, {"101", 30.0, "M", m31}}, 3,
         {"31/03 D 100.00 " + Salarios, "31/03 C 30.00 " + InssRecolher, "31/03 C 70.00 " + SalariosPagar}},
        {"deductions reaching the earnings", 101, {}, "S", {{"001", 30.0, "M", m31}, {"101", 30.0, "M", m31}}, 3,
         {"31/03 D 30.00 " + Salarios, "31/03 C 30.00 " + InssRecolher}},
        {"a director", 722, {}, "S", {{"001", 100.0, "M", m31}}, 3,
         {"31/03 D 100.00 " + Salarios, "31/03 C 100.00 " + ProLaborePagar}},
        {"a self-employed", 701, {}, "S", {{"001", 100.0, "M", m31}, {"101", 11.0, "M", m31}}, 3,
         {"31/03 D 100.00 " + Salarios, "31/03 C 11.00 " + InssRecolher, "31/03 C 89.00 " + HonorariosPagar}},
        {"an item the item table lacks", 101, {}, "S", {{"003", 100.0, "M", m31}}, 3, {"31/03 D 100.00 " + Salarios}},
        {"an advance", 101, {}, "S", {{"001", 100.0, "A", m31}}, 3, {}},
        {"a 13th salary outside December", 101, {}, "S", {{"001", 100.0, "D", m31}}, 3,
         {"31/03 D 100.00 " + Salarios, "31/03 C 100.00 " + SalariosPagar}},
        {"a 13th salary in December", 101, {}, "S", {{"001", 100.0, "D", d20}}, 12,
         {"20/12 D 100.00 " + Salarios, "20/12 C 100.00 " + SalariosPagar}},
        {"a monthly line in December", 101, {}, "S", {{"001", 100.0, "M", d31}}, 12,
         {"31/12 D 100.00 " + Salarios, "31/12 C 100.00 " + SalariosPagar}},
        {"a line of the month before", 101, {}, "S", {{"001", 100.0, "M", feb}}, 3, {}},
        {"dismissed before the month", 101, QDate(Year, 2, 29), "S", {{"001", 100.0, "R", m31}}, 3, {}},
        {"dismissed on the month's first day", 101, QDate(Year, 3, 1), "S", {{"001", 100.0, "R", m31}}, 3,
         {"31/03 D 100.00 " + Salarios, "31/03 C 100.00 " + SalariosPagar}},
        {"inactive", 101, {}, "N", {{"001", 100.0, "M", m31}}, 3, {}},
        {"ATIVO null", 101, {}, QVariant(), {{"001", 100.0, "M", m31}}, 3, {}},
        {"admitted after the month", 101, {}, "S", {{"001", 100.0, "M", m31}}, 3, {}, QDate(Year, 4, 1)},
    };
    for (const LineCase &c : cases) {
        SCOPED_TRACE(c.name);
        clearPayroll();
        employee(Company, "00001", c.cat, c.admission, c.dismissal, c.ativo);
        for (const ResultLine &l : c.lines)
            line(Company, "00001", l.codch, l.valor, l.tipo, l.date);
        ASSERT_EQ(run(c.month, c.month), Outcome::Done);
        QStringList rows;
        for (const QString &r : lotRows(QStringLiteral("PES"))) {
            const QStringList f = r.split(QLatin1Char(' '));
            rows << QStringList{f[0], f[2], f[3], f[4]}.join(QLatin1Char(' '));
        }
        EXPECT_EQ(rows, c.rows);
    }
}

// How a description's accounts and text make its rows, with the INSS of
// directors and of the self-employed taken from the totals.
TEST_F(PayrollIntegrationTest, TheAccountsOfADescriptionMakeItsRows)
{
    kx::test::ScriptedDialogs dialogs;
    departmentItem = ByItemCode;
    payrollDescription("PCH", "001", "SO DEBITO", Salarios, QString(), {}, {"001"});
    payrollDescription("PCH", "002", "SO CREDITO", QString(), InssRecolher, {}, {"101"});
    payrollDescription("PCH", "003", "NENHUMA CONTA", QString(), QString(), {}, {"102"});
    payrollDescription("PCH", "004", "AMBAS", Honorarios, HonorariosPagar, {}, {"011"});
    payrollDescription("PCH", "005", "ARREDONDA", Salarios, QString(), {}, {"123"});
    payrollDescription("PCH", "006", "Inss pro-labore", ProLaborePagar, InssRecolher);
    payrollDescription("PCH", "007", "INSS HONORARIO", HonorariosPagar, InssRecolher);
    payrollDescription("PCH", "008", "INSS PRO-LABORE E INSS HONORARIO", HonorariosPagar, InssRecolher);
    payrollDescription("PCH", "009", "LIQUIDO DIRETOR", QString(), ProLaborePagar, QStringLiteral("P"));
    const QDate end(Year, 12, 31);
    employee(Branch, "00001", 0, QDate(2020, 1, 6));
    employee(Branch, "00002", 722, QDate(2020, 1, 6));
    employee(Branch, "00003", 701, QDate(2020, 1, 6));
    line(Branch, "00001", "001", 1000.0, "M", end);
    line(Branch, "00001", "101", 80.0, "M", end);
    line(Branch, "00001", "102", 15.0, "M", end);
    line(Branch, "00001", "123", 0.004, "M", end);
    line(Branch, "00001", "011", 500.0, "M", end);
    line(Branch, "00002", "001", 100.0, "M", end);
    line(Branch, "00002", "101", 150.0, "M", end);
    line(Branch, "00003", "101", 33.0, "M", end);

    ASSERT_EQ(run(12, 12), Outcome::Done);
    const QString filial = QStringLiteral(" 12/2024 - filial 0002 [0002]");
    EXPECT_EQ(lotRows(QStringLiteral("PCH")),
              (QStringList{
                  "31/12 1/1 D 1100.00 3.2.1.02.0001  | SO DEBITO" + filial,
                  "31/12 2/1 C 263.00 2.1.2.01.0002  | SO CREDITO" + filial,
                  "31/12 3/1 D 500.00 3.2.1.02.0003 2.1.2.01.0005 | AMBAS" + filial,
                  "31/12 4/1 C 500.00 2.1.2.01.0005 3.2.1.02.0003 | AMBAS" + filial,
                  "31/12 5/1 D 150.00 2.1.2.01.0004 2.1.2.01.0002 | Inss pro-labore" + filial,
                  "31/12 6/1 C 150.00 2.1.2.01.0002 2.1.2.01.0004 | Inss pro-labore" + filial,
                  "31/12 7/1 D 33.00 2.1.2.01.0005 2.1.2.01.0002 | INSS HONORARIO" + filial,
                  "31/12 8/1 C 33.00 2.1.2.01.0002 2.1.2.01.0005 | INSS HONORARIO" + filial,
                  "31/12 9/1 D 33.00 2.1.2.01.0005 2.1.2.01.0002 | INSS PRO-LABORE E INSS HONORARIO" + filial,
                  "31/12 10/1 C 33.00 2.1.2.01.0002 2.1.2.01.0005 | INSS PRO-LABORE E INSS HONORARIO" + filial,
              }));
}

// The summary lot keeps only "A", "E" and "P" as net-pay marks, unless its
// last description already is "P"; the detailed lot alone sorts the lines of
// an INSS description with both accounts into the net pay.
TEST_F(PayrollIntegrationTest, TheLotsDifferInTheirMarksAndTheirInss)
{
    kx::test::ScriptedDialogs dialogs;
    employee(Company, "00001", 701, QDate(2020, 1, 6));
    employee(Company, "00002", 101, QDate(2020, 1, 6));
    line(Company, "00001", "011", 1000.0, "M", march(31));
    line(Company, "00001", "101", 110.0, "M", march(31));
    line(Company, "00002", "001", 400.0, "M", march(31));
    const struct
    {
        int department;
        const char *lot;
        QStringList rows;
    } lots[] = {
        {Summary, "PES", {"C 1000.00 2.1.2.01.0005"}},
        {Detailed, "PDT", {"D 110.00 2.1.2.01.0005", "C 110.00 2.1.2.01.0002", "C 890.00 2.1.2.01.0005"}},
        {ByItemCode, "PCH", {"C 1000.00 2.1.2.01.0005"}},
    };
    for (const auto &l : lots) {
        SCOPED_TRACE(l.lot);
        departmentItem = l.department;
        // The map ties an item to a description code whatever the lot.
        exec(QStringLiteral("delete from C_HISTORICO_CODCH"));
        payrollDescription(l.lot, "001", "HONORARIOS", Honorarios, QString(), {}, {"011"});
        payrollDescription(l.lot, "002", "INSS HONORARIO RETIDO", HonorariosPagar, InssRecolher, {}, {"101"});
        payrollDescription(l.lot, "003", "LIQUIDO AUTONOMO", QString(), HonorariosPagar, QStringLiteral("A"));
        payrollDescription(l.lot, "004", "SALARIOS", Salarios, QString(), {}, {"001"});
        ASSERT_EQ(run(3, 3), Outcome::Done);
        QStringList rows;
        for (const QString &r : lotRows(QString::fromLatin1(l.lot))) {
            const QStringList f = r.split(QLatin1Char(' '));
            if (f[5] != Salarios && f[4] != Salarios && f[4] != Honorarios)
                rows << QStringList{f[2], f[3], f[4]}.join(QLatin1Char(' '));
        }
        EXPECT_EQ(rows, l.rows);
    }

    // The marks of the summary lot: "X" is cleaned when "P" is not last...
    departmentItem = Summary;
    for (const char *table : {"C_HISTORICO", "C_HISTORICO_CODCH", "C_LANCAMENTOS"})
        exec(QStringLiteral("delete from %1").arg(QLatin1String(table)));
    exec(QStringLiteral("delete from P_PROVENTOS where CODCH = '101'"));
    payrollDescription("PES", "001", "SALARIOS", Salarios, QString(), {}, {"001"});
    payrollDescription("PES", "002", "LIQUIDO EMPREGADOS", QString(), SalariosPagar, QStringLiteral("E"));
    payrollDescription("PES", "003", "MARCA X", QString(), SalariosPagar, QStringLiteral("X"), {"011"});
    ASSERT_EQ(run(3, 3), Outcome::Done);
    auto marks = [&] {
        return scalar(QStringLiteral("select list(COD_HIST || '=' || case when MLIQFOL is null then 'null' else '[' || MLIQFOL || ']' end, ',') from "
                                     "(select * from C_HISTORICO where COD_LOTE = 'PES' order by COD_HIST)"))
            .toString();
    };
    EXPECT_EQ(marks(), QStringLiteral("001=[ ],002=[E],003=[ ]"));
    // ...so "MARCA X" posts its own item, and the net pay sees it first.
    EXPECT_EQ(lotRows(QStringLiteral("PES")),
              (QStringList{"31/03 1/1 D 400.00 3.2.1.02.0001  | SALARIOS 03/2024",
                           "31/03 2/1 C 1000.00 2.1.2.01.0001  | MARCA X 03/2024",
                           "31/03 3/1 C 400.00 2.1.2.01.0001  | LIQUIDO EMPREGADOS 03/2024"}));

    // ...and kept when "P" is last: "B" then posts the employees' net pay.
    for (const char *table : {"C_HISTORICO", "C_HISTORICO_CODCH", "C_LANCAMENTOS"})
        exec(QStringLiteral("delete from %1").arg(QLatin1String(table)));
    payrollDescription("PES", "001", "SALARIOS", Salarios, QString(), {}, {"001"});
    payrollDescription("PES", "002", "MARCA B", QString(), SalariosPagar, QStringLiteral("B"));
    payrollDescription("PES", "003", "LIQUIDO DIRETORES", QString(), ProLaborePagar, QStringLiteral("P"), {"011"});
    ASSERT_EQ(run(3, 3), Outcome::Done);
    EXPECT_EQ(marks(), QStringLiteral("001=null,002=[B],003=[P]"));
    EXPECT_EQ(lotRows(QStringLiteral("PES")),
              (QStringList{"31/03 1/1 D 400.00 3.2.1.02.0001  | SALARIOS 03/2024",
                           "31/03 2/1 C 400.00 2.1.2.01.0001  | MARCA B 03/2024"}));
}

// A month with an item no description ties, or a description whose account
// the chart lacks, is given up for the company with guidance, before
// anything is deleted; the other companies of the group go on.
TEST_F(PayrollIntegrationTest, AnUnmappedItemOrAMissingAccountGivesTheCompanyUp)
{
    kx::test::ScriptedDialogs dialogs;
    summaryDescriptions();
    employee(Company, "00001", 101, QDate(2020, 1, 6));
    employee(Branch, "00001", 101, QDate(2020, 1, 6));
    line(Company, "00001", "001", 1000.0, "M", march(31));
    line(Company, "00001", "123", 10.0, "M", march(31));
    line(Branch, "00001", "001", 200.0, "M", march(31));
    line(Branch, "00001", "001", 300.0, "M", QDate(Year, 4, 30));
    addEntry(march(31), Salarios, 999.0, QVariant(), 1, 1, QStringLiteral("PES"));
    addEntry(QDate(Year, 4, 30), Salarios, 888.0, QVariant(), 2, 2, QStringLiteral("PES"));

    const QString guidance = QStringLiteral(
        "Clique no botão:(Histórico), clique na aba:(IMP PESSOAL - PES),\r\n\r\n"
        "verifique em qual histórico encaixa,\r\n\r\n"
        "clique e acrescente no grid do lado direito o novo CODCH que falta: \r\n\r\n");
    dialogs.answer(Button::Ok);
    ASSERT_EQ(run(3, 4), Outcome::Done);
    ASSERT_EQ(dialogs.shown().size(), 1) << "April is not offered to the company given up";
    EXPECT_EQ(dialogs.shown()[0].text, guidance + QStringLiteral(" 123 - ADICIONAL NOTURNO"));
    EXPECT_EQ(lotRows(QStringLiteral("PES")),
              (QStringList{"31/03 1/1 D 999.00 3.2.1.02.0001  | ",
                           "30/04 2/2 D 888.00 3.2.1.02.0001  | ",
                           "31/03 3/3 D 200.00 3.2.1.02.0001  | SALARIOS DO MES 03/2024 - filial 0002 [0002]",
                           "31/03 4/3 C 200.00 2.1.2.01.0001  | SALARIOS A PAGAR 03/2024 - filial 0002 [0002]",
                           "30/04 5/5 D 300.00 3.2.1.02.0001  | SALARIOS DO MES 04/2024 - filial 0002 [0002]",
                           "30/04 6/5 C 300.00 2.1.2.01.0001  | SALARIOS A PAGAR 04/2024 - filial 0002 [0002]"}));

    // Two codes missing: the list alone. The branch is asked over its own
    // rows only, and writes them again.
    line(Company, "00001", "150", 10.0, "M", march(31));
    dialogs.answer(Button::Ok).answer(Button::Yes);
    ASSERT_EQ(run(3, 3), Outcome::Done);
    ASSERT_EQ(dialogs.shown().size(), 3);
    EXPECT_EQ(dialogs.shown()[1].text, guidance + QStringLiteral(" 123 150"));
    const QStringList kept = lotRows(QStringLiteral("PES"));
    ASSERT_EQ(kept.size(), 6);
    EXPECT_EQ(kept.mid(0, 2), (QStringList{"31/03 1/1 D 999.00 3.2.1.02.0001  | ", "30/04 2/2 D 888.00 3.2.1.02.0001  | "}));
    EXPECT_EQ(kept.last(), QStringLiteral("31/03 8/7 C 200.00 2.1.2.01.0001  | SALARIOS A PAGAR 03/2024 - filial 0002 [0002]"));

    // A description's accounts outside the chart, for every company.
    exec(QStringLiteral("delete from P_PROVENTOS where CODCH in ('123', '150')"));
    exec(QStringLiteral("update C_HISTORICO set CONTAD = '9.9.9', CONTAC = ' 8.8.8 ' where COD_HIST = '003'"));
    dialogs.answer(Button::Ok).answer(Button::Ok);
    ASSERT_EQ(run(3, 3), Outcome::Done);
    ASSERT_EQ(dialogs.shown().size(), 5);
    EXPECT_EQ(dialogs.shown()[3].text, QStringLiteral("Vá no Grid e definas as contas corretas: 9.9.98.8.8"));
    EXPECT_EQ(dialogs.shown()[4].text, dialogs.shown()[3].text);
    EXPECT_EQ(lotRows(QStringLiteral("PES")), kept);
}

// Random months of payroll: every lot balances to the cent, its debits are
// the month's earnings, its INSS and IRRF the deductions, and each net pay
// what its group earned less what it had deducted.
TEST_F(PayrollIntegrationTest, EveryLotBalancesAndAddsUpToThePayroll)
{
    kx::test::ScriptedDialogs dialogs;
    summaryDescriptions();
    exec(QStringLiteral("insert into C_HISTORICO_CODCH (COD_EMP, CODCH, COD_HIST, COD_LOTE) values (7, '123', '001', 'PES')"));
    std::mt19937 gen(propertySeed());
    auto pick = [&gen](int low, int high) { return std::uniform_int_distribution<int>(low, high)(gen); };
    // Cents with a little float noise that rounding line by line removes.
    auto amount = [&](qint64 cents) { return cents / 100.0 + pick(-40, 40) / 10000.0; };
    const char *earnings[] = {"001", "002", "010", "011", "123"};
    const int categories[] = {0, 101, 701, 722};
    const QString payable[] = {SalariosPagar, ProLaborePagar, HonorariosPagar}; // others, 722, 701

    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        clearPayroll();
        const int month = round % 2 ? 12 : pick(1, 11);
        const QDate last = QDate(Year, month, 1).addMonths(1).addDays(-1);
        struct Expected
        {
            qint64 gross = 0, inss = 0, irrf = 0, net[3] = {};
        };
        QMap<QDate, Expected> expected; // by the date of the lot
        for (int e = 1, employees = pick(1, 8); e <= employees; ++e) {
            const QByteArray mat = QByteArray::number(e).rightJustified(5, '0');
            const int cat = categories[pick(0, 3)];
            const int group = cat == 722 ? 1 : cat == 701 ? 2 : 0;
            employee(Company, mat.constData(), cat, QDate(2020, 1, 6));
            for (int l = 0, lines = pick(1, 5); l < lines; ++l) {
                const bool thirteenth = month == 12 && pick(0, 2) == 0;
                const QDate date = thirteenth ? QDate(Year, 12, 20) : last;
                Expected &x = expected[date];
                const qint64 earned = pick(1, 900000);
                line(Company, mat.constData(), earnings[pick(0, 4)], amount(earned), thirteenth ? "D" : "M", date);
                x.gross += earned;
                x.net[group] += earned;
                const qint64 deducted = pick(0, int(earned / 3));
                if (deducted > 0) {
                    const bool inss = pick(0, 1) == 0;
                    line(Company, mat.constData(), inss ? "101" : "102", amount(deducted), thirteenth ? "D" : "M", date);
                    (inss ? x.inss : x.irrf) += deducted;
                    x.net[group] -= deducted;
                }
                if (pick(0, 3) == 0) // nothing, or less than nothing, adds nothing
                    line(Company, mat.constData(), earnings[pick(0, 4)], -pick(0, 5000) / 100.0, "M", last);
            }
        }
        ASSERT_EQ(run(month, month), Outcome::Done);
        ASSERT_TRUE(dialogs.shown().isEmpty());

        for (const auto &[date, x] : expected.asKeyValueRange()) {
            auto cents = [&](const QString &column, const QString &account = QString()) {
                // Column names come from the test itself.
                const QString sql = QStringLiteral("select round(coalesce(sum(%1), 0) * 100, 0) from C_LANCAMENTOS "
                                                   "where LOTE = 'PES' and DATAL = :p0")
                                        .arg(column);
                const QVariantList at{QDateTime(date, QTime(0, 0)), account};
                return qint64((account.isEmpty() ? scalar(sql, at.mid(0, 1))
                                                 : scalar(sql + QStringLiteral(" and N_CONTA = :p1"), at))
                                  .toDouble());
            };
            SCOPED_TRACE(date.toString().toStdString());
            EXPECT_EQ(cents(QStringLiteral("VR_DEBITO")), x.gross);
            EXPECT_EQ(cents(QStringLiteral("VR_CREDITO")), x.gross);
            EXPECT_EQ(cents(QStringLiteral("VR_CREDITO"), InssRecolher), x.inss);
            EXPECT_EQ(cents(QStringLiteral("VR_CREDITO"), IrrfRecolher), x.irrf);
            for (int g = 0; g < 3; ++g)
                EXPECT_EQ(cents(QStringLiteral("VR_CREDITO"), payable[g]), x.net[g]) << "group " << g;
        }
        for (const auto &[lot, sides] : lotSides(QStringLiteral("PES")).asKeyValueRange())
            EXPECT_EQ(sides.first, sides.second) << "lot " << lot;
        EXPECT_EQ(lotSides(QStringLiteral("PES")).size(), expected.size());
    }
}

// Two desks integrating the payroll and its payments of the same company at
// once never hand out one entry number twice, and each lot's rows keep
// their numbers together.
TEST_F(PayrollIntegrationTest, TwoDesksPostingThePayrollNeverShareAnEntryNumber)
{
    if (!shareThroughServer())
        GTEST_SKIP() << "no Firebird server package";
    summaryDescriptions();
    payrollDescription("NNN", "001", "PAGTO FOLHA", SalariosPagar, Banco, {}, {}, {"M", "", "", ""});
    for (const int company : {Company, Branch}) {
        employee(company, "00001", 101, QDate(2020, 1, 6));
        employee(company, "00002", 722, QDate(2020, 1, 6));
        for (int month = 1; month <= 12; ++month) {
            const QDate last = QDate(Year, month, 1).addMonths(1).addDays(-1);
            line(company, "00001", "001", 1000.0 + month, "M", last, last);
            line(company, "00001", "101", 80.0, "M", last, last);
            line(company, "00002", "010", 3000.0, "M", last, last);
        }
        line(company, "00001", "001", 500.0, "D", QDate(Year, 12, 20), QDate(Year, 12, 20));
    }
    auto desk = [this](int department) {
        auto other = otherDesk();
        kx::integration::IntegrationRequest r = request(1, 12);
        r.ledger.database = other->database.get();
        r.ledger.transaction = other->transaction.get();
        r.department = department;
        IntegrationRun run(r);
        run.setRetry(400, 10);
        EXPECT_EQ(run.run(), Outcome::Done);
        other->transaction->commit();
    };
    std::thread a(desk, Summary), b(desk, PayrollPayments);
    a.join();
    b.join();
    db.transaction()->commitRetaining();
    // PES: 2 companies x (12 lots x 5 rows + the 13th salary's 2); PGF: 2
    // companies x 12 lots x 2 rows.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_LANCAMENTOS where LOTE = 'PES'")).toInt(), 124);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_LANCAMENTOS where LOTE = 'PGF'")).toInt(), 48);
    EXPECT_EQ(scalar(QStringLiteral("select count(distinct N_LANCE) from C_LANCAMENTOS")).toInt(), 172);
    EXPECT_EQ(scalar(QStringLiteral("select max(N_LANCE) from C_LANCAMENTOS")).toInt(), 172);
    // A lot's rows are numbered from its number on, one after the other.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from (select LOTED, count(*) as N, max(N_LANCE) as M "
                                    "from C_LANCAMENTOS group by LOTED) where M <> LOTED + N - 1")).toInt(),
              0);
}

// The walk of the descriptions: an item tied to two descriptions counts in
// both (and twice in the progress), and a net pay sees only the totals of
// the descriptions walked before it.
TEST(PayrollAmounts, TheTotalsCarryFromOneDescriptionToTheNext)
{
    using namespace kx::integration;
    const PayrollItems items{{QStringLiteral("001"), {true, QStringLiteral("SALARIO")}},
                             {QStringLiteral("101"), {false, QStringLiteral("INSS")}}};
    const QList<PayrollLine> lines{{QStringLiteral("001"), 0, 1000.0}, {QStringLiteral("001"), 0, 234.567},
                                   {QStringLiteral("101"), 0, 90.0}};
    auto description = [](const char *text, const char *debit, const char *credit, const char *mark,
                          const QStringList &codes) {
        PayrollDescription d;
        d.text = QString::fromLatin1(text);
        d.debit = QString::fromLatin1(debit);
        d.credit = QString::fromLatin1(credit);
        d.netGroup = QString::fromLatin1(mark);
        d.codes = codes;
        return d;
    };
    const QList<PayrollDescription> descriptions{
        description("LIQUIDO ANTES", "", "2", "E", {}),
        description("SALARIOS", "1", "", "", {"001"}),
        description("SALARIOS DE NOVO", "1", "2", "", {"001"}),
        description("INSS", "", "3", "", {"101"}),
        description("LIQUIDO DEPOIS", "", "2", "E", {}),
    };
    int progressed = 0;
    const PayrollAmounts a =
        payrollAmounts(QStringLiteral("PCH"), descriptions, lines, items, [&](int done) { progressed = done; });
    EXPECT_EQ(a.amounts, (QList<double>{0.0, 1234.57, 1234.57, 90.0, 1144.57}));
    EXPECT_EQ(a.processed, 5);
    EXPECT_EQ(progressed, 5);
    EXPECT_DOUBLE_EQ(a.totals.earnings[Others], 1234.57);
    EXPECT_DOUBLE_EQ(a.totals.deductions[Others], 90.0);
    EXPECT_EQ(payrollGroup(722), Directors);
    EXPECT_EQ(payrollGroup(701), SelfEmployed);
    EXPECT_EQ(payrollGroup(0), Others);
}
