#pragma once

#include "bookkeeping/ChartAccountCodes.h"
#include "bookkeeping/Ledger.h"

#include <QString>
#include <QSet>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <vector>

// Repair and conversion of a company's account codes. A tool first plans the
// changes over the chart (pure functions), then applies them at once: every
// table that holds an account code follows, in one savepoint, so the books
// never point at a code the chart no longer has.
namespace kx::chart {

using kx::bookkeeping::Ledger;

struct ChartEntry
{
    QString code;  // trimmed
    QString title; // trimmed
    int grade = 0;
};

struct CodeChange
{
    QString from;
    QString to;
    int grade = 0; // new GRAU; 0 keeps it
};

// Two accounts that would end with one code: the tool is refused.
struct CodeCollision
{
    QString from;   // the account that would move
    QString to;     // the code it would take
    QString holder; // the account already holding (or also taking) it
    QString message() const;
};

// The analytic codes fitted to the mask, the last segment renumbered from 1
// under each account of the grade above; no check digit.
std::vector<CodeChange> fitToMask(const std::vector<ChartEntry> &chart, const QString &mask, int highestGrade);

// The analytic codes with their modulo-11 digit recomputed; codes that do
// not fill the mask are left alone.
std::vector<CodeChange> newCheckDigits(const std::vector<ChartEntry> &chart, const QString &mask, int highestGrade);

// The default mask's grade-5 segment widened from three to four digits
// (1.1.1.01.001-5 → 1.1.1.01.0001-d); only codes with a check digit qualify.
QString widenedCode(const QString &code);
std::vector<CodeChange> widenGradeFive(const std::vector<ChartEntry> &chart, const QString &mask);
inline const QString DefaultMask = QStringLiteral("9.9.9.99.999");
inline const QString WideMask = QStringLiteral("9.9.9.99.9999");

// The supplier group: the first account whose title holds "FORNECEDO".
struct SupplierPlan
{
    bool found = false;
    ChartEntry group;
    std::vector<CodeChange> changes;
};
SupplierPlan renumberSuppliers(const std::vector<ChartEntry> &chart, const CodeSettings &settings,
                               int highestGrade);

// The changes that would leave two accounts with one code.
std::vector<CodeCollision> collisions(const std::vector<ChartEntry> &chart, const std::vector<CodeChange> &changes);

// Every place that stores a company's account code.
struct CodeColumn
{
    const char *table;
    const char *column;
    const char *key; // a unique row id; null when rows are changed by value
};
const std::vector<CodeColumn> &codeColumns();

// Non-current assets (1.3), non-current liabilities (2.2) and equity (2.3):
// the groups the 2007 law and the 2008 provisional measure rewrote.
bool nonCurrentGroup(const QString &code);

struct GroupReplacement
{
    int removed = 0;
    int added = 0;
    QStringList kept;   // accounts still named by entries or other rows
    QStringList failed; // template lines that could not be saved
};

class ChartTools
{
public:
    explicit ChartTools(const Ledger &ledger);

    // The company's chart in code order.
    std::vector<ChartEntry> chart() const;
    CodeSettings settings() const;

    // Moves every account of the list to its new code, with its entries,
    // counterparts, balances of all years, standard descriptions, assets,
    // pending duplicates and statement layouts. Throws DbError and then
    // leaves everything as it was; commits retaining when done. A change
    // list with collisions is refused before anything is written: they are
    // returned.
    // A new mask, when given, is written to the company in the same step.
    [[nodiscard]] std::vector<CodeCollision> apply(std::vector<CodeChange> changes, const QString &newMask = {},
                                                   const std::function<void(int percent)> &progress = {});

    // Replaces the company's accounts of those groups with the template's
    // (C_Plano rows and the lines they came from). An account that entries,
    // balances or any other row still name stays, so nothing is orphaned;
    // with standardMask the company first takes the default mask with check
    // digits. One step, committed retaining at its end.
    GroupReplacement replaceNonCurrent(const std::vector<QVariantMap> &rows, const QStringList &lines,
                                       bool standardMask);

    // A political party's chart of the older layout brought to the party
    // template's (C_Plano rows): the account "1.3" takes the template's
    // title, and the rows that follow "1.3.2.10.301-1" up to the liabilities
    // and "2.1.2.20.005-8" up to the revenues are added, except the accounts
    // the chart already has. One step, committed retaining; returns the
    // accounts added.
    int addPartyNonCurrent(const std::vector<QVariantMap> &rows);

private:
    void setMask(const QString &mask);
    QSet<QString> referencedCodes() const;

    Ledger m_ledger;
};

} // namespace kx::chart
