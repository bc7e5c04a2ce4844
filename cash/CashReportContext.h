#pragma once

#include <QString>

// What a cash report reads of the open cash form and of the working company
// while it runs.
namespace kx::cash {

struct CashReportContext
{
    int company = 0;         // the working company
    int year = 0;            // the cash form's open year
    bool officeMode = false; // the office's own cash
    bool condominium = false; // opened from the condominium form, or a condominium company
    int formTag = 0;
    QString costCentre;      // the cash form's cost-centre filter text

    int cashCompany() const;
};

// Read from XF_CAIXA and DM; a cash form that is not open gives the working
// company and the current year.
CashReportContext currentCashReportContext();

} // namespace kx::cash
