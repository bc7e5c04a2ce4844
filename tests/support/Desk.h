#pragma once

#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "tests/support/FirebirdServer.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>
#include <memory>

namespace kx::test {

// A private server on loopback, started, for the desks of a test; null when
// this machine has no server package (a server that fails to start fails the
// test).
inline std::unique_ptr<FirebirdServer> startServer()
{
    if (!FirebirdServer::available())
        return nullptr;
    auto server = std::make_unique<FirebirdServer>();
    if (!server->start()) {
        ADD_FAILURE() << server->errorString().toStdString();
        return nullptr;
    }
    return server;
}

// A second desk on the same database, with its own connection and a started
// transaction: a row it changes stays locked until it lets go.
struct Desk
{
    std::unique_ptr<Database> database = std::make_unique<Database>();
    std::unique_ptr<Transaction> transaction;

    // A location on a test server takes that server's password.
    explicit Desk(const QString &path, const QString &password = TestDatabase::Password)
    {
        database->setDatabaseName(path);
        database->setUserName(TestDatabase::User);
        database->setPassword(password);
        transaction = std::make_unique<Transaction>(database.get());
        database->setDefaultTransaction(transaction.get());
        database->open();
        transaction->start();
    }
    ~Desk() { letGo(); }
    Desk(const Desk &) = delete;
    Desk &operator=(const Desk &) = delete;

    // Rolls back and disconnects.
    void letGo()
    {
        if (transaction->isActive())
            transaction->rollback();
        if (database->isOpen())
            database->close();
    }
};

} // namespace kx::test
