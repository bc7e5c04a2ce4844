#include "tests/bookkeeping/contabil_fixture.h"
#include "tests/support/TestPaths.h"

#include "bookkeeping/LalurBookForm.h"
#include "bookkeeping/LalurChartForm.h"
#include "bookkeeping/LalurEntries.h"
#include "data/ConsultaSql.h"
#include "platform/db/Field.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataGrid.h"

// The LALUR tab of the bookkeeping form on 2024, the standard-tables file in
// the program folder.
class LalurTabTest : public ContabilFormTest
{
protected:
    void SetUp() override
    {
        ContabilFormTest::SetUp();
        ASSERT_TRUE(QFile::copy((kx::test::sourceDir() + QStringLiteral("/bookkeeping/files/TABTXTI.TXT")),
                                program.filePath(QStringLiteral("TABTXTI.TXT"))));
    }

    int lalurAccounts(int company = Company)
    {
        return scalar(QStringLiteral("select count(*) from C_PLANOL where COD_EMP = :p0"), {company}).toInt();
    }

    QList<QPushButton *> lockedButtons(TCF_CONTABIL &f)
    {
        return {f.btnPla, f.btnLan, f.btnCon, f.btnNov, f.btnEdi, f.btnExc, f.SpeedButton2, f.SpeedButton8, f.btnRel,
                f.btnAtuPla, f.btnDep, f.SpeedButton1, f.SpeedButton3, f.SpeedButton10};
    }

    // The tab open on a shown form, ready for keys.
    TCF_CONTABIL &openShown()
    {
        TCF_CONTABIL &f = open();
        f.show();
        f.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
        EXPECT_TRUE(f.SpeedButton10Click());
        return f;
    }

    void type(QWidget *w, const QString &text)
    {
        w->setFocus();
        QTest::keyClicks(w, text);
    }

    void typeDate(TCF_CONTABIL &f, const QString &ddmm)
    {
        f.edtDataLalur->setFocus();
        f.edtDataLalur->selectAll();
        QTest::keyClicks(f.edtDataLalur, ddmm);
    }
};

