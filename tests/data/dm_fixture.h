#pragma once

#include "data/ConsultaSql.h"
#include "data/UDados.h"
#include "platform/db/Database.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/sys/Clock.h"
#include "platform/sys/ProgramFolder.h"
#include "tests/support/Desk.h"
#include "tests/support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A data module connected to a database of the test's own, with a fixed
// clock, the program folder (Kordex.log, kordex.ini) in a temporary folder,
// company 7, user 3 and employee "00012" current.
class DmTest : public ::testing::Test
{
protected:
    static constexpr int Company = 7;
    static constexpr int User = 3;
    static inline const QString Employee = QStringLiteral("00012");

    void SetUp() override
    {
        ASSERT_TRUE(program.isValid());
        kx::sys::setProgramFolder(program.path());
        dm = std::make_unique<TDM>();
        dm->DB_Main->setDatabaseName(db.path());
        dm->DB_Main->open();
        dm->Tran_Main->start();
    }

    void TearDown() override
    {
        dm.reset();
        kx::sys::setProgramFolder(QString());
    }

    // Runs a statement with positional values bound to :p0, :p1, ...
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

    // Drops what was not committed: only what a commit kept is left.
    void onlyCommitted()
    {
        dm->Tran_Main->rollback();
        dm->Tran_Main->start();
    }

    // The logged user's rights: exactly these routines.
    void grant(const QStringList &routines)
    {
        exec(QStringLiteral("delete from O_PERMISSOES where COD_USUARIO = :p0"), {User});
        for (const QString &r : routines)
            exec(QStringLiteral("insert into O_PERMISSOES (COD_USUARIO, COD_ROTINA) values (:p0, :p1)"), {User, r});
        kx::data::reabre(dm->OS_Permissao, {QStringLiteral("select * from O_PERMISSOES where COD_USUARIO = :u"),
                                            {{QStringLiteral("u"), User}}});
    }

    // Company, user and employee rows, each made current in its dataset.
    void openContext(int company = Company)
    {
        exec(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL, MULTA, JUROS, MORA_DIARIA) "
                            "values (:p0, :p1, 2, 1, 0.033)"),
             {company, QStringLiteral("PADARIA SÃO JOÃO LTDA")});
        exec(QStringLiteral("insert into O_USUARIO (COD_USUARIO, LOGON) values (:p0, 'MARIA')"), {User});
        exec(QStringLiteral("insert into P_FOLHA (COD_EMP, MAT, EMPREGADO, ADMISSAO) "
                            "values (:p0, :p1, 'JOSÉ DA SILVA', '2020-02-01')"),
             {company, Employee});
        openOn(dm->OS_Empresas, QStringLiteral("COD_EMP"), company);
        openOn(dm->OS_Usuario, QStringLiteral("COD_USUARIO"), User);
        openOn(dm->PS_Folha, QStringLiteral("MAT"), Employee);
    }

    static void openOn(Dataset *ds, const QString &field, const QVariant &value)
    {
        ds->open();
        ASSERT_TRUE(ds->locate(field, value)) << ds->name().toStdString();
    }

    // A desk's own data module on the database a server serves at path, on
    // the test company and user.
    static std::unique_ptr<TDM> deskModule(FirebirdServer &office, const QString &path)
    {
        auto m = std::make_unique<TDM>();
        m->DB_Main->setDatabaseName(office.location(path));
        m->DB_Main->setParams({QStringLiteral("user_name=SYSDBA"), QStringLiteral("password=") + office.password()});
        m->DB_Main->open();
        m->Tran_Main->start();
        openOn(m->OS_Empresas, QStringLiteral("COD_EMP"), Company);
        openOn(m->OS_Usuario, QStringLiteral("COD_USUARIO"), User);
        return m;
    }

    // A copy of the test's database in the server's folder, for desks of
    // their own (deskModule) to open through it; the test's own data module
    // lets go of the database first.
    QString copyForDesks(FirebirdServer &office)
    {
        const QString path = office.dataDir() + QStringLiteral("/kordex.gdb");
        dm.reset();
        EXPECT_TRUE(QFile::copy(db.path(), path));
        return path;
    }

    // Serves the database through a private server on loopback, the way
    // desks share the office's, and connects the data module through it;
    // false when this machine has no server.
    bool shareThroughServer()
    {
        server = kx::test::startServer();
        if (!server)
            return false;
        dm->DB_Main->close();
        dm->DB_Main->setDatabaseName(server->location(db.path()));
        dm->DB_Main->setUserName(TestDatabase::User);
        dm->DB_Main->setPassword(server->password());
        dm->DB_Main->open();
        dm->Tran_Main->start();
        return true;
    }

    // Another desk on the same database, through the server once it is shared.
    std::unique_ptr<kx::test::Desk> otherDesk()
    {
        return server ? std::make_unique<kx::test::Desk>(server->location(db.path()), server->password())
                      : std::make_unique<kx::test::Desk>(db.path());
    }

    // A statement another desk runs and commits.
    void execElsewhere(const QString &sql)
    {
        auto desk = otherDesk();
        Query q(desk->database.get(), desk->transaction.get());
        q.setSql(sql);
        q.exec();
        desk->transaction->commit();
    }

    // The first value of a select as every desk sees it committed.
    QVariant committed(const QString &sql)
    {
        auto desk = otherDesk();
        Query q(desk->database.get(), desk->transaction.get());
        q.setSql(sql);
        q.open();
        return q.eof() ? QVariant() : q.value(0);
    }

    QByteArray logBytes() const
    {
        QFile f(QDir(program.path()).filePath(QStringLiteral("Kordex.log")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    std::unique_ptr<FirebirdServer> server; // outlives the data module's connection
    QTemporaryDir program;
    TestDatabase db{TestDatabase::Template::Installed, false};
    kx::clock::FixedClock clock{QDateTime(QDate(2024, 3, 5), QTime(14, 30, 0))};
    std::unique_ptr<TDM> dm;
};
