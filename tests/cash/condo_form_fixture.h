#pragma once

#include "tests/cash/condominio_fixture.h"

#include "cash/CadastrosCaixa.h"
#include "cash/MU_CONDO.h"
#include "cash/MU_FracaoIdeal.h"
#include "data/LiteralSearch.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/MaskedEdit.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

using namespace kx::cash;

class CondominioFormTest : public CondominioTest
{
protected:
    void SetUp() override
    {
        CondominioTest::SetUp();
        kx::cash::registraCadastrosCaixa();
    }

    // Opens the form as the main window and the cash form do, through the
    // module registry, and closes it with its Fechar when the steps left it open.
    template <class F>
    void open(const QString &key, int tag, const std::function<void(F *)> &steps)
    {
        bool ran = false;
        dialogs.form(key, [&](QDialog *d) {
            auto *f = qobject_cast<F *>(d);
            ASSERT_NE(f, nullptr);
            f->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(f));
            QApplication::processEvents();
            steps(f);
            ran = true;
            if (f->isVisible())
                QTest::mouseClick(f->btnFec, Qt::LeftButton);
        });
        EXPECT_TRUE(kx::ui::ModuleRegistry::abre(key, key, nullptr, tag));
        EXPECT_TRUE(ran);
    }

    void condo(int tag, const std::function<void(TMF_CONDO *)> &steps)
    {
        open<TMF_CONDO>(QStringLiteral("TMF_CONDO"), tag, steps);
    }

    void fractions(const std::function<void(TMF_FracaoIdeal *)> &steps)
    {
        open<TMF_FracaoIdeal>(QStringLiteral("TMF_FracaoIdeal"), 0, steps);
    }

    static void openMonth(TMF_CONDO *f, const QString &month)
    {
        f->edtMes->setFocus();
        QApplication::processEvents();
        f->edtMes->setValue(month);
        QTest::keyClick(f->edtMes, Qt::Key_Tab);
        QApplication::processEvents();
        ASSERT_TRUE(f->mes().has_value());
    }

    static void click(QWidget *w)
    {
        QTest::mouseClick(w, Qt::LeftButton);
        QApplication::processEvents();
    }

    static QRadioButton *option(TMF_CONDO *f, const QString &code)
    {
        const QList<QRadioButton *> radios = f->rgOpcao->findChildren<QRadioButton *>();
        for (int i = 0; i < opcoesOrcamento().size(); ++i)
            if (opcoesOrcamento()[i].codigo == code)
                for (QRadioButton *r : radios)
                    if (r->text() == opcoesOrcamento()[i].legenda)
                        return r;
        ADD_FAILURE() << code.toStdString();
        return nullptr;
    }

    // Clicks the row of the grid whose field holds the text.
    static void clickRow(kx::ui::DataGrid *grid, const QString &field, const QString &text)
    {
        const int column = grid->datasetModel()->columnOfField(field);
        ASSERT_GE(column, 0) << field.toStdString();
        for (int row = 0; row < grid->model()->rowCount(); ++row) {
            const QModelIndex index = grid->model()->index(row, column);
            if (index.data().toString().trimmed() != text)
                continue;
            grid->scrollTo(index);
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
            QApplication::processEvents();
            return;
        }
        ADD_FAILURE() << "linha " << text.toStdString();
    }

    kx::test::ScriptedDialogs dialogs;
};
