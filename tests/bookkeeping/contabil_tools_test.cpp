#include "contabil_fixture.h"

#include "bookkeeping/EntryMaintenance.h"
#include "bookkeeping/LotDayDelegate.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/ModuleRegistry.h"

#include <QComboBox>
#include <QGroupBox>
#include <QTest>

// The consultation's tools and the balance carry, driven through the form.
class ContabilToolsTest : public ContabilFormTest
{
protected:
    void entry(const QString &date, const QString &account, const QVariant &debit, const QVariant &credit, int n,
               const QVariant &lote = QVariant())
    {
        exec(QStringLiteral("insert into C_LANCAMENTOS (ID, COD_EMP, DATAL, N_CONTA, VR_DEBITO, VR_CREDITO, N_LANCE, "
                            "LOTED, LOTE, ID_PLANO) values (gen_id(GEN_C_LANCA, 1), 7, :p0, :p1, :p2, :p3, :p4, :p4, "
                            ":p5, 0)"),
             {QDateTime(QDate::fromString(date, QStringLiteral("dd/MM/yyyy")), QTime(0, 0)), account, debit, credit, n,
              lote});
    }

    // A sale of February (cash against revenue) on the consultation, its
    // first row marked.
    TCF_CONTABIL &onASaleMarked()
    {
        entry(QStringLiteral("08/02/2024"), Caixa, 30.0, QVariant(), 1);
        entry(QStringLiteral("08/02/2024"), Receita, QVariant(), 30.0, 2);
        TCF_CONTABIL &f = open();
        f.btnConClick();
        EXPECT_EQ(DM->CS_LANCA->recordCount(), 2);
        f.DBGrid4->setMarked(0, true);
        return f;
    }

    // Another desk's statement, committed.
    void anotherDeskRuns(const QString &sql)
    {
        kx::test::Desk desk(db.path());
        Query q(desk.database.get(), desk.transaction.get());
        q.setSql(sql);
        q.exec();
        desk.transaction->commit();
    }

    int rows(const QString &condition = QString())
    {
        return scalar(QStringLiteral("select count(*) from C_LANCAMENTOS ") + condition).toInt();
    }

    // The consultation on the lot/day whose lot code is given ("" for none).
    void onLot(TCF_CONTABIL &f, const QString &lote)
    {
        f.btnConClick();
        for (f.QLote->first(); !f.QLote->eof(); f.QLote->next())
            if (f.QLote->field(QStringLiteral("LOTE"))->asString().trimmed() == lote)
                return;
        FAIL() << "no lot " << lote.toStdString();
    }

    static const inline QString Caixa = QStringLiteral("1.1.1.01.001");
    static const inline QString Receita = QStringLiteral("3.1.1.01.001");
    static const inline QString Fornecedor = QStringLiteral("2.1.1.01.001");
};

TEST_F(ContabilToolsTest, UnbalancedLotDayIsDrawnRed)
{
    entry(QStringLiteral("02/04/2024"), Caixa, 10.0, QVariant(), 1, QStringLiteral("AAA"));
    entry(QStringLiteral("02/04/2024"), Receita, QVariant(), 9.99, 2, QStringLiteral("AAA"));
    entry(QStringLiteral("03/04/2024"), Caixa, 10.0, QVariant(), 3, QStringLiteral("BBB"));
    entry(QStringLiteral("03/04/2024"), Receita, QVariant(), 10.0, 4, QStringLiteral("BBB"));
    kx::test::ScriptedDialogs dialogs;
    TCF_CONTABIL &f = open();
    f.btnConClick();
    ASSERT_EQ(f.QLote->recordCount(), 2);
    auto *delegate = dynamic_cast<kx::bookkeeping::LotDayDelegate *>(f.DBGrid2->itemDelegate());
    ASSERT_NE(delegate, nullptr);
    QAbstractItemModel *model = f.DBGrid2->model();
    for (int column = 0; column < model->columnCount(); ++column) {
        const QStyleOptionViewItem red = delegate->styleOf(model->index(0, column));
        EXPECT_EQ(red.backgroundBrush.color(), QColor(Qt::red)) << column;
        EXPECT_TRUE(red.font.bold());
        const QStyleOptionViewItem plain = delegate->styleOf(model->index(1, column));
        EXPECT_NE(plain.backgroundBrush.color(), QColor(Qt::red)) << column;
        EXPECT_FALSE(plain.font.bold());
    }
    EXPECT_EQ(f.edtTGDif->text().trimmed(), QStringLiteral("0,01"));
    EXPECT_TRUE(kx::bookkeeping::lotDayUnbalanced(-0.01));
    EXPECT_FALSE(kx::bookkeeping::lotDayUnbalanced(0.004));
}

