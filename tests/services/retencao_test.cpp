#include "services/RetencaoLei10833.h"

#include <gtest/gtest.h>

using namespace kx::services;

namespace {

// Lei 10.833/2003 art. 31: 0,65 % PIS, 3 % COFINS and 1 % CSLL of the amount
// paid, each to the cent (ties to the even cent); a total of R$ 10,00 or less
// is not withheld (§ 3). Shares worked out by hand, in cents.
TEST(RetencaoLei10833, CadaContribuicaoPelaSuaAliquotaEOMinimo)
{
    const struct
    {
        qint64 pago, pis, cofins, csll;
    } casos[] = {
        {234567, 1525, 7037, 2346},     // 15,25 + 70,37 + 23,46 = 109,08 (4,65 % once would give 109,07)
        {100000, 650, 3000, 1000},      // 46,50
        {33333, 217, 1000, 333},        // 15,50
        {21505, 0, 0, 0},               // 1,40 + 6,45 + 2,15 = 10,00: not withheld
        {21506, 0, 0, 0},               // 1,40 + 6,45 + 2,15 = 10,00 still
        {21517, 140, 646, 215},         // 10,01: withheld
        {1070, 0, 0, 0},                // 0,50
        {1234550, 8025, 37036, 12346},  // COFINS 370,365 and CSLL 123,455 are ties: to the even cent
        {0, 0, 0, 0},
    };
    for (const auto &c : casos) {
        const RetencaoLei10833 r = retencaoLei10833(c.pago / 100.0);
        SCOPED_TRACE(c.pago);
        EXPECT_EQ(r.pis, c.pis);
        EXPECT_EQ(r.cofins, c.cofins);
        EXPECT_EQ(r.csll, c.csll);
        EXPECT_EQ(r.total(), c.pis + c.cofins + c.csll);
        EXPECT_DOUBLE_EQ(r.valor(), (c.pis + c.cofins + c.csll) / 100.0);
    }
}

// Half-even of a over b, on integers: the reference the routine is checked
// against, away from any floating point.
qint64 metadeParPar(qint64 a, qint64 b)
{
    qint64 q = a / b, r = a % b;
    if (2 * r > b || (2 * r == b && q % 2 == 1))
        ++q;
    return q;
}

// Every total from 0,01 to 3.000,00: the three shares as the law gives them;
// on 112.800 of them that differs from 4,65 % rounded once.
TEST(RetencaoLei10833, TodosOsValoresAteTresMil)
{
    int diferentes = 0;
    for (qint64 c = 1; c <= 300000; ++c) {
        const qint64 pis = metadeParPar(c * 65, 10000), cofins = metadeParPar(c * 3, 100), csll = metadeParPar(c, 100);
        const qint64 soma = pis + cofins + csll;
        if (soma != metadeParPar(c * 465, 10000))
            ++diferentes;
        const RetencaoLei10833 r = retencaoLei10833(c / 100.0);
        ASSERT_EQ(r.total(), soma > 1000 ? soma : 0) << c;
        if (soma > 1000)
            ASSERT_TRUE(r.pis == pis && r.cofins == cofins && r.csll == csll) << c;
    }
    EXPECT_EQ(diferentes, 112800);
}

// An amount already withheld: the law's own shares when it is what they give
// on the invoice, otherwise 0,65 : 3 : 1 with COFINS taking the rest; the
// three always make the amount.
TEST(RetencaoLei10833, ParcelasDoQueFoiRetido)
{
    const struct
    {
        qint64 retido, pago, pis, cofins, csll;
    } casos[] = {
        {10908, 234567, 1525, 7037, 2346}, // the invoice's own shares
        {465, 10000, 65, 300, 100},        // stored before the minimum: still the rates' shares
        {4000, 100000, 559, 2581, 860},    // typed over: 40,00 x 0,65/4,65 = 5,591; x 1/4,65 = 8,602
        {100000, 0, 13978, 64517, 21505},  // a month's sum: 139,785 is below the half
        {1, 0, 0, 1, 0},
        {0, 100000, 0, 0, 0},
    };
    for (const auto &c : casos) {
        const RetencaoLei10833 r = parcelasDoRetido(c.retido / 100.0, c.pago / 100.0);
        SCOPED_TRACE(c.retido);
        EXPECT_EQ(r.pis, c.pis);
        EXPECT_EQ(r.cofins, c.cofins);
        EXPECT_EQ(r.csll, c.csll);
        EXPECT_EQ(r.total(), c.retido);
    }
}

} // namespace
