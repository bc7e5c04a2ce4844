#pragma once

#include "platform/ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QTest>

#include <functional>

namespace kx::test {

// The scripted dialog service wired to GoogleTest: a dialog or form without
// a scripted answer fails the running test, and so does an answer left over.
class ScriptedDialogs : public kx::ui::ScriptedDialogService
{
public:
    ScriptedDialogs()
    {
        setFailureHandler([](const QString &what) { ADD_FAILURE() << what.toStdString(); });
    }
    ~ScriptedDialogs() override
    {
        EXPECT_EQ(pending(), 0) << "respostas previstas que nenhum diálogo usou";
    }

    // Shows a form of type F modally with the tag given, runs acao on it once
    // its window has the focus (leaving a box is what runs its step) and
    // closes it when acao left it open. The answers are scripted after acao's
    // form, for the dialogs that closing it or acao may show.
    template <class F>
    void mostra(int tag, const std::function<void(F *)> &acao, const QList<kx::ui::Button> &respostas = {})
    {
        mostra<F>(tag, acao, [&](ScriptedDialogService &s) {
            for (kx::ui::Button b : respostas)
                s.answer(b);
        });
    }

    // The same with any answers (previews, files) scripted after the form.
    template <class F>
    void mostra(int tag, const std::function<void(F *)> &acao,
                const std::function<void(ScriptedDialogService &)> &respostas)
    {
        form(QString::fromLatin1(F::staticMetaObject.className()), [&](QDialog *d) {
            auto *f = qobject_cast<F *>(d);
            ASSERT_NE(f, nullptr);
            f->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(f));
            acao(f);
            if (f->isVisible())
                f->accept();
            // A form that refused to close (a question left unanswered,
            // which already failed the test) must not hold the test forever.
            if (f->isVisible())
                f->hide();
        });
        respostas(*this);
        F janela;
        janela.setTag(tag);
        janela.showModal();
    }
};

} // namespace kx::test
