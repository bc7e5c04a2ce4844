#pragma once

// The database of a benchmark: a private copy of the template named on the
// command line, in a temporary folder that is also the program folder, opened
// by a data module of its own; or a bare connection of its own (a desk).

#include "data/UDados.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/sys/ProgramFolder.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

namespace bench {

// A connection with its transaction started, logged in as KX_BENCH_USER
// with the password given (KX_BENCH_PASSWORD when none is).
struct Connection
{
    Database db;
    Transaction tr{&db};

    void open(const QString &location, const QString &password = QString())
    {
        db.setDatabaseName(location);
        db.setUserName(qEnvironmentVariable("KX_BENCH_USER", QStringLiteral("SYSDBA")));
        db.setPassword(password.isEmpty() ? qEnvironmentVariable("KX_BENCH_PASSWORD", QStringLiteral("plumbfowl"))
                                          : password);
        db.setDefaultTransaction(&tr);
        db.open();
        tr.start();
    }

    // One statement, its values bound as :p0, :p1..., committed.
    void exec(const QString &sql, const QVariantList &values = {})
    {
        Query q(&db, &tr);
        q.setSql(sql);
        for (int i = 0; i < values.size(); ++i)
            q.setParam(QStringLiteral("p%1").arg(i), values.at(i));
        q.exec();
        tr.commitRetaining();
    }

    QVariant scalar(const QString &sql)
    {
        Query q(&db, &tr);
        q.setSql(sql);
        q.open();
        return q.value(0);
    }
};

// A data module on a fresh copy of the template named on the command line,
// logged in with KX_BENCH_USER and KX_BENCH_PASSWORD, its transaction
// started; null (and the usage printed) without a template.
inline std::unique_ptr<TDM> openCopy(int argc, char **argv, const QTemporaryDir &dir)
{
    if (argc < 2) {
        std::fprintf(stderr, "uso: %s <banco modelo com a estrutura instalada>\n", argv[0]);
        return nullptr;
    }
    kx::sys::setProgramFolder(dir.path());
    const QString path = dir.filePath(QStringLiteral("bench.fdb"));
    QFile::copy(QString::fromLocal8Bit(argv[1]), path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    auto dm = std::make_unique<TDM>();
    dm->DB_Main->setDatabaseName(path);
    dm->DB_Main->setUserName(qEnvironmentVariable("KX_BENCH_USER", QStringLiteral("SYSDBA")));
    dm->DB_Main->setPassword(qEnvironmentVariable("KX_BENCH_PASSWORD"));
    dm->DB_Main->open();
    dm->Tran_Main->start();
    return dm;
}

// Runs one statement of a benchmark's setup in the module's transaction.
inline void exec(TDM &dm, const QString &sql)
{
    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(sql);
    q.exec();
}

} // namespace bench