TEST_F(LalurTabTest, OpeningLoadsTheStandardChartOnceLocksTheToolbarAndClosingUnlocksIt)
{
    kx::test::ScriptedDialogs dialogs;
    TCF_CONTABIL &f = open();
    ASSERT_TRUE(f.SpeedButton10Click());
    const int standard = lalurAccounts();
    EXPECT_GT(standard, 10);
    EXPECT_EQ(scalar(QStringLiteral("select min(COD_USUARIO) from C_PLANOL")).toInt(), 3);
    EXPECT_EQ(f.PageControl1->currentWidget(), f.TabLalur);
    EXPECT_EQ(f.PageControl1->indexOf(f.TabLalur), 6);
    EXPECT_EQ(f.PageControl1->tabText(6), QStringLiteral("LALUR"));
    for (QPushButton *b : lockedButtons(f))
        EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
    EXPECT_TRUE(dm->CS_Planol->isOpen());
    EXPECT_TRUE(dm->CS_Lancal->isOpen());

    f.btnFecLalurClick();
    for (QPushButton *b : lockedButtons(f))
        EXPECT_TRUE(b->isEnabled()) << b->text().toStdString();
    EXPECT_FALSE(dm->CS_Lancal->isOpen());
    EXPECT_EQ(f.PageControl1->currentWidget(), f.TabPla);

    // Opened again, the chart is not loaded twice.
    ASSERT_TRUE(f.SpeedButton10Click());
    EXPECT_EQ(lalurAccounts(), standard);
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(LalurTabTest, ACompanyWithOneAccountNeverGetsTheStandardChartAndAMissingFileStopsTheOpening)
{
    exec(QStringLiteral("insert into C_PLANOL (COD_EMP, CONTA, TITULO, GRAU) values (7, '2.01.01', 'PROPRIA', 3)"));
    {
        kx::test::ScriptedDialogs dialogs;
        TCF_CONTABIL &f = open();
        ASSERT_TRUE(f.SpeedButton10Click());
        EXPECT_EQ(lalurAccounts(), 1);
        f.btnFecLalurClick();
    }
    exec(QStringLiteral("delete from C_PLANOL"));
    ASSERT_TRUE(QFile::remove(program.filePath(QStringLiteral("TABTXTI.TXT"))));
    kx::test::ScriptedDialogs dialogs;
    dialogs.answer(Button::Ok);
    TCF_CONTABIL &f = open();
    EXPECT_FALSE(f.SpeedButton10Click());
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_TRUE(dialogs.shown()[0].text.contains(QStringLiteral("TABTXTI.TXT"))) << dialogs.shown()[0].text.toStdString();
    EXPECT_NE(f.PageControl1->currentWidget(), f.TabLalur);
    EXPECT_TRUE(f.SpeedButton10->isEnabled());
    EXPECT_EQ(lalurAccounts(), 0);
}

TEST_F(LalurTabTest, EntryFlowThroughTheKeyboard)
{
    kx::test::ScriptedDialogs dialogs;
    TCF_CONTABIL &f = openShown();

    QTest::mouseClick(f.btnIncLalur, Qt::LeftButton);
    EXPECT_EQ(f.PageControlLalur->currentWidget(), f.tsEdicaoLalur);
    EXPECT_FALSE(f.PageControlLalur->isTabEnabled(0));
    EXPECT_FALSE(f.btnIncLalur->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), f.edtDataLalur);
    // Enter moves on from the date.
    typeDate(f, QStringLiteral("3102"));
    QTest::keyClick(f.edtDataLalur, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.cbContaA);
    f.cbContaA->setKeyValue(QStringLiteral("2.01.01"));
    type(f.memHistLalur, QStringLiteral("MULTA    DE   TRANSITO"));
    QTest::keyClick(f.memHistLalur, Qt::Key_Return);
    EXPECT_EQ(f.memHistLalur->toPlainText(), QStringLiteral("MULTA DE TRANSITO"));
    EXPECT_EQ(QApplication::focusWidget(), f.edtNLanceLalur);
    f.memHistLalur->setPlainText(QString(150, QLatin1Char('A')) + QStringLiteral("     ") + QString(100, QLatin1Char('B')));
    QTest::keyClick(f.memHistLalur, Qt::Key_Return);
    EXPECT_EQ(f.memHistLalur->toPlainText(), QString(150, QLatin1Char('A')) + QLatin1Char(' ') + QString(44, QLatin1Char('B')));
    f.memHistLalur->setPlainText(QStringLiteral("MULTA DE TRANSITO"));
    type(f.edtNLanceLalur, QStringLiteral("0"));
    f.edtValorLalur->setAmount(1250.5);

    // 31/02 does not exist: the save message, the page stays.
    dialogs.answer(Button::Ok);
    QTest::mouseClick(f.btnConfLalur, Qt::LeftButton);
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("Houve erro na gravação, favor verifique os dados\re tente novamente"));
    EXPECT_EQ(f.PageControlLalur->currentWidget(), f.tsEdicaoLalur);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_LANCAL")).toInt(), 0);

    typeDate(f, QStringLiteral("1003"));
    QTest::mouseClick(f.btnConfLalur, Qt::LeftButton);
    EXPECT_EQ(f.PageControlLalur->currentWidget(), f.tsListagemLalur);
    EXPECT_TRUE(f.btnIncLalur->isEnabled());
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_LANCAL where N_LANCE is null and DATAL = '2024-03-10' "
                                    "and CONTA_LALUR_A = '2.01.01' and VALOR = 1250.5 and COD_EMP = 7")).toInt(), 1);
    EXPECT_EQ(dm->CS_Lancal->recordCount(), 1);
    EXPECT_EQ(dm->CS_Lancal->value(QStringLiteral("TITULO_A")).toString().trimmed(), QStringLiteral("MULTAS POR INFRACOES FISCAIS"));

    // Alterar loads the row; a number of 0 keeps the stored one.
    exec(QStringLiteral("update C_LANCAL set N_LANCE = 44"));
    kx::data::reabre(dm->CS_Lancal, kx::bookkeeping::lalur::entriesQuery(Company, 2024));
    QTest::mouseClick(f.btnAltLalur, Qt::LeftButton);
    EXPECT_EQ(f.edtDataLalur->text(), QStringLiteral("10/03"));
    EXPECT_EQ(f.edtNLanceLalur->text(), QStringLiteral("44"));
    EXPECT_EQ(f.cbContaA->keyValue().toString().trimmed(), QStringLiteral("2.01.01"));
    EXPECT_EQ(f.lblTituloA->text(), QStringLiteral("MULTAS POR INFRACOES FISCAIS"));
    f.edtNLanceLalur->setText(QStringLiteral("0"));
    f.edtValorLalur->setAmount(99.0);
    QTest::mouseClick(f.btnConfLalur, Qt::LeftButton);
    EXPECT_EQ(scalar(QStringLiteral("select N_LANCE from C_LANCAL")).toInt(), 44);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select VALOR from C_LANCAL")).toDouble(), 99.0);

    // Incluir after Alterar offers the altered entry's fields, the accounts empty.
    QTest::mouseClick(f.btnAltLalur, Qt::LeftButton);
    QTest::mouseClick(f.btnDesLalur, Qt::LeftButton);
    QTest::mouseClick(f.btnIncLalur, Qt::LeftButton);
    EXPECT_EQ(f.edtDataLalur->text(), QStringLiteral("10/03"));
    EXPECT_EQ(f.memHistLalur->toPlainText(), QStringLiteral("MULTA DE TRANSITO"));
    EXPECT_EQ(f.edtNLanceLalur->text(), QStringLiteral("44"));
    EXPECT_DOUBLE_EQ(f.edtValorLalur->amount(), 99.0);
    EXPECT_TRUE(f.cbContaA->keyValue().isNull());
    QTest::mouseClick(f.btnConfLalur, Qt::LeftButton);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_LANCAL where N_LANCE = 44")).toInt(), 2);

    // Excluir asks first.
    dialogs.answer(Button::No).answer(Button::Yes);
    f.btnExcLalurClick();
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_LANCAL")).toInt(), 2);
    f.btnExcLalurClick();
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_LANCAL")).toInt(), 1);
    EXPECT_EQ(dialogs.shown().last().text, QStringLiteral("Elimina o registro corrente ?"));
}

