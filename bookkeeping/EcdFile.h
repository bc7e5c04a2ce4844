#pragma once

#include "bookkeeping/EcdDocument.h"
#include "common/SpedFile.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

class Dataset;
class TDM;

// One run of the digital journal (ECD) of the working company: the checks,
// block 0, the opening records of block I, the closing records of blocks I
// and J, block 9, and the completed copy ready to be saved. The chart,
// balances and entries, and the statements, plug in between.
namespace kx::bookkeeping {

// Field declarations of the ECD records: a fixed text, a named value.
namespace ecd {
using kx::sped::lit;
using kx::sped::val;
// A date of the period's edits (dd/mm/yyyy); invalid when it is none.
inline QDate periodDate(const QString &text)
{
    return QDate::fromString(text.left(10), QStringLiteral("dd/MM/yyyy"));
}
} // namespace ecd

// The three layout generations of the form's buttons; any period may be
// written by any of them.
enum class EcdGeneration { Ecd2014, Ecd2015, Ecd2018 };

// The ECD tab's inputs, the radio choices as the codes their items begin
// with (empty when no item is chosen).
struct EcdInputs
{
    QString periodStart, periodEnd; // dd/mm/yyyy
    QString orderNumber;            // as typed
    QString eCnpj;                  // as shown
    QString specialSituation;       // "1" to "6"
    QString startSituation = QStringLiteral("3");
    QString purpose = QStringLiteral("0"); // "0" original, "1" substitute
    QString hash;                   // of the substituted book
    QString ecdType = QStringLiteral("0");
    QString scpId, scpName;
    QString bookForm = QStringLiteral("G"); // "G", "R", "A", "B", "Z"
    QString auxHash;                // of the auxiliary books
    QString referentialChart = QStringLiteral("5"); // "1" to "10"
    QString substitutionReason;     // "001" ... "099"
    QString substitutionText;       // the text of record J801
    bool dmpl = false;              // "Gera ECD com DMPL(Reg. J210)"
    QString notesKind = QStringLiteral("001"); // the kind of the J800 document
    QString notesText;              // the notes of record J800
    QString notesRtf, substitutionRtf; // both documents as RTF
    EcdDocumentValues documentValues; // the tags of the documents, from 2018
};

// A step that told the user why stops the run: nothing is saved.
struct EcdRunStopped : std::exception
{
    const char *what() const noexcept override { return "ECD interrompido"; }
};

// What the run reads of the bookkeeping form underneath.
struct EcdBookkeeping
{
    int company = 0;
    QString year;           // as typed
    QString highestGrade;   // as shown
    int highestGradeHeld = 5; // the number the form holds
    bool yearOpen = false;  // no closing entries yet ("Em Aberto")
};

// The code a radio item begins with: " G - Livro..." gives "G",
// "10- Financeiras..." gives "10"; empty for no item.
QString ecdItemCode(const QString &caption);

// The municipality code (COD_MUNIR) of the state and city: the city of that
// name first (accents folded, any case), else the first whose name holds it
// in name order; empty when none or no city.
QString spedMunicipalityCode(TDM *dm, const QString &state, const QString &city);

// The closing lots "F01" to "F12" posted in the period: the first and last
// day each one's rows were posted on (invalid for a month without one).
struct EcdClosingDays
{
    QDate first[13], last[13]; // by month, 1 to 12

    // "F01" to "F12".
    static QString lot(int month);
    // The lot codes of the months that have one, in month order.
    QStringList lots() const;
};

class EcdRun;

// The records that later parts of the book write: block I between I030 and
// I990 (chart, balances, entries) and block J between J001 and J900
// (statements, notes).
struct EcdSections
{
    std::function<void(EcdRun &)> blockI;
    std::function<void(EcdRun &)> blockJ;
};

class EcdRun
{
public:
    // accounts: the allocation tab's account list (not read by the 2014 generation).
    EcdRun(TDM *dm, EcdGeneration generation, EcdInputs inputs, EcdBookkeeping bookkeeping, Dataset *accounts);
    ~EcdRun();

    // The checks before the first line, with their messages; false when
    // the run is refused. A text that is no number raises EConvertError.
    bool checks();
    // Writes Editor.txt and its completed copy Editor2.txt. Problems in the
    // data go to the error list, never stop the run.
    void write(const EcdSections &sections = {});
    // The name the save dialog proposes.
    QString defaultName() const;

    // The error list's lines, as they are found.
    std::function<void(const QString &)> onError;
    // Percent of the list being walked, told when it changes (the form
    // repaints its gauge on each call).
    std::function<void(int)> onProgress;

    // For the parts that plug in.
    EcdGeneration generation() const { return m_generation; }
    const EcdInputs &inputs() const { return m_inputs; }
    const EcdBookkeeping &bookkeeping() const { return m_bookkeeping; }
    TDM *dm() const { return m_dm; }
    // The account list the run was given (null when none).
    Dataset *accounts() const { return m_accounts; }
    kx::sped::Escritor &writer();
    void error(const QString &line);
    void progress(int done, int total);
    // The chart's highest grade (5 for an empty chart).
    int chartHighestGrade() const { return m_chartHighestGrade; }
    // "D" or "R": what group 3 of the chart holds; empty without account "3".
    QString group3Kind() const { return m_group3Kind; }
    // Record 0035 is written (forms G, R, B of a company in an SCP).
    bool writesScp() const;
    // The period's closing lots, read once for the run: blocks I and J both
    // need them, and finding them walks every row of the period.
    const EcdClosingDays &closingDays();

    static QString noEcnpjMessage();
    static QString noReasonMessage();
    static QString yearOpenWarning();
    static QString yearOpenRefusal();
    static QString notAllocatedMessage(bool asking);
    static QString wrongGradeMessage();

private:
    void blockZero();
    void openingOfBlockI();
    void closingOfBlockJ();
    QString endYear() const { return m_inputs.periodEnd.mid(6, 4); }
    void report(int percent);

    TDM *m_dm;
    EcdGeneration m_generation;
    EcdInputs m_inputs;
    EcdBookkeeping m_bookkeeping;
    Dataset *m_accounts;
    std::unique_ptr<kx::sped::Entrega> m_out;
    int m_chartHighestGrade = 5;
    QString m_group3Kind;
    int m_percent = -1;
    std::optional<EcdClosingDays> m_closingDays;
};

} // namespace kx::bookkeeping
