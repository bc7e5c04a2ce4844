#pragma once

#include "cash/CashReportData.h"

#include <QDate>
#include <QList>
#include <QString>

#include "platform/report/ReportDocument.h"

namespace kx::report {
class BandedReport;
} // namespace kx::report

// The A4 lists of the cash module: the company heading they share and the
// lists of paid and received titles.
namespace kx::cash {

// The heading of every cash list's page: logo, title, date, page, the
// company's name, document, address and contacts, and the cost centre when
// one narrows the list. Returns the band's height.
double addCashListHeading(kx::report::BandedReport &report, const CashCompany &company, const QString &title,
                          const QDate &today, const QString &costCentre, bool logo = true);

// The type of the lists' texts.
kx::report::ReportFont cashListFont(bool bold = false, int height = 10);

// An amount as the lists print it: "#,##0.00".
QString cashListAmount(qint64 cents);

enum class CashListKind { ReceivedByKind, PaidByKind, IndividualReceived, IndividualPaid };

QString cashListTitle(CashListKind kind);

struct CashListOptions
{
    CashListKind kind = CashListKind::ReceivedByKind;
    CashCompany company;
    QString costCentre;
    QDate today; // the date printed and the one late charges count to
};

// Lays the list down on new pages of the document.
void buildCashList(kx::report::ReportDocument &document, const CashListOptions &options,
                   const QList<CashTitle> &titles);

// The late charges of a title as the individual lists print them, in cents:
// each charge rounded to the cent, the total their sum with the amount.
struct LateCharges
{
    QVariant days; // empty when the title is not overdue
    qint64 value = 0, fine = 0, interest = 0, arrears = 0;
    bool hasFine = false, hasInterest = false, hasArrears = false;
    qint64 total() const { return value + fine + interest + arrears; }
};
LateCharges lateCharges(const CashTitle &title, const CashCompany &company, const QDate &today);

} // namespace kx::cash
