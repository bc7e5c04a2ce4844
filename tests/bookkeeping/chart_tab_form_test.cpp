#include "platform/ui/ModuleRegistry.h"
#include "tests/support/TestPaths.h"
#include "bookkeeping/CU_CONTABIL.h"
#include "bookkeeping/ChartAccountCodes.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "tests/data/dm_fixture.h"
#include "tests/support/Desk.h"
#include "tests/support/ScriptedDialogs.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

using kx::ui::Button;
using kx::ui::MessageKind;

// The chart tab of the bookkeeping form: company 7 with a short chart in the
// default mask and check digits on its analytic accounts, year 2024.
class ChartTabFormTest : public DmTest
{
protected:
    void SetUp() override
    {
        DmTest::SetUp();
        exec(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL, ATU_LAN, MCRED, MASCARA, MDVCONTA, MDVREDUZ) "
                            "values (7, 'PADARIA LTDA', 'S', 'N', '9.9.9.99.999', 'S', 'N')"));
        exec(QStringLiteral("insert into O_USUARIO (COD_USUARIO, LOGON) values (3, 'MARIA')"));
        const struct { const char *code; int grade; } chart[] = {
            {"1. . .  .", 1}, {"1.1. .  .", 2}, {"1.1.1.  .", 3}, {"1.1.1.01.", 4}, {"1.1.1.01.001-2", 5},
            {"3. . .  .", 1}, {"3.1. .  .", 2}, {"3.1.1.  .", 3}, {"3.1.1.01.", 4}};
        for (const auto &a : chart)
            exec(QStringLiteral("insert into C_PLANO (COD_EMP, N_CONTA, GRAU, TITULO, REDUZ, ID_PLANO) values "
                                "(7, :p0, :p1, 'CONTA', :p2, gen_id(GEN_C_PLANO, 1))"),
                 {QString::fromLatin1(a.code), a.grade, a.grade == 5 ? QVariant(QStringLiteral("1001  ")) : QVariant()});
        dm->OS_Usuario->open();
        dm->OS_Usuario->locate(QStringLiteral("COD_USUARIO"), 3);
        dm->OS_Empresas->open();
        ASSERT_TRUE(dm->OS_Empresas->locate(QStringLiteral("COD_EMP"), 7));
        form = std::make_unique<TCF_CONTABIL>();
        form->FormShow();
        form->cpa->setText(QStringLiteral("2024"));
        form->cpaExit();
    }

    void TearDown() override
    {
        form.reset();
        DmTest::TearDown();
    }

    // A second analytic account, 1.1.1.01.002-1, and the chart re-read.
    void addFundoFixo(const QVariant &reduz)
    {
        exec(QStringLiteral("insert into C_PLANO (COD_EMP, N_CONTA, GRAU, TITULO, REDUZ, ID_PLANO) values "
                            "(7, '1.1.1.01.002-1', 5, 'FUNDO FIXO', :p0, gen_id(GEN_C_PLANO, 1))"), {reduz});
        form->AbrePlano();
    }

    // Opens the account dialog on a stored account.
    void alter(const QString &account)
    {
        ASSERT_TRUE(dm->CS_Plano->locate(QStringLiteral("N_CONTA"), QVariantList{account}));
        form->btnEdiClick();
    }

    void typeCode(const QString &code)
    {
        form->edt_Conta->setText(code);
        form->edt_ContaExit();
    }

    std::unique_ptr<TCF_CONTABIL> form;
};

TEST_F(ChartTabFormTest, MissingParentKeepsThePrefixInTheCodeField)
{
    kx::test::ScriptedDialogs dialogs;
    dialogs.answer(Button::Ok);
    form->btnNovClick();
    typeCode(QStringLiteral("1.2.1"));
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].text,
              QStringLiteral("Não foi encontrado grau anterior: 2, conta: 1.2. .  ., Cadastre e depois retorne."));
    EXPECT_EQ(form->edt_Conta->text(), QStringLiteral("1.2. .  ."));
    EXPECT_TRUE(form->edt_Conta->isVisibleTo(form.get()));
}

