#pragma once

#include "data/UDados.h"
#include "platform/db/Database.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/sys/Clock.h"
#include "platform/sys/ProgramFolder.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestDatabase.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// The data module on a database of the test's own, the program folder (and
// so Kordex.log) in a temporary folder, the clock fixed, and DM pointing at it.
class TabelasTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(program.isValid());
        kx::sys::setProgramFolder(program.path());
        dm = std::make_unique<TDM>();
        dm->DB_Main->setDatabaseName(db.path());
        dm->DB_Main->open();
        dm->Tran_Main->start();
        dm->setLogFolder(program.path());
        DM = dm.get();
    }

    void TearDown() override
    {
        DM = nullptr;
        dm.reset();
        kx::sys::setProgramFolder(QString());
    }

    // Runs and commits a statement with values :p0, :p1...
    void exec(const QString &sql, const QVariantList &values = {})
    {
        Query q(dm->DB_Main, dm->Tran_Main);
        q.setSql(sql);
        for (int i = 0; i < values.size(); ++i)
            q.setParam(QStringLiteral("p%1").arg(i), values[i]);
        q.exec();
        dm->Tran_Main->commitRetaining();
    }

    QVariant scalar(const QString &sql, const QVariantList &values = {})
    {
        Query q(dm->DB_Main, dm->Tran_Main);
        q.setSql(sql);
        for (int i = 0; i < values.size(); ++i)
            q.setParam(QStringLiteral("p%1").arg(i), values[i]);
        q.open();
        const QVariant v = q.eof() ? QVariant() : q.value(0);
        q.close();
        return v;
    }

    // Only what was committed survives a rollback.
    void soOCommitado()
    {
        dm->Tran_Main->rollback();
        dm->Tran_Main->start();
    }

    QTemporaryDir program;
    TestDatabase db{TestDatabase::Template::Installed, false};
    kx::clock::FixedClock clock{QDateTime(QDate(2026, 12, 12), QTime(10, 0, 0))};
    std::unique_ptr<TDM> dm;
    kx::test::ScriptedDialogs dialogos;
};
