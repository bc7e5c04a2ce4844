#include "contabil_fixture.h"
#include "tests/support/TestPaths.h"

#include "platform/ui/DataGrid.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>

// The chart tab's show handler and the buttons that lead back to it.
class ChartTabToolbarTest : public ContabilFormTest
{
protected:
    static const inline QString Caixa = QStringLiteral("1.1.1.01.001");
    static const inline QString Receita = QStringLiteral("3.1.1.01.001");
    static const inline QString RebuildOffer =
        QStringLiteral("Foi feito exclusão de lotes ou Importação\r\nDeseja executar atualização de saldo agora ?\r\n\r\n"
                       "Não esqueça de atualizar mais tarde(caso responda não)");

    // The titles of the grid's shown columns, left to right.
    static QStringList shownColumns(kx::ui::DataGrid *grid)
    {
        QStringList titles;
        for (int v = 0; v < grid->horizontalHeader()->count(); ++v) {
            const int c = grid->horizontalHeader()->logicalIndex(v);
            if (!grid->isColumnHidden(c))
                titles << grid->model()->headerData(c, Qt::Horizontal).toString();
        }
        return titles;
    }

    double marchDebit(const QString &account)
    {
        return scalar(QStringLiteral("select coalesce(sum(V_DEB_03), 0) from C_PLANOAUX where COD_EMP = 7 and "
                                     "ANO = 2024 and N_CONTA = :p0"),
                      {account})
            .toDouble();
    }
};

TEST_F(ChartTabToolbarTest, ChartTabBlanksTheOtherCaptionsUntilEachIsShownAgain)
{
    kx::test::ScriptedDialogs dialogs;
    TCF_CONTABIL &f = open();
    f.PageControl1->setCurrentWidget(f.TabCon);
    f.btnPlaClick();
    EXPECT_EQ(f.PageControl1->currentWidget(), f.TabPla);
    EXPECT_EQ(f.sAbaAtual, QStringLiteral("P"));
    for (QWidget *tab : {f.TabLan, f.TabCon, f.TabFec, f.TabDep})
        EXPECT_TRUE(f.PageControl1->tabText(f.PageControl1->indexOf(tab)).isEmpty());
    EXPECT_EQ(f.PageControl1->tabText(f.PageControl1->indexOf(f.TabPla)), QStringLiteral("PLANO"));
    EXPECT_EQ(shownColumns(f.DBGrid1), (QStringList{QStringLiteral("  CONTA"), QStringLiteral("  TÍTULO"), QStringLiteral("REDUZIDO"),
                                    QStringLiteral("GR")}));
    for (QPushButton *b : {f.btnNov, f.btnEdi, f.btnExc, f.btnAtuPla})
        EXPECT_TRUE(b->isEnabled());

    f.PageControl1->setCurrentWidget(f.TabCon);
    EXPECT_EQ(f.PageControl1->tabText(f.PageControl1->indexOf(f.TabCon)), QStringLiteral("CONSULTA"));
    EXPECT_FALSE(f.btnNov->isEnabled());
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(ChartTabToolbarTest, OutdatedBalancesAreOfferedOnceAndYesRebuildsTheYear)
{
    TCF_CONTABIL &f = open();
    // Entries written behind the form's back, as an import does.
    exec(QStringLiteral("insert into C_LANCAMENTOS (ID, COD_EMP, DATAL, N_CONTA, VR_DEBITO, VR_CREDITO, N_LANCE, LOTED, "
                        "ID_PLANO) values (gen_id(GEN_C_LANCA, 1), 7, '2024-03-05', :p0, 75, 0, 1, 1, 0)"),
         {Caixa});
    exec(QStringLiteral("insert into C_LANCAMENTOS (ID, COD_EMP, DATAL, N_CONTA, VR_DEBITO, VR_CREDITO, N_LANCE, LOTED, "
                        "ID_PLANO) values (gen_id(GEN_C_LANCA, 1), 7, '2024-03-05', :p0, 0, 75, 1, 1, 0)"),
         {Receita});
    {
        SCOPED_TRACE("No leaves the balances and the marker goes down");
        kx::test::ScriptedDialogs dialogs;
        dialogs.answer(Button::No);
        f.sSaldoDesatualizado = QStringLiteral("S");
        f.btnPlaClick();
        ASSERT_EQ(dialogs.shown().size(), 1);
        EXPECT_EQ(dialogs.shown()[0].text, RebuildOffer);
        EXPECT_EQ(f.sSaldoDesatualizado, QStringLiteral("N"));
        EXPECT_DOUBLE_EQ(marchDebit(Caixa), 0.0);
        f.btnPlaClick();
        EXPECT_EQ(dialogs.shown().size(), 1) << "asked once";
    }
    {
        SCOPED_TRACE("Yes rebuilds the year, renumbering declined");
        kx::test::ScriptedDialogs dialogs;
        dialogs.answer(Button::Yes).answer(Button::No);
        f.sSaldoDesatualizado = QStringLiteral("S");
        f.btnPlaClick();
        ASSERT_GE(dialogs.shown().size(), 2);
        EXPECT_EQ(dialogs.shown()[0].text, RebuildOffer);
        EXPECT_EQ(dialogs.shown()[1].text, QStringLiteral("Quer Renumerar os Lançamentos ?"));
        EXPECT_EQ(f.sSaldoDesatualizado, QStringLiteral("N"));
        EXPECT_DOUBLE_EQ(marchDebit(Caixa), 75.0);
    }
}

TEST_F(ChartTabToolbarTest, LeavingTheLotTabAsksAboutAnUnsavedLot)
{
    const struct { Button answer; int rowsKept; } cases[] = {{Button::No, 0}, {Button::Yes, 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.answer == Button::Yes ? "Yes saves the lot" : "No drops the lot");
        exec(QStringLiteral("delete from C_LANCAMENTOS"));
        kx::test::ScriptedDialogs dialogs;
        TCF_CONTABIL &f = open();
        f.btnLanClick();
        EXPECT_FALSE(f.btnPla->isEnabled());
        f.edtDatalExit();
        value(f, Caixa, Receita, 40);
        f.edtDOC->setText(QStringLiteral("NF 12"));
        dialogs.answer(c.answer);
        f.Button2Click();
        ASSERT_EQ(dialogs.shown().size(), 1);
        EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("O lote em digitação ainda não foi salvo. Deseja salvá-lo agora ?"));
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_LANCAMENTOS")).toInt(), c.rowsKept);
        EXPECT_EQ(f.PageControl1->currentWidget(), f.TabPla);
        EXPECT_TRUE(f.btnPla->isEnabled());
        EXPECT_TRUE(f.btnLan->isEnabled());
        EXPECT_FALSE(f.btnConfirma->isEnabled());
        EXPECT_FALSE(f.btnDesiste->isEnabled());
        EXPECT_TRUE(f.edtDOC->text().isEmpty());
        EXPECT_EQ(f.Tag(), 0);
    }
}

