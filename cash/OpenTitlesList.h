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

// The open payables or receivables of the company (or the office) as A4
// lists: by due date, by cost centre and due date, by counterpart, and of
// one counterpart, with the late charges of overdue receivables.
namespace kx::cash {

enum class OpenListKind { ByDueDate, ByCostCentre, ByCounterpart, Individual, Letter };

struct OpenListFilter
{
    bool receivables = false;
    bool includeInactive = true; // customers whose ATIVO is not "S"
    OpenListKind kind = OpenListKind::ByDueDate;
    bool period = false; // "Especificar o período"
    QDate from, to;      // due dates, both days included
    // The chosen counterpart: supplier or customer, the company for the
    // office, the apartment number of a condominium.
    QVariant counterpart;
};

// Every title is listed, also one whose counterpart row is missing (with
// an empty name).
kx::data::ConsultaSql openTitlesQuery(const CashReportContext &context, const OpenListFilter &filter);
QList<CashTitle> loadOpenTitles(Database *db, Transaction *tr, const CashReportContext &context,
                              const OpenListFilter &filter);

// The first day of the month of 12 days from today, in the cash form's year.
QDate defaultPayablesStart(const QDate &today, int year);

struct OpenListOptions
{
    bool receivables = false;
    OpenListKind kind = OpenListKind::ByDueDate;
    CashCompany company;
    QString costCentre;
    QDate today;
};

void buildOpenTitlesList(kx::report::ReportDocument &document, const OpenListOptions &options,
                       const QList<CashTitle> &titles);

// The list of the filter's titles in a preview, for the company, office or
// condominium the cash form has open; a period that is no pair of dates is
// refused with a warning, a database failure shown.
void previewOpenTitles(const OpenListFilter &filter);

// The value after the service plan's discount of a customer's title, as the
// per-client report prints it: a second character of COD_SERVICO blank
// takes 10 % off; else a plan "A" 37,00 and "B" 25,00; any other plan keeps
// `previous`. Right-aligned in 10 (never cut), three blanks, the plan's
// first five characters.
QString planValueText(double value, const QString &service, const QString &previous);

// "Contas a Receber" per customer with the plan value of its first title.
void buildPerClientReport(kx::report::ReportDocument &document, const CashCompany &company,
                          const QList<CashTitle> &titles);

// The individual contract of a customer ("Contrato Individual de Cliente"):
// its open receivables, active customers only, whatever the period or cost
// centre, under the route of the product its first title names in OBSREC.
struct CustomerContract
{
    QString customerName, customerDocument;
    QString route; // the product's description
    QList<CashTitle> titles;
};

kx::data::ConsultaSql contractTitlesQuery(const CashReportContext &context, int customer);
// The product whose 14-character code is the first title's OBSREC; without
// one, the company's first product.
kx::data::ConsultaSql contractProductQuery(int company, const QString &obsrec);
CustomerContract loadCustomerContract(Database *db, Transaction *tr, const CashReportContext &context, int customer);

void buildCustomerContract(kx::report::ReportDocument &document, const CashCompany &company,
                           const CustomerContract &contract);

// The default period of the receivables lists: from the first of the month
// 360 days ago to the end of last month.
struct DuePeriod
{
    QDate from, to;
};
DuePeriod defaultReceivablesPeriod(const QDate &today);

// The statement of one customer's receivables ("Relação de venc./ pag. no
// período").
enum class StatementKind { All, Due, Paid }; // "Todos", "Vencimento", "Pagamento"

// Empty when the search box names a customer by code, else the message.
QString checkStatementSearch(const QString &text);

struct StatementFilter
{
    StatementKind kind = StatementKind::All;
    int customer = 0;
    bool period = false; // without a period, every receivable of the customer
    QDate from, to;
};

// "Todos" takes the titles due or paid in the period, each once.
kx::data::ConsultaSql statementQuery(const CashReportContext &context, const StatementFilter &filter);
QList<CashTitle> loadStatement(Database *db, Transaction *tr, const CashReportContext &context,
                               const StatementFilter &filter);

void buildStatement(kx::report::ReportDocument &document, StatementKind kind, const QString &periodText,
                    const QString &customer, const QList<CashTitle> &titles);

} // namespace kx::cash
