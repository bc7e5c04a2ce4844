#include "tests/cash/cash_form_fixture.h"

#include "platform/ui/DataGrid.h"
#include "platform/ui/ModuleRegistry.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using kx::cash::CashView;
using kx::ui::Button;

// Opened in office mode by a user without routine 8: the year opens as the
// office's, the view is the receivables, the import is hidden and the five
// altering buttons are disabled; closing keeps year and view.
TEST_F(CashFormTest, OfficeModeWithoutTheRightToAlter)
{
    grant({QStringLiteral("7")});
    kx::test::ScriptedDialogs dialogs;
    run(1, dialogs, [&](TXF_CAIXA *f) {
        EXPECT_EQ(f->state.officeMode, 1);
        EXPECT_TRUE(XF_CAIXA->ModoEscritorio());
        EXPECT_EQ(f->cpa->text(), QStringLiteral("2024"));
        EXPECT_EQ(f->Label54->text(), QStringLiteral("7 - PADARIA SÃO JOÃO LTDA"));
        leaveYear(f, QStringLiteral("2024"));
        EXPECT_EQ(f->state.year, 2024);
        EXPECT_EQ(f->state.firstDayText, QStringLiteral("01/01/2024"));
        EXPECT_EQ(f->state.lastDayText, QStringLiteral("12/31/2024"));
        EXPECT_EQ(f->view(), CashView::ContasReceber);
        EXPECT_EQ(f->state.view, CashView::ContasReceber);
        EXPECT_EQ(f->state.refreshOrigin, QStringLiteral("E"));
        EXPECT_TRUE(f->SpeedButton13->isHidden());
        EXPECT_FALSE(f->gbReceber->isHidden());
        EXPECT_TRUE(f->gbCaixa->isHidden());
        for (QPushButton *b : {f->btnNov, f->btnEdi, f->btnExc, f->btnBai, f->btnTab})
            EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
        EXPECT_TRUE(f->btnRel->isEnabled());
        EXPECT_EQ(f->state.blinkCount, 1001);
        EXPECT_EQ(f->gridPlano->dataset()->field(QStringLiteral("COD_CONTA"))->asString(), QStringLiteral("1.01.01"));
    });
    EXPECT_EQ(count(QStringLiteral("select count(*) from X_CAP where COD_EMP = 99999")), 9);
    EXPECT_EQ(count(QStringLiteral("select count(*) from X_CAP where COD_EMP = 7")), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from O_BANCO")), 9);
    onlyCommitted();
    EXPECT_EQ(scalar(QStringLiteral("select MACAI || MFINANCEIRO from O_EMPRESA where COD_EMP = 7")).toString(),
              QStringLiteral("2024R"));
}

// A company's opening takes the stored view; with routine 8 every button
// is enabled; a year that isn't four digits is refused with a message and
// opens nothing.
TEST_F(CashFormTest, CompanyModeTakesTheStoredViewAndRefusesABadYear)
{
    grant({QStringLiteral("7"), QStringLiteral("8")});
    exec(QStringLiteral("update O_EMPRESA set MACAI = '2023' where COD_EMP = 7"));
    openCompany(Company);
    kx::test::ScriptedDialogs dialogs;
    run(0, dialogs, [&](TXF_CAIXA *f) {
        EXPECT_EQ(f->state.officeMode, 0);
        EXPECT_FALSE(XF_CAIXA->ModoEscritorio());
        EXPECT_EQ(f->cpa->text(), QStringLiteral("2023"));
        leaveYear(f, QStringLiteral("23"));
        EXPECT_EQ(f->state.year, 0);
        EXPECT_EQ(count(QStringLiteral("select count(*) from X_CON")), 0);
        ASSERT_FALSE(dialogs.shown().isEmpty());
        EXPECT_EQ(dialogs.shown().last().text, kx::cash::CashYearOpening::YearRefused);

        leaveYear(f, QStringLiteral("2023"));
        EXPECT_EQ(f->state.year, 2023);
        EXPECT_EQ(f->view(), CashView::ContasPagar);
        EXPECT_FALSE(f->SpeedButton13->isHidden());
        EXPECT_FALSE(f->gbPagar->isHidden());
        for (QPushButton *b : {f->btnNov, f->btnEdi, f->btnExc, f->btnBai, f->btnTab, f->btnRel})
            EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
        // No cost centres: no cost-centre control anywhere.
        for (QWidget *w : {static_cast<QWidget *>(f->cmbGrupo), static_cast<QWidget *>(f->cmbCCusto),
                           static_cast<QWidget *>(f->cmbCCustoi), static_cast<QWidget *>(f->btnCCusto)})
            EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();

        // The entry page follows the view.
        f->pgc_Caixa->setCurrentWidget(f->TabCad);
        EXPECT_EQ(f->lblContraparte->text(), QStringLiteral("Fornecedor :"));
        EXPECT_FALSE(f->edtCno->isHidden());
        f->setView(CashView::Caixa);
        EXPECT_EQ(f->state.view, CashView::Caixa);
        f->TabCadShow();
        EXPECT_TRUE(f->edtCno->isHidden());
        f->pgc_Caixa->setCurrentWidget(f->TabPes);
    }, 1);
    EXPECT_EQ(count(QStringLiteral("select count(*) from X_CAX where COD_EMP = 7 and ANO = 2023")), 14);
    EXPECT_EQ(scalar(QStringLiteral("select MACAI || MFINANCEIRO from O_EMPRESA where COD_EMP = 7")).toString(),
              QStringLiteral("2023C"));
}

// With cost centres the three lists offer them after "all".
TEST_F(CashFormTest, CostCentresFillTheThreeLists)
{
    grant({QStringLiteral("8")});
    exec(QStringLiteral("insert into O_CCUSTO (COD_EMP, COD_CCUSTO, DESCRICAO) values (7, '01', 'LOJA')"));
    exec(QStringLiteral("insert into O_CCUSTO (COD_EMP, COD_CCUSTO, DESCRICAO) values (8, '09', 'OUTRA')"));
    kx::test::ScriptedDialogs dialogs;
    run(0, dialogs, [&](TXF_CAIXA *f) {
        leaveYear(f, QStringLiteral("2024"));
        for (QComboBox *list : {f->cmbGrupo, f->cmbCCusto, f->cmbCCustoi}) {
            EXPECT_FALSE(list->isHidden());
            ASSERT_EQ(list->count(), 2);
            EXPECT_EQ(list->itemText(0), QStringLiteral(" TODOS CENTRO DE CUSTOS"));
            EXPECT_EQ(list->itemText(1), QStringLiteral("01"));
            EXPECT_EQ(list->currentText(), QStringLiteral(" TODOS CENTRO DE CUSTOS"));
        }
    });
}

// A missing standard-tables file is said once at the show and once at the
// opening, in Portuguese, and the form goes on.
TEST_F(CashFormTest, AMissingFileIsSaidOncePerStep)
{
    unship(QStringLiteral("TABTXTI.TXT"));
    kx::test::ScriptedDialogs dialogs;
    dialogs.answer(Button::Ok); // at the show, before the form is handed over
    run(0, dialogs, [&](TXF_CAIXA *f) {
        leaveYear(f, QStringLiteral("2024"));
        EXPECT_EQ(f->state.year, 2024);
    }, 1);
    int said = 0;
    for (const auto &shown : dialogs.shown())
        said += shown.kind == kx::ui::ScriptedDialogService::Kind::Message
                && shown.text.count(QStringLiteral("TABTXTI.TXT")) == 1;
    EXPECT_EQ(said, 2);
    EXPECT_EQ(count(QStringLiteral("select count(*) from X_CON where COD_EMP = 7")), 1);
}

// The tables panel opens from its button and closes when the pointer goes
// back to the tool bar.
TEST_F(CashFormTest, PopUpPanelsCloseOverTheWorkArea)
{
    kx::test::ScriptedDialogs dialogs;
    run(0, dialogs, [&](TXF_CAIXA *f) {
        EXPECT_TRUE(f->PNTab->isHidden());
        QTest::mouseClick(f->btnTab, Qt::LeftButton);
        EXPECT_FALSE(f->PNTab->isHidden());
        EXPECT_EQ(f->PNTab->height(), 138);
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(f->btnNov, &enter);
        EXPECT_TRUE(f->PNTab->isHidden());
        QTest::mouseClick(f->btnRel, Qt::LeftButton);
        EXPECT_FALSE(f->PNRel->isHidden());
        EXPECT_EQ(f->PNRel->height(), 206);
        QApplication::sendEvent(f->pgc_Caixa, &enter);
        EXPECT_TRUE(f->PNRel->isHidden());
    });
}

// The year opening carries December into January and the panel shows the
// chain of the current account; "Atualiz.Saldo" gives the paid movements
// without bank account to "CAIXA"; an account without balance row shows
// zeros; a blank account to recompute is refused with a message.
TEST_F(CashFormTest, TheBalancePanelFollowsTheRecomputation)
{
    grant({QStringLiteral("7"), QStringLiteral("8")});
    exec(QStringLiteral("update O_EMPRESA set MFINANCEIRO = 'C' where COD_EMP = 7"));
    openCompany(Company);
    exec(QStringLiteral("insert into X_CAX (ID, ID_CAP, COD_EMP, ANO, COD_CONTA, S_ATU_12) "
                        "values (gen_id(GEN_X_CAX, 1), 1, 7, 2023, '1.01.01', 1500)"));
    exec(QStringLiteral("insert into X_CPR (ID_CPR, COD_EMP, COD_CONTA, COD_TIPO_LAN, VENCIMENTO, DATA_PAGAMENTO, "
                        "VALOR, VALOR_PAGO, COD_CLIENTE) values (1, 7, '1.01.01', 'R', :p0, :p0, 1234.56, 1234.56, 99999)"),
         {QDateTime(QDate(2024, 3, 10), QTime())});
    const auto label = [](TXF_CAIXA *f, const char *name) {
        auto *l = f->findChild<QLabel *>(QLatin1String(name));
        return l ? l->text() : QStringLiteral("?");
    };
    kx::test::ScriptedDialogs dialogs;
    run(0, dialogs, [&](TXF_CAIXA *f) {
        leaveYear(f, QStringLiteral("2024"));
        ASSERT_EQ(f->gridPlano->dataset()->field(QStringLiteral("COD_CONTA"))->asString(), QStringLiteral("1.01.01"));
        EXPECT_EQ(label(f, "edtS_ANT_01"), QStringLiteral("      1.500,00"));
        EXPECT_EQ(label(f, "edtV_DEB_03"), QStringLiteral("      1.234,56"));
        EXPECT_EQ(label(f, "edtV_CRE_03"), QStringLiteral("          0,00"));
        EXPECT_EQ(label(f, "edtS_ATU_03"), QStringLiteral("      2.734,56"));
        EXPECT_EQ(label(f, "edtS_ANT_12"), QStringLiteral("      2.734,56"));
        EXPECT_EQ(f->DBGrid1->dataset(), DM->XS_CPR);
        EXPECT_EQ(DM->XS_CPR->recordCount(), 1);
        EXPECT_EQ(count(QStringLiteral("select count(*) from X_CPR where NUM_CONTA = 'CAIXA'")), 0);
        EXPECT_EQ(scalar(QStringLiteral("select V_DEB_03 from X_CON where COD_EMP = 7 and NUM_CONTA = 'CAIXA'"))
                      .toDouble(),
                  0);

        QTest::mouseClick(f->btnAtuPla, Qt::LeftButton);
        EXPECT_EQ(count(QStringLiteral("select count(*) from X_CPR where NUM_CONTA = 'CAIXA'")), 1);
        EXPECT_EQ(scalar(QStringLiteral("select V_DEB_03 from X_CON where COD_EMP = 7 and NUM_CONTA = 'CAIXA'"))
                      .toDouble(),
                  1234.56);

        exec(QStringLiteral("delete from X_CAX where COD_EMP = 7 and ANO = 2024 and COD_CONTA = '2.01.07'"));
        DM->XS_CAX->refresh();
        // A click in the chart grid: the list and the panel follow its account.
        QAbstractItemModel *chart = f->gridPlano->model();
        int row = 0;
        while (row < chart->rowCount() && chart->index(row, 0).data().toString().trimmed() != QLatin1String("2.01.07"))
            ++row;
        ASSERT_LT(row, chart->rowCount());
        const QRect cell = f->gridPlano->visualRect(chart->index(row, 1));
        QTest::mouseClick(f->gridPlano->viewport(), Qt::LeftButton, {}, cell.center());
        EXPECT_EQ(DM->XS_CAP->value(QStringLiteral("COD_CONTA")).toString().trimmed(), QStringLiteral("2.01.07"));
        EXPECT_EQ(DM->XS_CPR->recordCount(), 0);
        EXPECT_EQ(label(f, "edtS_ANT_01"), QStringLiteral("          0,00"));
        EXPECT_EQ(label(f, "edtV_DEB_03"), QStringLiteral("          0,00"));
        EXPECT_EQ(label(f, "edtS_ATU_12"), QStringLiteral("          0,00"));

        f->state.accountToRecompute = QStringLiteral("  ");
        f->state.periodDate = kx::cash::WholeYear;
        f->atuaSaldo();
        ASSERT_FALSE(dialogs.shown().isEmpty());
        EXPECT_EQ(dialogs.shown().last().text, kx::cash::CashBalances::BlankAccountRefused);
    }, 1);
    onlyCommitted();
    EXPECT_EQ(scalar(QStringLiteral("select S_ANT_01 from X_CAX where COD_EMP = 7 and ANO = 2024 and "
                                    "COD_CONTA = '1.01.01'"))
                  .toDouble(),
              1500);
}
