#pragma once

#include "bookkeeping/Ledger.h"
#include "bookkeeping/MonthlyBalances.h"
#include "bookkeeping/PostingAids.h"

#include <QDate>
#include <QList>
#include <QString>

namespace kx::bookkeeping {

// What the lot tab hands over when a value is left.
struct LotEntry
{
    QDate date;
    QString debit;  // account code, empty when the entry has no debit side
    QString credit; // likewise
    double value = 0;
    QString historico;
    QString lote;
    QString nDoc;
    QString costCentreDebit;
    QString costCentreCredit;
};

// One row of C_LANCAMENTOS as typed.
struct LotRow
{
    QDate date;
    QString account;
    QString title;
    QString counterpart;
    QString historico;
    QString lote;
    QString nDoc;
    QString costCentre;
    double debit = 0;
    double credit = 0;
    int nLance = 0;
    int loted = 0;
    int idPlano = 0;
    qint64 id = 0; // given when saved
};

// A manual lot: rows are numbered as they are typed and held here until the
// lot is saved, so that no other commit of the desk (another handler's
// commit retaining, the nightly close) can publish half a lot. Saving
// writes every row and commits in one step, renumbering the lot when
// another desk took those numbers meanwhile.
class LotPosting
{
public:
    enum class Outcome { Posted, Nothing, InvalidDebit, InvalidCredit };

    LotPosting(const Ledger &ledger, int user);

    // A new lot: its number continues from the year's largest N_LANCE.
    void start();
    bool started() const { return m_started; }

    // Appends the rows of one value; refuses accounts below the highest grade.
    Outcome post(const LotEntry &entry);

    const QList<LotRow> &rows() const { return m_rows; }
    int lotNumber() const { return m_lotNumber; }
    int rowCounter() const { return m_rowCounter; }
    double debitTotal() const { return m_debitTotal; }
    double creditTotal() const { return m_creditTotal; }
    // What is still missing to balance the lot.
    double difference() const;
    bool balanced() const;

    // Writes the lot and commits; returns the rows with their final numbers
    // and ids. On failure nothing of the lot stays in the transaction.
    QList<LotRow> save();

    // Saving then brings the balances of the lot's accounts and months up to
    // date and commits again; a closing lot passes its flag. A desk holding
    // one of those balances does not undo the saved lot: the balances are
    // left as they were and balancesOutdated() says so.
    void keepBalances(MonthlyBalances::Closing closing = MonthlyBalances::Closing::None, int finalMonth = 0);
    bool balancesOutdated() const { return m_balancesOutdated; }
    // "O lote foi gravado, mas ..." with the rebuild to do.
    static QString balancesOutdatedMessage();

    // The pending duplicates the lot pays: settled (deleted) when it is saved.
    void setSettlements(const QList<Settlement> &settlements) { m_settlements = settlements; }

    // Drops the typed rows, logging each in the deletion log as confirmed.
    void cancel(const QString &logPath);

    // How often a save retries when another desk is numbering the same company.
    void setRetry(int attempts, int delayMs)
    {
        m_attempts = attempts;
        m_delayMs = delayMs;
    }

    static QString invalidDebitMessage();
    static QString invalidCreditMessage();

private:
    LotRow makeRow(const LotEntry &e, const ChartAccount &account, const QString &counterpart) const;
    void fillCounterparts(const QString &account, bool debitSide);
    void reset();
    QList<LotRow> writeOnce();
    bool updateBalances(const QList<LotRow> &saved);
    // Runs a step in a savepoint and commits, retrying while another desk
    // holds what it writes; the last error is thrown.
    template <typename Step> void inRetriedSavepoint(const QString &name, Step step);

    Ledger m_ledger;
    int m_user = 0;
    int m_highestGrade = 5;
    bool m_started = false;
    int m_lotNumber = 0;
    int m_rowCounter = 0;
    double m_debitTotal = 0;
    double m_creditTotal = 0;
    QString m_rememberedDebit;
    QString m_rememberedCredit;
    QList<LotRow> m_rows;
    QList<Settlement> m_settlements;
    bool m_keepBalances = false;
    MonthlyBalances::Closing m_closing = MonthlyBalances::Closing::None;
    int m_finalMonth = 0;
    bool m_balancesOutdated = false;
    int m_attempts = 50;
    int m_delayMs = 100;
};

} // namespace kx::bookkeeping
