#include "bookkeeping/BookForm.h"

#include "platform/print/TextReportOutput.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/Field.h"
#include "platform/ui/Form.h"
#include "platform/ui/MaskedEdit.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace kx::bookkeeping {

QVariant workingCompanyValue(const char *column)
{
    Dataset *emp = DM ? DM->OS_Empresas : nullptr;
    if (!emp || !emp->isOpen() || emp->isEmpty())
        return QVariant();
    return emp->value(QString::fromLatin1(column));
}

QString workingCompanyText(const char *column)
{
    return workingCompanyValue(column).toString();
}

bool parameterIsS(const char *column)
{
    Dataset *var = DM ? DM->OS_Variavel : nullptr;
    return var && var->isOpen() && !var->isEmpty()
           && var->field(QString::fromLatin1(column))->asString() == QLatin1String("S");
}

BookCompany workingBookCompany()
{
    auto text = workingCompanyText;
    BookCompany c;
    c.party = {text("RAZAO_SOCIAL"), text("CPF_CNPJ"), text("INSCRICAO_ESTADUAL"), text("ENDERECO"), text("NUMERO"),
               text("COMPLEMENTO"),  text("BAIRRO"),   text("CIDADE"),             text("ESTADO"),   text("CEP")};
    c.mask = text("MASCARA");
    c.checkDigit = text("MDVCONTA") == QLatin1String("S");
    c.documents = parameterIsS("LAN_DOC");
    return c;
}

QLabel *bookTitlePanel(QWidget *form, const QString &text)
{
    auto *panel = new QLabel(text, form);
    panel->setObjectName(QStringLiteral("lblTitulo"));
    panel->setAlignment(Qt::AlignCenter);
    panel->setStyleSheet(QStringLiteral("background: navy; color: white; font-weight: bold; padding: 6px;"));
    return panel;
}

BookFormBottom addBookFormBottom(kx::ui::Form *form, QBoxLayout *root)
{
    BookFormBottom b;
    b.gauge = new QProgressBar(form);
    b.gauge->setObjectName(QStringLiteral("Gauge1"));
    b.gauge->setRange(0, 100);
    b.gauge->setValue(0);
    root->addWidget(b.gauge);
    b.dirPdf = new QLabel(form);
    b.dirPdf->setObjectName(QStringLiteral("dir_pdf"));
    b.dirPdf->hide();

    auto *buttons = new QHBoxLayout;
    b.run = new QPushButton(QStringLiteral("&Gerar Relatório"), form);
    b.run->setObjectName(QStringLiteral("BitBtn3"));
    b.close = new QPushButton(QStringLiteral("&Fechar"), form);
    b.close->setObjectName(QStringLiteral("btnFec"));
    b.run->setAutoDefault(false);
    b.close->setAutoDefault(false);
    buttons->addStretch();
    buttons->addWidget(b.run);
    buttons->addWidget(b.close);
    root->addLayout(buttons);
    form->setCloseButton(b.close);
    QObject::connect(b.close, &QPushButton::clicked, form, &QDialog::reject);
    return b;
}

void readBookFields(const BookFormFields &fields, int year, BookOptions &options)
{
    options.year = year;
    bookInteger(fields.orderNumber->text());
    options.orderNumber = fields.orderNumber->text();
    options.first = bookDate(fields.first->text());
    options.last = bookDate(fields.last->text());
    // The books read the year's balances and title their pages with it.
    if (options.first.year() != year || options.last.year() != year)
        throw BookFieldError(QStringLiteral("O período deve estar dentro do ano de %1.").arg(year));
    if (options.last < options.first)
        throw BookFieldError(QStringLiteral("A data final do período é anterior à data inicial."));
    options.nextEntry = bookInteger(fields.nextEntry->text(), 1);
    options.firstPage = bookInteger(fields.nextPage->text());
    options.copies = bookInteger(fields.copies->text());
    options.addressLine = fields.addressLine->isChecked();
    options.blankLineAfterEntry = fields.blankLine->isChecked();
    options.digitalFile = fields.digitalFile->isChecked();
}

bool runBook(const QString &title, const BookOptions &options, const QString &folder, const QString &pdfName,
             QProgressBar *gauge, const std::function<void(kx::print::TextPrintJob &)> &write)
{
    const bool done = kx::print::previewTextReport(title, write, [&](kx::print::TextPrintJob &job) {
        if (options.digitalFile)
            saveBookPdf(job, folder, pdfName);
    });
    gauge->setValue(0);
    return done;
}

} // namespace kx::bookkeeping
