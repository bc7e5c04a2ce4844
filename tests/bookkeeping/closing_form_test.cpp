#include "contabil_fixture.h"
#include "tests/support/TestPaths.h"

#include "common/KordexIni.h"
#include "platform/print/Printer.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/ModuleRegistry.h"
#include "bookkeeping/YearEndClosing.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QProgressBar>

using kx::bookkeeping::YearEndClosing;

// The closing sheet, the letter and the report menu of the bookkeeping form,
// over company 7 with a chart in the default mask, the journal on 50 pages,
// the income statement on 3 and the balance sheet on 2, on 10/03/2024.
class ClosingFormTest : public ContabilFormTest
{
protected:
    void SetUp() override
    {
        ContabilFormTest::SetUp();
        QFile::copy((kx::test::sourceDir() + QStringLiteral("/bookkeeping/files/TABTXTI.TXT")), program.filePath("TABTXTI.TXT"));
        previous = kx::print::setTextPreviewHandler([this](const kx::print::TextPrintJob &) { ++previews; });
        exec(QStringLiteral("update O_EMPRESA set ATU_LAN = 'N', CONF_ATU = 'N', DIARIO_PF = 50, DR_PF = 3, "
                            "BALANCO_PF = 2, CIDADE = 'VITORIA', ESTADO = 'ES', MASCARA = '9.9.9.99.999' "
                            "where COD_EMP = 7"));
        exec(QStringLiteral("delete from C_PLANO where COD_EMP = 7"));
        const struct { const char *code; int grade; const char *title; } chart[] = {
            {"1. . .  .", 1, "ATIVO"}, {"1.1. .  .", 2, "CIRCULANTE"}, {"1.1.1.01.001", 5, "CAIXA"},
            {"2. . .  .", 1, "PASSIVO"}, {"2.1. .  .", 2, "CIRCULANTE"}, {"2.1.1.01.001", 5, "FORNECEDOR"},
            {"2.3. .  .", 2, "PATRIMONIO LIQUIDO"}, {"2.3.1.01.001", 5, "LUCROS ACUMULADOS"},
            {"3. . .  .", 1, "RECEITAS"}, {"3.1.9.01.", 4, "OUTRAS RECEITAS"}, {"3.1.9.01.001", 5, "SOBRAS"}};
        for (const auto &a : chart)
            exec(QStringLiteral("insert into C_PLANO (COD_EMP, N_CONTA, GRAU, TITULO, ID_PLANO) "
                                "values (7, :p0, :p1, :p2, gen_id(GEN_C_PLANO, 1))"),
                 {QString::fromLatin1(a.code), a.grade, QString::fromLatin1(a.title)});
        openCompany(Company);
    }

    void TearDown() override
    {
        ContabilFormTest::TearDown();
        kx::print::setTextPreviewHandler(previous);
    }

    // Shows the closing tab; the standard allocations leave "OUTRAS RECEITAS" out.
    void showClosing(kx::test::ScriptedDialogs &dialogs, bool warned)
    {
        if (warned)
            dialogs.answer(Button::Ok);
        form->PageControl1->setCurrentWidget(form->TabFec);
    }

    // A journal row of a closing lot.
    void lotRow(const char *date, const char *account, double debit, double credit, int number, const char *lot)
    {
        exec(QStringLiteral("insert into C_LANCAMENTOS (ID, COD_EMP, DATAL, N_CONTA, VR_DEBITO, VR_CREDITO, N_LANCE, "
                            "LOTED, LOTE, ID_PLANO) values (gen_id(GEN_C_LANCA, 1), 7, :p0, :p1, :p2, :p3, :p4, 1, "
                            ":p5, 0)"),
             {QString::fromLatin1(date), QString::fromLatin1(account), debit, credit, number,
              QString::fromLatin1(lot)});
    }

    // An income statement of one item on 3.1.9.01. and a total item.
    void receiptsOnlyLayout()
    {
        exec(QStringLiteral("delete from C_DR_CONTAS where COD_EMP = 7"));
        exec(QStringLiteral("delete from C_DR_ITENS where COD_EMP = 7"));
        exec(QStringLiteral("insert into C_DR_ITENS (COD_EMP, CODEM, TITULO) values (7, '001', 'RECEITAS DIVERSAS')"));
        exec(QStringLiteral("insert into C_DR_ITENS (COD_EMP, CODEM, TITULO) values (7, '0T1', 'RESULTADO')"));
        exec(QStringLiteral("insert into C_DR_CONTAS (COD_EMP, CODEM, R_CONTA) values (7, '001', '3.1.9.01.')"));
    }

    kx::clock::FixedClock tenth{QDateTime(QDate(2024, 3, 10), QTime(10, 0))};
    kx::print::TextPreviewHandler previous;
    int previews = 0;
};

TEST_F(ClosingFormTest, ShowingTheSheetPreparesPagesItemsAndState)
{
    kx::test::ScriptedDialogs dialogs;
    TCF_CONTABIL &f = open();
    showClosing(dialogs, true);
    EXPECT_EQ(f.edtNPP->text(), QStringLiteral("51"));
    EXPECT_EQ(f.edtNPPB->text(), QStringLiteral("53"));
    EXPECT_EQ(f.Edit2->text(), QStringLiteral("55"));
    EXPECT_EQ(f.sAbaAtual, QStringLiteral("F"));
    EXPECT_EQ(f.nGrauPenultimo, 4);
    EXPECT_EQ(f.sGrupoReceita, QStringLiteral("3"));
    EXPECT_EQ(f.sSocioAssina, QStringLiteral("N"));
    EXPECT_EQ(f.dtIniAnoAnt, QDate(2023, 2, 1));
    EXPECT_EQ(f.sFimAnoAnt, QStringLiteral("12/31/2023"));
    EXPECT_EQ(f.nLivroDiario, 1);
    EXPECT_EQ(f.edtContaRes->currentText(), QStringLiteral("2.3.1.01.001           LUCROS ACUMULADOS"));
    EXPECT_TRUE(f.lbl_naoc1->isVisibleTo(f.TabSheet4));
    ASSERT_FALSE(dialogs.shown().isEmpty());
    EXPECT_EQ(dialogs.shown().last().text,
              QStringLiteral("Inclua as Contas Alocadas ao Item que faltam na aba Alocação: \r3.1.9.01.-OUTRAS RECEITAS"));
    const int items = scalar(QStringLiteral("select count(*) from C_DR_ITENS where COD_EMP = 7")).toInt();
    EXPECT_GT(items, 0);
    EXPECT_TRUE(f.MemoINF->toPlainText().contains(QStringLiteral("folhas nº 02 a 49 do Livro Diário nº 1.")));

    // Shown again after the user dropped an item: nothing is seeded again.
    exec(QStringLiteral("delete from C_DR_ITENS where COD_EMP = 7 and CODEM = '001'"));
    f.PageControl1->setCurrentWidget(f.TabPla);
    showClosing(dialogs, true);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_DR_ITENS where COD_EMP = 7")).toInt(), items - 1);
}

