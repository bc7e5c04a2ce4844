#pragma once

#include "cash/CashReportContext.h"
#include "cash/CashReportData.h"

#include <QDate>
#include <QList>
#include <QString>

namespace kx::report {
class ReportDocument;
}

// The cash flow of the open titles by due date, and the lists of the cash
// module's standard histories and of its chart of accounts.
namespace kx::cash {

// Every open title of the company (or the office), by due date and
// document, narrowed by the cash form's cost centre; each names its own
// counterpart: the supplier of a payable, the customer, company or
// apartment of a receivable.
kx::data::ConsultaSql cashFlowQuery(const CashReportContext &context);
QList<CashTitle> loadCashFlow(Database *db, Transaction *tr, const CashReportContext &context);

void buildCashFlow(kx::report::ReportDocument &document, const CashCompany &company, const QDate &today,
                   const QList<CashTitle> &titles);

struct CashHistoryRow
{
    QString code, text, kind; // COD_HIST, HISTORICO, RP
};
QList<CashHistoryRow> loadCashHistories(Database *db, Transaction *tr, int cashCompany);
void buildCashHistoryList(kx::report::ReportDocument &document, const CashCompany &company, const QDate &today,
                          const QList<CashHistoryRow> &rows);

struct CashChartRow
{
    QString reduced, code, description, imported; // REDUZ, COD_CONTA, DESCRICAO, COD_IMP_NOTA
};
QList<CashChartRow> loadCashChart(Database *db, Transaction *tr, int cashCompany);
void buildCashChartList(kx::report::ReportDocument &document, const CashCompany &company, const QDate &today,
                        const QList<CashChartRow> &rows);

// The three previews the cash form's buttons open, for the company, office
// or condominium it has open; a database failure is shown instead.
void previewCashFlow();
void previewCashHistories();
void previewCashChart();

} // namespace kx::cash
