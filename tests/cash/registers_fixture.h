#pragma once

#include "tests/cash/cash_fixture.h"

#include "platform/ui/ModuleRegistry.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

using kx::ui::Button;
using Shown = kx::ui::ScriptedDialogService::Shown;

namespace {

inline QStringList texts(const kx::ui::ScriptedDialogService &d)
{
    QStringList out;
    for (const Shown &s : d.shown())
        if (s.kind != kx::ui::ScriptedDialogService::Kind::Form)
            out << s.text;
    return out;
}

} // namespace

class CashRegistersTest : public CashTest
{
protected:
    void TearDown() override
    {
        kx::ui::ModuleRegistry::limpa();
        CashTest::TearDown();
    }

    void account(int emp, const QString &code, const QString &title, const QString &reduz, int id,
                 const QString &contav = {}, const QString &titulov = {})
    {
        exec(QStringLiteral("insert into X_CAP (COD_EMP, COD_CONTA, DESCRICAO, REDUZ, ID_CAP, CONTAV_IMP, TITULOV_IMP) "
                            "values (:p0, :p1, :p2, :p3, :p4, :p5, :p6)"),
             {emp, code, title, reduz.isNull() ? QVariant() : QVariant(reduz), id,
              contav.isEmpty() ? QVariant() : QVariant(contav), titulov.isEmpty() ? QVariant() : QVariant(titulov)});
    }

    void bookAccount(int emp, const QString &number, const QString &title, int grade, const QString &reduz = {})
    {
        exec(QStringLiteral("insert into C_PLANO (ID_PLANO, COD_EMP, N_CONTA, TITULO, GRAU, REDUZ) "
                            "values (:p0, :p1, :p2, :p3, :p4, :p5)"),
             {++m_plano, emp, number, title, grade, reduz.isEmpty() ? QVariant() : QVariant(reduz)});
    }

    void description(int emp, const QString &lote, const QString &hist, const QString &text = QStringLiteral("X"))
    {
        exec(QStringLiteral("insert into X_CHI (COD_EMP, COD_LOTE, COD_HIST, HISTORICO, RP) values (:p0, :p1, :p2, :p3, 'P')"),
             {emp, lote, hist, text});
    }

    void cfop(int emp, const QString &lote, const QString &hist, const QString &code)
    {
        exec(QStringLiteral("insert into X_CHI_CFOP (COD_EMP, COD_LOTE, COD_HIST, CFOP) values (:p0, :p1, :p2, :p3)"),
             {emp, lote, hist, code});
    }

    // The bookkeeping chooser: records the rows it was shown on and leaves
    // CS_Plano on the account named (or where it stands when none).
    void chooser(const QString &pick, QList<int> *shownRows = nullptr)
    {
        kx::ui::ModuleRegistry::registra(QStringLiteral("TCF_PlanoConta"), [this, pick, shownRows](QWidget *, int tag) {
            EXPECT_EQ(tag, 4);
            Dataset *plano = dm->CS_Plano;
            if (shownRows)
                shownRows->append(plano->isOpen() ? plano->recordCount() : -1);
            if (!pick.isEmpty())
                EXPECT_TRUE(plano->locate(QStringLiteral("N_CONTA"), pick));
        });
    }

    int m_plano = 0;

    // Typed over what the edit shows, then Tab.
    static void type(QLineEdit *edit, const QString &text)
    {
        edit->setFocus();
        QApplication::processEvents();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Tab);
        QApplication::processEvents();
    }

    static void leave(QLineEdit *edit, const QString &text)
    {
        edit->setFocus();
        QApplication::processEvents();
        edit->setText(text);
        QTest::keyClick(edit, Qt::Key_Tab);
        QApplication::processEvents();
    }
};

