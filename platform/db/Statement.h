#pragma once

// Internal to the database layer: the prepared statement, its messages and
// the conversions between Firebird's wire types and QVariant.

#include "platform/db/DbError.h"
#include "platform/db/Field.h"

#include <firebird/Interface.h>

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

class Database;
class Transaction;

namespace kxdb {

Firebird::IMaster *master();

// Status wrapper that turns the client's errors into DbError.
class Status : public Firebird::BaseStatusWrapper<Status>
{
public:
    Status();
    ~Status();
    Status(const Status &) = delete;
    Status &operator=(const Status &) = delete;
    static void checkException(Status *status);
};

DbError errorFromStatus(const Firebird::IStatus *status);

// Something bound to a connection: closed when the connection closes, and
// told when a transaction ends for good (its cursors die with it).
class Client
{
public:
    virtual ~Client();
    void bindDatabase(Database *database);
    Database *boundDatabase() const { return m_database; }
    virtual void connectionClosing() = 0;
    virtual void transactionEnding(Transaction *transaction) = 0;

private:
    Database *m_database = nullptr;
};

struct TableInfo
{
    QStringList columns;     // stored columns, table order
    QStringList computed;    // computed columns (never written)
    QStringList primaryKey;
};

struct Column
{
    QString name;     // alias as the select names it
    QString relation; // table it comes from, empty for expressions
    QString origin;   // column in that table
    unsigned type = 0;
    int subType = 0;
    int scale = 0;
    unsigned length = 0;
    unsigned charSet = 0;
    unsigned offset = 0;
    unsigned nullOffset = 0;
    FieldType fieldType = FieldType::Unknown;
    int size = 0; // characters for text
};

FieldType fieldTypeOf(unsigned sqlType, int subType, int scale);

// A stored timestamp as the local date and time it holds.
QDateTime localTimestamp(ISC_DATE date, ISC_TIME time);

// A table, column or generator name as a quoted identifier (upper case).
QString quotedName(const QString &name);

// ":name" outside quotes and comments becomes "?"; names (upper case) in
// order of appearance are returned in positions.
QString translateParams(const QString &sql, QStringList &positions);

// Statement reuse on a connection (see StatementReuse.h): while a scope is
// open, a statement freed goes to the connection's pool under its text and
// the next prepare of that text takes it back instead of asking the server.
void beginReuse(Database *database);
void endReuse(Database *database);
// Frees the pooled statements of the connection (it closes, or DDL runs).
void dropPooled(Database *database);

class Statement
{
public:
    Statement() = default;
    ~Statement();
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    void prepare(Database *database, Transaction *transaction, const QString &sql);
    bool isPrepared() const { return m_stmt != nullptr; }
    void free();

    // Unique parameter names in order of first appearance.
    const QStringList &paramNames() const { return m_names; }
    int paramIndex(const QString &name) const;
    void setParam(int index, const QVariant &value) { m_values[index] = value; }
    const QVariant &param(int index) const { return m_values[index]; }
    void clearParams();

    bool hasCursor() const;
    bool isSelect() const;
    // Runs a statement without cursor; output (if any) lands in row().
    void execute(Transaction *transaction);
    void openCursor(Transaction *transaction);
    bool fetch(); // false at the end, cursor closed then
    void closeCursor();
    bool cursorOpen() const { return m_cursor != nullptr; }
    // Asked of the server only when wanted: a round trip of its own on a remote connection.
    qint64 affectedRows() const;

    const std::vector<Column> &columns() const { return m_columns; }
    int columnIndex(const QString &name) const;
    const unsigned char *row() const { return m_out.data(); }
    bool hasRow() const { return m_hasRow; }
    QVariant value(int column) const;

    Database *database() const { return m_database; }
    Transaction *transaction() const { return m_transaction; }

    // Reads a message column into a QVariant (blobs read through the
    // given transaction).
    static QVariant decode(const Column &c, const unsigned char *msg, Firebird::IAttachment *att,
                           Firebird::ITransaction *tra);
    static QVariant readBlob(Firebird::IAttachment *att, Firebird::ITransaction *tra, ISC_QUAD id, bool text);

private:
    // Type, length, sub-type, character set and scale of one input slot.
    struct Slot
    {
        unsigned type = 0;
        unsigned length = 0;
        int subType = 0;
        unsigned charSet = 0;
        int scale = 0;
        bool operator==(const Slot &) const = default;
    };

public:
    // What preparing a text gave, kept by the connection's pool between uses.
    struct Kept
    {
        Firebird::IStatement *stmt = nullptr;
        Firebird::IMessageMetadata *inMeta = nullptr;
        Firebird::IMessageMetadata *outMeta = nullptr;
        std::vector<Slot> stmtSlots;
        std::vector<Column> columns;
        QStringList positions, names;
        std::vector<int> slotParam;
        unsigned type = 0;
        unsigned outCount = 0;
        size_t outLength = 0;
    };

private:

    void buildInput(Transaction *transaction);

    Database *m_database = nullptr;
    Transaction *m_transaction = nullptr;
    QString m_sql; // the text as given, the pool's key
    Firebird::IStatement *m_stmt = nullptr;
    Firebird::IResultSet *m_cursor = nullptr;
    Firebird::IMessageMetadata *m_outMeta = nullptr;
    Firebird::IMessageMetadata *m_inMeta = nullptr;    // statement's own
    Firebird::IMessageMetadata *m_inMsgMeta = nullptr; // the one we send
    std::vector<Column> m_inColumns;                   // layout of what we send
    std::vector<Slot> m_stmtSlots;                     // the statement's own input types
    std::vector<Slot> m_sentSlots;                     // the types m_inMsgMeta describes
    std::vector<Slot> m_slots;                         // scratch: the types of this execution
    std::vector<QByteArray> m_texts;                   // scratch: encoded text and blob values
    std::vector<unsigned char> m_in;
    std::vector<unsigned char> m_out;
    std::vector<Column> m_columns;
    QStringList m_positions;
    std::vector<int> m_slotParam; // per "?" in the text: index of its name in m_names
    QStringList m_names;
    std::vector<QVariant> m_values;
    unsigned m_type = 0;
    unsigned m_outCount = 0;
    mutable qint64 m_affected = 0;
    mutable bool m_affectedKnown = true;
    bool m_hasRow = false;
    Status m_status;
};

} // namespace kxdb
