#include "bookkeeping/CU_HistoricoCodes.h"

#include <gtest/gtest.h>

using namespace kx::historico;

TEST(HistoricoCodes, ProposalFollowsTheLastCode)
{
    struct Case { QString last; bool empty; QString expected; };
    const std::vector<Case> cases = {
        {QString(), true, QStringLiteral("001")},
        {QStringLiteral("009"), false, QStringLiteral("010")},
        {QStringLiteral("001"), false, QStringLiteral("002")},
        {QStringLiteral("A01"), false, QStringLiteral("   ")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(proposeCode(c.last, c.empty), c.expected) << c.last.toStdString();
}

TEST(HistoricoCodes, PchRebuildIsIdempotent)
{
    const std::vector<PaidItem> paid = {{QStringLiteral("001"), QStringLiteral("SALARIO")},
                                        {QStringLiteral("101"), QStringLiteral("INSS")},
                                        {QStringLiteral("001"), QStringLiteral("SALARIO")}};
    std::vector<QString> stored = {QStringLiteral("101")};
    const PchRebuild first = planPchRebuild(stored, paid);
    ASSERT_EQ(first.descriptions.size(), 1u);
    EXPECT_EQ(first.descriptions[0].codHist, QStringLiteral("001"));
    EXPECT_EQ(first.descriptions[0].historico, QStringLiteral("VR REF SALARIO MES"));
    EXPECT_EQ(first.links, (std::vector<QString>{QStringLiteral("001"), QStringLiteral("101")}));

    for (const PchDescription &d : first.descriptions)
        stored.push_back(d.codHist);
    const PchRebuild second = planPchRebuild(stored, paid);
    EXPECT_TRUE(second.descriptions.empty());
    EXPECT_EQ(second.links, first.links);

    const PchRebuild longText = planPchRebuild({}, {{QStringLiteral("500"), QString(40, QLatin1Char('X'))}});
    EXPECT_EQ(longText.descriptions[0].historico.size(), 40);
}
