#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <vector>

class Database;
class Transaction;

// The company's cash-flow layout in C_DFC (indirect method): numbered groups
// and, tied to them by the group number only, numbered items each bound to
// an account of the chart.
namespace kx::cashflow {

struct DfcRow
{
    int id = 0;
    int group = 0;
    QVariant item; // null on group rows
    QString title;
    QString account;
    QString accountTitle;
    int sub = 0;
};

struct ChartAccount
{
    QString code;
    QString title;
    QString reduced;
    int grade = 0;
};

// The company settings the account entry is typed under.
struct AccountEntry
{
    QString mascara;
    bool checkDigit = false;   // MDVCONTA
    bool reducedCodes = false; // MCRED
    bool reducedDigit = false; // MDVREDUZ
};

struct AccountSearch
{
    std::vector<ChartAccount> accounts; // the chooser's rows
    QString warning;                    // said when the search found nothing
};

using Confirm = std::function<bool(const QString &question)>;

QString importQuestion();
QString saveError();

class CashFlowLayout
{
public:
    CashFlowLayout(Database *database, Transaction *transaction, int company);

    std::vector<DfcRow> groups() const;
    std::vector<DfcRow> items(int group) const;
    std::vector<DfcRow> allItems() const; // every indirect item, of any group

    // The new group's number: the highest + 1, 1 in an empty layout.
    int addGroup(const QString &title);
    void renameGroup(int id, const QString &title);
    // The items stay; a group created later with the same number owns them.
    void deleteGroup(int id);

    // Inserts (id 0) or updates an indirect item of the group. The item
    // number is typed text; anything but a whole number raises
    // std::invalid_argument with saveError(), nothing written. An update
    // given the item as it was read throws RecordConflict, nothing written,
    // when another desk changed or deleted it since.
    int saveItem(int id, int group, const QString &itemNumber, const QString &title, const QString &account,
                 const QString &accountTitle, const DfcRow *asRead = nullptr);
    void deleteItem(int id);

    // Replaces the company's whole layout by the standard one of the file.
    // The file is read and its C_DFC section checked before anything goes
    // (kx::tabtxt::TabTxtError otherwise, layout untouched). With
    // `askFirst` (the current group shows items) the question comes first;
    // false when the answer was No.
    bool importStandard(const QString &path, bool askFirst, const Confirm &confirm);
    bool importStandard(const QStringList &fileLines, bool askFirst, const Confirm &confirm);

    // The form's opening: a company without groups gets the standard layout
    // without a question (true then); then the result-account rules.
    bool open(const QString &path, const QString &resultAccount);

    // Leaving the result-account combo: NATIVI and the item 10 of the group.
    void setResultAccount(const QString &comboText, int currentGroup);

    // The combo's entries (code, three blanks, title) and the one shown.
    QStringList resultAccountList(QString *shown = nullptr) const;

    // The mask the account edit takes before a key.
    static QString accountMask(const AccountEntry &entry, QChar key);
    AccountSearch searchAccounts(const QString &text, const AccountEntry &entry) const;

    QString nativi() const;

private:
    std::vector<DfcRow> select(const QString &condition, const QVariantMap &params, const QString &order) const;
    int nextId() const;
    // Inserts the row under the next ID and returns it; the row is built
    // anew each time another desk took that ID first.
    int insert(const std::function<QVariantMap()> &row);
    int insert(const QVariantMap &row)
    {
        return insert([&] { return row; });
    }
    void update(int id, const QVariantMap &row);
    void holdAsRead(const DfcRow &asRead);
    QString chartTitle(const QString &account) const;
    void matchAccounts();
    void applyResultRules(const QString &comboCode);
    std::vector<ChartAccount> chart(const QString &condition = {}, const QVariantMap &params = {}) const;

    Database *m_database;
    Transaction *m_transaction;
    int m_company;
};

} // namespace kx::cashflow