TEST_F(ClosingFormTest, MonthlyPeriodFollowsTheDayOfTheMonth)
{
    kx::test::ScriptedDialogs dialogs;
    TCF_CONTABIL &f = open();
    showClosing(dialogs, true);
    f.RadioGroup9->setItemIndex(5);
    f.RadioGroup9Click();
    EXPECT_EQ(f.edtMesi->text(), QStringLiteral("02"));
    EXPECT_EQ(f.edtmesf->text(), QStringLiteral("02"));
    kx::clock::FixedClock later{QDateTime(QDate(2024, 3, 20), QTime(10, 0))};
    f.RadioGroup9Click();
    EXPECT_EQ(f.edtMesi->text(), QStringLiteral("03"));
    f.RadioGroup9->setItemIndex(2);
    f.RadioGroup9Click();
    EXPECT_EQ(f.edtMesi->text(), QStringLiteral("04"));
    EXPECT_EQ(f.edtmesf->text(), QStringLiteral("06"));
}

TEST_F(ClosingFormTest, LetterKeepsItsPagesAndWritesEditorAndPdf)
{
    kx::test::ScriptedDialogs dialogs;
    TCF_CONTABIL &f = open();
    showClosing(dialogs, true);
    f.Edit2->setText(QStringLiteral("57"));
    f.edtmesf->setText(QStringLiteral("02"));
    f.cb_arqdig->setChecked(true);
    f.BitBtn8Click();
    EXPECT_EQ(previews, 1);
    EXPECT_EQ(f.dtFimPeriodo, QDate(2024, 2, 29));
    EXPECT_EQ(scalar(QStringLiteral("select BALANCO_PF from O_EMPRESA where COD_EMP = 7")).toInt(), 4);
    QFile editor(program.filePath(QStringLiteral("Editor.txt")));
    ASSERT_TRUE(editor.open(QIODevice::ReadOnly));
    const QByteArray text = editor.readAll();
    EXPECT_TRUE(text.contains("em 29/02/2024."));
    EXPECT_FALSE(text.contains("Paginas/Folhas"));
    EXPECT_TRUE(QFile::exists(program.filePath(QStringLiteral("LDIGITAL/00007/2024/CR.PDF"))));
}

TEST_F(ClosingFormTest, LetterWithAPageThatIsNotANumberChangesNothing)
{
    kx::test::ScriptedDialogs dialogs;
    TCF_CONTABIL &f = open();
    showClosing(dialogs, true);
    f.Edit2->setText(QStringLiteral("5a"));
    dialogs.answer(Button::Ok);
    f.BitBtn8Click();
    EXPECT_EQ(dialogs.shown().last().text, QStringLiteral("'5a' não é um número inteiro válido."));
    EXPECT_EQ(previews, 0);
    EXPECT_EQ(scalar(QStringLiteral("select BALANCO_PF from O_EMPRESA where COD_EMP = 7")).toInt(), 2);
    EXPECT_FALSE(QFile::exists(program.filePath(QStringLiteral("Editor.txt"))));
}

TEST_F(ClosingFormTest, ReportMenuWarnsOfStaleBalancesAndOpensThroughTheRegistry)
{
    kx::test::ScriptedDialogs dialogs;
    TCF_CONTABIL &f = open();
    QStringList captions;
    for (QAction *a : f.MenuRelatorios->actions())
        if (!a->isSeparator() && a->isVisible())
            captions << a->text();
    ASSERT_EQ(captions.size(), 19);
    EXPECT_EQ(captions.first(), QStringLiteral("Diário"));
    EXPECT_EQ(captions.last(), QStringLiteral("Impressão do Livro Digital p/ Junta Comercial"));

    auto action = [&](const char *name) { return f.MenuRelatorios->findChild<QAction *>(QString::fromLatin1(name)); };
    dialogs.answer(Button::Ok).answer(Button::Ok);
    action("TCR_Diario")->trigger();
    ASSERT_EQ(dialogs.shown().size(), 2);
    EXPECT_TRUE(dialogs.shown()[0].text.startsWith(QStringLiteral("Está escolhido a opção de não atualizar o saldo")));
    EXPECT_EQ(dialogs.shown()[1].text, QStringLiteral("O módulo \"Diário\" ainda não está disponível nesta versão."));

    int tag = -1;
    kx::ui::ModuleRegistry::registra(QStringLiteral("TRF_Termo"), [&tag](QWidget *, int t) { tag = t; });
    action("TRF_Termo")->trigger();
    kx::ui::ModuleRegistry::limpa();
    EXPECT_EQ(tag, 1);
    EXPECT_EQ(dialogs.shown().size(), 2);
}

