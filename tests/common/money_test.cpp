#include "common/Money.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using kx::Money;

// Amounts as written, a rate or a count, and one rounding to the cent with
// a half cent to the even one.
TEST(MoneyTest, ProductsAndQuotientsRoundOnceToTheEvenCent)
{
    const struct
    {
        const char *caso;
        Money valor;
        qint64 centavos;
    } casos[] = {
        // 3.133,10 at 15 % less 394,16 is 75,805 exactly; in binary 3.133,1 × 15 ÷ 100 is 469,96500000000003
        {"meio centavo par abaixo", Money::of(3870.11) - Money::of(357.83) - Money::of(189.59) * 2, 313310},
        {"imposto", (Money::of(3133.10) * 15 / 100 - Money::of(394.16)), 7580},
        {"meio centavo par acima", Money::of(9661.40) * 27.5 / 100 - Money::of(869.36), 178752},
        {"meio centavo ímpar", Money::of(0.125), 12},
        {"meio centavo ímpar para cima", Money::of(0.135), 14},
        {"negativo", -Money::of(2.675), -268},
        {"terço", Money::of(2750) / 3, 91667},
        {"doze avos", Money::of(3000) / 12 * 3, 75000},
        {"dias", Money::of(1328.69) / 30 * 20, 88579},
        {"divisor zero", Money::of(10) / 0, 0},
        {"sem número", Money::of(std::numeric_limits<double>::quiet_NaN()), 0},
    };
    for (const auto &c : casos)
        EXPECT_EQ(c.valor.cents(), c.centavos) << c.caso;
    EXPECT_DOUBLE_EQ((Money::of(3133.1000000000004) * 15 / 100 - Money::of(394.16)).centavos(), 75.80);
    EXPECT_DOUBLE_EQ(kx::centavos(1787.525), 1787.52);
    EXPECT_DOUBLE_EQ(kx::centavos(std::numeric_limits<double>::infinity()), 0);
    EXPECT_TRUE(Money::of(0.1) + Money::of(0.2) == Money::of(0.3));
    EXPECT_LT(Money::of(1.005), Money::of(1.01));
    // 2^-22 is 2,384185791015625e-7, a half in its 16th digit: as written with 15
    // digits, the half away from zero, 2,38418579101563e-7; 100 divided by it is
    // 419.430.399,99999912 and so 419.430.399,999999 to the millionth
    EXPECT_EQ(Money::of(100) / std::ldexp(1.0, -22), Money::of(419430399.999999));
}
