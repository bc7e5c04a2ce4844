#include "payroll/VacationEntry.h"
#include "platform/db/Dataset.h"
#include "tests/payroll/payroll_fixture.h"

using namespace kx::payroll;

TEST(VacationRulesTest, AcquisitionEndByEnjoymentDays)
{
    const QDate inicio(2024, 1, 1);
    const struct
    {
        int dias;
        QDate fim;
    } casos[] = {
        {30, inicio.addDays(364)},
        {20, QDate(2024, 8, 29)}, // 241 days added
        {15, inicio.addDays(181)},
        {10, inicio.addDays(120)},
        {12, inicio.addDays(144)},
        {18, inicio.addDays(216)},
    };
    for (const auto &c : casos)
        EXPECT_EQ(fimAquisitivo(inicio, c.dias), c.fim) << c.dias;
    EXPECT_FALSE(fimAquisitivo(QDate(), 30).isValid());
}

TEST(VacationRulesTest, PaymentBeforeTheStartNeverOnAWeekend)
{
    const struct
    {
        QDate inicio, pagamento;
    } casos[] = {
        {QDate(2024, 3, 4), QDate(2024, 3, 1)},   // Monday: the Friday before
        {QDate(2024, 3, 5), QDate(2024, 3, 1)},   // Tuesday: the Friday before
        {QDate(2024, 3, 6), QDate(2024, 3, 4)},   // Wednesday: Monday
        {QDate(2024, 3, 8), QDate(2024, 3, 6)},   // Friday: Wednesday
        {QDate(2024, 3, 3), QDate(2024, 2, 28)},  // Sunday: the Wednesday before
        {QDate(2024, 3, 2), QDate(2024, 2, 28)},  // Saturday: the Wednesday before
    };
    for (const auto &c : casos)
        EXPECT_EQ(pagamentoPainelFerias(c.inicio), c.pagamento) << c.inicio.toString().toStdString();
    EXPECT_EQ(diasCorridos(QDate(2024, 3, 1), QDate(2024, 3, 30)), 30);
}

class VacationEntryTest : public PayrollTest
{
protected:
    void SetUp() override
    {
        PayrollTest::SetUp();
        employee(Employee, "JOSE", QDate(2021, 5, 10));
        openOn(dm->PS_Folha, QStringLiteral("MAT"), Employee);
        abre();
    }

    void abre()
    {
        kx::data::reabre(dm->PS_Ferias, {QStringLiteral("select * from P_FERIAS where cod_emp = :e AND mat = :m "
                                                        "ORDER BY pfi DESC, dfi DESC"),
                                         {{"e", Company}, {"m", Employee}}});
    }

    void ferias(const QDate &pfi, const QDate &pff, const QDate &dfi, const QDate &dff, int vendidos = 0)
    {
        exec(QStringLiteral("insert into P_FERIAS (COD_EMP, MAT, PFI, PFF, DFI, DFF, DIASVENDIDOS) "
                            "values (:p0, :p1, :p2, :p3, :p4, :p5, :p6)"),
             {Company, Employee, pfi, pff, dfi, dff, vendidos});
        abre();
    }
};

TEST_F(VacationEntryTest, ProposalFollowsTheLatestPeriod)
{
    const QDate marco(2024, 3, 31);
    LancamentoFerias lf(*dm);
    // no period yet: the admission
    PropostaFerias p = lf.propoe(QDate(2024, 3, 4), marco, false);
    EXPECT_FALSE(p.encontrada);
    EXPECT_EQ(p.pfi, QDate(2021, 5, 10));
    EXPECT_EQ(p.dff, QDate(2024, 4, 2));
    EXPECT_EQ(p.pagamento, QDate(2024, 3, 1));
    EXPECT_FALSE(p.outroMes);

    ferias(QDate(2021, 5, 10), QDate(2022, 5, 9), QDate(2022, 7, 1), QDate(2022, 7, 30));
    ferias(QDate(2022, 5, 10), QDate(2023, 5, 9), QDate(2023, 7, 3), QDate(2023, 8, 1));
    p = lf.propoe(QDate(2024, 3, 4), marco, false);
    EXPECT_EQ(p.pfi, QDate(2023, 5, 10));

    // a recorded start: that period's acquisition start, and it stays current
    p = lf.propoe(QDate(2022, 7, 1), marco, false);
    EXPECT_TRUE(p.encontrada);
    EXPECT_EQ(p.pfi, QDate(2021, 5, 10));
    EXPECT_EQ(dm->PS_Ferias->field(QStringLiteral("DFI"))->asDate(), QDate(2022, 7, 1));
    EXPECT_TRUE(p.outroMes);
    // the same month of another year is another month
    EXPECT_TRUE(lf.propoe(QDate(2023, 3, 6), marco, false).outroMes);
}