TEST_F(ChartTabToolbarTest, CreditChooserTakesTheAccountAndItsPendingDuplicates)
{
    exec(QStringLiteral("insert into C_CONC (ID, DOC, DATAV, VALOR, N_CONTA, ID_LANCA, COD_EMP) values "
                        "(gen_id(GEN_C_CONC, 1), 'D9', '2024-03-20', 60, '2.1.1.01.001', 0, 7)"));
    kx::test::ScriptedDialogs dialogs;
    TCF_CONTABIL &f = open();
    f.btnLanClick();
    f.AbrePlano();
    int tag = -1;
    dialogs.form(QStringLiteral("TCF_PlanoConta"), [&](QDialog *chooser) {
        tag = static_cast<kx::ui::Form *>(chooser)->Tag();
        dm->CS_Plano->locate(QStringLiteral("N_CONTA"), QStringLiteral("2.1.1.01.001"));
        chooser->close();
    });
    f.btn_planocontasClick();
    EXPECT_EQ(tag, 1);
    EXPECT_EQ(f.contaCredito(), QStringLiteral("2.1.1.01.001"));
    EXPECT_EQ(f.lblTituloc->text(), QStringLiteral("2.1.1.01.001 - FORNECEDORES"));
    EXPECT_EQ(f.sOperacao, QStringLiteral("C"));
    EXPECT_EQ(f.PageControl1->currentWidget(), f.TabLan);
    EXPECT_FALSE(f.GroupBox20->isHidden());
    EXPECT_EQ(dm->CS_Conc->recordCount(), 1);
}