TEST_F(ContabilToolsTest, LotDayDeletionInAClosedYearTakesOnlyClosingLots)
{
    entry(QStringLiteral("05/05/2024"), Caixa, 20.0, QVariant(), 1);
    entry(QStringLiteral("05/05/2024"), Receita, QVariant(), 20.0, 2);
    entry(QStringLiteral("05/05/2024"), Caixa, 4.0, QVariant(), 3, QStringLiteral("FOL"));
    entry(QStringLiteral("31/12/2024"), Receita, 20.0, QVariant(), 4, QStringLiteral("F12"));
    kx::test::ScriptedDialogs dialogs;
    TCF_CONTABIL &f = open();
    ASSERT_EQ(f.lblEnc->text(), QStringLiteral("Encerrado"));

    onLot(f, QString());
    dialogs.answer(Button::Ok);
    f.DBGrid2DblClick();
    EXPECT_EQ(dialogs.shown().last().text, TCF_CONTABIL::closedYearWarning(QStringLiteral("Excluir lançamento(s)")));
    dialogs.answer(Button::Ok);
    f.DBGrid2KeyPress();
    EXPECT_EQ(rows(), 4) << "nothing deleted in a closed year";

    onLot(f, QStringLiteral("F12"));
    dialogs.answer(Button::Yes).answer(Button::No);
    f.DBGrid2DblClick();
    EXPECT_EQ(rows(), 4) << "the second question answered No";
    onLot(f, QStringLiteral("F12"));
    dialogs.answer(Button::Yes).answer(Button::Yes);
    f.DBGrid2DblClick();
    EXPECT_EQ(rows(QStringLiteral("where LOTE = 'F12'")), 0);
    EXPECT_EQ(f.lblEnc->text(), QStringLiteral("Em Aberto"));

    onLot(f, QString());
    dialogs.answer(Button::Yes).answer(Button::Yes);
    f.DBGrid2DblClick();
    EXPECT_EQ(rows(), 1) << "the rows without lot code of that day only";
    EXPECT_EQ(rows(QStringLiteral("where LOTE = 'FOL'")), 1);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select S_ATU_12 from C_PLANOAUX where N_CONTA = '1.1.1.01.001'")).toDouble(),
                     4.0);
}

TEST_F(ContabilToolsTest, CashSwapAsksRespectsTheClosedYearAndRunsOnce)
{
    exec(QStringLiteral("update C_PLANO set TITULO = 'CAIXA GERAL' where N_CONTA = '1.1.1.01.001'"));
    entry(QStringLiteral("08/02/2024"), Caixa, 30.0, QVariant(), 1);
    entry(QStringLiteral("08/02/2024"), Receita, QVariant(), 30.0, 2);
    kx::test::ScriptedDialogs dialogs;
    TCF_CONTABIL &f = open();
    f.btnConClick();
    dialogs.answer(Button::No);
    f.Label91DblClick();
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select VR_DEBITO from C_LANCAMENTOS where N_LANCE = 1")).toDouble(), 30.0);

    dialogs.answer(Button::Yes).answer(Button::Ok).answer(Button::Yes).answer(Button::Ok);
    f.Label91DblClick();
    f.Label91DblClick();
    EXPECT_TRUE(scalar(QStringLiteral("select VR_DEBITO from C_LANCAMENTOS where N_LANCE = 1")).isNull());
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select VR_CREDITO from C_LANCAMENTOS where N_LANCE = 1")).toDouble(), 30.0);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select VR_DEBITO from C_LANCAMENTOS where N_LANCE = 2")).toDouble(), 30.0);
    EXPECT_EQ(dialogs.shown().last().text, QStringLiteral("Nenhum lançamento de caixa a débito foi encontrado."));

    entry(QStringLiteral("31/12/2024"), Receita, 1.0, QVariant(), 9, QStringLiteral("F12"));
    dialogs.answer(Button::Ok);
    f.Label91DblClick();
    EXPECT_TRUE(dialogs.shown().last().text.startsWith(QStringLiteral("Não é permitido Alterar lançamento(s)")));
}

