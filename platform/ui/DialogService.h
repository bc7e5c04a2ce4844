#pragma once

#include <optional>

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QPrinter;
class QWidget;

// Every message box, question, input, file and preview dialog of the program
// goes through here, so that tests can see what was shown and answer it.
namespace kx::ui {

enum class MessageKind { Plain, Information, Warning, Error, Confirmation };

enum class Button { None = 0, Ok = 1, Yes = 2, No = 4, Cancel = 8 };
using Buttons = int; // an OR of Button values

inline constexpr Buttons operator|(Button a, Button b) { return int(a) | int(b); }
inline constexpr Buttons operator|(Buttons a, Button b) { return a | int(b); }

// Paints the pages of a document on the printer given (a preview, a real
// printer or a PDF writer alike).
using PaintPages = std::function<void(QPrinter *)>;

class DialogService
{
public:
    virtual ~DialogService() = default;

    // A message with only OK. An empty caption takes the kind's usual one.
    virtual void message(MessageKind kind, const QString &text, const QString &caption = {}) = 0;

    // A question with the buttons given; the answer is the button pressed
    // (closing the window counts as Cancel when offered, else No).
    virtual Button ask(MessageKind kind, const QString &text, Buttons buttons,
                       const QString &caption = {}) = 0;

    // An input box: true and the typed text on OK, false on Cancel (value kept).
    virtual bool inputQuery(const QString &caption, const QString &prompt, QString &value) = 0;

    // A password prompt: the typed text, or empty when cancelled.
    virtual QString password(const QString &caption, const QString &prompt) = 0;

    // File dialogs: the chosen path, or empty when cancelled.
    virtual QString openFile(const QString &caption, const QString &folder, const QString &filter) = 0;
    virtual QString saveFile(const QString &caption, const QString &fileName, const QString &filter) = 0;
    virtual QString chooseFolder(const QString &caption, const QString &folder) = 0;
    // Several existing files at once, in the order the dialog gives them;
    // empty when cancelled.
    virtual QStringList openFiles(const QString &caption, const QString &folder, const QString &filter)
    {
        const QString one = openFile(caption, folder, filter);
        return one.isEmpty() ? QStringList() : QStringList{one};
    }

    // A print preview of the pages; true when the user printed them.
    virtual bool preview(const QString &caption, const PaintPages &paint) = 0;

    // Conveniences over the above.
    void showMessage(const QString &text) { message(MessageKind::Plain, text); }
    bool confirm(const QString &text, const QString &caption = {})
    {
        return ask(MessageKind::Confirmation, text, Button::Yes | Button::No, caption) == Button::Yes;
    }
    // Cancel gives back the default, as the platform's input box did.
    QString inputBox(const QString &caption, const QString &prompt, const QString &defaultValue)
    {
        QString value = defaultValue;
        if (!inputQuery(caption, prompt, value))
            return defaultValue;
        return value;
    }
};

// A filter in the "Texto|*.txt|Todos|*.*" form as Qt's file dialogs take it.
QString fileDialogFilter(const QString &filter);

// The caption a message of that kind shows when none is given.
QString defaultCaption(MessageKind kind);

// The service in force (the Qt one unless a test installed another).
DialogService &dialogs();

// Installs a service (nullptr restores the Qt one); returns the previous one.
DialogService *setDialogService(DialogService *service);

// A typed whole number (blanks around it allowed); anything else shows the
// platform's conversion message "'text' não é um valor inteiro válido." and
// gives nothing.
std::optional<int> inteiroDigitado(const QString &text);

// The real thing, built on Qt's dialogs.
class QtDialogService : public DialogService
{
public:
    void message(MessageKind kind, const QString &text, const QString &caption = {}) override;
    Button ask(MessageKind kind, const QString &text, Buttons buttons, const QString &caption = {}) override;
    bool inputQuery(const QString &caption, const QString &prompt, QString &value) override;
    QString password(const QString &caption, const QString &prompt) override;
    QString openFile(const QString &caption, const QString &folder, const QString &filter) override;
    QString saveFile(const QString &caption, const QString &fileName, const QString &filter) override;
    QString chooseFolder(const QString &caption, const QString &folder) override;
    QStringList openFiles(const QString &caption, const QString &folder, const QString &filter) override;
    bool preview(const QString &caption, const PaintPages &paint) override;
};

} // namespace kx::ui
