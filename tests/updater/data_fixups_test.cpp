#include "updater/DataFixups.h"

#include "platform/sys/Clock.h"
#include "tests/updater/UpdaterFolder.h"

#include <gtest/gtest.h>

using namespace kx::updater;
using namespace kx::updater::test;

TEST(UpdaterDataFixups, TheOldContinuousLayoutsGoOnceAndTheOfficesLaterOnesStay)
{
    UpdaterFolder folder;
    folder.installed();
    auto c = folder.connect();
    c->exec(QStringLiteral("INSERT INTO O_TIPOCH (COD_FABRICANTE, FABRICANTE, COL_DESC) VALUES ('A', 'ANTIGO', 60)"));
    c->exec(QStringLiteral("INSERT INTO O_TIPOCH (COD_FABRICANTE, FABRICANTE, COL_DESC) VALUES ('B', 'LIMITE', 69)"));
    c->exec(QStringLiteral("INSERT INTO O_TIPOCH (COD_FABRICANTE, FABRICANTE, COL_DESC) VALUES ('J', 'JANDAIA', 70)"));
    c->exec(QStringLiteral("INSERT INTO O_TIPOCH (COD_FABRICANTE, FABRICANTE, COL_DESC) VALUES ('V', 'VAZIO', NULL)"));
    c.reset();

    kx::clock::FixedClock clock(QDateTime(QDate(2026, 12, 14), QTime(8, 0)));
    {
        Updater updater(folder.path());
        updater.start();
        ASSERT_EQ(updater.mode(), Updater::Mode::Update);
        updater.run();
    }
    c = folder.connect();
    EXPECT_EQ(c->rows(QStringLiteral("SELECT COD_FABRICANTE FROM O_TIPOCH ORDER BY COD_FABRICANTE")),
              (QStringList{"J", "V"}));
    EXPECT_EQ(c->rows(QStringLiteral("SELECT NOME, APLICADO FROM O_AJUSTE")),
              QStringList{"O_TIPOCH COL_DESC < 70|2026-12-14T08:00:00.000"});

    // A layout the office keeps left of column 70 afterwards survives the next update.
    c->exec(QStringLiteral("INSERT INTO O_TIPOCH (COD_FABRICANTE, FABRICANTE, COL_DESC) VALUES ('X', 'ESCRITORIO', 65)"));
    c.reset();
    {
        Updater updater(folder.path());
        updater.start();
        updater.run();
    }
    c = folder.connect();
    EXPECT_EQ(c->rows(QStringLiteral("SELECT COD_FABRICANTE FROM O_TIPOCH ORDER BY COD_FABRICANTE")),
              (QStringList{"J", "V", "X"}));
    EXPECT_EQ(c->rows(QStringLiteral("SELECT COUNT(*) FROM O_AJUSTE")), QStringList{"1"});
}
