#pragma once

#include "cash/CashReportContext.h"
#include "cash/CashReportData.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

namespace kx::report {
class ReportDocument;
}

// The open payables of the company (or the office) as A4 lists: by due
// date, by cost centre and due date, by supplier, and of one supplier.
namespace kx::cash {

enum class PayablesListKind { ByDueDate, ByCostCentre, BySupplier, Individual };

struct PayablesFilter
{
    PayablesListKind kind = PayablesListKind::ByDueDate;
    bool period = false; // "Especificar o período"
    QDate from, to;      // due dates, both days included
    QVariant supplier;   // the chosen supplier (or company, for the office)
};

// Every payable is listed, also one whose supplier row is missing (with an
// empty name).
kx::data::ConsultaSql payablesQuery(const CashReportContext &context, const PayablesFilter &filter);
QList<CashTitle> loadPayables(Database *db, Transaction *tr, const CashReportContext &context,
                              const PayablesFilter &filter);

// The first day of the month of 12 days from today, in the cash form's year.
QDate defaultPayablesStart(const QDate &today, int year);

struct PayablesListOptions
{
    PayablesListKind kind = PayablesListKind::ByDueDate;
    CashCompany company;
    QString costCentre;
    QDate today;
};

void buildPayablesList(kx::report::ReportDocument &document, const PayablesListOptions &options,
                       const QList<CashTitle> &titles);

} // namespace kx::cash
