#include "contabil_fixture.h"
#include "tests/support/Desk.h"

TEST_F(ContabilFormTest, OpensOnTheCurrentYearAndKeepsTheYearTyped)
{
    kx::test::ScriptedDialogs dialogs;
    form = std::make_unique<TCF_CONTABIL>();
    form->FormShow();
    EXPECT_EQ(form->cpa->text(), QStringLiteral("2024")) << "MACON blank: the current year";
    EXPECT_FALSE(form->btnLan->isEnabled());
    EXPECT_EQ(form->edtGraumx->text(), QStringLiteral("5"));
    form->cpa->setText(QStringLiteral("202"));
    form->cpaExit();
    EXPECT_FALSE(form->btnLan->isEnabled()) << "three digits are not a year";
    form->cpa->setText(QStringLiteral("2023"));
    form->cpaExit();
    EXPECT_TRUE(form->btnLan->isEnabled());
    EXPECT_EQ(form->lblEnc->text(), QStringLiteral("Em Aberto"));
    EXPECT_EQ(dm->CS_Plano->field(QStringLiteral("N_CONTA"))->asString().trimmed(), QStringLiteral("1.1.1.01.001"))
        << "the chart stands on the first analytic account";
    EXPECT_EQ(scalar(QStringLiteral("select MACON from O_EMPRESA where COD_EMP = 7")).toString(), QStringLiteral("2023"));
    EXPECT_TRUE(QDir(program.path()).exists(QStringLiteral("LDIGITAL/00007/2023")));
}

TEST_F(ContabilFormTest, CompanyWithoutChartOffersTheImport)
{
    kx::test::ScriptedDialogs dialogs;
    dialogs.answer(Button::No);
    openCompany(8);
    TCF_CONTABIL &f = open();
    EXPECT_EQ(f.edtGraumx->text(), QStringLiteral("5"));
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("Esta empresa não possui plano de contas, deseja importar um padrão ?"));
}

TEST_F(ContabilFormTest, ClosedYearRefusesNewLots)
{
    exec(QStringLiteral("insert into C_LANCAMENTOS (ID, COD_EMP, DATAL, N_CONTA, VR_DEBITO, N_LANCE, LOTED, LOTE, ID_PLANO) "
                        "values (gen_id(GEN_C_LANCA, 1), 7, '2024-12-31', '3.1.1.01.001', 5, 1, 1, 'F12', 0)"));
    kx::test::ScriptedDialogs dialogs;
    dialogs.answer(Button::Ok);
    TCF_CONTABIL &f = open();
    EXPECT_EQ(f.lblEnc->text(), QStringLiteral("Encerrado"));
    f.btnLanClick();
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].text, TCF_CONTABIL::closedYearWarning(QStringLiteral("fazer lançamento(s)")));
    EXPECT_TRUE(dialogs.shown()[0].text.startsWith(QStringLiteral("Não é permitido fazer lançamento(s) em um ano já encerrado")));
    EXPECT_NE(f.PageControl1->currentWidget(), f.TabLan);
}

