#include "payroll/RepairLog.h"
#include "tests/payroll/payroll_fixture.h"
#include "tests/support/Desk.h"

using kx::payroll::RepairLog;

class RepairLogTest : public PayrollTest
{
};

TEST_F(RepairLogTest, RepairMadeByOneDeskIsNotMadeAgainByAnother)
{
    kx::test::Desk other(db.path());
    RepairLog here(dm->DB_Main, dm->Tran_Main, User);
    RepairLog there(other.database.get(), other.transaction.get(), 4);

    int runs = 0;
    here.once(QStringLiteral("P_PTRD 180 IR"), [&] { ++runs; });
    there.once(QStringLiteral("P_PTRD 180 IR"), [&] { ++runs; });
    EXPECT_EQ(runs, 1);

    // Both desks finding it undone and marking it: no duplicate key.
    EXPECT_FALSE(here.done(QStringLiteral("P_PTRD 400 IR")));
    EXPECT_FALSE(there.done(QStringLiteral("P_PTRD 400 IR")));
    there.mark(QStringLiteral("P_PTRD 400 IR"));
    EXPECT_NO_THROW(here.mark(QStringLiteral("P_PTRD 400 IR")));
    EXPECT_EQ(count(QStringLiteral("select count(*) from O_REPARO")), 2);
}