TEST_F(ChartTabToolbarTest, ClosingButtonsStoreTheResultAccountAndShowTheFirstPage)
{
    // The closing sheet loads its income-statement items from the standard tables.
    ASSERT_TRUE(QFile::copy((kx::test::programDir() + QStringLiteral("/TABTXTI.TXT")), program.filePath(QStringLiteral("TABTXTI.TXT"))));
    kx::test::ScriptedDialogs dialogs;
    TCF_CONTABIL &f = open();
    f.PageControl1->setCurrentWidget(f.TabFec);
    f.PageControl4->setCurrentWidget(f.TabSheet4);
    f.btnPlaClick();
    f.SpeedButton2->click();
    EXPECT_EQ(f.PageControl1->currentWidget(), f.TabFec);
    EXPECT_EQ(f.PageControl4->currentWidget(), f.TabSheet3);
    EXPECT_EQ(f.PageControl1->tabText(f.PageControl1->indexOf(f.TabFec)), QStringLiteral("FECHAMENTO"));

    // Only the code part of a long choice is stored.
    f.edtContaRes->setEditText(QStringLiteral("2.4.1.01.001-0       LUCROS ACUMULADOS"));
    f.btnFechaDR->click();
    EXPECT_EQ(scalar(QStringLiteral("select NATIVI from O_EMPRESA where COD_EMP = 7")).toString().trimmed(),
              QStringLiteral("2.4.1.01.001-0"));
    EXPECT_EQ(f.PageControl1->currentWidget(), f.TabPla);
}

TEST_F(ChartTabToolbarTest, LeavingTheLotListRemembersTheLotCode)
{
    exec(QStringLiteral("insert into C_LANCAMENTOS (ID, COD_EMP, DATAL, N_CONTA, VR_DEBITO, VR_CREDITO, N_LANCE, LOTED, "
                        "LOTE, ID_PLANO) values (gen_id(GEN_C_LANCA, 1), 7, '2024-03-05', :p0, 10, 0, 1, 1, 'FOL', 0)"),
         {Caixa});
    kx::test::ScriptedDialogs dialogs;
    TCF_CONTABIL &f = open();
    f.btnConClick();
    ASSERT_FALSE(f.QLote->isEmpty());
    f.sLoteCon.clear();
    f.DBGrid2Exit();
    EXPECT_EQ(f.sLoteCon.trimmed(), QStringLiteral("FOL"));
    EXPECT_EQ(shownColumns(f.DBGrid2),
              (QStringList{QStringLiteral("LOTE"), QStringLiteral("DATA LANÇAMENTO"), QStringLiteral("TOTAL DÉBITO"),
                           QStringLiteral("TOTAL CRÉDITO"), QStringLiteral("DIFERENÇA")}));
    f.atualiza();
    EXPECT_EQ(shownColumns(f.DBGrid4),
              (QStringList{QStringLiteral("Nº Lanç"), QStringLiteral("Conta"), QStringLiteral("Título"),
                           QStringLiteral("Contra Partida"), QStringLiteral("lt.d"), QStringLiteral("Vr Débito"),
                           QStringLiteral("Vr Crédito"), QStringLiteral("Histórico")}));
}

TEST_F(ChartTabToolbarTest, DeletingAnAccountWithEntriesOffersTheBalanceRebuild)
{
    // The fixture's revenue account goes in the first round and comes back, bare, for the second.
    const struct { bool withEntries; } cases[] = {{true}, {false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.withEntries ? "with entries" : "without entries");
        exec(QStringLiteral("delete from C_LANCAMENTOS"));
        if (c.withEntries)
            exec(QStringLiteral("insert into C_LANCAMENTOS (ID, COD_EMP, DATAL, N_CONTA, VR_DEBITO, VR_CREDITO, N_LANCE, "
                                "LOTED, ID_PLANO) values (gen_id(GEN_C_LANCA, 1), 7, '2024-03-05', :p0, 20, 0, 1, 1, 0)"),
                 {Receita});
        else
            exec(QStringLiteral("insert into C_PLANO (COD_EMP, N_CONTA, GRAU, TITULO, ID_PLANO) values "
                                "(7, :p0, 5, 'RECEITA', gen_id(GEN_C_PLANO, 1))"),
                 {Receita});
        kx::test::ScriptedDialogs dialogs;
        TCF_CONTABIL &f = open();
        ASSERT_TRUE(dm->CS_Plano->locate(QStringLiteral("N_CONTA"), Receita));
        dialogs.input(QStringLiteral("I")).answer(Button::Yes);
        if (c.withEntries)
            dialogs.answer(Button::Yes).answer(Button::Yes).answer(Button::No);
        f.btnExcClick();
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_PLANO where N_CONTA = :p0"), {Receita}).toInt(), 0);
        EXPECT_EQ(dialogs.shown().last().text == RebuildOffer, c.withEntries);
        EXPECT_EQ(f.sSaldoDesatualizado, QStringLiteral("N"));
        EXPECT_EQ(dialogs.pending(), 0);
    }
}
