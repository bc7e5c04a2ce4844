#pragma once

#include "tests/cash/cash_fixture.h"

#include "platform/ui/ModuleRegistry.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// The cash form opened through the module registry, as the main window does.
class CashFormTest : public CashTest
{
protected:
    void SetUp() override
    {
        CashTest::SetUp();
        kx::cash::registraCaixa();
    }
    void TearDown() override
    {
        kx::ui::ModuleRegistry::limpa();
        CashTest::TearDown();
    }

    // Types the year and leaves the field with Tab, as the user does.
    static void leaveYear(TXF_CAIXA *f, const QString &year)
    {
        f->activateWindow();
        f->cpa->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(f->cpa->hasFocus());
        f->cpa->setText(year);
        QTest::keyClick(f->cpa, Qt::Key_Tab);
        QApplication::processEvents();
    }

    // Opens the form as the main window's button does, with this Tag, and
    // runs `steps` while it is shown.
    // `messages` messages answered Ok are expected while it is open.
    void run(int tag, kx::test::ScriptedDialogs &dialogs, std::function<void(TXF_CAIXA *)> steps, int messages = 0)
    {
        bool ran = false;
        dialogs.form(QStringLiteral("TXF_CAIXA"), [&](QDialog *d) {
            auto *f = qobject_cast<TXF_CAIXA *>(d);
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(XF_CAIXA, f);
            steps(f);
            ran = true;
            QTest::mouseClick(f->btnFec, Qt::LeftButton);
        });
        for (int i = 0; i < messages; ++i)
            dialogs.answer(kx::ui::Button::Ok);
        EXPECT_TRUE(kx::ui::ModuleRegistry::abre(QStringLiteral("TXF_CAIXA"), QStringLiteral("Financeiro"), nullptr, tag));
        EXPECT_TRUE(ran);
        EXPECT_EQ(XF_CAIXA, nullptr);
    }
};

