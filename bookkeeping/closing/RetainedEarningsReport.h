#pragma once

#include "bookkeeping/closing/CashFlowReport.h"
#include "bookkeeping/closing/RetainedEarnings.h"

namespace kx::report {
class ReportDocument;
}

namespace kx::bookkeeping {

// An amount as the statement shows it: thousands dots, two decimals, a
// negative one in parentheses.
QString dlpaText(qint64 value);

// The statement as a banded A4 report: the heading with the two years, the
// nine lines and the signature memo. `page` carries the company, the page
// label's number, the issue date and the signers.
void printRetainedEarnings(kx::report::ReportDocument &document, const DlpaFigures &figures, int year,
                           const kx::cashflow::CashFlowPage &page);

} // namespace kx::bookkeeping
