#include "recibo_fixture.h"

#include "office/RU_RECIBO.h"
#include "platform/ui/CurrencyEdit.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTest>

using kx::office::TRF_RECIBO;
using kx::ui::Button;

class ReciboFormTest : public ReciboTest
{
protected:
    void variante(const char *impressao)
    {
        QSettings ini(QDir(program.path()).filePath(QStringLiteral("kordex.ini")), QSettings::IniFormat);
        ini.setValue(QStringLiteral("Recibos/Impressao"), QLatin1String(impressao));
    }
};

TEST_F(ReciboFormTest, TheCompetenceProposedIsTheMonthOfTwelveDaysBack)
{
    for (const auto &[dia, esperado] : {std::pair{12, "02/2024"}, {13, "03/2024"}}) {
        kx::clock::FixedClock relogio(QDateTime(QDate(2024, 3, dia), QTime(9, 0)));
        QString cp;
        dialogos.mostra<TRF_RECIBO>(0, [&](TRF_RECIBO *f) {
            cp = f->cp->editText();
            EXPECT_EQ(f->PageControl1->currentIndex(), 0);
            EXPECT_TRUE(f->GroupBox12->isVisible());
            EXPECT_FALSE(f->GroupBox2->isVisible());
            EXPECT_TRUE(f->BitBtn1->isVisible());
            EXPECT_FALSE(f->BitBtn1->isEnabled());
            EXPECT_FALSE(f->Panel3->isVisible());
            EXPECT_EQ(f->edtNomeR->text(), QStringLiteral("RECIBO DE HONORARIOS CONTABEIS"));
            // the fee: half a minimum wage
            EXPECT_DOUBLE_EQ(f->edtVRend[0]->amount(), 706.00);
            EXPECT_EQ(f->edtNomeF->currentText(), QStringLiteral("ANTONIO CONTADOR"));
            EXPECT_EQ(f->edtNomeE->text(), QStringLiteral("PADARIA SAO JOAO LTDA"));
            EXPECT_EQ(f->edtEnderecoE->text(), QStringLiteral("AV BRASIL, 10 , CENTRO, SERRA, ES"));
            EXPECT_EQ(f->edtQvias->text(), QStringLiteral("2"));
        });
        EXPECT_EQ(cp, QLatin1String(esperado));
    }
}

TEST_F(ReciboFormTest, CalculatingAFeeShowsItsLinesAndListsItsReceivable)
{
    dialogos.mostra<TRF_RECIBO>(0, [&](TRF_RECIBO *f) {
        f->edtVRend[0]->setAmount(1000);
        f->CheckBox1->setChecked(true);
        dialogos.answer(Button::Yes);
        QTest::mouseClick(f->sbOk, Qt::LeftButton);
        EXPECT_EQ(f->edtDDesc[0]->text(), QStringLiteral("INSS RETENCAO 11%"));
        EXPECT_DOUBLE_EQ(f->edtVDesc[0]->amount(), 110.00);
        EXPECT_DOUBLE_EQ(f->edtVRendT->amount(), 1000.00);
        EXPECT_DOUBLE_EQ(f->edtLiquido->amount(), 890.00);
        EXPECT_FALSE(f->edtExtenso->text().isEmpty());
        EXPECT_TRUE(f->BitBtn1->isEnabled());
        EXPECT_EQ(DM->XS_CPR->recordCount(), 1);
        EXPECT_DOUBLE_EQ(DM->XS_CPR->value(QStringLiteral("VALOR")).toDouble(), 890.00);

        // Excluding the receivable asks first.
        dialogos.answer(Button::No);
        QTest::mouseClick(f->btnExc_cr, Qt::LeftButton);
        EXPECT_EQ(dialogos.shown().last().text, QStringLiteral("Elimina o registro corrente ?"));
        EXPECT_EQ(DM->XS_CPR->recordCount(), 1);
        dialogos.answer(Button::Yes);
        QTest::mouseClick(f->btnExc_cr, Qt::LeftButton);
        EXPECT_EQ(DM->XS_CPR->recordCount(), 0);

        // Including one by hand, and settling it.
        QTest::mouseClick(f->btnInc_cr, Qt::LeftButton);
        EXPECT_EQ(f->PageControl3->currentIndex(), 1);
        EXPECT_FALSE(f->PageControl3->isTabEnabled(0));
        DM->XS_CPR->setValue(QStringLiteral("NUM_DOCUMENTO"), QStringLiteral("77"));
        DM->XS_CPR->setValue(QStringLiteral("VENCIMENTO"), QDateTime(QDate(2024, 4, 10), QTime(0, 0)));
        DM->XS_CPR->setValue(QStringLiteral("VALOR"), 300.0);
        QTest::mouseClick(f->btnCon_cr, Qt::LeftButton);
        EXPECT_EQ(f->PageControl3->currentIndex(), 0);
        EXPECT_TRUE(f->PageControl3->isTabEnabled(0));
        f->Atualiza();
        ASSERT_EQ(DM->XS_CPR->recordCount(), 1);
        EXPECT_EQ(DM->XS_CPR->value(QStringLiteral("COD_EMP")).toInt(), 99999);
        EXPECT_EQ(DM->XS_CPR->value(QStringLiteral("COD_CLIENTE")).toInt(), Company);
        QTest::mouseClick(f->btnBai_cr, Qt::LeftButton);
        EXPECT_EQ(f->PageControl3->currentIndex(), 2);
        DM->XS_CPR->edit();
        DM->XS_CPR->setValue(QStringLiteral("DATA_PAGAMENTO"), QDateTime(QDate(2024, 4, 9), QTime(0, 0)));
        DM->XS_CPR->setValue(QStringLiteral("VALOR_PAGO"), 300.0);
        QTest::mouseClick(f->btnConBai_cr, Qt::LeftButton);
        f->Atualiza();
        EXPECT_EQ(DM->XS_CPR->recordCount(), 0) << "settled: off the list";
    });
    onlyCommitted();
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from X_CPR where NUM_DOCUMENTO = '77' and DATA_PAGAMENTO is not null"))
                  .toInt(),
              1);
}

