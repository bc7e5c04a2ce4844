#include "bookkeeping/ChartAccountCodes.h"
#include "common/DocumentValidation.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace kx::chart;
using CodesAccount = kx::chart::ChartAccount;

namespace {
const QString Mask = QStringLiteral("9.9.9.99.999");
}

TEST(ChartCodes, GradeFollowsTheFilledSegments)
{
    struct Case { QString typed; QString mask; int grade; };
    const std::vector<Case> cases = {
        {QStringLiteral("1"), Mask, 1},
        {QStringLiteral("1.1"), Mask, 2},
        {QStringLiteral("1.1.1"), Mask, 3},
        {QStringLiteral("1.1.1.01"), Mask, 4},
        {QStringLiteral("1.1.1.01.001"), Mask, 5},
        {QStringLiteral("1.1.2.01.0"), Mask, 4}, // partly filled segment
        {QStringLiteral("1.1.1.01.001-2"), Mask, 5},
        {QStringLiteral("11010203"), QStringLiteral("99.99.999.999"), 3},
        {QStringLiteral("1.01.01.01.01"), QStringLiteral("9.9.99.99.99.99"), 5},
    };
    for (const Case &c : cases)
        EXPECT_EQ(codeGrade(storedCode(c.typed, c.mask), c.mask), c.grade) << c.typed.toStdString();
}