TEST_F(ClosingFormTest, SupplierListAndCashBalanceGoToTheEditor)
{
    kx::test::ScriptedDialogs dialogs;
    exec(QStringLiteral("insert into C_PLANOAUX (ID, COD_EMP, N_CONTA, ANO, ID_PLANO, S_ATU_12) "
                        "values (gen_id(GEN_C_PLANOAUX, 1), 7, '2.1.1.01.001', 2024, 0, -1234.5)"));
    TCF_CONTABIL &f = open();
    f.edtQvias->setText(QStringLiteral("2"));
    f.MenuRelatorios->findChild<QAction *>(QStringLiteral("AlocaodoPlanodeContasReceitaFederal1Click"))->trigger();
    EXPECT_EQ(previews, 1);
    QFile editor(program.filePath(QStringLiteral("Editor.txt")));
    ASSERT_TRUE(editor.open(QIODevice::ReadOnly));
    const QByteArray list = editor.readAll();
    EXPECT_EQ(list.count("FORNECEDOR "), 2);
    EXPECT_EQ(list.count("1.234,50 C"), 2);
    editor.close();

    f.edtQvias->setText(QString());
    dialogs.answer(Button::Ok);
    f.AlocaodoPlanodeContasReceitaFederal1Click();
    EXPECT_EQ(previews, 1);

    f.PageControl1->setCurrentWidget(f.TabPla);
    ASSERT_TRUE(dm->CS_Plano->locate(QStringLiteral("N_CONTA"), QStringLiteral("2.1.1.01.001")));
    f.SaldodeCaixa1Click();
    EXPECT_EQ(previews, 2);
    ASSERT_TRUE(editor.open(QIODevice::ReadOnly));
    const QByteArray cash = editor.readAll();
    EXPECT_EQ(cash.count("SALDO CONTABIL DO CAIXA         Ano: 2024"), 2);
    EXPECT_TRUE(cash.contains("1.234,50 C |"));
}

TEST_F(ClosingFormTest, MissingStandardTablesFileStopsTheSheetWithoutWriting)
{
    kx::test::ScriptedDialogs dialogs;
    ASSERT_TRUE(QFile::remove(program.filePath(QStringLiteral("TABTXTI.TXT"))));
    open();
    dialogs.answer(Button::Ok);
    form->PageControl1->setCurrentWidget(form->TabFec);
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_TRUE(dialogs.shown()[0].text.startsWith(QStringLiteral("Arquivo não encontrado: ")));
    EXPECT_TRUE(dialogs.shown()[0].text.endsWith(QStringLiteral("TABTXTI.TXT")));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_DR_ITENS where COD_EMP = 7")).toInt(), 0);
}

TEST_F(ClosingFormTest, EndOfActivitiesAndChurchActivityShapeTheSheet)
{
    kx::test::ScriptedDialogs dialogs;
    exec(QStringLiteral("update O_EMPRESA set DEATI = '2024-08-31', ATIVI = '9191-0/00' where COD_EMP = 7"));
    openCompany(Company);
    TCF_CONTABIL &f = open();
    showClosing(dialogs, true);
    EXPECT_EQ(f.edtmesf->text(), QStringLiteral("08"));
    EXPECT_EQ(f.DBEdit49->text(), QStringLiteral("31/08/2024"));
    EXPECT_TRUE(f.CheckBox1->isVisibleTo(f.TabSheet3));
    f.RadioGroup9->setItemIndex(0);
    f.RadioGroup9Click();
    EXPECT_EQ(f.edtmesf->text(), QStringLiteral("08"));
    f.RadioGroup9Exit();
    EXPECT_EQ(f.edtmesf->text(), QStringLiteral("12"));

    exec(QStringLiteral("update O_EMPRESA set ATIVI = '9191-0/0' where COD_EMP = 7"));
    openCompany(Company);
    f.PageControl1->setCurrentWidget(f.TabPla);
    showClosing(dialogs, true);
    EXPECT_FALSE(f.CheckBox1->isVisibleTo(f.TabSheet3));
}

TEST_F(ClosingFormTest, DeletingAnItemAsksAndTakesItsAccounts)
{
    kx::test::ScriptedDialogs dialogs;
    TCF_CONTABIL &f = open();
    showClosing(dialogs, true);
    f.PageControl4->setCurrentWidget(f.TabSheet4);
    ASSERT_TRUE(dm->CS_DR_Itens->locate(QStringLiteral("CODEM"), QStringLiteral("001")));
    auto accounts = [&] {
        return scalar(QStringLiteral("select count(*) from C_DR_CONTAS where COD_EMP = 7 and CODEM = '001'")).toInt();
    };
    ASSERT_GT(accounts(), 0);
    dialogs.answer(Button::No);
    f.DBNavigator1Delete();
    EXPECT_EQ(dialogs.shown().last().text, QStringLiteral("Elimina o registro corrente ?"));
    EXPECT_GT(accounts(), 0);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_DR_ITENS where COD_EMP = 7 and CODEM = '001'")).toInt(), 1);
    dialogs.answer(Button::Yes);
    f.DBNavigator1Delete();
    EXPECT_EQ(accounts(), 0);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_DR_ITENS where COD_EMP = 7 and CODEM = '001'")).toInt(), 0);
}

TEST_F(ClosingFormTest, ImportTabControls)
{
    kx::test::ScriptedDialogs dialogs;
    TCF_CONTABIL &f = open();
    f.SpeedButton1->click();
    EXPECT_EQ(f.PageControl1->currentWidget(), f.TabImp);
    EXPECT_EQ(f.PageControl1->indexOf(f.TabImp), 5);
    // No server configured: the copy to the maker's server is not offered.
    EXPECT_FALSE(f.Label55->isVisibleTo(f.TabImp));

    int tag = -1;
    kx::ui::ModuleRegistry::registra(QStringLiteral("TCF_Historico"), [&tag](QWidget *, int t) { tag = t; });
    f.BitBtn5Click();
    EXPECT_EQ(tag, 0);
    f.RadioGroup2->setItemIndex(9);
    f.BitBtn5Click();
    EXPECT_EQ(tag, 10);
    kx::ui::ModuleRegistry::limpa();

    f.RadioGroup3->setItemIndex(1);
    f.RadioGroup3Click();
    EXPECT_TRUE(f.DBGrid12->isVisibleTo(f.TabImp));
    f.RadioGroup3->setItemIndex(0);
    f.RadioGroup3Click();
    EXPECT_FALSE(f.DBGrid12->isVisibleTo(f.TabImp));

    f.BitBtn7Click();
    EXPECT_EQ(f.RadioGroup2->itemIndex(), -1);
    EXPECT_EQ(f.PageControl1->currentWidget(), f.TabPla);
}