// An entry edited here while another desk changes it: the save is refused
// as a conflict, the other desk's change stays, and the list shows it.
TEST_F(ContabilToolsTest, AnEditedEntryAnotherDeskChangedMeanwhileIsNotOverwritten)
{
    kx::test::ScriptedDialogs dialogs;
    TCF_CONTABIL &f = onASaleMarked();
    f.btnAlt_LancClick();
    ASSERT_EQ(f.PageControl3->currentIndex(), 1);
    f.DBMemo1->setPlainText(QStringLiteral("VENDA DESTA MESA"));
    anotherDeskRuns(QStringLiteral("update C_LANCAMENTOS set VR_DEBITO = 35, HISTORICO = 'DA OUTRA MESA' "
                                   "where N_LANCE = 1"));
    dialogs.answer(Button::Ok);
    f.Button3Click();
    ASSERT_FALSE(dialogs.shown().isEmpty());
    EXPECT_EQ(dialogs.shown().last().text, QStringLiteral("O registro foi alterado por outro usuário"));
    EXPECT_EQ(scalar(QStringLiteral("select HISTORICO from C_LANCAMENTOS where N_LANCE = 1")).toString(),
              QStringLiteral("DA OUTRA MESA"));
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select VR_DEBITO from C_LANCAMENTOS where N_LANCE = 1")).toDouble(), 35.0);
    EXPECT_EQ(f.PageControl3->currentIndex(), 0);
}

// An entry marked for deletion here while another desk changes it: nothing
// is deleted, the conflict is shown with the list read again; marked again,
// it goes.
TEST_F(ContabilToolsTest, AMarkedEntryAnotherDeskChangedMeanwhileIsNotDeletedUnseen)
{
    kx::test::ScriptedDialogs dialogs;
    TCF_CONTABIL &f = onASaleMarked();
    anotherDeskRuns(QStringLiteral("update C_LANCAMENTOS set VR_DEBITO = 35 where N_LANCE = 1"));
    dialogs.answer(Button::Ok);
    f.btnExc_LancClick();
    ASSERT_FALSE(dialogs.shown().isEmpty());
    EXPECT_EQ(dialogs.shown().last().text, QStringLiteral("O registro foi alterado por outro usuário"));
    EXPECT_EQ(rows(), 2);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select VR_DEBITO from C_LANCAMENTOS where N_LANCE = 1")).toDouble(), 35.0);

    ASSERT_EQ(DM->CS_LANCA->recordCount(), 2);
    f.DBGrid4->setMarked(0, true);
    f.btnExc_LancClick();
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_LANCAMENTOS where VR_DEBITO = 35")).toInt(), 0);
}