TEST_F(LalurTabTest, ADescriptionCodeIsTakenAtOnceWithTheCaretInItsGap)
{
    exec(QStringLiteral("insert into C_HISTORICO (COD_EMP, COD_LOTE, COD_HIST, HISTORICO) values "
                        "(7, 'NNN', '012', 'PAGAMENTO NF  REF')"));
    exec(QStringLiteral("insert into C_HISTORICO (COD_EMP, COD_LOTE, COD_HIST, HISTORICO) values "
                        "(7, 'NNN', '120', 'OUTRO')"));
    kx::test::ScriptedDialogs dialogs; // a chooser shown would fail the test
    TCF_CONTABIL &f = openShown();
    QTest::mouseClick(f.btnIncLalur, Qt::LeftButton);
    f.memHistLalur->clear();
    type(f.edtHistLalur, QStringLiteral("12"));
    f.edtHistLalurExit();
    EXPECT_EQ(f.memHistLalur->toPlainText(), QStringLiteral("PAGAMENTO NF  REF "));
    EXPECT_EQ(f.memHistLalur->textCursor().position(), 13);
    EXPECT_TRUE(f.edtHistLalur->text().isEmpty());
    EXPECT_TRUE(dialogs.shown().isEmpty());
    EXPECT_EQ(dm->CS_Historico->recordCount(), 2); // the full list again
}

TEST_F(LalurTabTest, ChartFormClosedWithARowOpenLeavesNothingPending)
{
    kx::test::ScriptedDialogs dialogs;
    TCF_CONTABIL &f = open();
    ASSERT_TRUE(f.SpeedButton10Click());
    const int before = lalurAccounts();
    dialogs.form(QStringLiteral("TCF_ContasLalur"), [this](QDialog *d) {
        auto *form = static_cast<TCF_ContasLalur *>(d);
        form->btnNovClick();
        EXPECT_EQ(dm->CS_Planol->state(), Dataset::State::Insert);
        dm->CS_Planol->setValue(QStringLiteral("CONTA"), QStringLiteral("2.09.09"));
        dm->CS_Planol->setValue(QStringLiteral("GRAU"), 3);
        // The toolbar's Fechar closes the form with the row open.
        form->close();
    });
    f.btnPlanoLalurClick();
    EXPECT_NE(dm->CS_Planol->state(), Dataset::State::Insert);
    dm->Tran_Main->commitRetaining();
    EXPECT_EQ(lalurAccounts(), before);
}

TEST_F(LalurTabTest, ChartFormSavesThroughTheGuardAndColoursByCode)
{
    EXPECT_EQ(TCF_ContasLalur::corDaConta(QStringLiteral("2.  .  ")), QColor(Qt::blue));
    EXPECT_EQ(TCF_ContasLalur::corDaConta(QStringLiteral("2.01.  ")), QColor(Qt::red));
    EXPECT_EQ(TCF_ContasLalur::corDaConta(QStringLiteral("2.01.01")), QColor(Qt::black));
    kx::test::ScriptedDialogs dialogs;
    TCF_CONTABIL &f = open();
    ASSERT_TRUE(f.SpeedButton10Click());
    dialogs.form(QStringLiteral("TCF_ContasLalur"), [this](QDialog *d) {
        auto *form = static_cast<TCF_ContasLalur *>(d);
        form->btnNovClick();
        dm->CS_Planol->setValue(QStringLiteral("CONTA"), QStringLiteral("2.09.09"));
        dm->CS_Planol->setValue(QStringLiteral("GRAU"), 3);
        dm->CS_Planol->setValue(QStringLiteral("TITULO"), QStringLiteral("NOVA"));
        EXPECT_TRUE(form->btnSalClick());
        EXPECT_EQ(dm->CS_Planol->value(QStringLiteral("CONTA")).toString(), QStringLiteral("2.09.09"));
        // A code already used is refused with the save message; the row stays open.
        form->btnNovClick();
        dm->CS_Planol->setValue(QStringLiteral("CONTA"), QStringLiteral("2.09.09"));
        dm->CS_Planol->setValue(QStringLiteral("GRAU"), 3);
        EXPECT_FALSE(form->btnSalClick());
        EXPECT_EQ(dm->CS_Planol->state(), Dataset::State::Insert);
        form->btnCanClick();
        form->close();
    });
    dialogs.answer(Button::Ok);
    f.btnPlanoLalurClick();
    EXPECT_EQ(scalar(QStringLiteral("select TITULO from C_PLANOL where CONTA = '2.09.09'")).toString(), QStringLiteral("NOVA"));
    EXPECT_EQ(scalar(QStringLiteral("select COD_USUARIO from C_PLANOL where CONTA = '2.09.09'")).toInt(), 3);
}

