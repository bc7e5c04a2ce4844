#include "bk_fixture.h"

#include "bookkeeping/ClosingStatus.h"

using namespace kx::bookkeeping;

TEST(ClosingStatus, ClosedByTheLastMonthOrTheEndOfActivity)
{
    const struct { const char *lot; QDate deati; bool closed; } cases[] = {
        {"", QDate(), false},
        {"F12", QDate(), true},
        {"F12", QDate(2024, 6, 30), true},
        {"F06", QDate(2024, 6, 30), true},
        {"F06", QDate(), false},
        {"F06", QDate(2023, 6, 30), false}, // activity ended in another year
        {"F05", QDate(2024, 6, 30), false},
        {"F11", QDate(2024, 11, 3), true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(closedByLots(QString::fromLatin1(c.lot), c.deati, 2024), c.closed)
            << c.lot << " " << c.deati.toString().toStdString();
}

TEST_F(BooksTest, YearClosingReadsTheHighestClosingLotOfTheYear)
{
    EXPECT_FALSE(isYearClosed(ledger, QDate()));
    EXPECT_EQ(closingCaption(false), QStringLiteral("Em Aberto"));
    for (int m = 1; m <= 6; ++m)
        addEntry(QDate(Year, m, 28), Receita, 1.0, QVariant(), m, m, QStringLiteral("F%1").arg(m, 2, 10, QLatin1Char('0')));
    addEntry(QDate(Year - 1, 12, 31), Receita, 1.0, QVariant(), 1, 1, QStringLiteral("F12")); // last year's
    addEntry(QDate(Year, 7, 1), Receita, 1.0, QVariant(), 9, 9, QStringLiteral("FOL"));       // not a closing lot
    EXPECT_EQ(highestClosingLot(ledger), QStringLiteral("F06"));
    EXPECT_TRUE(isYearClosed(ledger, QDate(Year, 6, 30)));
    EXPECT_FALSE(isYearClosed(ledger, QDate()));
    addEntry(QDate(Year, 12, 31), Receita, 1.0, QVariant(), 20, 20, QStringLiteral("F12"));
    EXPECT_TRUE(isYearClosed(ledger, QDate()));
    EXPECT_EQ(closingCaption(true), QStringLiteral("Encerrado"));
}