TEST_F(ClosingFormTest, StatementCopyNeedsTheConfiguredServer)
{
    kx::test::ScriptedDialogs dialogs;
    TCF_CONTABIL &f = open();
    dialogs.answer(Button::Ok);
    f.Label55Click();
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].text, kx::ServidorRemoto::naoConfigurado());
}

TEST_F(ClosingFormTest, CashBalanceOfASyntheticAccountMovesToTheNextAnalyticOne)
{
    kx::test::ScriptedDialogs dialogs;
    exec(QStringLiteral("insert into C_PLANOAUX (ID, COD_EMP, N_CONTA, ANO, ID_PLANO, S_ATU_12) "
                        "values (gen_id(GEN_C_PLANOAUX, 1), 7, '2.1. .  .', 2024, 0, -77.7)"));
    TCF_CONTABIL &f = open();
    f.PageControl1->setCurrentWidget(f.TabPla);
    ASSERT_TRUE(dm->CS_Plano->locate(QStringLiteral("N_CONTA"), QStringLiteral("2.1. .  .")));
    f.SaldodeCaixa1Click();
    EXPECT_EQ(dm->CS_Plano->field(QStringLiteral("N_CONTA"))->asString().trimmed(), QStringLiteral("2.1.1.01.001"));
    QFile editor(program.filePath(QStringLiteral("Editor.txt")));
    ASSERT_TRUE(editor.open(QIODevice::ReadOnly));
    EXPECT_EQ(editor.readAll().count("77,70 C |"), 2);
}

TEST_F(ClosingFormTest, CancellingTheClosingDeletesTheFinalMonthsLotOfTheYear)
{
    kx::test::ScriptedDialogs dialogs;
    auto closingEntry = [&](const char *date, const char *account, int n) {
        exec(QStringLiteral("insert into C_LANCAMENTOS (ID, COD_EMP, DATAL, N_CONTA, VR_DEBITO, N_LANCE, LOTED, LOTE, "
                            "ID_PLANO) values (gen_id(GEN_C_LANCA, 1), 7, :p0, :p1, 10, :p2, :p2, 'F12', 0)"),
             {QString::fromLatin1(date), QString::fromLatin1(account), n});
    };
    closingEntry("2024-12-31", "3.1.9.01.001", 1);
    closingEntry("2024-06-30", "2.3.1.01.001", 2);
    closingEntry("2023-12-31", "3.1.9.01.001", 3);
    TCF_CONTABIL &f = open();
    showClosing(dialogs, true);
    ASSERT_EQ(f.QFF->recordCount(), 1);
    EXPECT_EQ(f.QFF->field(QStringLiteral("LOTE"))->asString(), QStringLiteral("F12"));

    dialogs.answer(Button::No);
    f.BitBtn10Click();
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_LANCAMENTOS where COD_EMP = 7 and LOTE = 'F12'")).toInt(), 3);

    dialogs.answer(Button::Yes).answer(Button::Yes);
    f.BitBtn10Click();
    EXPECT_EQ(dialogs.shown().last().text, QStringLiteral("Deseja Realmente Eliminar ?"));
    // Only the working year's closing goes.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_LANCAMENTOS where COD_EMP = 7 and LOTE = 'F12'")).toInt(), 1);
    EXPECT_TRUE(f.QFF->isEmpty());
}

TEST_F(ClosingFormTest, ImportDeadlineOptionIsSavedOnLeavingIt)
{
    kx::test::ScriptedDialogs dialogs;
    exec(QStringLiteral("insert into O_VARIAVEL (COD_USU, RAZAO_SOCIAL, IMPORTA_PRAZO) values (1, 'ESCRITORIO', 'N')"));
    dm->OS_Variavel->open();
    TCF_CONTABIL &f = open();
    f.SpeedButton1Click();
    EXPECT_FALSE(f.DBCheckBox1->isChecked());
    f.DBCheckBox1->click();
    f.DBCheckBox1Exit();
    EXPECT_EQ(dm->OS_Variavel->state(), Dataset::State::Browse);
    EXPECT_EQ(scalar(QStringLiteral("select IMPORTA_PRAZO from O_VARIAVEL where COD_USU = 1")).toString(),
              QStringLiteral("S"));
}

