#pragma once

#include "bookkeeping/Ledger.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <stdexcept>
#include <vector>

// The company's LALUR chart (C_PLANOL): the standard chart loaded when it has
// none, and the saves of its maintenance form.
namespace kx::bookkeeping::lalur {

// A failure the user can act on, in Portuguese.
class LalurError : public std::runtime_error
{
public:
    explicit LalurError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message)
    {
    }
    QString message() const { return m_message; }

private:
    QString m_message;
};

// What a code stands for, by its blank segments: "2.  .  " a group,
// "2.01.  " a subgroup, "2.01.01" an account.
enum class CodeKind { Group, Subgroup, Account };
CodeKind codeKind(const QString &conta);

struct ChartAccount
{
    QString conta;  // as stored, 7 characters with the dots
    QString titulo;
    int grau = 0;
    QVariant sdAnt; // null when empty
};

// The rows of every "C_PLANOL" section of TABTXTI.TXT's lines. Every line is
// checked first: a bad one raises LalurError naming its line number, and
// nothing is returned.
std::vector<ChartAccount> standardChart(const QStringList &fileLines);

class LalurChart
{
public:
    explicit LalurChart(const Ledger &ledger);

    int accountCount() const;

    // Loads the standard chart when the company has no account, all rows or
    // none, and commits retaining; the number of rows stored (0 when the
    // company had a chart, or another desk loaded it meanwhile).
    int loadStandardWhenEmpty(const QStringList &fileLines, int user);

    // Inclusion. A code the company already uses raises LalurError.
    void insert(const ChartAccount &account, int user);
    // Alteration of the row read as `asRead`; raises LalurError when another
    // desk changed or deleted it since, storing nothing.
    void update(const ChartAccount &account, const ChartAccount &asRead);
    void remove(const QString &conta);

    static const QString CodeTaken;
    static const QString ChangedElsewhere;

private:
    Ledger m_ledger;
};

} // namespace kx::bookkeeping::lalur