TEST_F(ContabilToolsTest, TransferKeyRefusesAClosedYearAndASyntheticDestination)
{
    entry(QStringLiteral("08/02/2024"), Caixa, 30.0, QVariant(), 1);
    kx::test::ScriptedDialogs dialogs;
    auto pick = [this](const QString &code) {
        return [code](QDialog *chooser) {
            // The chooser lists the search's own rows.
            static_cast<TCF_PlanoConta *>(chooser)->DBGrid1->dataset()->locate(QStringLiteral("N_CONTA"), code);
            chooser->close();
        };
    };
    TCF_CONTABIL &f = open();
    ASSERT_TRUE(dm->CS_Plano->locate(QStringLiteral("N_CONTA"), Caixa));
    dialogs.input(Caixa).form(QStringLiteral("TCF_PlanoConta"), pick(Caixa));
    dialogs.input(QStringLiteral("CAIXA E")).answer(Button::Ok); // nothing of the highest grade has that title
    dialogs.form(QStringLiteral("TCF_PlanoConta"), pick(QStringLiteral("1.1.1.01")));
    dialogs.answer(Button::Yes).answer(Button::Ok);
    f.FormKeyDown(Qt::Key_F5);
    EXPECT_EQ(dialogs.shown().last().text, kx::bookkeeping::EntryMaintenance::notAnalyticMessage());
    EXPECT_EQ(rows(QStringLiteral("where N_CONTA = '1.1.1.01.001'")), 1);

    ASSERT_TRUE(dm->CS_Plano->locate(QStringLiteral("N_CONTA"), Caixa));
    dialogs.cancelInput(); // the origin stays the current account
    dialogs.input(QStringLiteral("FORNEC")).form(QStringLiteral("TCF_PlanoConta"), [](QDialog *c) { c->close(); });
    dialogs.answer(Button::Yes).answer(Button::Ok);
    f.FormKeyDown(Qt::Key_F5);
    EXPECT_EQ(dialogs.shown().last().text,
              QStringLiteral("Transferência concluida, atualize o saldo acertar o saldo das contas"));
    EXPECT_EQ(rows(QStringLiteral("where N_CONTA = '2.1.1.01.001'")), 1);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select S_ATU_12 from C_PLANOAUX where N_CONTA = '2.1.1.01.001'")).toDouble(),
                     30.0);

    entry(QStringLiteral("31/12/2024"), Receita, 1.0, QVariant(), 9, QStringLiteral("F12"));
    dialogs.answer(Button::Ok);
    f.FormKeyDown(Qt::Key_F5);
    EXPECT_TRUE(dialogs.shown().last().text.startsWith(QStringLiteral("Não é permitido transferir lançamento(s)")));
}

TEST_F(ContabilToolsTest, DecemberCarryThenRebuild)
{
    exec(QStringLiteral("insert into C_PLANOAUX (ID, COD_EMP, N_CONTA, ANO, ID_PLANO, S_ATU_12) values "
                        "(gen_id(GEN_C_PLANOAUX, 1), 7, '1.1.1.01.001', 2023, 0, 55)"));
    exec(QStringLiteral("insert into C_PLANOAUX (ID, COD_EMP, N_CONTA, ANO, ID_PLANO, S_ANT_01) values "
                        "(gen_id(GEN_C_PLANOAUX, 1), 7, '1.1.1.01.001', 2024, 0, 1)"));
    kx::test::ScriptedDialogs dialogs;
    TCF_CONTABIL &f = open();
    dialogs.answer(Button::No);
    f.SpeedButton3Click();
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select S_ANT_01 from C_PLANOAUX where ANO = 2024")).toDouble(), 1.0);
    dialogs.answer(Button::Yes).answer(Button::Ok).answer(Button::Yes).answer(Button::No);
    f.SpeedButton3Click();
    EXPECT_TRUE(dialogs.shown()[2].text.startsWith(QStringLiteral("Recuperação de saldo do ano anterior realizada")));
    EXPECT_EQ(dialogs.shown()[3].text, QStringLiteral("Confirma a atualização de saldo ?"));
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select S_ATU_12 from C_PLANOAUX where ANO = 2024 and N_CONTA = "
                                           "'1.1.1.01.001'")).toDouble(), 55.0);
}

