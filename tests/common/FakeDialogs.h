#pragma once

#include "platform/ui/DialogService.h"

#include <QStringList>

// Records what the routines show and answers the password prompt.
class FakeDialogs : public kx::ui::DialogService
{
public:
    FakeDialogs() { m_previous = kx::ui::setDialogService(this); }
    ~FakeDialogs() override { kx::ui::setDialogService(m_previous); }

    struct Shown
    {
        kx::ui::MessageKind kind;
        QString text;
        QString caption;
    };
    QList<Shown> messages;
    QString passwordAnswer;
    QStringList passwordPrompts;

    void message(kx::ui::MessageKind kind, const QString &text, const QString &caption) override
    {
        messages.append({kind, text, caption});
    }
    kx::ui::Button ask(kx::ui::MessageKind, const QString &, kx::ui::Buttons, const QString &) override
    {
        return kx::ui::Button::Cancel;
    }
    bool inputQuery(const QString &, const QString &, QString &) override { return false; }
    QString password(const QString &caption, const QString &prompt) override
    {
        passwordPrompts << caption << prompt;
        return passwordAnswer;
    }
    QString openFile(const QString &, const QString &, const QString &) override { return {}; }
    QString saveFile(const QString &, const QString &, const QString &) override { return {}; }
    QString chooseFolder(const QString &, const QString &) override { return {}; }
    bool preview(const QString &, const kx::ui::PaintPages &) override { return false; }

private:
    kx::ui::DialogService *m_previous = nullptr;
};
