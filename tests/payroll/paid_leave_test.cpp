#include "payroll/CalculationState.h"
#include "payroll/InputEvaluation.h"
#include "payroll/MonthSalary.h"
#include "tests/payroll/pass_bench.h"

using namespace kx::payroll;

// The paid-leave line of the month's vacations: days × (salary base +
// average) / 30, with the days as its reference.
TEST(PaidLeaveTest, DaysOfTheSalaryBaseUnderTheLeaveItem)
{
    const struct
    {
        double dias, salario;
        const char *linha;
    } casos[] = {
        {5, 3000, "314=500.00 5 d||M"},
        {3, 1412, "314=141.20 3 d||M"},
        {7, 2500.50, "314=583.45 7 d||M"}, // 583.45 exactly: 7 × 2500.50 / 30 = 583.45
    };
    for (const auto &c : casos) {
        Bancada b;
        b.item("001", "V", "SM", "R", "inss");
        b.item("314", "V", "LR", "R", "inss fgts");
        b.entrada("001", c.salario);
        salarioDaPassagem(b.e, b.p);
        b.p.diasRemunerados = c.dias;
        avaliaEntradas(b.e, b.p);
        fechaPassagem(b.e, b.p, b.impostos, {});
        EXPECT_EQ(b.linhas().filter(QStringLiteral("314=")), QStringList{QLatin1String(c.linha)}) << c.dias;
    }
}

// Without an item of group "LR" no line is written under another item: the
// employee's run is refused with the message.
TEST(PaidLeaveTest, RefusedWithoutTheLeaveItem)
{
    Bancada b;
    b.item("001", "V", "SM", "R", "inss");
    b.entrada("001", 3000);
    salarioDaPassagem(b.e, b.p);
    b.p.diasRemunerados = 5;
    avaliaEntradas(b.e, b.p);
    try {
        fechaPassagem(b.e, b.p, b.impostos, {});
        FAIL() << "a paid leave without an LR item was written";
    } catch (const ErroEntrada &e) {
        EXPECT_EQ(e.mensagem(), MsgSemLicencaRemunerada);
    }
    EXPECT_TRUE(b.linhas().filter(QStringLiteral("=500.00")).isEmpty());

    // no paid-leave days: nothing asked of the item
    Bancada semDias;
    semDias.item("001", "V", "SM", "R", "inss");
    semDias.entrada("001", 3000);
    salarioDaPassagem(semDias.e, semDias.p);
    avaliaEntradas(semDias.e, semDias.p);
    EXPECT_NO_THROW(fechaPassagem(semDias.e, semDias.p, semDias.impostos, {}));
}
