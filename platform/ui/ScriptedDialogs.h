#pragma once

#include "platform/ui/DialogService.h"
#include "platform/ui/Form.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <deque>
#include <functional>
#include <memory>

class QDialog;

namespace kx::ui {

// The dialog service of the tests. It records every dialog shown (kind,
// caption, text, buttons) and answers it from a queue of scripted answers,
// in order. A dialog with no fitting answer is reported through the failure
// handler and dismissed at once (Cancel, No or empty), so a test fails
// clearly instead of waiting on a window nobody will close. Forms shown
// modally are handed to scripted form handlers the same way.
//
// Installs itself for its lifetime.
class ScriptedDialogService : public DialogService
{
public:
    enum class Kind { Message, Question, Input, Password, OpenFile, SaveFile, Folder, Preview, Form };

    struct Shown
    {
        Kind kind = Kind::Message;
        MessageKind messageKind = MessageKind::Plain;
        QString caption; // as shown, the usual one filled in for messages
        QString text;    // message, question or prompt; the form's class name
        Buttons buttons = 0;
        QString value;   // input's default, file dialog's folder or name, filter
        bool answered = false;
    };

    using FormHandler = std::function<void(QDialog *)>;
    using FailureHandler = std::function<void(const QString &)>;

    ScriptedDialogService();
    ~ScriptedDialogService() override;
    ScriptedDialogService(const ScriptedDialogService &) = delete;
    ScriptedDialogService &operator=(const ScriptedDialogService &) = delete;

    // The answers, consumed in order.
    ScriptedDialogService &answer(Button button);   // a message (Ok) or a question
    ScriptedDialogService &input(const QString &text); // an input box, OK with this text
    ScriptedDialogService &cancelInput();              // an input box or password, Cancel
    ScriptedDialogService &password(const QString &text);
    ScriptedDialogService &file(const QString &path);  // open, save or folder; empty = Cancel
    ScriptedDialogService &files(const QStringList &paths); // open several; empty = Cancel
    ScriptedDialogService &preview(bool print = false);
    // A form shown modally whose class name (metaObject()->className()) or
    // object name is the one given: the handler runs inside its event loop
    // and must close it; one still open 10 s later is a failure and closed.
    ScriptedDialogService &form(const QString &name, FormHandler handler);

    const QList<Shown> &shown() const { return m_shown; }
    QStringList failures() const { return m_failures; }
    int pending() const { return int(m_answers.size()); }
    void setFailureHandler(FailureHandler handler) { m_onFailure = std::move(handler); }

    // The service.
    void message(MessageKind kind, const QString &text, const QString &caption = {}) override;
    Button ask(MessageKind kind, const QString &text, Buttons buttons, const QString &caption = {}) override;
    bool inputQuery(const QString &caption, const QString &prompt, QString &value) override;
    QString password(const QString &caption, const QString &prompt) override;
    QString openFile(const QString &caption, const QString &folder, const QString &filter) override;
    QString saveFile(const QString &caption, const QString &fileName, const QString &filter) override;
    QString chooseFolder(const QString &caption, const QString &folder) override;
    QStringList openFiles(const QString &caption, const QString &folder, const QString &filter) override;
    bool preview(const QString &caption, const PaintPages &paint) override;

    static QString describe(const Shown &shown);

private:
    struct Answer
    {
        Kind kind;
        Button button = Button::None;
        QString text;
        bool ok = true;
        QString formName;
        FormHandler handler;
    };

    ScriptedDialogService &queue(Kind kind, const QString &text, bool ok = true, Button button = Button::None);
    // The next answer when it fits the dialog, else a reported failure.
    bool take(Shown &shown, Answer *answer, std::initializer_list<Kind> fits);
    void fail(const QString &what);
    void showForm(QDialog *form);
    QString fileAnswer(Shown shown);

    std::deque<Answer> m_answers;
    QList<Shown> m_shown;
    QStringList m_failures;
    FailureHandler m_onFailure;
    DialogService *m_previousService = nullptr;
    ModalHandler m_previousModal;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace kx::ui