TEST_F(VacationEntryTest, PanelRecordsOrCompletesThePeriod)
{
    LancamentoFerias lf(*dm);
    PeriodoFerias p{QDate(2023, 5, 10), QDate(2024, 5, 8), QDate(2024, 3, 4), QDate(2024, 4, 2)};
    EXPECT_TRUE(lf.registraPagamento(p, false, false));
    committedOnly();
    EXPECT_EQ(count(QStringLiteral("select count(*) from P_FERIAS")), 1);
    EXPECT_TRUE(scalar(QStringLiteral("select DIASVENDIDOS from P_FERIAS")).isNull()) << "0 days sold: not assigned";

    // completing the period matched by its start: no second row
    openOn(dm->PS_Folha, QStringLiteral("MAT"), Employee);
    abre();
    p.pff = QDate(2024, 5, 9);
    p.diasVendidos = 10;
    ASSERT_TRUE(lf.propoe(p.dfi, QDate(2024, 3, 31), false).encontrada);
    EXPECT_TRUE(lf.registraPagamento(p, true, false));
    committedOnly();
    EXPECT_EQ(count(QStringLiteral("select count(*) from P_FERIAS")), 1);
    EXPECT_EQ(scalar(QStringLiteral("select PFF from P_FERIAS")).toDate(), QDate(2024, 5, 9));
    EXPECT_EQ(scalar(QStringLiteral("select DIASVENDIDOS from P_FERIAS")).toInt(), 10);

    // collective vacations and contributors record nothing
    openOn(dm->PS_Folha, QStringLiteral("MAT"), Employee);
    abre();
    PeriodoFerias outro{QDate(2024, 5, 10), QDate(2025, 5, 9), QDate(2024, 3, 11), QDate(2024, 3, 20)};
    EXPECT_FALSE(lf.registraPagamento(outro, false, true));
    exec(QStringLiteral("update P_FOLHA set CAT = 701 where MAT = :p0"), {Employee});
    dm->PS_Folha->refresh();
    EXPECT_FALSE(lf.registraPagamento(outro, false, false));
    committedOnly();
    EXPECT_EQ(count(QStringLiteral("select count(*) from P_FERIAS")), 1);
}

// A period the database refuses is thrown with nothing left pending.
TEST_F(VacationEntryTest, RefusedRecordLeavesNothingOpen)
{
    ferias(QDate(2023, 5, 10), QDate(2024, 5, 9), QDate(2024, 3, 4), QDate(2024, 4, 2));
    LancamentoFerias lf(*dm);
    PeriodoFerias p{QDate(2023, 5, 10), QDate(2024, 5, 9), QDate(2024, 3, 4), QDate(2024, 4, 2)};
    EXPECT_THROW(lf.registraPagamento(p, false, false), DbError);
    EXPECT_EQ(dm->PS_Ferias->state(), Dataset::State::Browse);
}

TEST_F(VacationEntryTest, TabKeepsEveryValue)
{
    LancamentoFerias lf(*dm);
    lf.inclui();
    PeriodoFerias p{QDate(2023, 5, 10), QDate(2024, 5, 9), QDate(2024, 3, 4), QDate(2024, 4, 2), 5, 2, 3, {}};
    lf.confirma(p);
    committedOnly();
    openOn(dm->PS_Folha, QStringLiteral("MAT"), Employee);
    abre();
    const PeriodoFerias lido = lf.altera();
    EXPECT_EQ(lido.diasRemu, 3);
    EXPECT_EQ(lido.faltas, 2);
    EXPECT_EQ(lido.diasVendidos, 5);
    lf.confirma(lido);
    committedOnly();
    EXPECT_EQ(scalar(QStringLiteral("select DIASREMU || '/' || FALTAS || '/' || DIASVENDIDOS from P_FERIAS")).toString(),
              "3/2/5");
    openOn(dm->PS_Folha, QStringLiteral("MAT"), Employee);
    abre();
    EXPECT_FALSE(lf.vazio());
    lf.exclui();
    committedOnly();
    EXPECT_EQ(count(QStringLiteral("select count(*) from P_FERIAS")), 0);
}
