#include "platform/ui/ScriptedDialogs.h"

#include "platform/ui/PrintFolder.h"

#include <QDialog>
#include <QPrinter>
#include <QTimer>
#include <QtDebug>

namespace kx::ui {

namespace {

QString kindName(ScriptedDialogService::Kind kind)
{
    using K = ScriptedDialogService::Kind;
    switch (kind) {
    case K::Message: return QStringLiteral("mensagem");
    case K::Question: return QStringLiteral("pergunta");
    case K::Input: return QStringLiteral("caixa de entrada");
    case K::Password: return QStringLiteral("senha");
    case K::OpenFile: return QStringLiteral("abrir arquivo");
    case K::SaveFile: return QStringLiteral("salvar arquivo");
    case K::Folder: return QStringLiteral("escolher pasta");
    case K::Preview: return QStringLiteral("visualização");
    case K::Form: return QStringLiteral("formulário");
    }
    return {};
}

QString buttonNames(Buttons buttons)
{
    QStringList names;
    if (buttons & int(Button::Ok)) names << QStringLiteral("OK");
    if (buttons & int(Button::Yes)) names << QStringLiteral("Sim");
    if (buttons & int(Button::No)) names << QStringLiteral("Não");
    if (buttons & int(Button::Cancel)) names << QStringLiteral("Cancelar");
    return names.join(QLatin1Char('/'));
}

constexpr int FormWatchdogMs = 10000;

} // namespace

ScriptedDialogService::ScriptedDialogService()
{
    m_previousService = setDialogService(this);
    m_previousModal = setModalHandler([this](QDialog *form) { showForm(form); });
}

ScriptedDialogService::~ScriptedDialogService()
{
    setModalHandler(std::move(m_previousModal));
    setDialogService(m_previousService);
}

QString ScriptedDialogService::describe(const Shown &s)
{
    QString text = kindName(s.kind) + QStringLiteral(" \"") + s.caption + QStringLiteral("\": \"") + s.text
        + QLatin1Char('"');
    if (s.buttons)
        text += QStringLiteral(" [") + buttonNames(s.buttons) + QLatin1Char(']');
    return text;
}

ScriptedDialogService &ScriptedDialogService::queue(Kind kind, const QString &text, bool ok, Button button)
{
    Answer a{kind};
    a.text = text;
    a.ok = ok;
    a.button = button;
    m_answers.push_back(std::move(a));
    return *this;
}

ScriptedDialogService &ScriptedDialogService::answer(Button button)
{
    return queue(button == Button::Ok ? Kind::Message : Kind::Question, QString(), true, button);
}

ScriptedDialogService &ScriptedDialogService::input(const QString &text)
{
    return queue(Kind::Input, text);
}

ScriptedDialogService &ScriptedDialogService::cancelInput()
{
    return queue(Kind::Input, QString(), false);
}

ScriptedDialogService &ScriptedDialogService::password(const QString &text)
{
    return queue(Kind::Password, text);
}

ScriptedDialogService &ScriptedDialogService::file(const QString &path)
{
    return queue(Kind::OpenFile, path, !path.isEmpty());
}

// The paths travel as one text, a line each.
ScriptedDialogService &ScriptedDialogService::files(const QStringList &paths)
{
    return queue(Kind::OpenFile, paths.join(QLatin1Char('\n')), !paths.isEmpty());
}

ScriptedDialogService &ScriptedDialogService::preview(bool print)
{
    return queue(Kind::Preview, QString(), print);
}

ScriptedDialogService &ScriptedDialogService::form(const QString &name, FormHandler handler)
{
    Answer a{Kind::Form};
    a.formName = name;
    a.handler = std::move(handler);
    m_answers.push_back(std::move(a));
    return *this;
}

void ScriptedDialogService::fail(const QString &what)
{
    m_failures << what;
    if (m_onFailure)
        m_onFailure(what);
    else
        qCritical().noquote() << what;
}

bool ScriptedDialogService::take(Shown &shown, Answer *answer, std::initializer_list<Kind> fits)
{
    bool ok = false;
    if (!m_answers.empty()) {
        const Answer &next = m_answers.front();
        for (Kind k : fits)
            ok = ok || next.kind == k;
        // A question's answer must be one of its buttons.
        if (ok && next.kind == Kind::Question)
            ok = (shown.buttons & int(next.button)) != 0;
        if (ok && next.kind == Kind::Message)
            ok = shown.kind == Kind::Message || (shown.buttons & int(Button::Ok));
    }
    shown.answered = ok;
    m_shown << shown;
    if (!ok) {
        fail(QStringLiteral("Diálogo sem resposta prevista: ") + describe(shown)
             + (m_answers.empty() ? QStringLiteral(" (nenhuma resposta na fila)")
                                  : QStringLiteral(" (próxima resposta: ") + kindName(m_answers.front().kind)
                                        + QLatin1Char(')')));
        return false;
    }
    *answer = m_answers.front();
    m_answers.pop_front();
    return true;
}

void ScriptedDialogService::message(MessageKind kind, const QString &text, const QString &caption)
{
    Shown s{Kind::Message, kind, caption.isEmpty() ? defaultCaption(kind) : caption, text, int(Button::Ok)};
    Answer a{Kind::Message};
    take(s, &a, {Kind::Message});
}

Button ScriptedDialogService::ask(MessageKind kind, const QString &text, Buttons buttons, const QString &caption)
{
    if (buttons == 0)
        buttons = int(Button::Ok);
    Shown s{Kind::Question, kind, caption.isEmpty() ? defaultCaption(kind) : caption, text, buttons};
    Answer a{Kind::Question};
    if (take(s, &a, {Kind::Question, Kind::Message}))
        return a.button;
    if (buttons & int(Button::Cancel))
        return Button::Cancel;
    return (buttons & int(Button::No)) ? Button::No : Button::Ok;
}

bool ScriptedDialogService::inputQuery(const QString &caption, const QString &prompt, QString &value)
{
    Shown s{Kind::Input, MessageKind::Plain, caption, prompt, 0, value};
    Answer a{Kind::Input};
    if (!take(s, &a, {Kind::Input}) || !a.ok)
        return false;
    value = a.text;
    return true;
}

QString ScriptedDialogService::password(const QString &caption, const QString &prompt)
{
    Shown s{Kind::Password, MessageKind::Plain, caption, prompt};
    Answer a{Kind::Password};
    if (!take(s, &a, {Kind::Password, Kind::Input}) || !a.ok)
        return {};
    return a.text;
}

QString ScriptedDialogService::fileAnswer(Shown shown)
{
    Answer a{Kind::OpenFile};
    if (!take(shown, &a, {Kind::OpenFile}) || !a.ok)
        return {};
    return a.text;
}

QString ScriptedDialogService::openFile(const QString &caption, const QString &folder, const QString &filter)
{
    return fileAnswer(Shown{Kind::OpenFile, MessageKind::Plain, caption, filter, 0, folder});
}

QStringList ScriptedDialogService::openFiles(const QString &caption, const QString &folder, const QString &filter)
{
    const QString chosen = fileAnswer(Shown{Kind::OpenFile, MessageKind::Plain, caption, filter, 0, folder});
    return chosen.isEmpty() ? QStringList() : chosen.split(QLatin1Char('\n'));
}

QString ScriptedDialogService::saveFile(const QString &caption, const QString &fileName, const QString &filter)
{
    return fileAnswer(Shown{Kind::SaveFile, MessageKind::Plain, caption, filter, 0, fileName});
}

QString ScriptedDialogService::chooseFolder(const QString &caption, const QString &folder)
{
    return fileAnswer(Shown{Kind::Folder, MessageKind::Plain, caption, QString(), 0, folder});
}

bool ScriptedDialogService::preview(const QString &caption, const PaintPages &paint)
{
    Shown s{Kind::Preview, MessageKind::Plain, caption};
    Answer a{Kind::Preview};
    const bool printed = take(s, &a, {Kind::Preview}) && a.ok;
    // Printed with no printer at hand, the pages go where the print dialog
    // proposes its file, when the program proposes one.
    const QString pdf = printed && paint ? proposedPdfFile(caption) : QString();
    if (!pdf.isEmpty()) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(caption);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        paint(&printer);
    }
    return printed;
}

