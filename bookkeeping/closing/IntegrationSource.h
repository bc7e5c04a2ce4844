#pragma once

#include "bookkeeping/Ledger.h"

#include <QDate>
#include <QHash>
#include <QString>

#include <functional>
#include <memory>

class Query;

// The frame every source of the bookkeeping integration plugs into.
//
// A source turns one kind of record of the other modules (payroll, fiscal
// entries and exits, services, taxes, cash, bank statements, payroll
// payments) into journal entries. It is one class deriving from
// IntegrationSource, registered under its lot code with registerSource()
// (by whatever library holds it, when the program starts). The run
// (IntegrationRun) walks the months of the period and, in each month, the
// companies of the group, and calls the source's writeMonth() once per
// company and month:
//   - after the re-import guard has removed the month's earlier rows of the
//     lot (or the user kept them, in which case the month is not offered to
//     the source at all);
//   - inside the month's savepoint: whatever the source throws, and a
//     source stopping the run, undoes the whole month, guard deletions
//     included, and stops the run; the months before stay committed;
//   - with the company's numbering taken, so that IntegrationWriter's lot
//     numbers are never handed out twice, whatever other desks post.
// The source reads the records of month.company for month.first..last and
// writes its rows through the writer only: the writer stamps every column
// an integration row shares (company, user, number, lot, branch marks).
// Questions and guidance messages go through the dialog service.
namespace kx::integration {

// A company of the working company's group (head office and branches).
struct GroupCompany
{
    int code = 0;
    QString cnpj; // trimmed, as held: 99.999.999/9999-99
    QString name;

    // Characters 12 to 15 of the CNPJ: the establishment's order number.
    QString order() const { return cnpj.mid(11, 4); }
    bool headOffice() const { return order() == QLatin1String("0001"); }
    // The four digits that mark the rows built from a branch's records;
    // empty for a head office, and for a company whose CNPJ holds no
    // order number (a CPF, or none): such a company is no branch.
    QString branchMark() const;
};

// One month of one company pass, as a source sees it.
struct IntegrationMonth
{
    kx::bookkeeping::Ledger ledger; // the working company's books: every row goes there
    GroupCompany company;           // whose records the pass reads
    QString lote;                   // the source's lot code
    int month = 0;
    QDate first, last;              // the month's first and last day
    // The width of the last segment of the working company's account mask
    // (for the sources that create accounts).
    int maskWidth = 49;

    bool workingCompany() const { return company.code == ledger.company; }
};

// An account code as the chart stores it: trimmed and filled with blanks to
// 20 characters. Every lookup in the chart takes the code this way.
QString chartCode(const QString &code);

// The chart of the working company, searched by code; read once and asked
// again only for a code it does not hold (an account a source created).
class ChartIndex
{
public:
    explicit ChartIndex(const kx::bookkeeping::Ledger &ledger);
    bool contains(const QString &code);
    // The account's ID_PLANO; 0 when the chart does not hold it.
    int idPlano(const QString &code);

private:
    kx::bookkeeping::Ledger m_ledger;
    QHash<QString, int> m_ids; // by chartCode()
};

// One side of an entry, as the source decides it.
struct IntegrationRow
{
    QDate date;           // a day of the month being processed
    QString account;      // N_CONTA
    QString counterpart;  // CPARTI; empty when the source gives none
    double debit = 0;     // one of the two is set
    double credit = 0;
    QString historico;    // the source's text, without the branch mark
    QString costCentre;   // only for the sources that set it
    bool branchSuffix = true; // " - filial " + the branch after the text, for a branch
    bool zeroDebit = false;   // a row of no amount is still a debit of 0,00
};

// Numbers the lots of one company pass and month and writes their rows.
class IntegrationWriter
{
public:
    using Progress = std::function<void(int percent)>;

    IntegrationWriter(const IntegrationMonth &month, int user, ChartIndex &chart, Progress progress = {});
    ~IntegrationWriter();

    // A new lot: its number and the next entry number are the year's
    // largest N_LANCE plus one (1 in an empty year). The year is read once
    // per writer: the run holds the company's numbering meanwhile, so later
    // lots follow the largest number this writer posted.
    void startLot();
    int lotNumber() const { return m_lot; }
    int nextEntry() const { return m_next; }
    // Passes over one entry number (some sources number rows they skip).
    void skipEntry() { ++m_next; }

    // Posts the row at once, in the lot started (one is started when none
    // was); returns its ID. Without `advance` the next row takes the same
    // entry number (the two sides of one entry).
    qint64 write(const IntegrationRow &row, bool advance = true);
    // The row on that account and counterpart, with that amount.
    qint64 write(IntegrationRow row, const QString &account, const QString &counterpart, double debit, double credit,
                 bool advance = true)
    {
        row.account = account;
        row.counterpart = counterpart;
        row.debit = debit;
        row.credit = credit;
        return write(row, advance);
    }
    int written() const { return m_written; }

    // The progress bar of the tab: done * 100 / count.
    void progress(int done, int count);

    ChartIndex &chart() { return m_chart; }
    int user() const { return m_user; }

private:
    IntegrationMonth m_month;
    int m_user = 0;
    ChartIndex &m_chart;
    Progress m_progress;
    int m_lot = 0;
    int m_next = 0;
    int m_written = 0;
    int m_highest = -1; // the year's largest N_LANCE once read
    std::unique_ptr<Query> m_insert; // prepared once for all the rows
};

class IntegrationSource
{
public:
    enum class Outcome {
        Done,        // the month of this company is written (or had nothing)
        SkipCompany, // the source gave up this company: its later months are not offered
        SkipMonth,   // (checkMonth) nothing of this company's month: its earlier rows stay
        StopRun,     // the whole run ends here, and nothing of this month stays
    };

    virtual ~IntegrationSource() = default;

    virtual Outcome writeMonth(const IntegrationMonth &month, IntegrationWriter &writer) = 0;

    // Once per month, after the re-import guard and before the month's
    // savepoint, with the month's company passes: a source whose figures
    // come from modules that commit their own work asks them here, so that
    // those commits never cut through the month's rows or numbering.
    virtual void beforeMonth(const QList<IntegrationMonth> &passes) { Q_UNUSED(passes); }

    // The company's month looked over before the re-import guard deletes
    // anything: SkipCompany gives the company up with its earlier rows
    // kept, StopRun ends the run. Called once per company and month,
    // before any writeMonth() of that month.
    virtual Outcome checkMonth(const IntegrationMonth &) { return Outcome::Done; }

    // Why the source cannot run at all for the working company (shown, and
    // the run ends before its first month); empty when it can.
    virtual QString refusal(const kx::bookkeeping::Ledger &) { return {}; }
};

using SourceFactory = std::function<std::unique_ptr<IntegrationSource>()>;

// Registers the source of a lot code; an empty factory removes it. Returns
// the factory it replaces.
SourceFactory registerSource(const QString &lote, SourceFactory factory);
// A new source of the lot code; null when none is registered.
std::unique_ptr<IntegrationSource> createSource(const QString &lote);

} // namespace kx::integration
