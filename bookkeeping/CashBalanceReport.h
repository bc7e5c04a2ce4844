#pragma once

#include "bookkeeping/MonthlyBalances.h"
#include "platform/print/TextPrintJob.h"

#include <QDate>
#include <QString>

// The signed statement of an account's monthly balances for the cash count,
// two copies on one sheet.
namespace kx::bookkeeping {

struct CashBalanceInput
{
    int year = 0;
    QString companyName; // as prepared for the printer
    QString cnpj;
    QString address, number, complement, district, city, state;
    BalanceRow balances;
    QDate today;
};

// Page geometry for the printer's mode: 33-line pages in Epson text mode
// (one copy a page), 66-line pages otherwise (both copies on one page).
void setUpCashBalanceJob(kx::print::TextPrintJob &job, kx::print::PrinterMode mode);

// Opens the job and places both copies.
void writeCashBalance(kx::print::TextPrintJob &job, const CashBalanceInput &in);

} // namespace kx::bookkeeping
