#pragma once

#include "bookkeeping/DepreciationSchedule.h"
#include "bookkeeping/Ledger.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class Database;
class Transaction;

namespace kx::bookkeeping {

// Fills an empty rate table (T_TAXADEP) from the standard-tables file's
// section; returns the rows added (0 when the table had rows). Not committed.
int loadStandardRates(Database *database, Transaction *transaction, const QStringList &fileLines);

// The first account of the chart, in code order and before the liabilities,
// whose title begins with "IMOBIL"; empty when there is none.
QString fixedAssetsStart(const Ledger &ledger);

// The assets of one account, in acquisition order.
QList<FixedAsset> loadAccountAssets(const Ledger &ledger, const QString &account);

// The account that accumulates an asset account's depreciation: an account of
// the highest grade, other than the asset account, whose title is the asset
// account's title, preceded or not by "(-)". One titled with "(-)" wins over
// one with the bare title; two equal candidates are refused, not guessed.
struct DepreciationCounterpart
{
    enum class Status { Found, Missing, Ambiguous };
    Status status = Status::Missing;
    QString code;
    QStringList candidates; // when ambiguous
};

DepreciationCounterpart findDepreciationCounterpart(const Ledger &ledger, const QString &assetAccount,
                                                    const QString &title, int highestGrade);

// "Não existe conta de Depreciação com o mesmo título do Imobilizado, ..."
QString missingCounterpartMessage(const QString &titleKey);
QString ambiguousCounterpartMessage(const QString &titleKey, const QStringList &candidates);
QString rateTooHighMessage(const DepreciableAccount &account);
QString noRateMessage(const DepreciableAccount &account);

// Depreciation of the working year: the map of every quota (C_MAPADEP) and
// the posting of a range of months as lots "DEP".
class Depreciation
{
public:
    Depreciation(const Ledger &ledger, int user, const QString &logPath);

    // --- calculation ---------------------------------------------------------
    enum class CalculationStop { None, AssetsWithoutAccount, DuplicateAsset, RateTooHigh };
    struct CalculationResult
    {
        CalculationStop stop = CalculationStop::None;
        QString message;
        int accounts = 0;
    };

    // Checks the company's assets and the rates, then rebuilds the map rows
    // of each account given, and commits. Nothing is written when a check fails.
    CalculationResult calculate(const QList<DepreciableAccount> &accounts);

    // The company's assets without account or acquisition date.
    QList<FixedAsset> assetsWithoutAccountOrDate() const;
    // The map is keyed by account and asset code: two assets of one account
    // with one code are a duplicate. False when there is none.
    bool findDuplicate(FixedAsset *duplicate) const;

    static QString assetsWithoutAccountMessage();
    static QString duplicateMessage(const FixedAsset &asset);

    // --- posting -------------------------------------------------------------
    struct PostingRequest
    {
        QList<DepreciableAccount> accounts;
        int firstMonth = 1;
        int lastMonth = 12;
        QString debitAccount;
        QString historico;
        QDate endOfActivity; // of the company, for the closing state
    };
    struct PostingQuestions
    {
        // "Já Existe Lancamento neste período: ..." with the question to append.
        std::function<bool(const QString &text)> appendToExisting;
        // The same first line and whether to delete the earlier rows.
        std::function<bool(const QString &text)> deleteExisting;
        std::function<void(int percent)> progress;
    };
    enum class PostingStatus {
        Posted, Declined, ClosedYear, InvalidMonths, RateTooHigh, InvalidDebit, NoCounterpart,
        AmbiguousCounterpart, InvalidCredit, NoAccounts, NothingPosted,
        ChangedElsewhere // another desk posted or removed the period's rows while this one asked
    };
    struct PostingResult
    {
        PostingStatus status = PostingStatus::Posted;
        QString message; // empty for Posted, Declined and ClosedYear
        int lots = 0;
        int deleted = 0;
        // Some lots were saved while another desk held their balances.
        bool balancesOutdated = false;
    };

    // Validates everything first (closed year, months, debit account, rates,
    // every counterpart), then asks about earlier "DEP" rows of the period,
    // and posts one lot of two rows per account and month with depreciation,
    // keeping the balances.
    PostingResult post(const PostingRequest &request, const PostingQuestions &questions);

    static QString existingEntriesText(int firstMonth, int lastMonth);
    static QString noAccountsMessage();
    static QString nothingPostedMessage(int firstMonth, int lastMonth);
    static QString invalidMonthsMessage();
    static QString changedElsewhereMessage();

private:
    void rebuildMap(const DepreciableAccount &account);
    int deleteEarlierPostings(const QDate &from, const QDate &to);
    int countEarlierPostings(const QDate &from, const QDate &to) const;
    // The number and the largest ID of the period's "DEP" rows.
    QString earlierPostings(const QDate &from, const QDate &to) const;
    // Takes the company's numbering, waiting while another desk holds it;
    // false, with the numbering let go, when the period's rows are no longer
    // those seen.
    bool holdPeriodAsSeen(const QDate &from, const QDate &to, const QString &seen);

    Ledger m_ledger;
    int m_user = 0;
    QString m_logPath;
};

} // namespace kx::bookkeeping