TEST_F(ChartTabFormTest, AnalyticAccountGetsItsCheckDigitReducedCodeAndTheNextCode)
{
    kx::test::ScriptedDialogs dialogs;
    form->btnNovClick();
    typeCode(QStringLiteral("1.1.1.01.002"));
    EXPECT_EQ(form->edt_contan->text(), QStringLiteral("1.1.1.01.002-1"));
    EXPECT_EQ(form->edt_reduz->text(), QStringLiteral("1002"));
    form->edt_titulo->setText(QStringLiteral("FUNDO FIXO"));
    form->edt_reduzExit();
    form->edtSalAnt->setText(QStringLiteral("150,00"));
    form->edtSalAntExit();
    form->rbCredor->setChecked(true);
    form->btnSal_plaClick();
    EXPECT_TRUE(dialogs.shown().isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("select REDUZ from C_PLANO where N_CONTA = '1.1.1.01.002-1'")).toString(),
              QStringLiteral("1002  "));
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select S_ANT_01 from C_PLANOAUX where N_CONTA = '1.1.1.01.002-1' "
                                           "and ANO = 2024")).toDouble(), -150.0);
    // The dialog stays open on the next code.
    EXPECT_TRUE(form->GroupBox1->isVisibleTo(form.get()));
    EXPECT_EQ(form->edt_Conta->text(), QStringLiteral("1.1.1.01.003"));

    // A result account gets no opening balance.
    typeCode(QStringLiteral("3.1.1.01.001"));
    EXPECT_FALSE(form->edtSalAnt->isVisibleTo(form.get()));
    EXPECT_EQ(form->edt_reduz->text(), QStringLiteral("3001"));
}

TEST_F(ChartTabFormTest, BalanceThatIsNoAmountIsRefusedInsteadOfSavedAsZero)
{
    kx::test::ScriptedDialogs dialogs;
    form->btnNovClick();
    typeCode(QStringLiteral("1.1.1.01.002"));
    form->edt_titulo->setText(QStringLiteral("FUNDO FIXO"));
    form->edt_reduzExit();
    form->edtSalAnt->setText(QStringLiteral("1500.50"));
    dialogs.answer(Button::Ok);
    form->edtSalAntExit();
    dialogs.answer(Button::Ok);
    form->btnSal_plaClick();
    ASSERT_EQ(dialogs.shown().size(), 2);
    for (const auto &shown : dialogs.shown())
        EXPECT_EQ(shown.text, QStringLiteral("Saldo inválido: 1500.50\r\nDigite o valor no formato 1.500,00"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_PLANO where N_CONTA = '1.1.1.01.002-1'")).toInt(), 0);

    form->edtSalAnt->setText(QStringLiteral("1.500,50"));
    form->edtSalAntExit();
    form->rbDevedor->setChecked(true);
    form->btnSal_plaClick();
    EXPECT_EQ(dialogs.shown().size(), 2);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select S_ANT_01 from C_PLANOAUX where N_CONTA = '1.1.1.01.002-1' "
                                           "and ANO = 2024")).toDouble(), 1500.5);
}

TEST_F(ChartTabFormTest, ReducedCodeOfAnAccountLeftBeforeIsNotSavedOnTheNext)
{
    addFundoFixo(QVariant());
    kx::test::ScriptedDialogs dialogs;
    alter(QStringLiteral("1.1.1.01.001-2"));
    EXPECT_EQ(form->edt_reduz->text(), QStringLiteral("1001"));
    form->edt_ContaExit();
    form->edt_reduzExit();
    EXPECT_EQ(form->edt_reduzn->text().trimmed(), QStringLiteral("1001"));
    form->btnCan_plaClick();

    alter(QStringLiteral("1.1.1.01.002-1"));
    EXPECT_TRUE(form->edt_reduz->text().isEmpty());
    form->btnSal_plaClick();
    EXPECT_TRUE(dialogs.shown().isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_PLANO where COD_EMP = 7 and REDUZ starting with '1001'"))
                  .toInt(), 1);
    EXPECT_TRUE(scalar(QStringLiteral("select REDUZ from C_PLANO where N_CONTA = '1.1.1.01.002-1'"))
                    .toString().trimmed().isEmpty());
}

