#pragma once

#include "bookkeeping/BookFrame.h"
#include "platform/ui/MaskedEdit.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>

class QBoxLayout;
class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QWidget;

namespace kx::print {
class TextPrintJob;
}

namespace kx::ui {
class Form;
class MaskedEdit;
}

// What the forms of the books share: the working company and the parameters
// row as the books read them, the title panel, the progress bar and buttons,
// and the account search edits.
namespace kx::bookkeeping {

// A column of the working company's row; null without one.
QVariant workingCompanyValue(const char *column);
QString workingCompanyText(const char *column);
// A flag of the parameters row set to "S".
bool parameterIsS(const char *column);
// The company block, the mask and the document flag the books print with.
BookCompany workingBookCompany();

// The navy title panel of a book form.
QLabel *bookTitlePanel(QWidget *form, const QString &text);

// The bottom of a book form: the progress bar, the hidden digital-book
// folder and the two buttons, "&Gerar Relatório" and "&Fechar", which closes
// the form (Esc too).
struct BookFormBottom
{
    QProgressBar *gauge = nullptr;
    QLabel *dirPdf = nullptr;
    QPushButton *run = nullptr;
    QPushButton *close = nullptr;
};
BookFormBottom addBookFormBottom(kx::ui::Form *form, QBoxLayout *root);

// The controls of the fields every book form has.
struct BookFormFields
{
    QLineEdit *orderNumber, *first, *last, *nextEntry, *nextPage, *copies;
    QCheckBox *addressLine, *blankLine, *digitalFile;
};
// Converts them for a run of the book year's; a field that does not convert
// throws BookFieldError.
void readBookFields(const BookFormFields &fields, int year, BookOptions &options);

// A run of a book: its pages to Editor.txt, to `pdfName` in the digital-book
// folder when the options ask for the digital file, and to the preview; the
// progress bar back at 0 afterwards. False when the run failed (and said so).
bool runBook(const QString &title, const BookOptions &options, const QString &folder, const QString &pdfName,
             QProgressBar *gauge, const std::function<void(kx::print::TextPrintJob &)> &write);

using kx::ui::SearchMaskFilter;

} // namespace kx::bookkeeping
