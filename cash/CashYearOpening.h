#pragma once

#include "cash/CashState.h"
#include "data/TabTxtI.h"

#include <QList>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <optional>

class TDM;
class Dataset;

namespace kx::cash {

// What the cash form prepares before it shows a year, without widgets: the
// office-wide banks and kinds of receipt, and for the company (or the office)
// its cash account "CAIXA", standard descriptions and CFOP map, generic
// customer and supplier, cash chart and the year's balance rows. Rows come
// from TABTXTI.TXT; each table is seeded whole or not at all, and committed
// before the next one.
class CashYearOpening
{
public:
    explicit CashYearOpening(TDM &dm);

    // The year typed, when it is four digits.
    static std::optional<int> parseYear(const QString &text);
    static const QString YearRefused;

    // Banks and kinds of receipt, each only into an empty table: banks the
    // office added or changed are never replaced.
    void seedOfficeTables();
    // The banks alone (the payroll sheet opens the bank register without the cash form).
    void seedBanks();
    // The company's cash itself, account "CAIXA" (bank "CAI", agency "CAIX"),
    // when the company has no bank account; XS_CON holds its accounts after.
    void ensureCashAccount(int cashCompany);

    // Everything the year of the state needs, short of the display. formTag
    // is the form's Tag (2: opened from the condominium form).
    void openYear(const CashState &state, int formTag);

    // The chart (seeded when empty) and the year's balance rows (AbrePlano).
    void abrePlano(const CashState &state, int formTag);
    // Leaves XS_CAP on its first posting account, or at its end.
    void firstPostingAccount();
    // Characters 6 and 7 of the code are filled.
    static bool isPostingAccount(const QString &codConta);

    // The year and the view kept in the working company's row at closing.
    void storeOnClose(const QString &yearText, CashView view);

    // The problems met since the last call (file or logo missing, a line
    // that can't be read), each once, in Portuguese.
    QStringList takeProblems();

    // The balance recomputation, when the balances module provides it: the
    // account and period of a balance row just created, then the bank accounts.
    std::function<void(const QString &account, const QDate &period)> recomputeAccount;
    std::function<void()> recomputeBankAccounts;

private:
    QVariant company(const QString &column) const;
    int workingCompany() const;
    void reset();
    void problem(const QString &text);
    std::optional<QList<QVariantMap>> sectionRows(const QString &section, tabtxt::NameMatch match);
    int appendMissing(Dataset *ds, const QList<QVariantMap> &rows, const QStringList &keys,
                      const QVariantMap &fixed, const QString &storedKeysSql, const QVariantMap &params);
    void loadBankLogos();
    void renameOldDescriptions(int cashCompany);
    void seedDescriptions(const CashState &state, int cashCompany);
    void genericCounterpart(const CashState &state, bool supplier);
    bool createBalanceRows(const CashState &state, int cashCompany);

    TDM &m_dm;
    bool m_fileRead = false;
    std::optional<QStringList> m_file;
    QStringList m_problems;
};

} // namespace kx::cash