TEST_F(ChartTabFormTest, LeavingTheSideUnchosenSendsTheFocusBackToTheBalance)
{
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    kx::test::ScriptedDialogs dialogs;
    form->btnNovClick();
    typeCode(QStringLiteral("1.1.1.01.002"));
    form->edtSalAnt->setText(QStringLiteral("150,00"));
    form->edtSalAntExit();
    ASSERT_TRUE(form->rbDevedor->hasFocus());

    // To the confirming button: it checks the side itself.
    form->btnSal_pla->setFocus();
    EXPECT_TRUE(dialogs.shown().isEmpty());

    form->rbDevedor->setFocus();
    dialogs.answer(Button::Ok);
    form->edt_titulo->setFocus();
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("É obrigatório escolher o tipo"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(form->edtSalAnt->hasFocus());
    EXPECT_EQ(dialogs.shown().size(), 1);
}

TEST_F(ChartTabFormTest, DeletingAnAccountWithoutEntriesAsksOnce)
{
    kx::test::ScriptedDialogs dialogs;
    dialogs.input(QStringLiteral("i")).answer(Button::Yes);
    ASSERT_TRUE(dm->CS_Plano->locate(QStringLiteral("N_CONTA"), QVariantList{QStringLiteral("1.1.1.01.001-2")}));
    form->btnExcClick();
    ASSERT_EQ(dialogs.shown().size(), 2);
    EXPECT_EQ(dialogs.shown()[1].text, QStringLiteral("Elimina o registro corrente ?"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_PLANO where COD_EMP = 7")).toInt(), 8);
}

TEST_F(ChartTabFormTest, AlterationProposesAReducedCodeWhereInclusionWould)
{
    addFundoFixo(QStringLiteral("1002  "));
    kx::test::ScriptedDialogs dialogs;
    // An analytic account keeps its stored code; a duplicate typed over it gets the proposal back.
    alter(QStringLiteral("1.1.1.01.001-2"));
    form->edt_ContaExit();
    EXPECT_EQ(form->edt_reduz->text(), QStringLiteral("1001"));
    form->edt_reduz->setText(QStringLiteral("1002"));
    dialogs.answer(Button::Ok);
    form->edt_reduzExit();
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("Já existe Código Reduzido com este número, digite outro número"));
    EXPECT_EQ(form->edt_reduz->text(), QStringLiteral("1003"));
    form->btnCan_plaClick();

    // A synthetic account altered into an analytic code is proposed one.
    alter(QStringLiteral("3.1.1.01."));
    EXPECT_TRUE(form->edt_reduz->text().isEmpty());
    typeCode(QStringLiteral("3.1.1.01.001"));
    EXPECT_EQ(form->edt_reduz->text(), QStringLiteral("3001"));
}

// Another desk includes an account with the reduced code this dialog
// proposed: while that desk has not committed, the database refuses the save;
// once it has, the dialog's own check refuses it. Each time the message is
// shown and the next free code proposed; nothing is stored twice.
TEST_F(ChartTabFormTest, AReducedCodeTakenByAnotherDeskIsRefusedAndProposedAgain)
{
    kx::test::ScriptedDialogs dialogs;
    form->btnNovClick();
    typeCode(QStringLiteral("1.1.1.01.002"));
    ASSERT_EQ(form->edt_reduz->text(), QStringLiteral("1002"));
    form->edt_titulo->setText(QStringLiteral("FUNDO FIXO"));

    kx::test::Desk desk(db.path());
    Query other(desk.database.get(), desk.transaction.get());
    other.setSql(QStringLiteral("insert into C_PLANO (COD_EMP, N_CONTA, GRAU, TITULO, REDUZ, ID_PLANO) values "
                                "(7, '1.1.1.01.009-4', 5, 'OUTRA MESA', '1002  ', gen_id(GEN_C_PLANO, 1))"));
    other.exec();
    const QString taken = kx::chart::reducedCodeTakenMessage();
    const struct { bool commitFirst; const char *proposed; } steps[] = {{false, "1002"}, {true, "1003"}};
    for (const auto &step : steps) {
        SCOPED_TRACE(step.proposed);
        if (step.commitFirst)
            desk.transaction->commitRetaining();
        const auto before = dialogs.shown().size();
        dialogs.answer(Button::Ok);
        form->btnSal_pla->click();
        ASSERT_EQ(dialogs.shown().size(), before + 1);
        EXPECT_EQ(dialogs.shown().last().text, taken);
        EXPECT_TRUE(form->edt_reduz->isVisibleTo(form.get()));
        EXPECT_EQ(form->edt_reduz->text(), QString::fromLatin1(step.proposed));
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_PLANO where COD_EMP = 7 and N_CONTA = "
                                        "'1.1.1.01.002-1'")).toInt(), 0);
    }
    form->btnSal_pla->click();
    EXPECT_EQ(dialogs.shown().size(), 2);
    EXPECT_EQ(scalar(QStringLiteral("select REDUZ from C_PLANO where COD_EMP = 7 and N_CONTA = '1.1.1.01.002-1'"))
                  .toString(), QStringLiteral("1003  "));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_PLANO where COD_EMP = 7 and REDUZ = '1002'")).toInt(), 1);
}