TEST_F(ContabilToolsTest, StandardEntryDuplicatePaymentAndCostCentreGoIntoTheLot)
{
    exec(QStringLiteral("update O_EMPRESA set MLPAD = 'S' where COD_EMP = 7"));
    exec(QStringLiteral("insert into C_HISTORICO (COD_EMP, COD_LOTE, COD_HIST, HISTORICO, CONTAD, CONTAC) values "
                        "(7, 'NNN', '001', 'PAGO A  REF. NOTA', '2.1.1.01.001', '1.1.1.01.001')"));
    exec(QStringLiteral("insert into C_CONC (ID, COD_EMP, DOC, DATAV, VALOR, N_CONTA) values "
                        "(gen_id(GEN_C_CONC, 1), 7, 'D77', '2024-03-20', 250, '2.1.1.01.001')"));
    exec(QStringLiteral("insert into O_CCUSTO (COD_EMP, COD_CCUSTO, DESCRICAO) values (7, 'ADM', 'ADMINISTRACAO')"));
    openCompany(Company);
    kx::test::ScriptedDialogs dialogs;
    TCF_CONTABIL &f = open();
    f.btnLanClick();
    ASSERT_FALSE(f.gbLanc->isHidden());
    ASSERT_FALSE(f.cmbCcustod->isHidden());
    EXPECT_EQ(f.cmbCcustod->count(), 2) << "an empty choice and ADM";
    f.edtDatalExit();

    f.edtLancPad->setText(QStringLiteral("001"));
    f.edtLancPadExit();
    EXPECT_EQ(f.contaDebito(), Fornecedor);
    EXPECT_EQ(f.contaCredito(), Caixa);
    EXPECT_EQ(f.lblTituloc->text(), QStringLiteral("1.1.1.01.001 - CAIXA"));
    EXPECT_EQ(f.Memo1->toPlainText(), QStringLiteral("PAGO A  REF. NOTA "));
    EXPECT_EQ(f.Memo1->textCursor().position(), 7) << "between the two blanks";

    // The debit account chosen with "..." brings its pending duplicates.
    f.AbrePlano();
    dialogs.form(QStringLiteral("TCF_PlanoConta"), [this](QDialog *chooser) {
        dm->CS_Plano->locate(QStringLiteral("N_CONTA"), Fornecedor);
        chooser->close();
    });
    f.Button1Click();
    ASSERT_FALSE(f.GroupBox20->isHidden());
    f.DBGrid14KeyDown();
    EXPECT_TRUE(f.GroupBox20->isHidden());
    EXPECT_EQ(f.Memo1->toPlainText(), QStringLiteral("VR PG DUPL No. D77"));
    EXPECT_DOUBLE_EQ(f.edtValor->amount(), 250.0);
    EXPECT_TRUE(f.Memo4->toPlainText().startsWith(QStringLiteral("2.1.1.01.001         D77")))
        << "the duplicate's own account, though both sides are chosen";

    f.cmbCcustod->setCurrentText(QStringLiteral("ADM"));
    f.edtValorExit();
    ASSERT_EQ(f.lote()->rows().size(), 2);
    EXPECT_EQ(f.lote()->rows()[0].costCentre, QStringLiteral("ADM"));
    EXPECT_TRUE(f.lote()->rows()[1].costCentre.isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_CONC")).toInt(), 1) << "settled only when saved";
    f.btnConfirmaClick();
    EXPECT_EQ(rows(QStringLiteral("where COD_CCUSTO = 'ADM'")), 1);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_CONC")).toInt(), 0);
}

TEST_F(ContabilToolsTest, AccountSearchEditsTakeTheCodeMaskFromADigit)
{
    kx::test::ScriptedDialogs dialogs;
    TCF_CONTABIL &f = open();
    auto *edit = static_cast<kx::ui::MaskedEdit *>(f.edtContai);
    QTest::keyClick(edit, Qt::Key_1);
    EXPECT_EQ(edit->editMask(), QStringLiteral("9.9.9.99.999"));
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("C"));
    EXPECT_TRUE(edit->editMask().isEmpty());
    EXPECT_EQ(edit->value(), QStringLiteral("C"));

    exec(QStringLiteral("update O_EMPRESA set MCRED = 'S' where COD_EMP = 7"));
    openCompany(Company);
    auto *other = static_cast<kx::ui::MaskedEdit *>(f.edtContaa);
    QTest::keyClick(other, Qt::Key_4);
    EXPECT_EQ(other->editMask(), QStringLiteral("999999"));
}