// "Encerra o Exercício" prepares, "&Desiste de Encerrar" writes nothing and
// "&Confirma o Encerramento" posts the lot and keeps the result account.
TEST_F(ClosingFormTest, ClosingThePeriodThroughItsThreeButtons)
{
    kx::test::ScriptedDialogs dialogs;
    auto entry = [&](const char *account, const QVariant &debit, const QVariant &credit, int n) {
        exec(QStringLiteral("insert into C_LANCAMENTOS (ID, COD_EMP, DATAL, N_CONTA, VR_DEBITO, VR_CREDITO, N_LANCE, "
                            "LOTED, ID_PLANO) values (gen_id(GEN_C_LANCA, 1), 7, '2024-03-10', :p0, :p1, :p2, :p3, 1, 0)"),
             {QString::fromLatin1(account), debit, credit, n});
    };
    entry("1.1.1.01.001", 80.0, QVariant(), 1);
    entry("3.1.9.01.001", QVariant(), 80.0, 2);
    TCF_CONTABIL &f = open();
    ASSERT_TRUE(kx::bookkeeping::MonthlyBalances(f.ledger()).rebuild({}));
    dm->Tran_Main->commitRetaining();
    showClosing(dialogs, true);
    f.edtmesf->setText(QStringLiteral("12"));
    auto lot = [&] {
        return scalar(QStringLiteral("select count(*) from C_LANCAMENTOS where COD_EMP = 7 and LOTE = 'F12'")).toInt();
    };

    f.edtNPPB->setText(QStringLiteral("9"));
    f.btnEnc->click();
    EXPECT_TRUE(f.GroupBox10->isVisibleTo(f.TabSheet3));
    EXPECT_EQ(f.edtHistorico->toPlainText(), QStringLiteral("VR. TRANSF. P/ ENCERRAMENTO DO EXERCICIO"));
    EXPECT_EQ(f.edtNPPB->text(), QStringLiteral("53"));
    f.btnDesisteEnc->click();
    EXPECT_FALSE(f.GroupBox10->isVisibleTo(f.TabSheet3));
    EXPECT_EQ(lot(), 0);
    EXPECT_TRUE(f.QFF->isEmpty());

    f.btnEnc->click();
    f.edtHistorico->setPlainText(QStringLiteral("ENCERRAMENTO 2024 "));
    f.btnConfirmaEnc->click();
    EXPECT_EQ(lot(), 2);
    EXPECT_EQ(scalar(QStringLiteral("select HISTORICO from C_LANCAMENTOS where LOTE = 'F12' and N_CONTA = :p0"),
                     {QStringLiteral("3.1.9.01.001")})
                  .toString(),
              QStringLiteral("ENCERRAMENTO 2024"));
    EXPECT_EQ(scalar(QStringLiteral("select VR_CREDITO from C_LANCAMENTOS where LOTE = 'F12' and N_CONTA = :p0"),
                     {QStringLiteral("2.3.1.01.001")})
                  .toDouble(),
              80.0);
    EXPECT_EQ(scalar(QStringLiteral("select NATIVI from O_EMPRESA where COD_EMP = 7")).toString(),
              QStringLiteral("2.3.1.01.001").leftJustified(20));
    EXPECT_FALSE(f.GroupBox10->isVisibleTo(f.TabSheet3));
    EXPECT_EQ(f.Gauge1->value(), 0);
    ASSERT_EQ(f.QFF->recordCount(), 1);
    EXPECT_EQ(f.QFF->field(QStringLiteral("LOTE"))->asString(), QStringLiteral("F12"));
    EXPECT_EQ(f.sEncerra, QStringLiteral("N"));

    // The month is closed: the preparation refuses and the group stays hidden.
    dialogs.answer(Button::Ok);
    f.btnEnc->click();
    EXPECT_EQ(dialogs.shown().last().text, YearEndClosing::lotExistsMessage());
    EXPECT_FALSE(f.GroupBox10->isVisibleTo(f.TabSheet3));
    EXPECT_EQ(lot(), 2);
}

TEST_F(ClosingFormTest, ClosingWarnsOfJanuaryOpeningsApartAndOfBooksApartAfterwards)
{
    kx::test::ScriptedDialogs dialogs;
    exec(QStringLiteral("insert into C_PLANOAUX (ID, COD_EMP, N_CONTA, ANO, ID_PLANO, S_ANT_01) values "
                        "(gen_id(GEN_C_PLANOAUX, 1), 7, '1.1.1.01.001', 2024, 0, 50)"));
    TCF_CONTABIL &f = open();
    showClosing(dialogs, true);
    dialogs.answer(Button::Ok);
    f.btnEnc->click();
    EXPECT_EQ(dialogs.shown().last().text, YearEndClosing::openingMismatchMessage({50.0, 0.0}));
    EXPECT_FALSE(f.GroupBox10->isVisibleTo(f.TabSheet3));

    // Balanced in January, apart at the end of the year: posted with a warning.
    exec(QStringLiteral("insert into C_PLANOAUX (ID, COD_EMP, N_CONTA, ANO, ID_PLANO, S_ANT_01, S_ATU_12) values "
                        "(gen_id(GEN_C_PLANOAUX, 1), 7, '2.1.1.01.001', 2024, 0, -50, -20)"));
    f.btnEnc->click();
    ASSERT_TRUE(f.GroupBox10->isVisibleTo(f.TabSheet3));
    dialogs.answer(Button::Ok).answer(Button::Ok);
    f.btnConfirmaEnc->click();
    ASSERT_GE(dialogs.shown().size(), 3);
    EXPECT_EQ(dialogs.shown()[dialogs.shown().size() - 2].text, YearEndClosing::noResultAccountMessage());
    EXPECT_TRUE(dialogs.shown().last().text.startsWith(QStringLiteral("A V I S O !!!")));
    EXPECT_TRUE(dialogs.shown().last().text.contains(QStringLiteral("O valor TOTAL DO PASSIVO =              20,00")));
    EXPECT_EQ(scalar(QStringLiteral("select NATIVI from O_EMPRESA where COD_EMP = 7")).toString().trimmed(),
              QStringLiteral("2.3.1.01.001"));
}

