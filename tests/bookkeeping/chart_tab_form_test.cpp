#include "app/ModuleRegistry.h"
#include "bookkeeping/CU_CONTABIL.h"
#include "tests/data/dm_fixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using kx::ui::Button;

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

TEST_F(ChartTabFormTest, HistoricoButtonOpensTheStandardDescriptionsOnTheNormalKind)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral(KORDEX_PROGRAM_DIR "/TABTXTI.TXT"), program.filePath(QStringLiteral("TABTXTI.TXT"))));
    kx::app::ModuleRegistry::limpa();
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
    kx::app::ModuleRegistry::limpa();
}
