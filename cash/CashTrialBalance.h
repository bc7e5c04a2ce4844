#pragma once

#include "cash/CashReportContext.h"
#include "cash/CashReportData.h"

#include <QDate>
#include <QList>
#include <QString>

namespace kx::print {
class TextPrintJob;
} // namespace kx::print

// The cash trial balance ("Balancete"): opening balances of the cash and
// bank accounts, the period's receipts and payments by account of the cash
// chart in three levels, closing balances, the grand total and the
// signatures, on the dot-matrix layout of the cash prints.
namespace kx::cash {

struct TrialBankAccount
{
    QString label;
    double opening = 0; // of the period's first month
    double closing = 0; // of its last month
};

// "CAIXA" for the cash account (an agency that does not begin with a digit,
// an empty one too), else bank, agency, account and digit.
QString bankAccountLabel(const QString &agency, const QString &bankName, const QString &account,
                         const QString &digit);

struct TrialMovement
{
    QString account, kind; // COD_CONTA, COD_TIPO_LAN
    double paid = 0;
};

struct TrialSignatory
{
    QString name, role;
};

struct TrialBalanceData
{
    QString companyName, cnpj;
    bool condominium = false;
    QDate from, to, today;
    QList<TrialBankAccount> banks;   // in account-number order
    QList<CashAccount> chart;        // in code order
    QList<TrialMovement> movements;  // paid in the period
    QList<TrialSignatory> partners;  // those who sign
    QString accountant, accountantLine; // name; qualification and CRC
};

// The period's titles paid or received (narrowed by the cash form's cost
// centre), the balances stored for the cash form's year, the chart, the
// partners who sign and the office's accountant.
TrialBalanceData loadTrialBalance(Database *db, Transaction *tr, const CashReportContext &context,
                                  const QDate &from, const QDate &to);

// 66 lines, 96 columns; pages past the movements' or the total's limit go
// on under the heading.
void writeTrialBalance(kx::print::TextPrintJob &job, const TrialBalanceData &data);

// The default start of the period: the first of last month in the cash
// form's year (December of it in January).
QDate trialBalanceStart(const QDate &today, int year);

} // namespace kx::cash
