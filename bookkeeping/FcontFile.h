#pragma once

#include "common/SpedFile.h"

#include <QDate>
#include <QHash>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class TDM;

// One run of the FCONT of the working company: its books of the transition
// years under the referential chart. The chart with its allocation, the
// balances of each quarter, the journal entries and the result balances
// before each monthly closing, every such line followed by its referential
// line (I156, I256, I356); the signatories and block 9.
namespace kx::bookkeeping {

struct FcontInputs
{
    int company = 0;
    QString periodStart, periodEnd; // dd/mm/yyyy
    QString specialSituation;       // "0" to "4"; empty when no item is chosen
    int startIndicator = 0;         // 0 to 3
};

struct FcontQuarter
{
    QString start, end; // dd/mm/yyyy
    int firstMonth = 0, lastMonth = 0;
};

// What is wrong with a SPED form's period, empty when nothing.
QString backwardsPeriodMessage(const QDate &start, const QDate &end);
// Stops a run whose period ends before it starts (EConvertError), before
// anything of its file is written.
void refuseBackwardsPeriod(const QDate &start, const QDate &end);

// The quarters of the period: from the start date's quarter, which begins
// on the start date, to the end date's quarter, which ends on the end date.
std::vector<FcontQuarter> fcontQuarters(const QString &periodStart, const QString &periodEnd);

// The FCONT nature code of an account: group 2 is equity for the accounts
// titled "PATRIM..." or "CAPITA...".
QString fcontNature(const QString &account, const QString &title);

// A general amount as its absolute value ("0" for zero); "D" for zero or a
// debit, "C" for a credit.
QString fcontAmount(double value);
QString fcontDebitCredit(double value);

class FcontRun
{
public:
    FcontRun(TDM *dm, FcontInputs inputs);
    ~FcontRun();

    // Every account of the chart has its referential account; a null or
    // blank code leaves it unallocated.
    bool allocated() const;
    static QString notAllocatedMessage();

    // Writes Editor.txt and its completed copy. Problems in the data go to
    // the error list, never stop the run; a date that is none raises
    // EConvertError before anything is written.
    void write();
    QString defaultName() const;

    std::function<void(const QString &)> onError;
    // Percent of the pass being walked.
    std::function<void(int)> onProgress;

private:
    void blockZero();
    void chart();
    void costCentres();
    void quarters();
    void entries();
    void closingMonths();
    void blockJ();
    void error(const QString &line);
    void progress(int done, int total);
    kx::sped::Escritor &out();
    QString referential(const QString &account) const;

    TDM *m_dm;
    FcontInputs m_in;
    std::unique_ptr<kx::sped::Entrega> m_entrega;
    int m_highestGrade = 5;
    int m_year = 0; // of the end date
    // The chart's accounts (trimmed) with their referential codes (trimmed).
    QHash<QString, QString> m_referential;
};

} // namespace kx::bookkeeping
