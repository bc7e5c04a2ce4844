#include "contabil_fixture.h"

#include "platform/ui/DataGrid.h"

#include <QMenu>
#include <QTest>

using ChartToolsFormTest = ContabilFormTest;

namespace {

const QString Caixa = QStringLiteral("1.1.1.01.001");

} // namespace

TEST_F(ChartToolsFormTest, EveryToolAsksFirstAndNoLeavesTheBooksAlone)
{
    TCF_CONTABIL &f = open();
    exec(QStringLiteral("insert into C_PLANOAUX (ID, COD_EMP, N_CONTA, ANO, ID_PLANO, S_ANT_01) "
                         "values (gen_id(GEN_C_PLANOAUX, 1), 7, :p0, 2024, 0, 12.5)"),
         {Caixa});
    const struct { const char *name; void (TCF_CONTABIL::*handler)(); } tools[] = {
        {"acerta", &TCF_CONTABIL::AcertaContas1Click},
        {"digitos", &TCF_CONTABIL::Atualizarcontascnovosdigitosverificadores1Click},
        {"grau 5", &TCF_CONTABIL::Acrescentar1dgitonograu5XXXpXXXXdamascarapadro1Click},
        {"fornecedores", &TCF_CONTABIL::ReordenaFornecedores1Click},
        {"zerar", &TCF_CONTABIL::ZerarSaldoAnteriordetodasascontas1Click},
    };
    const QString chart = QStringLiteral("select list(trim(N_CONTA), ' ') from C_PLANO where COD_EMP = 7");
    const QString before = scalar(chart).toString();
    for (const auto &tool : tools) {
        kx::test::ScriptedDialogs dialogs;
        dialogs.answer(Button::No);
        (f.*tool.handler)();
        ASSERT_EQ(dialogs.shown().size(), 1) << tool.name;
        EXPECT_EQ(dialogs.shown().front().messageKind, kx::ui::MessageKind::Confirmation) << tool.name;
        EXPECT_EQ(scalar(chart).toString(), before) << tool.name;
    }
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select S_ANT_01 from C_PLANOAUX where COD_EMP = 7")).toDouble(), 12.5);
    QStringList captions;
    for (const QAction *action : f.PopupMenu1->actions())
        captions << action->text();
    for (const char *caption : {"Recuperar Saldo - Contas Marcadas", "Acerta Contas Lançadas c/ Tamanho da Mascara",
                                "Atualizar Plano de Contas com a Lei 11638 e Mp 449"})
        EXPECT_TRUE(captions.contains(QString::fromUtf8(caption))) << caption;
}

TEST_F(ChartToolsFormTest, CheckDigitToolMovesTheAccountsAndAsksForABalanceUpdate)
{
    TCF_CONTABIL &f = open();
    kx::test::ScriptedDialogs dialogs;
    dialogs.answer(Button::Yes).answer(Button::Ok);
    f.Atualizarcontascnovosdigitosverificadores1Click();
    ASSERT_EQ(dialogs.shown().size(), 2);
    EXPECT_EQ(dialogs.shown().at(1).text, QStringLiteral("Concluido,\r\nAtualize o saldo para completar a operãção !"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_PLANO where COD_EMP = 7 and N_CONTA = '1.1.1.01.001-2'"))
                  .toInt(),
              1);
}

TEST_F(ChartToolsFormTest, RecoveryReportsSuccessOnlyWhenItRecoveredSomething)
{
    TCF_CONTABIL &f = open();
    ASSERT_EQ(dm->CS_Plano->field(QStringLiteral("N_CONTA"))->asString().trimmed(), Caixa);
    exec(QStringLiteral("insert into C_PLANOAUX (ID, COD_EMP, N_CONTA, ANO, ID_PLANO, S_ANT_01) "
                         "values (gen_id(GEN_C_PLANOAUX, 1), 7, :p0, 2024, 0, 0)"),
         {Caixa});
    {
        kx::test::ScriptedDialogs dialogs;
        dialogs.answer(Button::Ok).answer(Button::Ok);
        f.RecuperarSaldoContaSelecionada1Click(); // nothing in 2023
        f.AtualizarRecuperarSaldoContaSelecionada1Click(); // nothing marked
        ASSERT_EQ(dialogs.shown().size(), 2);
        EXPECT_TRUE(dialogs.shown().at(0).text.contains(QStringLiteral("nada foi recuperado")));
        EXPECT_TRUE(dialogs.shown().at(1).text.contains(QStringLiteral("Nenhuma conta está marcada")));
    }
    exec(QStringLiteral("insert into C_PLANOAUX (ID, COD_EMP, N_CONTA, ANO, ID_PLANO, S_ATU_12) "
                         "values (gen_id(GEN_C_PLANOAUX, 1), 7, :p0, 2023, 0, 40.25)"),
         {Caixa});
    {
        kx::test::ScriptedDialogs dialogs;
        dialogs.answer(Button::Ok).answer(Button::Ok);
        f.RecuperarSaldoContaSelecionada1Click();
        f.DBGrid1->setMarked(2, true);
        f.AtualizarRecuperarSaldoContaSelecionada1Click();
        ASSERT_EQ(dialogs.shown().size(), 2);
        EXPECT_EQ(dialogs.shown().at(0).text, QStringLiteral("Conta com o saldo recuperado !"));
        EXPECT_EQ(dialogs.shown().at(1).text, QStringLiteral("Contas com o saldo recuperado !"));
    }
    EXPECT_DOUBLE_EQ(
        scalar(QStringLiteral("select S_ANT_01 from C_PLANOAUX where COD_EMP = 7 and ANO = 2024")).toDouble(), 40.25);
}

TEST_F(ChartToolsFormTest, MonthLabelTogglesItsOwnRowBold)
{
    TCF_CONTABIL &f = open();
    QLabel *may = f.lblMes[4];
    ASSERT_NE(may, nullptr);
    EXPECT_EQ(may->objectName(), QStringLiteral("Label6"));
    EXPECT_EQ(may->text(), QStringLiteral("05-"));
    QTest::mouseClick(may, Qt::LeftButton);
    EXPECT_TRUE(f.edtS_ANT[4]->font().bold());
    EXPECT_TRUE(f.edtS_ATU[4]->font().bold());
    EXPECT_FALSE(f.edtS_ANT[3]->font().bold());
    QTest::mouseClick(may, Qt::LeftButton);
    EXPECT_FALSE(f.edtS_ANT[4]->font().bold());
    EXPECT_FALSE(f.edtV_CRE[4]->font().bold());
}