TEST(ChartCodes, StoredCodeKeepsSeparatorsOfUnfilledSegments)
{
    struct Case { QString typed; QString stored; };
    const std::vector<Case> cases = {
        {QStringLiteral("1.1"), QStringLiteral("1.1. .  .")},
        {QStringLiteral("1.1.1.01"), QStringLiteral("1.1.1.01.")},
        {QStringLiteral("1"), QStringLiteral("1. . .  .")},
        {QStringLiteral("11101001"), QStringLiteral("1.1.1.01.001")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(storedCode(c.typed, Mask), c.stored) << c.typed.toStdString();
    EXPECT_EQ(storedCode(QStringLiteral("1.1"), Mask).size(), 9);
}

TEST(ChartCodes, CheckDigitOnFullCodesOnly)
{
    CodeSettings withDigit{Mask, true, false, false};
    const QString analytic = displayCode(QStringLiteral("1.1.1.01.001"), withDigit);
    EXPECT_EQ(analytic, QStringLiteral("1.1.1.01.001-") + Modulo11(QStringLiteral("11101001")));
    EXPECT_EQ(displayCode(QStringLiteral("1.1.1.01"), withDigit), QStringLiteral("1.1.1.01."));
    EXPECT_EQ(displayCode(QStringLiteral("1.1.1.01.001"), CodeSettings{}), QStringLiteral("1.1.1.01.001"));
    // Opening for alteration shows the code without its digit.
    EXPECT_EQ(editDigits(analytic, true, withDigit), QStringLiteral("11101001"));
    EXPECT_EQ(editDigits(QStringLiteral("1.1.1.01.001"), true, CodeSettings{}), QStringLiteral("11101001"));
}

TEST(ChartCodes, MissingParentNamesTheFirstGap)
{
    const QStringList existing = {QStringLiteral("1. . .  .")};
    const auto exists = [&](const QString &code) { return existing.contains(code); };
    const auto gap = missingParent(QStringLiteral("1.1.2"), Mask, exists);
    ASSERT_TRUE(gap.has_value());
    EXPECT_EQ(gap->level, 2);
    EXPECT_EQ(gap->prefix, QStringLiteral("1.1. .  ."));
    EXPECT_EQ(gap->message(),
              QStringLiteral("Não foi encontrado grau anterior: 2, conta: 1.1. .  ., Cadastre e depois retorne."));
    EXPECT_FALSE(missingParent(QStringLiteral("1.1"), Mask, exists).has_value());
    EXPECT_FALSE(missingParent(QStringLiteral("1"), Mask, [](const QString &) { return false; }));
}

TEST(ChartCodes, ReducedCodeProposals)
{
    const CodeSettings group{Mask, true, false, true};
    const CodeSettings running{Mask, false, false, false};
    std::vector<CodesAccount> chart;
    EXPECT_EQ(proposeReducedCode(QStringLiteral("1.1.1.01.001"), chart, 5, group), QStringLiteral("1001"));
    EXPECT_EQ(proposeReducedCode(QStringLiteral("1.1.1.01.001"), chart, 5, running), QStringLiteral("1"));

    chart = {{QStringLiteral("1.1.1.01.001-2"), QStringLiteral("1001"), 5},
             {QStringLiteral("1.1.1.01.002-0"), QStringLiteral("1007"), 5},
             {QStringLiteral("2.1.1.01.001-4"), QStringLiteral("2003"), 5},
             {QStringLiteral("2.1.1.01.002-2"), QStringLiteral("2010-5"), 5},
             {QStringLiteral("2.1.1.01."), QStringLiteral("    "), 4}};
    struct Case { QString code; CodeSettings settings; QString expected; };
    const std::vector<Case> cases = {
        {QStringLiteral("1.1.1.01.003"), group, QStringLiteral("1008")},
        {QStringLiteral("2.1.1.01.003"), group, QStringLiteral("2011")},
        {QStringLiteral("4.1.1.01.001"), group, QStringLiteral("4001")},
        // The running number passes over codes with a check digit.
        {QStringLiteral("4.1.1.01.001"), running, QStringLiteral("2004")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(proposeReducedCode(c.code, chart, 5, c.settings), c.expected) << c.code.toStdString();
}

TEST(ChartCodes, ReducedDisplayAndDuplicates)
{
    EXPECT_EQ(reducedDisplay(QStringLiteral("0057"), CodeSettings{}), QStringLiteral("57    "));
    EXPECT_EQ(reducedDisplay(QStringLiteral("1001"), CodeSettings{Mask, false, true, false}),
              QStringLiteral("1001-") + Modulo11(QStringLiteral("1001")));
    EXPECT_EQ(reducedDisplay(QStringLiteral("  "), CodeSettings{}), QString());

    const std::vector<CodesAccount> chart = {{QStringLiteral("1.1.1.01.001-2"), QStringLiteral("1001"), 5}};
    EXPECT_TRUE(reducedCodeTaken(QStringLiteral("1001"), QStringLiteral("1.1.1.01.002-0"), chart));
    // The account keeping its own reduced code is no duplicate.
    EXPECT_FALSE(reducedCodeTaken(QStringLiteral("1001"), QStringLiteral("1.1.1.01.001-2"), chart));
    EXPECT_FALSE(reducedCodeTaken(QStringLiteral("1002"), QStringLiteral("1.1.1.01.002-0"), chart));
}

TEST(ChartCodes, NextCodeProposal)
{
    struct Case { QString code; QString next; };
    const std::vector<Case> cases = {
        {QStringLiteral("1.1.1.01.001"), QStringLiteral("1.1.1.01.002")},
        {QStringLiteral("1.1.1.01.009-5"), QStringLiteral("1.1.1.01.010")},
        {QStringLiteral("1.1.1.01."), QString()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(nextCode(c.code, Mask), c.next) << c.code.toStdString();
}

TEST(ChartCodes, OpeningBalanceSides)
{
    struct Case { double typed; BalanceSide side; bool shown; double stored; bool error; };
    const std::vector<Case> cases = {
        {150.0, BalanceSide::Debit, true, 150.0, false},
        {150.0, BalanceSide::Credit, true, -150.0, false},
        {150.0, BalanceSide::None, true, 0, true},
        {-80.5, BalanceSide::None, true, -80.5, false}, // a typed credit stays negative
        {150.0, BalanceSide::Debit, false, 0, false},   // result or synthetic account
        {0, BalanceSide::None, true, 0, false},
    };
    for (const Case &c : cases) {
        const OpeningBalance b = openingBalance(c.typed, c.side, c.shown);
        EXPECT_DOUBLE_EQ(b.value, c.stored) << c.typed;
        EXPECT_EQ(!b.error.isEmpty(), c.error) << c.typed;
    }
    EXPECT_EQ(openingBalance(1, BalanceSide::None, true).error, QStringLiteral("É obrigatório escolher o tipo"));
    EXPECT_TRUE(takesOpeningBalance(QStringLiteral("2.1.1.01.001"), 5, 5));
    EXPECT_FALSE(takesOpeningBalance(QStringLiteral("3.1.1.01.001"), 5, 5));
    EXPECT_FALSE(takesOpeningBalance(QStringLiteral("1.1.1.01."), 4, 5));
}