TEST_F(LalurTabTest, AWordAlwaysOpensTheChooserAndNothingFoundOffersTheWholeList)
{
    exec(QStringLiteral("insert into C_HISTORICO (COD_EMP, COD_LOTE, COD_HIST, HISTORICO) values "
                        "(7, 'NNN', '001', 'ALUGUEL DO MES')"));
    exec(QStringLiteral("insert into C_HISTORICO (COD_EMP, COD_LOTE, COD_HIST, HISTORICO) values "
                        "(7, 'NNN', '002', 'CONTA D''AGUA')"));
    kx::test::ScriptedDialogs dialogs;
    TCF_CONTABIL &f = openShown();
    QTest::mouseClick(f.btnIncLalur, Qt::LeftButton);
    f.memHistLalur->setPlainText(QStringLiteral("ANTES"));
    int listed = -1;
    dialogs.form(QStringLiteral("TCF_Historico"), [&](QDialog *d) {
        EXPECT_EQ(static_cast<kx::ui::Form *>(d)->Tag(), 8);
        listed = dm->CS_Historico->recordCount();
        dm->CS_Historico->first();
        d->accept();
    });
    f.edtHistLalur->setText(QStringLiteral("d'agua"));
    f.edtHistLalurExit();
    EXPECT_EQ(listed, 1); // one found, still chosen in the chooser
    EXPECT_EQ(f.memHistLalur->toPlainText(), QStringLiteral("ANTES\nCONTA D'AGUA "));

    dialogs.answer(Button::Ok);
    dialogs.form(QStringLiteral("TCF_Historico"), [&](QDialog *d) {
        listed = dm->CS_Historico->recordCount();
        dm->CS_Historico->first();
        d->accept();
    });
    f.edtHistLalur->setText(QStringLiteral("inexistente"));
    f.edtHistLalurExit();
    EXPECT_EQ(listed, 2);
    EXPECT_EQ(dialogs.shown()[dialogs.shown().size() - 2].text,
              QStringLiteral("Nada foi encontrado para esta condição de pesquisa."));
    EXPECT_TRUE(f.memHistLalur->toPlainText().endsWith(QStringLiteral("\nALUGUEL DO MES ")));
}

TEST_F(LalurTabTest, PrintoutsFormChecksItsFieldsPreviewsAndLeavesTheTabOnTheWholeYear)
{
    kx::test::ScriptedDialogs dialogs;
    TCF_CONTABIL &f = openShown();
    exec(QStringLiteral("insert into C_LANCAL (ID, COD_EMP, DATAL, CONTA_LALUR_A, VALOR, HISTORICO) values "
                        "(gen_id(GEN_C_LANCAL, 1), 7, '2024-05-02', '1.01.01', 5000, 'LUCRO')"));
    dialogs.form(QStringLiteral("TCR_Lalur"), [&](QDialog *d) {
        auto *form = static_cast<TCR_Lalur *>(d);
        EXPECT_EQ(form->edtPagina->text(), QStringLiteral("2"));
        EXPECT_TRUE(form->chkAssina->isChecked());
        form->edtMesf->setText(QStringLiteral("13"));
        EXPECT_FALSE(form->imprime(TCR_Lalur::Printout::PartAFull));
        form->edtMesf->setText(QStringLiteral("06"));
        EXPECT_TRUE(form->imprime(TCR_Lalur::Printout::PartAFull));
        // The printouts narrow nothing the tab keeps: closing re-reads the year.
        kx::data::reabre(dm->CS_Lancal, {QStringLiteral("select * from C_LANCAL where 1 = 0"), {}});
        d->close();
    });
    dialogs.answer(Button::Ok).preview();
    f.btnImpLalurClick();
    EXPECT_EQ(dm->CS_Lancal->recordCount(), 1);
    ASSERT_GE(dialogs.shown().size(), 2);
    EXPECT_EQ(dialogs.shown().last().kind, kx::ui::ScriptedDialogService::Kind::Preview);
    EXPECT_TRUE(editor().contains("01/01/2024 a 30/06/2024"));
}
