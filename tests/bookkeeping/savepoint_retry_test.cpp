#include "bk_fixture.h"

#include "bookkeeping/Savepoint.h"
#include "platform/db/DbError.h"

#include <QElapsedTimer>
#include <atomic>
#include <thread>

namespace {

class SavepointRetryTest : public BooksTest
{
};

// A step retried on a held row or a repeated key goes through within moments
// of the row's release, not a whole pause later; a row held past the whole
// wait is reported, with nothing of the step left.
TEST_F(SavepointRetryTest, KeyedStepGoesThroughSoonAfterTheRowIsFreed)
{
    setOpening(Receita, -10);
    auto step = [&] {
        Query q(ledger.database, ledger.transaction);
        q.setSql(QStringLiteral("update C_PLANOAUX set S_ANT_01 = S_ANT_01 - 5 where COD_EMP = :c and N_CONTA = :n"));
        q.setParam(QStringLiteral("c"), Company);
        q.setParam(QStringLiteral("n"), Receita);
        q.exec();
    };

    auto other = holdBalance(Receita);
    QElapsedTimer clock;
    clock.start();
    try {
        kx::bookkeeping::inSavepointRetriedOnKey(ledger.database, ledger.transaction, QStringLiteral("KX_T"), step, 3, 20);
        FAIL() << "changed a row another desk holds";
    } catch (const DbError &e) {
        EXPECT_TRUE(e.isLockConflict()) << e.message().toStdString();
    }
    EXPECT_GE(clock.elapsed(), 35) << "gave up before the two pauses it was given";
    db.transaction()->commitRetaining();
    EXPECT_DOUBLE_EQ(figure(Receita, QStringLiteral("S_ANT_01")), -10.0);

    std::atomic<qint64> releasedAt{-1};
    clock.restart();
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        other->letGo();
        releasedAt = clock.elapsed();
    });
    try {
        // Nine seconds in all, in pauses of up to a second before.
        kx::bookkeeping::inSavepointRetriedOnKey(ledger.database, ledger.transaction, QStringLiteral("KX_T"), step, 10,
                                                 1000);
    } catch (...) {
        release.join();
        throw;
    }
    const qint64 doneAt = clock.elapsed();
    release.join();
    db.transaction()->commitRetaining();
    EXPECT_DOUBLE_EQ(figure(Receita, QStringLiteral("S_ANT_01")), -15.0);
    ASSERT_GE(releasedAt.load(), 0);
    EXPECT_LT(doneAt - releasedAt.load(), 500) << "done " << doneAt << " ms after the start, the row freed at "
                                              << releasedAt.load() << " ms";
}

} // namespace
