#pragma once

#include <QString>
#include <stdexcept>
#include <vector>

// Every failure of the database layer: the client's own message, or ours in
// Portuguese when the layer itself refuses an operation.
class DbError : public std::runtime_error
{
public:
    explicit DbError(const QString &message, int sqlCode = 0, std::vector<long> gdsCodes = {});

    QString message() const { return m_message; }
    int sqlCode() const { return m_sqlCode; }
    const std::vector<long> &gdsCodes() const { return m_gdsCodes; }
    long gdsCode() const { return m_gdsCodes.empty() ? 0 : m_gdsCodes.front(); }
    bool hasGdsCode(long code) const;

    // Another attachment holds the row (no-wait: fails at once; else once the lock timeout passed).
    bool isLockConflict() const;

    // A unique key or unique index refused the row; with a name, only that
    // key or index (the server names it in its message).
    bool isDuplicateKey(const QString &keyName = QString()) const;

private:
    QString m_message;
    int m_sqlCode;
    std::vector<long> m_gdsCodes;
};

// The row was changed or deleted by another desk since this one read it; the
// save or deletion wrote nothing.
class RecordConflict : public DbError
{
public:
    enum class Kind { Changed, Deleted };
    explicit RecordConflict(Kind kind);
    Kind kind() const { return m_kind; }

private:
    Kind m_kind;
};

// Thrown by an event handler (before delete, before post) to stop the
// operation silently: the row stays as it was and no error is shown.
class Abort : public std::exception
{
public:
    const char *what() const noexcept override { return "operation aborted"; }
};
