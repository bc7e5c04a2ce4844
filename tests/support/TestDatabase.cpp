#include "tests/support/TestDatabase.h"

#include "platform/db/Database.h"
#include "platform/db/Transaction.h"

#include <QFile>
#include <QTemporaryDir>
#include <mutex>
#include <stdexcept>

QString TestDatabase::templatePath(Template source)
{
    return source == Template::Installed ? QStringLiteral(KORDEX_TEST_TEMPLATE)
                                         : QStringLiteral(KORDEX_EMPTY_TEMPLATE);
}

void TestDatabase::createBlank(const QString &path)
{
    static QTemporaryDir folder;
    static std::once_flag made;
    const QString blank = folder.filePath(QStringLiteral("blank.fdb"));
    std::call_once(made, [&] {
        if (!folder.isValid())
            throw std::runtime_error("cannot create a temporary folder for the blank database");
        Database::createDatabase(blank, User, Password);
        Database::setForcedWrites(blank, User, Password, false);
    });
    if (!QFile::copy(blank, path))
        throw std::runtime_error(("cannot copy the blank database to " + path).toStdString());
}

TestDatabase::TestDatabase(Template source, bool openNow)
{
    if (!m_dir.isValid())
        throw std::runtime_error("cannot create a temporary folder for the test database");
    const QString from = templatePath(source);
    m_path = m_dir.filePath(QStringLiteral("kordex.gdb"));
    if (!QFile::copy(from, m_path))
        throw std::runtime_error(("cannot copy the template database " + from).toStdString());
    // The copy keeps the template's read-only bit when the build made it so.
    QFile::setPermissions(m_path, QFile::permissions(m_path) | QFile::WriteOwner | QFile::ReadOwner);
    if (openNow)
        open();
}

TestDatabase::~TestDatabase()
{
    close();
}

void TestDatabase::open()
{
    if (m_database && m_database->isOpen())
        return;
    openAt(m_path, Password);
}

void TestDatabase::openThrough(const QString &serverPrefix, const QString &password)
{
    close();
    openAt(serverPrefix + m_path, password);
}

void TestDatabase::openAt(const QString &location, const QString &password)
{
    m_database = std::make_unique<Database>();
    m_database->setDatabaseName(location);
    m_database->setUserName(User);
    m_database->setPassword(password);
    m_transaction = std::make_unique<Transaction>(m_database.get());
    m_database->setDefaultTransaction(m_transaction.get());
    m_database->open();
    m_transaction->start();
}

void TestDatabase::close()
{
    if (m_database && m_database->isOpen())
        m_database->close();
    m_transaction.reset();
    m_database.reset();
}