TEST_F(ContabilToolsTest, SeveralStandardDescriptionsAreChosenInTheDescriptionsForm)
{
    exec(QStringLiteral("insert into C_HISTORICO (COD_EMP, COD_LOTE, COD_HIST, HISTORICO, CONTAD, CONTAC) values "
                        "(7, 'NNN', '001', 'PAGO ALUGUEL', '2.1.1.01.001', '1.1.1.01.001')"));
    exec(QStringLiteral("insert into C_HISTORICO (COD_EMP, COD_LOTE, COD_HIST, HISTORICO, CONTAD, CONTAC) values "
                        "(7, 'NNN', '002', 'PAGO LUZ', '2.1.1.01.001', '1.1.1.01.001')"));
    exec(QStringLiteral("insert into C_HISTORICO (COD_EMP, COD_LOTE, COD_HIST, HISTORICO, CONTAD, CONTAC) values "
                        "(7, 'NNN', '003', 'RECEBIDO DE', '1.1.1.01.001', '3.1.1.01.001')"));
    kx::ui::ModuleRegistry::limpa();
    kx::bookkeeping::registraContabil();
    kx::test::ScriptedDialogs dialogs;
    TCF_CONTABIL &f = open();
    f.btnLanClick();
    f.edtDatalExit();

    const struct { const char *typed; bool chooser; int offered; const char *memo; } cases[] = {
        {"pago", true, 2, "PAGO LUZ "},          // two found: the user picks the second
        {"RECEB", false, 0, "RECEBIDO DE "},     // one found: taken at once
        {"00", false, 0, "PAGO ALUGUEL "},       // a code: the first found, no chooser
        {"XYZ", true, 3, "PAGO LUZ "},           // nothing: a warning, then every description
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        int offered = 0, tag = -1;
        bool shown = false;
        if (QLatin1String(c.typed) == QLatin1String("XYZ"))
            dialogs.answer(Button::Ok);
        if (c.chooser)
            dialogs.form(QStringLiteral("TCF_Historico"), [&](QDialog *d) {
                shown = true;
                tag = static_cast<kx::ui::Form *>(d)->Tag();
                offered = dm->CS_Historico->recordCount();
                EXPECT_TRUE(dm->CS_Historico->locate(QStringLiteral("COD_HIST"), QStringLiteral("002")));
                d->accept(); // chosen (Enter on the row); a close chooses nothing
            });
        f.edtHisto->setText(QString::fromLatin1(c.typed));
        f.edtHistoExit();
        EXPECT_EQ(shown, c.chooser);
        EXPECT_EQ(dialogs.pending(), 0);
        if (c.chooser) {
            EXPECT_EQ(tag, 8);
            EXPECT_EQ(offered, c.offered);
        }
        EXPECT_EQ(f.Memo1->toPlainText(), QString::fromLatin1(c.memo));
        EXPECT_TRUE(f.edtHisto->text().isEmpty());
        EXPECT_EQ(dm->CS_Historico->recordCount(), 3) << "every description again afterwards";
    }

    // The standard entry takes the chosen description's accounts too.
    dialogs.form(QStringLiteral("TCF_Historico"), [&](QDialog *d) {
        dm->CS_Historico->locate(QStringLiteral("COD_HIST"), QStringLiteral("003"));
        d->accept();
    });
    f.edtLancPad->setText(QStringLiteral("E"));
    f.edtLancPadExit();
    EXPECT_EQ(f.contaDebito(), Caixa);
    EXPECT_EQ(f.contaCredito(), QStringLiteral("3.1.1.01.001"));
    EXPECT_EQ(f.Memo1->toPlainText(), QStringLiteral("RECEBIDO DE "));
    kx::ui::ModuleRegistry::limpa();
}