TEST_F(ContabilFormTest, UnbalancedLotNeedsAYesAndThenUpdatesTheBalances)
{
    exec(QStringLiteral("insert into C_LANCAMENTOS (ID, COD_EMP, DATAL, N_CONTA, VR_DEBITO, N_LANCE, LOTED, ID_PLANO) "
                        "values (gen_id(GEN_C_LANCA, 1), 7, '2024-01-10', '1.1.1.01.001', 5, 120, 120, 0)"));
    kx::test::ScriptedDialogs dialogs;
    TCF_CONTABIL &f = open();
    f.btnLanClick();
    EXPECT_EQ(f.PageControl1->currentWidget(), f.TabLan);
    EXPECT_EQ(f.edtDatal->text(), QStringLiteral("15/03"));
    f.edtDatalExit();
    ASSERT_NE(f.lote(), nullptr);
    EXPECT_EQ(f.lote()->lotNumber(), 121);

    value(f, QStringLiteral("1.1.1.01.001"), QString(), 100);
    EXPECT_TRUE(f.btnConfirma->isEnabled());
    EXPECT_DOUBLE_EQ(f.edtValor->amount(), 100.0);
    value(f, QString(), QStringLiteral("3.1.1.01.001"), 90);
    EXPECT_DOUBLE_EQ(f.edtValor->amount(), 10.0);
    EXPECT_EQ(f.DBGrid5->rowCount(), 2);

    dialogs.answer(Button::No);
    f.btnConfirmaClick();
    EXPECT_TRUE(dialogs.shown().last().text.startsWith(QStringLiteral("Existe uma diferença entre o total de débito")));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_LANCAMENTOS")).toInt(), 1) << "No keeps the lot as typed";
    EXPECT_EQ(f.lote()->rows().size(), 2);

    dialogs.answer(Button::Yes);
    f.btnConfirmaClick();
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_LANCAMENTOS where LOTED = 121")).toInt(), 2);
    EXPECT_EQ(f.DBGrid15->rowCount(), 2);
    EXPECT_FALSE(f.btnConfirma->isEnabled());
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select S_ATU_03 from C_PLANOAUX where N_CONTA = '1.1.1.01.001'")).toDouble(),
                     100.0);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select S_ATU_12 from C_PLANOAUX where N_CONTA = '3.1.1.01.001'")).toDouble(),
                     -90.0);
}

TEST_F(ContabilFormTest, SyntheticAccountIsTakenByTheFieldButRefusedByTheValue)
{
    kx::test::ScriptedDialogs dialogs;
    TCF_CONTABIL &f = open();
    f.btnLanClick();
    f.edtDatalExit();
    f.edtConta_deb->setText(QStringLiteral("1.1.1.01"));
    f.edtConta_debExit();
    EXPECT_EQ(f.lblTitulod->text(), QStringLiteral("1.1.1.01 - CAIXA E BANCOS"));
    dialogs.answer(Button::Ok);
    f.edtConta_cre->setText(QStringLiteral("3.1.1.01.001"));
    f.edtConta_creExit();
    f.edtValor->setAmount(50);
    f.edtValorExit();
    EXPECT_EQ(dialogs.shown().last().text, kx::bookkeeping::LotPosting::invalidDebitMessage());
    EXPECT_TRUE(f.lote()->rows().isEmpty());
    EXPECT_FALSE(f.btnConfirma->isEnabled());
}