// An account altered here while another desk changes its title or its
// opening balance: the save is refused with the conflict message, the other
// desk's change stays and the dialog closes on the account as it now is.
TEST_F(ChartTabFormTest, AnAccountAnotherDeskChangedMeanwhileIsNotOverwritten)
{
    exec(QStringLiteral("insert into C_PLANOAUX (ID, COD_EMP, N_CONTA, ANO, ID_PLANO, S_ANT_01) values "
                        "(gen_id(GEN_C_PLANOAUX, 1), 7, '1.1.1.01.001-2', 2024, 0, 100)"));
    const struct { const char *meanwhile; const char *check; const char *kept; } cases[] = {
        {"update C_PLANO set TITULO = 'DA OUTRA MESA' where COD_EMP = 7 and N_CONTA = '1.1.1.01.001-2'",
         "select TITULO from C_PLANO where COD_EMP = 7 and N_CONTA = '1.1.1.01.001-2'", "DA OUTRA MESA"},
        {"update C_PLANOAUX set S_ANT_01 = 250 where COD_EMP = 7 and N_CONTA = '1.1.1.01.001-2'",
         "select S_ANT_01 from C_PLANOAUX where COD_EMP = 7 and N_CONTA = '1.1.1.01.001-2'", "250"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.meanwhile);
        form->AbrePlano();
        kx::test::ScriptedDialogs dialogs;
        alter(QStringLiteral("1.1.1.01.001-2"));
        ASSERT_TRUE(form->GroupBox1->isVisibleTo(form.get()));
        form->edt_ContaExit();
        form->edt_titulo->setText(QStringLiteral("CAIXA GERAL"));
        {
            kx::test::Desk desk(db.path());
            Query other(desk.database.get(), desk.transaction.get());
            other.setSql(QString::fromLatin1(c.meanwhile));
            other.exec();
            desk.transaction->commit();
        }
        dialogs.answer(Button::Ok);
        form->btnSal_pla->click();
        ASSERT_EQ(dialogs.shown().size(), 1);
        EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("O registro foi alterado por outro usuário"));
        EXPECT_EQ(scalar(QString::fromLatin1(c.check)).toString(), QString::fromLatin1(c.kept));
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_PLANO where TITULO = 'CAIXA GERAL'")).toInt(), 0);
        EXPECT_FALSE(form->GroupBox1->isVisibleTo(form.get()));
    }
}

TEST_F(ChartTabFormTest, DeletingTheWholeChartOffersNoTemplate)
{
    kx::test::ScriptedDialogs dialogs;
    dialogs.input(QStringLiteral("T"));
    form->btnExcClick();
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_PLANO where COD_EMP = 7")).toInt(), 0);
    EXPECT_TRUE(dm->CS_Plano->isOpen());
    EXPECT_TRUE(dm->CS_Plano->isEmpty());
}

TEST_F(ChartTabFormTest, HistoricoButtonOpensTheStandardDescriptionsOnTheNormalKind)
{
    ASSERT_TRUE(QFile::copy((kx::test::programDir() + QStringLiteral("/TABTXTI.TXT")), program.filePath(QStringLiteral("TABTXTI.TXT"))));
    kx::ui::ModuleRegistry::limpa();
    kx::bookkeeping::registraContabil();
    kx::test::ScriptedDialogs dialogs;
    int tag = -1;
    dialogs.form(QStringLiteral("TCF_Historico"), [&](QDialog *d) {
        tag = static_cast<kx::ui::Form *>(d)->Tag();
        d->reject();
    });
    form->SpeedButton8->click();
    EXPECT_EQ(tag, 0);
    // The normal kind was empty: its standard descriptions came in as the form opened.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_HISTORICO where COD_EMP = 7 and COD_LOTE = 'NNN'")).toInt(), 6);
    kx::ui::ModuleRegistry::limpa();
}