TEST_F(ReciboFormTest, TheA4NumberIsCountedOnlyForAReceiptProduced)
{
    variante("A4");
    dialogos.mostra<TRF_RECIBO>(0, [&](TRF_RECIBO *f) {
        EXPECT_TRUE(f->Panel3->isVisible());
        EXPECT_TRUE(f->Button2->isVisible());
        EXPECT_FALSE(f->BitBtn1->isVisible());
        EXPECT_EQ(f->edtNumRecibo->text(), QStringLiteral("7"));
        EXPECT_EQ(f->MaskEdit1->editText(), QStringLiteral("05/03/2024"));
        EXPECT_EQ(f->folhaA4(7).numero, 7);
        dialogos.preview();
        QTest::mouseClick(f->Button2, Qt::LeftButton);
        EXPECT_EQ(f->edtNumRecibo->text(), QStringLiteral("8"));
        dialogos.preview();
        QTest::mouseClick(f->Button2, Qt::LeftButton);
        EXPECT_EQ(f->edtNumRecibo->text(), QStringLiteral("9"));
        EXPECT_EQ(scalar(QStringLiteral("select NUM_RECIBO from O_VARIAVEL")).toInt(), 9);

        f->MaskEdit1->setValue(QStringLiteral("31/02/2024"));
        const int antes = dialogos.shown().size();
        dialogos.answer(Button::Ok);
        QTest::mouseClick(f->Button2, Qt::LeftButton);
        ASSERT_EQ(dialogos.shown().size(), antes + 1);
        EXPECT_EQ(dialogos.shown().last().kind, kx::ui::ScriptedDialogService::Kind::Message);
        EXPECT_EQ(f->edtNumRecibo->text(), QStringLiteral("9"));
    });
    int previas = 0;
    for (const auto &s : dialogos.shown())
        previas += s.kind == kx::ui::ScriptedDialogService::Kind::Preview ? 1 : 0;
    EXPECT_EQ(previas, 2);
    EXPECT_EQ(scalar(QStringLiteral("select NUM_RECIBO from O_VARIAVEL")).toInt(), 9);
}

TEST_F(ReciboFormTest, TheTextPrintMovesToTheNextCompanyAndCopiesAreCheckedFirst)
{
    exec(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL) values (8, 'SEGUNDA LTDA')"));
    dm->OS_Empresas->refresh();
    openOn(dm->OS_Empresas, QStringLiteral("COD_EMP"), Company);
    dialogos.mostra<TRF_RECIBO>(0, [&](TRF_RECIBO *f) {
        f->edtVRend[0]->setAmount(1000);
        QTest::mouseClick(f->sbOk, Qt::LeftButton);
        f->edtQvias->setText(QStringLiteral("duas"));
        dialogos.answer(Button::Ok);
        QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
        EXPECT_EQ(dialogos.shown().last().kind, kx::ui::ScriptedDialogService::Kind::Message);
        EXPECT_FALSE(QFile::exists(QDir(program.path()).filePath(QStringLiteral("Editor.txt"))));
        EXPECT_EQ(DM->OS_Empresas->value(QStringLiteral("COD_EMP")).toInt(), Company);

        f->edtQvias->setText(QStringLiteral("2"));
        dialogos.preview();
        QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
        EXPECT_TRUE(QFile::exists(QDir(program.path()).filePath(QStringLiteral("Editor.txt"))));
        EXPECT_EQ(DM->OS_Empresas->value(QStringLiteral("COD_EMP")).toInt(), 8);
        EXPECT_FALSE(f->BitBtn1->isEnabled());
    });
}

TEST_F(ReciboFormTest, AMonthWithoutIndicesIsAskedForOnceTheUserWorksInIt)
{
    exec(QStringLiteral("delete from O_IM where MES = 2")); // the month proposed on 05/03
    int aberturas = 0;
    kx::ui::ModuleRegistry::registra(QStringLiteral("TTF_im"), [&](QWidget *, int) {
        ++aberturas;
        exec(QStringLiteral("insert into O_IM (ANO, MES, SM) values (2024, 2, 2000)"));
    });
    dialogos.mostra<TRF_RECIBO>(0, [&](TRF_RECIBO *f) {
        EXPECT_EQ(aberturas, 0) << "not while the window comes up";
        EXPECT_DOUBLE_EQ(f->edtVRend[0]->amount(), 0.00);
        f->cpExit();
        EXPECT_EQ(aberturas, 1);
        f->Atualiza();
        EXPECT_EQ(aberturas, 1);
        EXPECT_DOUBLE_EQ(f->edtVRend[0]->amount(), 1000.00); // half of the minimum wage typed
    });
    kx::ui::ModuleRegistry::limpa();
}

TEST_F(ReciboFormTest, TheReceiptsFormIsRegisteredForTheMainWindow)
{
    kx::ui::ModuleRegistry::limpa();
    kx::office::registraRecibos();
    EXPECT_TRUE(kx::ui::ModuleRegistry::registrado(QStringLiteral("TRF_RECIBO")));
    kx::ui::ModuleRegistry::limpa();
}
