#pragma once

#include "tests/support/TestDatabase.h"
#include "tests/support/TestPaths.h"
#include "tests/updater/UpdaterTestSupport.h"
#include "updater/Updater.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace kx::updater::test {

// A program folder of the test's own holding the update package as the build
// stages it (template database, structure script, lookup files).
class UpdaterFolder
{
public:
    UpdaterFolder()
    {
        for (const QString &name : {Updater::TemplateFile, Updater::ShippedScript, QStringLiteral("TabTxtV.txt"),
                                    QStringLiteral("TabTxtD.txt")}) {
            const QString from = QDir(kx::test::programDir()).filePath(name);
            if (!QFile::copy(from, file(name)))
                ADD_FAILURE() << "cannot copy " << from.toStdString();
        }
    }

    QString path() const { return m_dir.path() + QLatin1Char('/'); }
    QString file(const QString &name) const { return m_dir.filePath(name); }

    // The state a completed install leaves: the database with every table,
    // the location file and the applied copies.
    void installed()
    {
        QFile::copy(TestDatabase::templatePath(TestDatabase::Template::Installed), file(Updater::DatabaseFile));
        QFile::setPermissions(file(Updater::DatabaseFile), QFile::ReadOwner | QFile::WriteOwner);
        writeBytes(Updater::LocationFile, "F " + file(Updater::DatabaseFile).toUtf8());
        QFile::copy(file(Updater::ShippedScript), file(Updater::AppliedScript));
        QFile::copy(file(QStringLiteral("TabTxtV.txt")), file(QStringLiteral("tabtxtc.txt")));
    }

    void writeBytes(const QString &name, const QByteArray &bytes) const
    {
        QFile f(file(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

    QByteArray bytes(const QString &name) const { return fileBytes(file(name)); }

    // A connection to the folder's database, for looking at what a run left.
    struct Connection
    {
        std::unique_ptr<Database> db = std::make_unique<Database>();
        std::unique_ptr<Transaction> tr;
        QStringList rows(const QString &sql) { return rowsOf(db.get(), tr.get(), sql); }
        void exec(const QString &sql) { execSql(db.get(), tr.get(), sql); }
    };
    std::unique_ptr<Connection> connect() const
    {
        auto c = std::make_unique<Connection>();
        c->db->setDatabaseName(file(Updater::DatabaseFile));
        c->db->setUserName(TestDatabase::User);
        c->db->setPassword(TestDatabase::Password);
        c->db->open();
        c->tr = std::make_unique<Transaction>(c->db.get());
        c->db->setDefaultTransaction(c->tr.get());
        c->tr->start();
        return c;
    }

private:
    QTemporaryDir m_dir;
};

} // namespace kx::updater::test
