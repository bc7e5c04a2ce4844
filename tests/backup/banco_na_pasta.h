#pragma once

#include "backup/BackupGeral.h"
#include "tests/data/dm_fixture.h"

#include <QDir>
#include <QFile>

namespace geral_test {

inline QByteArray conteudo(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool grava(const QString &path, const QByteArray &data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

// The data module on kordex.gdb of the program folder, as the program runs.
class BancoNaPasta : public DmTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(program.isValid());
        kx::sys::setProgramFolder(program.path());
        banco = QDir(program.path()).filePath(QStringLiteral("kordex.gdb"));
        ASSERT_TRUE(QFile::copy(TestDatabase::templatePath(TestDatabase::Template::Installed), banco));
        QFile::setPermissions(banco, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        grava(QDir(program.path()).filePath(QStringLiteral("kordexc.sql")), "script");
        grava(QDir(program.path()).filePath(QStringLiteral("TabTxtC.txt")), "tabelas");
        dm = std::make_unique<TDM>();
    }

    void conecta(const QString &local)
    {
        dm->DB_Main->setDatabaseName(local);
        dm->DB_Main->setUserName(TestDatabase::User);
        dm->DB_Main->setPassword(server ? server->password() : TestDatabase::Password);
        dm->DB_Main->open();
        dm->Tran_Main->start();
    }

    // Users in a database file opened on its own.
    static int usuarios(const QString &arquivo)
    {
        Database d;
        d.setDatabaseName(arquivo);
        d.setUserName(TestDatabase::User);
        d.setPassword(TestDatabase::Password);
        d.open();
        Transaction t(&d);
        t.start();
        Query q(&d, &t);
        q.setSql(QStringLiteral("select count(*) from O_USUARIO"));
        q.open();
        const int n = q.value(0).toInt();
        q.close();
        t.commit();
        d.close();
        return n;
    }

    // The first value of a select as another desk sees it committed.
    QVariant confirmado(const QString &sql)
    {
        kx::test::Desk mesa(server ? server->location(banco) : banco,
                            server ? server->password() : TestDatabase::Password);
        Query q(mesa.database.get(), mesa.transaction.get());
        q.setSql(sql);
        q.open();
        return q.eof() ? QVariant() : q.value(0);
    }

    QString pasta() const { return program.path() + QLatin1Char('/'); }
    QString banco;
};


} // namespace geral_test
