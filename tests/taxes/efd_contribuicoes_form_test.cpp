#include "platform/db/Dataset.h"
#include "platform/sys/Clock.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/MaskedEdit.h"
#include "taxes/RU_SpedPisCofins.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/taxes/efd_contribuicoes_fixture.h"
#include "tests/taxes/golden.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

using namespace kx::taxes::efdcontrib;

namespace {

class EfdContribuicoesForm : public EfdContribuicoesTest
{
protected:
    void SetUp() override
    {
        EfdContribuicoesTest::SetUp();
        openOn(dm->OS_Empresas, QStringLiteral("COD_EMP"), Company);
        // 55 days before 10/04/2024 is 15/02/2024.
        kx::clock::setFixed(QDateTime(QDate(2024, 4, 10), QTime(9, 0)));
    }
    void TearDown() override
    {
        kx::clock::clearFixed();
        EfdContribuicoesTest::TearDown();
    }

    static void escolhe(kx::ui::RadioGroup *g, int item)
    {
        const auto botoes = g->findChildren<QRadioButton *>();
        ASSERT_GT(botoes.size(), item);
        QTest::mouseClick(botoes.at(item), Qt::LeftButton, {}, QPoint(6, botoes.at(item)->height() / 2));
    }

    kx::test::ScriptedDialogs dialogos;
};

} // namespace

// The month of 55 days ago, 0900 ticked, the receipt hidden; Enter on the
// start date proposes its month's last day (a leap February) and moves on;
// the rectifying option shows the receipt and focuses it, the original one
// hides it; a click on the company grid goes back to the start date.
TEST_F(EfdContribuicoesForm, ShowAndPeriodHandlers)
{
    dialogos.mostra<TRF_SpedPisCofins>(0, [](TRF_SpedPisCofins *f) {
        EXPECT_EQ(f->windowTitle(), QStringLiteral("EFD - Contribuições (PIS e Cofins)"));
        EXPECT_EQ(f->edtDatai->value(), QStringLiteral("01/02/2024"));
        EXPECT_EQ(f->edtDataf->value(), QStringLiteral("29/02/2024"));
        EXPECT_TRUE(f->edtDatai->hasFocus());
        EXPECT_TRUE(f->CheckBox3->isChecked());
        EXPECT_FALSE(f->CheckBox1->isChecked());
        EXPECT_FALSE(f->edtNRec->isVisible());
        EXPECT_FALSE(f->Label17->isVisible());
        ASSERT_TRUE(f->QEmpresas->isOpen());
        EXPECT_EQ(f->QEmpresas->value(QStringLiteral("COD_EMP")).toInt(), Company);

        f->edtDatai->setValue(QStringLiteral("15/02/2023"));
        QTest::keyClick(f->edtDatai, Qt::Key_Return);
        EXPECT_EQ(f->edtDataf->value(), QStringLiteral("28/02/2023"));
        EXPECT_TRUE(f->edtDataf->hasFocus());
        f->edtDatai->setValue(QStringLiteral("15/02/2024"));
        QTest::keyClick(f->edtDatai, Qt::Key_Return);
        EXPECT_EQ(f->edtDataf->value(), QStringLiteral("29/02/2024"));

        escolhe(f->RadioGroup4, 1);
        EXPECT_TRUE(f->Label17->isVisible());
        EXPECT_TRUE(f->Label18->isVisible());
        EXPECT_TRUE(f->edtNRec->isVisible());
        EXPECT_TRUE(f->edtNRec->hasFocus());
        escolhe(f->RadioGroup4, 0);
        EXPECT_FALSE(f->Label17->isVisible());
        EXPECT_FALSE(f->Label18->isVisible());
        EXPECT_FALSE(f->edtNRec->isVisible());

        const QRect celula = f->DBGrid1->visualRect(f->DBGrid1->model()->index(0, 0));
        QTest::mouseClick(f->DBGrid1->viewport(), Qt::LeftButton, {}, celula.center());
        EXPECT_TRUE(f->edtDatai->hasFocus());
    });
}

// Leaving the end date ticks 0120 exactly when the period has neither exits
// nor services; the file of such a period is the golden one, offered under
// the company's code and the month, and the memo stays empty; with an exit
// the memo says the document blocks are still to be completed.
TEST_F(EfdContribuicoesForm, GeneratesThroughTheSaveDialog)
{
    regime("C");
    cliente({10, "CLIENTE UM LTDA", "44.555.666/0001-99"});
    produto("P1", "MERCADORIA TESTE", "UN");
    saida(1, em(5, 4, 2024), 10, 100.0, "P1", "5102");
    QTemporaryDir destino;
    const QString arquivo = destino.filePath(QStringLiteral("efd.txt"));
    dialogos.mostra<TRF_SpedPisCofins>(
        0,
        [&](TRF_SpedPisCofins *f) {
            const auto sai = [f](const char *ini, const char *fim) {
                f->edtDatai->setValue(QLatin1String(ini));
                f->edtDataf->setValue(QLatin1String(fim));
                f->edtDataf->setFocus();
                f->CheckBox1->setFocus();
            };
            sai("01/04/2024", "30/04/2024");
            EXPECT_FALSE(f->CheckBox4->isChecked());
            sai("01/03/2024", "31/03/2024");
            EXPECT_TRUE(f->CheckBox4->isChecked());
            QTest::mouseClick(f->BitBtn6, Qt::LeftButton);
            EXPECT_TRUE(f->Memo1->toPlainText().isEmpty());
            EXPECT_EQ(f->Gauge1->value(), 0);
            sai("01/04/2024", "30/04/2024");
            QTest::mouseClick(f->BitBtn6, Qt::LeftButton);
            EXPECT_EQ(f->Memo1->toPlainText(), msgBlocosSemDocumentos());
        },
        [&](kx::ui::ScriptedDialogService &s) {
            s.file(arquivo);
            s.file(QString());
        });
    QList<kx::ui::ScriptedDialogService::Shown> salvar;
    for (const auto &d : dialogos.shown())
        if (d.kind == kx::ui::ScriptedDialogService::Kind::SaveFile)
            salvar << d;
    ASSERT_EQ(salvar.size(), 2);
    EXPECT_TRUE(salvar[0].value.endsWith(QStringLiteral("EFD_CONTRIBUICOES_7_032024.txt"))) << salvar[0].value.toStdString();
    QFile copia(arquivo);
    ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
    EXPECT_EQ(copia.readAll(), goldenTaxes(QStringLiteral("efd_contribuicoes_sem_movimento.txt")));
}
