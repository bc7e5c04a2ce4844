#pragma once

#include "bookkeeping/SupplierBalanceList.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

namespace kx::print {
class TextPageLayout;
class TextPrintJob;
}

// What the legal books of a company's year share: the order number, the
// period, the typed numbers, the company block of the first page, the
// amount and history columns, the job's page and the PDF copy of the
// digital book.
namespace kx::bookkeeping {

inline const QString MsgOrdemSemFundacao =
    QStringLiteral("Captura número de ordem\r\nNão foi possivel porque preenchido da data de fundação no cadastro de "
                   "empresas\r\nPreencha e depois retorne");

// The count of years from the foundation year to the book year, both
// included; 0 when the company was founded after it. An invalid foundation
// date gives 0 and `foundationMissing`.
struct OrderNumber
{
    int number = 0;
    bool foundationMissing = false;
};
OrderNumber bookOrderNumber(const QDate &foundation, int bookYear);
// The typed order number as the books print it: zero-filled to 3.
QString orderNumberText(const QString &typed);

// "01/01/" and "31/12/" + the year.
struct BookPeriod
{
    QString first, last;
};
BookPeriod bookYearPeriod(int year);

// The fields every book form has, converted.
struct BookOptions
{
    int year = 0; // the book year of the bookkeeping form
    QString orderNumber = QStringLiteral("1"); // as typed
    QDate first, last;
    int nextEntry = 1;
    int firstPage = 2;
    int copies = 1;
    bool addressLine = false;
    bool blankLineAfterEntry = false;
    bool digitalFile = false; // no page numbers
};

// A typed field that does not convert stops the run with this message.
class BookFieldError : public std::runtime_error
{
public:
    explicit BookFieldError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    QString message() const { return m_message; }

private:
    QString m_message;
};
// dd/mm/yyyy; throws BookFieldError.
QDate bookDate(const QString &text);
// A whole number, blanks around ignored; throws BookFieldError. A blank
// field gives `blank` when one is given.
int bookInteger(const QString &text, std::optional<int> blank = std::nullopt);

// An amount in a column of `width`: two decimals, decimal comma, thousands
// dot, right-aligned; rounded to the cent with halves to even.
QString bookAmount(double value, int width);

// The entry's history cut into the lines the books print, each exactly
// `width` characters: folded for the printer and trimmed, cut at blanks
// when more text follows, widened between words when longer than three
// quarters of the width, at most 30 lines, ended by a line equal to the one
// before it. An empty history gives no line.
QStringList wrapHistory(const QString &history, int width);
inline constexpr int MaxHistoryLines = 30;

// What the journal and the ledger take of the working company and of the
// parameters row.
struct BookCompany
{
    PartyRecord party;
    QString mask;            // MASCARA
    bool checkDigit = false; // MDVCONTA "S"
    bool documents = false;  // LAN_DOC "S" of the parameters row

    // Account column width: the mask's length, plus the "-9" of a check digit.
    int accountWidth() const { return mask.trimmed().size() + (checkDigit ? 2 : 0); }
};

// The first page's company lines, each after the book's left margin.
QString bookCnpjLine(const QString &margin, const PartyRecord &company);
QString bookAddressLine(const QString &margin, const PartyRecord &company);

// A column of a book's lines and headings (columns counted from 1).
enum class Align { Left, Right };
struct BookColumn
{
    int column = 0;
    int width = 0; // 0: the book does not print this column
    Align align = Align::Left;
    QString heading;

    // The text padded or cut to the width, aligned.
    QString fit(const QString &text) const;
};
using ColumnTable = QVector<BookColumn>;

// Places a text in its column on the layout's current line.
void placeInColumn(kx::print::TextPageLayout &layout, const BookColumn &column, const QString &text);
// The entry's history wrapped to the column's width, its first line on the
// current line and each further one on the next; the layout is left on the
// last line, where the entry's amounts go.
void placeHistory(kx::print::TextPageLayout &layout, const BookColumn &column, const QString &history);
// Every column's heading on the current line.
void placeHeadings(kx::print::TextPageLayout &layout, const ColumnTable &columns);

// The book's page: 88 lines of 160 columns at 20 characters and 8 lines per
// inch, one copy (the books produce their copies themselves), accents
// folded.
void setUpBookJob(kx::print::TextPrintJob &job);

// The layout of a book's pages: each headed by `header` from line 2, the
// first numbered `firstPage`.
std::unique_ptr<kx::print::TextPageLayout> bookLayout(kx::print::TextPrintJob &job, int firstPage,
                                                      std::function<void(kx::print::TextPageLayout &)> header);

// The PDF copy into the company's digital-book folder, which is created
// when missing.
void saveBookPdf(const kx::print::TextPrintJob &job, const QString &folder, const QString &fileName);

} // namespace kx::bookkeeping
