#include "platform/ui/DialogService.h"

#include "platform/ui/Form.h"
#include "platform/ui/PrintFolder.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace kx::ui {

namespace {

QtDialogService &qtService()
{
    static QtDialogService service;
    return service;
}

DialogService *&current()
{
    static DialogService *service = nullptr;
    return service;
}

QWidget *owner()
{
    return QApplication::activeWindow();
}

QMessageBox::Icon iconOf(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Information: return QMessageBox::Information;
    case MessageKind::Warning: return QMessageBox::Warning;
    case MessageKind::Error: return QMessageBox::Critical;
    case MessageKind::Confirmation: return QMessageBox::Question;
    case MessageKind::Plain: break;
    }
    return QMessageBox::NoIcon;
}

// The program's texts mark line breaks with CR LF or a lone CR.
QString displayText(const QString &text)
{
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

// Filters may come in the "Texto|*.txt|Todos|*.*" form; Qt wants
// "Texto (*.txt);;Todos (*.*)".
QString qtFilter(const QString &filter)
{
    if (!filter.contains(QLatin1Char('|')))
        return filter;
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString patterns = QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')).trimmed();
        const QString description = parts[i].trimmed();
        // "Text Files (*.TXT)" already shows its pattern.
        if (description.endsWith(QLatin1Char(')')) && description.contains(QLatin1Char('(') + patterns + QLatin1Char(')')))
            out << description;
        else
            out << QStringLiteral("%1 (%2)").arg(description, patterns);
    }
    return out.join(QLatin1String(";;"));
}

} // namespace

QString fileDialogFilter(const QString &filter)
{
    return qtFilter(filter);
}

QString defaultCaption(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Information: return QStringLiteral("Informação");
    case MessageKind::Warning: return QStringLiteral("Aviso");
    case MessageKind::Error: return QStringLiteral("Erro");
    case MessageKind::Confirmation: return QStringLiteral("Confirmação");
    case MessageKind::Plain: break;
    }
    const QString name = QApplication::applicationName();
    return name.isEmpty() ? QStringLiteral("Kordex") : name;
}

DialogService &dialogs()
{
    DialogService *service = current();
    return service ? *service : qtService();
}

DialogService *setDialogService(DialogService *service)
{
    DialogService *previous = current();
    current() = service;
    return previous;
}

void QtDialogService::message(MessageKind kind, const QString &text, const QString &caption)
{
    ask(kind, text, int(Button::Ok), caption);
}

Button QtDialogService::ask(MessageKind kind, const QString &text, Buttons buttons, const QString &caption)
{
    QMessageBox box(iconOf(kind), caption.isEmpty() ? defaultCaption(kind) : caption, displayText(text),
                    QMessageBox::NoButton, owner());
    struct Choice { Button button; QMessageBox::ButtonRole role; const char *label; };
    static const Choice choices[] = {
        {Button::Ok, QMessageBox::AcceptRole, "OK"},
        {Button::Yes, QMessageBox::YesRole, "&Sim"},
        {Button::No, QMessageBox::NoRole, "&Não"},
        {Button::Cancel, QMessageBox::RejectRole, "Cancelar"},
    };
    if (buttons == 0)
        buttons = int(Button::Ok);
    QHash<QAbstractButton *, Button> pressed;
    QPushButton *escape = nullptr;
    QPushButton *no = nullptr;
    for (const Choice &c : choices) {
        if (!(buttons & int(c.button)))
            continue;
        QPushButton *b = box.addButton(QString::fromUtf8(c.label), c.role);
        pressed.insert(b, c.button);
        if (c.button == Button::Cancel || (c.button == Button::Ok && !(buttons & int(Button::Cancel))))
            escape = b;
        if (c.button == Button::No)
            no = b;
    }
    box.setEscapeButton(escape ? escape : no);
    box.exec();
    if (Button b = pressed.value(box.clickedButton(), Button::None); b != Button::None)
        return b;
    if (buttons & int(Button::Cancel))
        return Button::Cancel;
    return (buttons & int(Button::No)) ? Button::No : Button::Ok;
}

bool QtDialogService::inputQuery(const QString &caption, const QString &prompt, QString &value)
{
    QInputDialog dialog(owner());
    dialog.setWindowTitle(caption);
    dialog.setLabelText(displayText(prompt));
    dialog.setTextValue(value);
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Cancelar"));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    value = dialog.textValue();
    return true;
}

QString QtDialogService::password(const QString &caption, const QString &prompt)
{
    QDialog dialog(owner());
    dialog.setWindowTitle(caption);
    auto *layout = new QVBoxLayout(&dialog);
    auto *label = new QLabel(displayText(prompt), &dialog);
    auto *edit = new QLineEdit(&dialog);
    edit->setEchoMode(QLineEdit::Password);
    edit->setMaxLength(255);
    auto *box = new QDialogButtonBox(&dialog);
    box->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    box->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    QObject::connect(box, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(label);
    layout->addWidget(edit);
    layout->addWidget(box);
    return dialog.exec() == QDialog::Accepted ? edit->text() : QString();
}

QString QtDialogService::openFile(const QString &caption, const QString &folder, const QString &filter)
{
    QFileDialog dialog(owner(), caption, folder, qtFilter(filter));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first() : QString();
}

QStringList QtDialogService::openFiles(const QString &caption, const QString &folder, const QString &filter)
{
    QFileDialog dialog(owner(), caption, folder, qtFilter(filter));
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
}

QString QtDialogService::saveFile(const QString &caption, const QString &fileName, const QString &filter)
{
    QFileDialog dialog(owner(), caption, QString(), qtFilter(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The callers ask their own overwrite question, in their own words.
    dialog.setOptions(QFileDialog::DontConfirmOverwrite | QFileDialog::DontUseNativeDialog);
    dialog.selectFile(fileName);
    return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first() : QString();
}

QString QtDialogService::chooseFolder(const QString &caption, const QString &folder)
{
    QFileDialog dialog(owner(), caption, folder);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first() : QString();
}

bool QtDialogService::preview(const QString &caption, const PaintPages &paint)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(caption);
    // Printed to a file, the document goes to the work's folder under a short
    // name instead of the home folder under its whole title; a printer at
    // hand stays the one proposed.
    const QString pdf = proposedPdfFile(caption);
    if (!pdf.isEmpty()) {
        const QPrinter::OutputFormat format = printer.outputFormat();
        printer.setOutputFileName(pdf);
        printer.setOutputFormat(format);
    }
    QPrintPreviewDialog dialog(&printer, owner());
    dialog.setWindowTitle(caption);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&paint](QPrinter *p) { if (paint) paint(p); });
    return execModal(&dialog) == QDialog::Accepted;
}

std::optional<int> inteiroDigitado(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok) {
        dialogs().message(MessageKind::Error, QStringLiteral("'%1' não é um valor inteiro válido.").arg(text));
        return std::nullopt;
    }
    return value;
}

} // namespace kx::ui