TEST_F(ContabilFormTest, CancelDropsTheLotAndLogsIt)
{
    kx::test::ScriptedDialogs dialogs;
    TCF_CONTABIL &f = open();
    f.btnLanClick();
    f.edtDatalExit();
    value(f, QStringLiteral("1.1.1.01.001"), QStringLiteral("3.1.1.01.001"), 40);
    f.btnDesisteClick();
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_LANCAMENTOS")).toInt(), 0);
    QFile log(dm->logFilePath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(log.readAll().count("\r\n"), 2);
    EXPECT_FALSE(f.btnDesiste->isEnabled());
}

// The lot commits and then another desk's balance row stops its balances:
// the user hears the lot was saved and that the balances need a rebuild,
// the typed grid is cleared and the company is marked as outdated.
TEST_F(ContabilFormTest, ALotSavedWhoseBalancesFailIsReportedAsSaved)
{
    exec(QStringLiteral("insert into C_PLANOAUX (ID, COD_EMP, N_CONTA, ANO, ID_PLANO, S_ANT_01) "
                        "values (gen_id(GEN_C_PLANOAUX, 1), 7, '3.1.1.01.001', 2024, 0, 0)"));
    kx::test::ScriptedDialogs dialogs;
    TCF_CONTABIL &f = open();
    f.btnLanClick();
    f.edtDatalExit();
    value(f, QStringLiteral("1.1.1.01.001"), QStringLiteral("3.1.1.01.001"), 40);
    ASSERT_EQ(f.DBGrid5->rowCount(), 2);
    f.lote()->setRetry(2, 10);

    kx::test::Desk desk(db.path());
    Query hold(desk.database.get(), desk.transaction.get());
    hold.setSql(QStringLiteral("update C_PLANOAUX set S_ANT_01 = S_ANT_01 where COD_EMP = 7"));
    hold.exec();
    dialogs.answer(Button::Ok);
    f.btnConfirmaClick();
    desk.letGo();

    ASSERT_FALSE(dialogs.shown().isEmpty());
    EXPECT_EQ(dialogs.shown().last().text, kx::bookkeeping::LotPosting::balancesOutdatedMessage());
    EXPECT_FALSE(dialogs.shown().last().text.contains(QStringLiteral("Houve erro")));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_LANCAMENTOS where COD_EMP = 7")).toInt(), 2);
    EXPECT_EQ(f.DBGrid5->rowCount(), 0);
    EXPECT_EQ(f.DBGrid15->rowCount(), 2);
    EXPECT_FALSE(f.btnConfirma->isEnabled());
    EXPECT_EQ(scalar(QStringLiteral("select CONF_ATU from O_EMPRESA where COD_EMP = 7")).toString(),
              QStringLiteral("N"));
}

class PlanoContaTest : public ContabilFormTest
{
};

TEST_F(PlanoContaTest, Tag3KeepsTheRuleEvenAtTheCloseBox)
{
    kx::test::ScriptedDialogs dialogs;
    TCF_CONTABIL &f = open();
    Dataset *plano = dm->CS_Plano;
    plano->last();
    plano->next(); // at its end
    TCF_PlanoConta chooser;
    chooser.setTag(3);
    chooser.FormShow();
    EXPECT_EQ(plano->field(QStringLiteral("N_CONTA"))->asString().trimmed(), QStringLiteral("1.1.1.01.001"));
    EXPECT_EQ(chooser.grauMax(), f.edtGraumx->text().toInt());

    chooser.show();
    ASSERT_TRUE(plano->locate(QStringLiteral("N_CONTA"), QStringLiteral("1.1.1.01")));
    dialogs.answer(Button::Ok).answer(Button::Ok);
    chooser.DBGrid1DblClick();
    EXPECT_TRUE(chooser.isVisible());
    chooser.close(); // the close box
    EXPECT_TRUE(chooser.isVisible());
    ASSERT_EQ(dialogs.shown().size(), 2);
    EXPECT_EQ(dialogs.shown()[1].text, TCF_PlanoConta::lastGradeWarning());

    ASSERT_TRUE(plano->locate(QStringLiteral("N_CONTA"), QStringLiteral("2.1.1.01.001")));
    chooser.DBGrid1DblClick();
    EXPECT_FALSE(chooser.isVisible());
}

TEST_F(PlanoContaTest, Tag1AcceptsAnyRowAndTag4NeedsNoBookkeepingForm)
{
    kx::test::ScriptedDialogs dialogs;
    open();
    Dataset *plano = dm->CS_Plano;
    {
        TCF_PlanoConta chooser;
        chooser.setTag(1);
        chooser.show();
        ASSERT_TRUE(plano->locate(QStringLiteral("N_CONTA"), QStringLiteral("1")));
        chooser.DBGrid1DblClick();
        EXPECT_FALSE(chooser.isVisible());
    }
    form.reset();
    ASSERT_EQ(CF_CONTABIL, nullptr);
    plano->open();
    plano->first();
    TCF_PlanoConta chooser;
    chooser.setTag(4);
    chooser.show();
    EXPECT_EQ(plano->recNo(), 1) << "no positioning";
    chooser.DBGrid1DblClick();
    EXPECT_FALSE(chooser.isVisible());
    EXPECT_TRUE(dialogs.shown().isEmpty());
}
