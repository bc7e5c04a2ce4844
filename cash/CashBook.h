#pragma once

#include "cash/CashReportData.h"

#include <QList>
#include <QString>

#include <array>
#include <functional>

namespace kx::print {
class TextPrintJob;
}

// The cash book ("BOLETIM DE CAIXA"): for each chosen month of the year the
// titles paid in it with their entry or exit and the running balance, under
// a heading that carries the book's order number and page numbers.
namespace kx::cash {

struct CashBookOptions
{
    CashCompany company;
    int year = 0;
    std::array<bool, 12> months{};
    bool printEmptyMonths = false; // "Imprime Página sem Movimento ?"
    int copies = 1;
    QString orderNumber = QStringLiteral("1");
    int firstPage = 2;
    double opening = 0; // the year's opening balance of the bank account
};

// The heading lines the cash prints share: code and name in 58 characters,
// CNPJ and state registration, address.
QString cashCompanyNameLine(const CashCompany &company);
QString cashCompanyTaxLine(const CashCompany &company);
QString cashCompanyAddressLine(const CashCompany &company);

// A typed whole number above 0.
bool typedWholeNumber(const QString &text);
// Copies and the first page number, as the text prints type them.
QString checkCopiesAndPage(const QString &copies, const QString &firstPage);

// What the typed boxes give; each refused text names its message.
struct CashBookInput
{
    QString orderNumber, copies, firstPage;
};
// Empty when the boxes can be printed with, else the message to show.
QString checkCashBookInput(const CashBookInput &input);

class CashBook
{
public:
    // The titles paid in a month (1..12) of the year, in payment order.
    using MonthTitles = std::function<QList<CashTitle>(int month)>;

    CashBook(CashBookOptions options, MonthTitles titles);

    // Writes every copy onto the job.
    void write(kx::print::TextPrintJob &job) const;

private:
    CashBookOptions m_options;
    MonthTitles m_titles;
};

} // namespace kx::cash
