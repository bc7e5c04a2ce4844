#include "platform/sys/Clock.h"

#include <gtest/gtest.h>

TEST(Clock, FixedClockHoldsUntilReleased)
{
    const QDateTime moment(QDate(2024, 3, 5), QTime(14, 30, 0));
    {
        kx::clock::FixedClock fixed(moment);
        EXPECT_EQ(kx::clock::now(), moment);
        EXPECT_EQ(kx::clock::today(), QDate(2024, 3, 5));
    }
    EXPECT_NE(kx::clock::today(), QDate(2024, 3, 5));
}
