#pragma once

#include "bookkeeping/Ledger.h"
#include "bookkeeping/StatementSignature.h"

#include <QDate>
#include <QString>

namespace kx::print {
class TextPageLayout;
class TextPrintJob;
}

// The LALUR book: Part A, the adjustments that turn the period's profit into
// the taxable profit, as a full listing of the entries or as a summary, and
// Part B, one section per account with its running balance.
namespace kx::bookkeeping::lalur {

// The printouts form's fields, as typed.
struct LalurBookFields
{
    QString firstPage = QStringLiteral("2");
    QString firstMonth = QStringLiteral("01");
    QString finalMonth = QStringLiteral("12");
    bool signature = true;
};

// The dates the fields make with the year: R, the 15th of the final month;
// E, its last day; P, the period text "01/MM/YYYY a dd/mm/yyyy".
struct LalurPeriod
{
    QDate reference;
    QDate end;
    QString text;
};
// Raises BookFieldError on months that make no date with the year.
LalurPeriod lalurPeriod(const QString &firstMonth, const QString &finalMonth, int year);

// What Part A added up, for the caller and the tests.
struct PartATotals
{
    double additions = 0.0;  // A: groups 1 and 2
    double exclusions = 0.0; // B: groups 3 and 4
    double taxableProfit() const { return additions - exclusions; }
};

class LalurBook
{
public:
    // The company's name, CNPJ, city and state, partners and the office's
    // accountant are read here. Raises BookFieldError on a page number or
    // months that do not convert, before anything is printed.
    LalurBook(const Ledger &ledger, const LalurBookFields &fields);

    // "&Lançamentos do registro de apuração do lucro".
    PartATotals writePartA(kx::print::TextPrintJob &job);
    // "&Apuração do lucro real (Parte A)".
    PartATotals writePartASummary(kx::print::TextPrintJob &job);
    // "&Controle de valores (Parte B)".
    void writePartB(kx::print::TextPrintJob &job);

    const LalurPeriod &period() const { return m_period; }

private:
    PartATotals partA(kx::print::TextPrintJob &job, bool summary);
    void setUp(kx::print::TextPrintJob &job);
    void companyLines(kx::print::TextPrintJob &job, const QString &title, int periodColumn, int page);
    void partAHeader(kx::print::TextPageLayout &layout);
    void partBHeader(kx::print::TextPageLayout &layout, const QString &account);
    void partACell(kx::print::TextPrintJob &job, int row);
    void partBCell(kx::print::TextPrintJob &job, int row);
    void closing(kx::print::TextPageLayout &layout, const PartATotals &totals);

    Ledger m_ledger;
    LalurBookFields m_fields;
    int m_firstPage = 2;
    int m_finalMonth = 12;
    LalurPeriod m_period;
    QString m_name, m_cnpj;
    SignatureInput m_signers;
};

} // namespace kx::bookkeeping::lalur