// The income statement prints the closing lot the list stands on, to the
// preview and Editor.txt, with the PDF of the digital book on request, and
// keeps its page count for the balance sheet.
TEST_F(ClosingFormTest, IncomeStatementPrintsTheChosenLotAndKeepsItsPages)
{
    kx::test::ScriptedDialogs dialogs;
    auto row = [&](const char *account, double debit, double credit, int n, const char *lot) {
        lotRow("2024-12-31", account, debit, credit, n, lot);
    };
    row("3.1.9.01.001", 1234.5, 0.0, 1, "F06");
    row("3.1.9.01.001", 80.0, 0.0, 3, "F12");
    row("2.3.1.01.001", 0.0, 80.0, 4, "F12");
    exec(QStringLiteral("update O_EMPRESA set COD_TRIB = 'S', RAZAO_SOCIAL = 'PADARIA LTDA' where COD_EMP = 7"));
    TCF_CONTABIL &f = open();
    showClosing(dialogs, true);
    receiptsOnlyLayout();
    ASSERT_EQ(f.QFF->recordCount(), 2);
    f.RadioGroup9->setItemIndex(0);
    f.RadioGroup9Click();
    f.QFF->last(); // F12
    f.cb_arqdig->setChecked(true);

    dialogs.answer(Button::Ok).answer(Button::Ok);
    f.btnConfDR->click();
    ASSERT_GE(dialogs.shown().size(), 3);
    EXPECT_EQ(dialogs.shown()[dialogs.shown().size() - 2].text,
              QStringLiteral("Falta preencher o sócio que assina no cadastro de empresas"));
    EXPECT_EQ(dialogs.shown().last().text,
              QStringLiteral("Falta preencher os dados do contador que assina no parâmetros do sistema"));
    EXPECT_EQ(previews, 1);
    EXPECT_TRUE(f.Label_dem->isEnabled());
    const QString text = QString::fromLatin1(editor());
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    const auto sobras = std::find_if(lines.begin(), lines.end(),
                                     [](const QString &l) { return l.contains(QStringLiteral(".SOBRAS")); });
    ASSERT_NE(sobras, lines.end());
    EXPECT_EQ(sobras->mid(59), QStringLiteral("             80,00"));
    EXPECT_FALSE(text.contains(QStringLiteral("1.234,50")));
    EXPECT_TRUE(text.contains(QStringLiteral("LUCRO LIQUIDO OPERACIONAL")));
    EXPECT_FALSE(text.contains(QStringLiteral("Pag:")));
    EXPECT_TRUE(QFile::exists(program.filePath(QStringLiteral("LDIGITAL/00007/2024/DR.PDF"))));
    // One page from 51: the balance sheet follows on 52.
    EXPECT_EQ(scalar(QStringLiteral("select DR_PF from O_EMPRESA where COD_EMP = 7")).toInt(), 2);
    EXPECT_EQ(f.edtNPPB->text(), QStringLiteral("52"));

    // A page count that is no number prints nothing.
    f.edtNPP->setText(QStringLiteral("x"));
    dialogs.answer(Button::Ok);
    f.btnConfDR->click();
    EXPECT_EQ(dialogs.shown().last().text, QStringLiteral("'x' não é um número inteiro válido."));
    EXPECT_EQ(previews, 1);
}

// "<- (+)" refuses total items, accounts already allocated and accounts of
// another grade; a save another desk's row refuses shows the form's message.
TEST_F(ClosingFormTest, AllocationRefusesWithItsMessages)
{
    kx::test::ScriptedDialogs dialogs;
    TCF_CONTABIL &f = open();
    showClosing(dialogs, true);
    exec(QStringLiteral("delete from C_DR_CONTAS where COD_EMP = 7"));
    exec(QStringLiteral("delete from C_DR_ITENS where COD_EMP = 7"));
    for (const char *item : {"001", "0T1", "1A2"})
        exec(QStringLiteral("insert into C_DR_ITENS (COD_EMP, CODEM, TITULO) values (7, :p0, 'ITEM')"),
             {QString::fromLatin1(item)});
    f.PageControl4->setCurrentWidget(f.TabSheet4);
    Dataset *itens = dm->CS_DR_Itens;
    itens->refresh();
    f.IBQuery2->refresh();
    auto allocated = [&] { return scalar(QStringLiteral("select count(*) from C_DR_CONTAS where COD_EMP = 7")).toInt(); };
    auto standOn = [&](const char *item, const char *account) {
        ASSERT_TRUE(itens->locate(QStringLiteral("CODEM"), QString::fromLatin1(item)));
        ASSERT_TRUE(f.IBQuery2->locate(QStringLiteral("N_CONTA"), QString::fromLatin1(account)));
    };

    standOn("0T1", "3.1.9.01.");
    dialogs.answer(Button::Ok);
    f.btnAcrescenta->click();
    EXPECT_EQ(dialogs.shown().last().text, QStringLiteral("Só pode alocar contas para Cod.Dem.<>\"T\" ou com cor azul"));
    EXPECT_EQ(itens->field(QStringLiteral("CODEM"))->asString(), QStringLiteral("1A2"));
    EXPECT_EQ(allocated(), 0);

    standOn("001", "3. . .  .");
    dialogs.answer(Button::Ok);
    f.btnAcrescenta->click();
    EXPECT_EQ(dialogs.shown().last().text, QStringLiteral("Só é permitido alocar conta com penúltimo grau para o Cod.Dem."));
    EXPECT_EQ(allocated(), 0);

    standOn("001", "3.1.9.01.");
    f.btnAcrescenta->click();
    EXPECT_EQ(allocated(), 1);
    EXPECT_EQ(scalar(QStringLiteral("select CODEM from C_DR_CONTAS where COD_EMP = 7")).toString(), QStringLiteral("001"));
    EXPECT_EQ(dm->CS_DR_Contas->recordCount(), 1);

    standOn("1A2", "3.1.9.01.");
    dialogs.answer(Button::Ok);
    f.btnAcrescenta->click();
    EXPECT_EQ(dialogs.shown().last().text, QStringLiteral("Esta conta já está alocada em outro Cod.Dem."));
    EXPECT_EQ(allocated(), 1);

    // "(-) ->" asks first.
    standOn("001", "3.1.9.01.");
    f.DBGrid7CellClick();
    dialogs.answer(Button::No);
    f.btnRetira->click();
    EXPECT_EQ(allocated(), 1);
    dialogs.answer(Button::Yes);
    f.btnRetira->click();
    EXPECT_EQ(dialogs.shown().last().text, QStringLiteral("Elimina a Conta alocada ao item ?"));
    EXPECT_EQ(allocated(), 0);

    // Another desk is saving the same allocation: the save fails with the form's message.
    kx::test::Desk other(db.path());
    Query hold(other.database.get(), other.transaction.get());
    hold.setSql(QStringLiteral("insert into C_DR_CONTAS (COD_EMP, CODEM, R_CONTA) values (7, '001', '3.1.9.01.')"));
    hold.exec();
    standOn("001", "3.1.9.01.");
    dialogs.answer(Button::Ok);
    f.btnAcrescenta->click();
    EXPECT_EQ(dialogs.shown().last().text, QStringLiteral("Houve erro na gravação, favor verifique os dados\re tente novamente"));
    other.letGo();
    EXPECT_EQ(allocated(), 0);
}