// An account opened from a lot's account field (posting side D or C) goes
// back to the lot tab once saved or given up, and the lot takes the chart's
// current account; otherwise the chart tab stays.
TEST_F(ChartTabFormTest, AccountDialogOpenedFromALotGoesBackToTheLot)
{
    kx::test::ScriptedDialogs dialogs;
    const struct { const char *side; const char *code; bool toLot; } cases[] = {
        {"D", "1.1.1.01.002", true}, {"C", nullptr, true}, {"N", "1.1.1.01.003", false}, {"N", nullptr, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.side) + (c.code ? c.code : " cancel"));
        form->PageControl1->setCurrentWidget(form->TabPla);
        form->sLado = QString::fromLatin1(c.side);
        form->btnNovClick();
        if (c.code) {
            typeCode(QString::fromLatin1(c.code));
            form->edt_titulo->setText(QStringLiteral("FUNDO FIXO"));
            form->btnSal_plaClick();
            EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_PLANO where COD_EMP = 7 and N_CONTA starting "
                                            "with :p0"), {QString::fromLatin1(c.code)}).toInt(), 1);
        } else {
            form->btnCan_plaClick();
        }
        EXPECT_EQ(form->PageControl1->currentWidget() == form->TabLan, c.toLot);
        // Only a saved inclusion on the chart tab keeps the dialog open.
        EXPECT_EQ(form->GroupBox1->isVisibleTo(form.get()), !c.toLot && c.code);
    }
    // The debit side of the lot holds the account just included.
    EXPECT_EQ(form->lblTitulod->text(), QStringLiteral("1.1.1.01.002-1 - FUNDO FIXO"));
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

// A deletion the database refuses (the account held by another desk) is
// reported and stops; the account and the form stay as they were.
TEST_F(ChartTabFormTest, DeletionRefusedByTheDatabaseIsReportedAndKeepsTheAccount)
{
    kx::test::Desk desk(db.path());
    Query hold(desk.database.get(), desk.transaction.get());
    hold.setSql(QStringLiteral("update C_PLANO set TITULO = 'OUTRA MESA' where COD_EMP = 7 and N_CONTA = "
                               "'1.1.1.01.001-2'"));
    hold.exec();

    kx::test::ScriptedDialogs dialogs;
    dialogs.input(QStringLiteral("I")).answer(Button::Yes).answer(Button::Ok);
    ASSERT_TRUE(dm->CS_Plano->locate(QStringLiteral("N_CONTA"), QVariantList{QStringLiteral("1.1.1.01.001-2")}));
    form->btnExcClick();
    ASSERT_EQ(dialogs.shown().size(), 3);
    EXPECT_EQ(dialogs.shown()[2].messageKind, MessageKind::Error);
    EXPECT_FALSE(dialogs.shown()[2].text.isEmpty());
    EXPECT_EQ(form->sAbaAtual, QStringLiteral("P"));
    desk.letGo();
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_PLANO where COD_EMP = 7")).toInt(), 9);
}

// The captions of the reduced code and of the opening balance go with their
// fields: a synthetic account shows neither, a result account only the
// reduced code, a balance-sheet account both.
TEST_F(ChartTabFormTest, AccountDialogCaptionsFollowTheirFields)
{
    kx::test::ScriptedDialogs dialogs;
    form->btnNovClick();
    auto captionShown = [&](const QString &text) {
        for (QLabel *label : form->GroupBox1->findChildren<QLabel *>())
            if (label->text() == text)
                return label->isVisibleTo(form->GroupBox1);
        ADD_FAILURE() << text.toStdString();
        return false;
    };
    const struct { const char *code; bool reduced; bool balance; } cases[] = {
        {"1.1.1.02", false, false}, {"3.1.1.01.002", true, false}, {"1.1.1.01.002", true, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        form->edt_Conta->setVisible(true);
        form->edt_contan->setVisible(false);
        typeCode(QString::fromLatin1(c.code));
        EXPECT_EQ(captionShown(QStringLiteral("Reduzido")), c.reduced);
        EXPECT_EQ(captionShown(QStringLiteral("Saldo Anterior")), c.balance);
        EXPECT_TRUE(captionShown(QStringLiteral("Conta")));
    }
    EXPECT_TRUE(dialogs.shown().isEmpty());
}