void ScriptedDialogService::showForm(QDialog *form)
{
    const QString className = QString::fromLatin1(form->metaObject()->className());
    Shown s{Kind::Form, MessageKind::Plain, form->windowTitle(), className};
    const bool fits = !m_answers.empty() && m_answers.front().kind == Kind::Form
        && (m_answers.front().formName == className || m_answers.front().formName == form->objectName());
    s.answered = fits;
    m_shown << s;
    if (!fits) {
        fail(QStringLiteral("Formulário sem resposta prevista: ") + className
             + (m_answers.empty() ? QStringLiteral(" (nenhuma resposta na fila)")
                                  : QStringLiteral(" (próxima resposta: ") + kindName(m_answers.front().kind)
                                        + QLatin1Char(' ') + m_answers.front().formName + QLatin1Char(')')));
        form->reject();
        return;
    }
    const FormHandler handler = std::move(m_answers.front().handler);
    m_answers.pop_front();
    QPointer<QDialog> guarded(form);
    // An exception out of the test's steps would leave the form waiting
    // for a click nobody makes: it fails the test and closes the form.
    try {
        if (handler)
            handler(form);
    } catch (...) {
        QString what;
        try {
            throw;
        } catch (const std::exception &e) {
            what = QStringLiteral(": ") + QString::fromLocal8Bit(e.what());
        } catch (...) {
        }
        fail(QStringLiteral("Exceção nos passos do teste em ") + className + what);
        if (guarded)
            guarded->reject();
        return;
    }
    if (guarded && guarded->isVisible()) {
        QTimer::singleShot(FormWatchdogMs, guarded, [this, alive = std::weak_ptr<bool>(m_alive), guarded, className] {
            if (!alive.expired() && guarded && guarded->isVisible()) {
                fail(QStringLiteral("Formulário deixado aberto pelo teste: ") + className);
                guarded->reject();
            }
        });
    }
}

} // namespace kx::ui