// Ctrl+Delete in the item grid deletes nothing: items go only through the navigator.
TEST_F(ClosingFormTest, CtrlDeleteInTheItemGridKeepsTheItem)
{
    kx::test::ScriptedDialogs dialogs;
    TCF_CONTABIL &f = open();
    showClosing(dialogs, true);
    f.PageControl4->setCurrentWidget(f.TabSheet4);
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    const int items = scalar(QStringLiteral("select count(*) from C_DR_ITENS where COD_EMP = 7")).toInt();
    ASSERT_GT(items, 0);
    f.DBGrid7->setFocus();
    QTest::keyClick(f.DBGrid7, Qt::Key_Delete, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_DR_ITENS where COD_EMP = 7")).toInt(), items);
    EXPECT_EQ(dm->CS_DR_Itens->recordCount(), items);
}

// The balance sheets over the sheet's chart: CAIXA, FORNECEDOR and LUCROS
// ACUMULADOS with their openings, March and December, closed by F12.
class BalanceSheetFormTest : public ClosingFormTest
{
protected:
    void SetUp() override
    {
        ClosingFormTest::SetUp();
        exec(QStringLiteral("update O_EMPRESA set BALANCO_PF = 9 where COD_EMP = 7"));
        openCompany(Company);
        const struct { const char *account; double opening, march, december; } balances[] = {
            {"1.1.1.01.001", 800, 900, 1000}, {"2.1.1.01.001", -300, -400, -500}, {"2.3.1.01.001", -500, -500, -500}};
        for (const auto &b : balances)
            exec(QStringLiteral("insert into C_PLANOAUX (ID, COD_EMP, N_CONTA, ANO, ID_PLANO, S_ANT_01, S_ATU_03, "
                                "S_ATU_12) values (gen_id(GEN_C_PLANOAUX, 1), 7, :p0, 2024, 0, :p1, :p2, :p3)"),
                 {QString::fromLatin1(b.account), b.opening, b.march, b.december});
    }

    void closeYear() { lotRow("2024-12-31", "3.1.9.01.001", 10, 0, 1, "F12"); }

    QStringList editorLines() const { return QString::fromLatin1(editor()).split(QStringLiteral("\r\n")); }

    static QString lineWith(const QStringList &lines, const QString &text)
    {
        for (const QString &line : lines)
            if (line.contains(text))
                return line;
        return QString();
    }
};

TEST_F(BalanceSheetFormTest, WithoutAClosingNothingIsPrinted)
{
    kx::test::ScriptedDialogs dialogs;
    TCF_CONTABIL &f = open();
    showClosing(dialogs, true);
    dialogs.answer(Button::Ok).answer(Button::Ok).answer(Button::Ok);
    f.btnConfirmaEnci->click();
    EXPECT_EQ(dialogs.shown().last().text,
              QStringLiteral("Aviso: Não Existe encerramento nesta data, encerre primeiro\re depois retorne"));
    EXPECT_EQ(previews, 0);
    EXPECT_FALSE(QFile::exists(program.filePath(QStringLiteral("Editor.txt"))));
    EXPECT_EQ(scalar(QStringLiteral("select BALANCO_PF from O_EMPRESA where COD_EMP = 7")).toInt(), 9);
    dialogs.answer(Button::Ok).answer(Button::Ok).answer(Button::Ok);
    f.btnCompB->click();
    EXPECT_EQ(previews, 0);
}

// Months typed backwards: neither statement prints (the balance sheet would
// print zeros), no page counter moves.
TEST_F(BalanceSheetFormTest, MonthsTypedBackwardsPrintNoStatement)
{
    kx::test::ScriptedDialogs dialogs;
    closeYear();
    TCF_CONTABIL &f = open();
    showClosing(dialogs, true);
    f.edtMesi->setText(QStringLiteral("12"));
    f.edtmesf->setText(QStringLiteral("03"));
    for (QPushButton *button : {f.btnConfirmaEnci, f.btnCompB, f.btnConfDR, f.btnComp}) {
        SCOPED_TRACE(button->objectName().toStdString());
        dialogs.answer(Button::Ok);
        button->click();
        EXPECT_EQ(dialogs.shown().last().text, QStringLiteral("Mês Inicial não pode ser maior que o Mês Final."));
    }
    EXPECT_EQ(previews, 0);
    EXPECT_FALSE(QFile::exists(program.filePath(QStringLiteral("Editor.txt"))));
    EXPECT_EQ(scalar(QStringLiteral("select BALANCO_PF from O_EMPRESA where COD_EMP = 7")).toInt(), 9);
    EXPECT_EQ(scalar(QStringLiteral("select DR_PF from O_EMPRESA where COD_EMP = 7")).toInt(), 3);
}

// Two pages from 53 after the journal's 50 and the statement's 3: BALANCO_PF
// 2, the letter's page 55, the ratios on the sheet, the digital book's PDF.
TEST_F(BalanceSheetFormTest, PrintsTheYearKeepsItsPagesAndShowsTheRatios)
{
    kx::test::ScriptedDialogs dialogs;
    closeYear();
    exec(QStringLiteral("update O_EMPRESA set DEATI = '2024-12-20' where COD_EMP = 7"));
    openCompany(Company);
    TCF_CONTABIL &f = open();
    showClosing(dialogs, true);
    ASSERT_EQ(f.edtNPPB->text(), QStringLiteral("53"));
    ASSERT_EQ(f.Edit2->text(), QStringLiteral("62"));
    f.cb_arqdig->setChecked(true);
    dialogs.answer(Button::Ok).answer(Button::Ok);
    f.btnConfirmaEnci->click();
    EXPECT_EQ(previews, 1);
    EXPECT_TRUE(f.Label_bal->isEnabled());
    const QStringList lines = editorLines();
    EXPECT_EQ(lines.size() / 66, 2);
    EXPECT_EQ(lines.at(3).trimmed(), QStringLiteral("ENCERRADO EM 20 de Dezembro de 2024"));
    EXPECT_EQ(lineWith(lines, QStringLiteral("CAIXA")).mid(56), QStringLiteral("          1.000,00 D"));
    EXPECT_EQ(lineWith(lines, QStringLiteral("T O T A L   D E   PASSIVO")).mid(56),
              QStringLiteral("          1.000,00 C"));
    EXPECT_EQ(lineWith(lines, QStringLiteral("T O T A L   D E   ATIVO")).mid(56),
              QStringLiteral("          1.000,00 D"));
    EXPECT_FALSE(lineWith(lines, QStringLiteral("TOTAL DE")).isEmpty());
    EXPECT_TRUE(lineWith(lines, QStringLiteral("Pag:")).isEmpty());
    EXPECT_TRUE(QFile::exists(program.filePath(QStringLiteral("LDIGITAL/00007/2024/BP.PDF"))));
    EXPECT_EQ(scalar(QStringLiteral("select BALANCO_PF from O_EMPRESA where COD_EMP = 7")).toInt(), 2);
    EXPECT_EQ(f.Edit2->text(), QStringLiteral("55"));
    const QStringList memo = f.Memo6->toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(memo.size(), 16);
    EXPECT_EQ(memo.at(1), QStringLiteral("AC = 1000"));
    EXPECT_EQ(memo.at(2), QStringLiteral("PC = 500"));
    EXPECT_EQ(memo.at(5), QStringLiteral("PL = 500"));
    EXPECT_EQ(memo.at(13), QStringLiteral("INDICE DE LIQUIDEZ CORRENTE = 2"));
    EXPECT_EQ(memo.at(15), QStringLiteral("GRAU DE ENDIVIDAMENTO = 0,5"));

    // Two copies: the same pages twice, the same counter.
    f.edtQviasB->setText(QStringLiteral("2"));
    f.edtNPPB->setText(QStringLiteral("53"));
    dialogs.answer(Button::Ok).answer(Button::Ok);
    f.btnConfirmaEnci->click();
    EXPECT_EQ(editorLines().size() / 66, 4);
    EXPECT_EQ(scalar(QStringLiteral("select BALANCO_PF from O_EMPRESA where COD_EMP = 7")).toInt(), 2);
}

// A quarter beside the opening of the year, in the wide layout; the ratios
// and the editor link are the balance sheet's alone.
TEST_F(BalanceSheetFormTest, ComparativeOfAQuarterTakesTheOpeningOfTheYear)
{
    kx::test::ScriptedDialogs dialogs;
    closeYear();
    TCF_CONTABIL &f = open();
    showClosing(dialogs, true);
    f.edtmesf->setText(QStringLiteral("03"));
    f.CheckBox8->setChecked(true);
    f.cb_arqdig->setChecked(true);
    dialogs.answer(Button::Ok).answer(Button::Ok);
    f.btnCompB->click();
    EXPECT_EQ(previews, 1);
    EXPECT_FALSE(f.Label_bal->isEnabled());
    EXPECT_TRUE(f.Memo6->toPlainText().isEmpty());
    const QStringList lines = editorLines();
    EXPECT_EQ(lines.size() / 88, 2);
    // The job folds accents for the printer the parameters name.
    EXPECT_TRUE(lines.at(3).trimmed().startsWith(QStringLiteral("ENCERRADO NO PERIODO DE Janeiro a Mar")));
    EXPECT_EQ(lineWith(lines, QStringLiteral("CAIXA")).mid(56),
              QStringLiteral("            900,00 D            800,00 D            100,00"));
    EXPECT_EQ(lineWith(lines, QStringLiteral("FORNECEDOR")).mid(56),
              QStringLiteral("            400,00 C            300,00 C            100,00"));
    EXPECT_TRUE(QFile::exists(program.filePath(QStringLiteral("LDIGITAL/00007/2024/BC.PDF"))));
    EXPECT_EQ(scalar(QStringLiteral("select BALANCO_PF from O_EMPRESA where COD_EMP = 7")).toInt(), 2);
}

// The income statement beside the same closing lot of the year before.
TEST_F(ClosingFormTest, ComparativeIncomeStatementReadsBothYearsLots)
{
    kx::test::ScriptedDialogs dialogs;
    lotRow("2024-12-31", "3.1.9.01.001", 80, 0, 1, "F12");
    lotRow("2023-12-31", "3.1.9.01.001", 65, 0, 1, "F12");
    lotRow("2023-06-30", "3.1.9.01.001", 99, 0, 2, "F06");
    exec(QStringLiteral("update O_EMPRESA set COD_TRIB = 'S' where COD_EMP = 7"));
    TCF_CONTABIL &f = open();
    showClosing(dialogs, true);
    receiptsOnlyLayout();
    f.cb_arqdig->setChecked(true);
    dialogs.answer(Button::Ok).answer(Button::Ok);
    f.btnComp->click();
    EXPECT_EQ(previews, 1);
    const QString text = QString::fromLatin1(editor());
    EXPECT_TRUE(text.contains(QStringLiteral("DEMONSTRACAO DE RESULTADO COMPARADO")));
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    const auto sobras = std::find_if(lines.begin(), lines.end(),
                                     [](const QString &l) { return l.contains(QStringLiteral(".SOBRAS")); });
    ASSERT_NE(sobras, lines.end());
    EXPECT_EQ(sobras->mid(56), QStringLiteral("             80,00             65,00"));
    EXPECT_FALSE(text.contains(QStringLiteral("99,00")));
    EXPECT_TRUE(QFile::exists(program.filePath(QStringLiteral("LDIGITAL/00007/2024/DC.PDF"))));
    EXPECT_EQ(scalar(QStringLiteral("select DR_PF from O_EMPRESA where COD_EMP = 7")).toInt(), 2);
}
