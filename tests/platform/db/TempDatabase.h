#pragma once

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "tests/support/TestDatabase.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// A fresh embedded database per test, with the program's transaction mode.
class TempDatabaseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("test.fdb"));
        TestDatabase::createBlank(path);
        db.setDatabaseName(path);
        db.setParams({QStringLiteral("user_name=SYSDBA"), QStringLiteral("password=masterkey")});
        db.setDefaultTransaction(&tr);
        tr.setDatabase(&db);
        tr.setParams({QStringLiteral("read_committed"), QStringLiteral("rec_version"), QStringLiteral("nowait")});
        db.open();
        tr.start();
    }

    void TearDown() override { db.close(); }

    // DDL is committed at once so that later statements see it.
    void ddl(const QString &sql)
    {
        Query q(&db, &tr);
        q.setSql(sql);
        q.exec();
        tr.commitRetaining();
    }

    void exec(const QString &sql, const QVariantMap &params = {})
    {
        Query q(&db, &tr);
        q.setSql(sql);
        for (auto it = params.begin(); it != params.end(); ++it)
            q.setParam(it.key(), it.value());
        q.exec();
    }

    QVariant scalar(const QString &sql)
    {
        Query q(&db, &tr);
        q.setSql(sql);
        q.open();
        return q.eof() ? QVariant() : q.value(0);
    }

    QTemporaryDir dir;
    QString path;
    Database db;
    Transaction tr;
};
