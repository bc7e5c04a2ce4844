#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QHash>
#include <memory>
#include <vector>

namespace Firebird { class IAttachment; }

class Transaction;
namespace kxdb { class Client; struct TableInfo; }

// A connection to one Firebird database. A plain path opens the file
// in-process (embedded); "host:path" or "host/port:path" goes to a server.
// The connection character set is UTF8 and the SQL dialect 3.
class Database : public QObject
{
    Q_OBJECT
public:
    explicit Database(QObject *parent = nullptr);
    ~Database() override;

    void setDatabaseName(const QString &location);
    QString databaseName() const { return m_location; }

    void setUserName(const QString &user) { m_user = user; }
    QString userName() const { return m_user; }
    void setPassword(const QString &password) { m_password = password; }

    // Connection parameters one per line ("user_name=SYSDBA", "password=...");
    // unknown names are ignored.
    void setParams(const QStringList &lines);

    // The transaction used by queries and datasets that name none.
    void setDefaultTransaction(Transaction *transaction) { m_defaultTransaction = transaction; }
    Transaction *defaultTransaction() const { return m_defaultTransaction; }

    void open();
    // Closes every query and dataset attached to this connection and ends
    // its transactions (committing) before detaching.
    void close();
    bool isOpen() const { return m_attachment != nullptr; }

    static void createDatabase(const QString &location, const QString &user, const QString &password,
                               int pageSize = 8192, const QString &defaultCharset = QStringLiteral("WIN1252"));
    // Whether the server writes each page through to the disk before going on.
    // Stored in the database header, so copies of the file keep it. Only
    // throw-away databases turn it off: a crash may then lose committed work.
    static void setForcedWrites(const QString &location, const QString &user, const QString &password, bool on);

    // Columns of a table (upper case, in table order) and its primary key, read
    // once from the system tables and cached until the connection closes.
    QStringList tableColumns(const QString &table);
    QStringList primaryKey(const QString &table);

    // The generator's next value. Values are taken from the server in blocks
    // that grow while a connection keeps asking (a bulk append then costs no
    // statement per row); they stay unique across connections, and one not
    // used before the connection closes is a gap, as a cancelled row is.
    qint64 generatorValue(const QString &generator, Transaction *transaction);

    Firebird::IAttachment *attachment() const { return m_attachment; }

signals:
    void aboutToClose();
    void opened();

private:
    friend class Transaction;
    friend class kxdb::Client;
    const kxdb::TableInfo &tableInfo(const QString &table);
    void attachClient(kxdb::Client *client);
    void detachClient(kxdb::Client *client);
    void attachTransaction(Transaction *transaction);
    void detachTransaction(Transaction *transaction);

    QString m_location;
    QString m_user = QStringLiteral("SYSDBA");
    QString m_password;
    Firebird::IAttachment *m_attachment = nullptr;
    Transaction *m_defaultTransaction = nullptr;
    std::vector<kxdb::Client *> m_clients;
    std::vector<Transaction *> m_transactions;
    QHash<QString, std::shared_ptr<kxdb::TableInfo>> m_tables;
    struct GeneratorBlock
    {
        qint64 next = 0;
        qint64 last = -1;
        qint64 size = 0;
    };
    QHash<QString, GeneratorBlock> m_generators;
};
