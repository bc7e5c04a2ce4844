#include "contabil_fixture.h"

#include "bookkeeping/CQ_Disponivel.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/ModuleRegistry.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

using kx::bookkeeping::TCR_Disponivel;

// The menu item opens the summary on the bookkeeping form's year; printing
// leaves it in Editor.txt with the company and the first signing partner.
TEST_F(ContabilFormTest, CashBanksSummaryPrintsFromTheReportMenu)
{
    exec(QStringLiteral("insert into C_PLANO (COD_EMP, N_CONTA, GRAU, TITULO, ID_PLANO) "
                        "values (7, '1.1.1', 3, 'DISPONIVEL', gen_id(GEN_C_PLANO, 1))"));
    exec(QStringLiteral("insert into C_PLANO (COD_EMP, N_CONTA, GRAU, TITULO, ID_PLANO) "
                        "values (7, '4.1.1.01.001', 5, 'VENDAS', gen_id(GEN_C_PLANO, 1))"));
    exec(QStringLiteral("insert into C_LANCAMENTOS (ID, COD_EMP, DATAL, N_CONTA, VR_DEBITO, VR_CREDITO, CPARTI, "
                        "N_LANCE, LOTED, ID_PLANO) values (gen_id(GEN_C_LANCA, 1), 7, '2024-02-10', '4.1.1.01.001', "
                        "0, 1234.5, '1.1.1.01.001', 1, 1, 0)"));
    exec(QStringLiteral("insert into O_SOCIOS (COD_EMP, COD_SOCIO, NOME_SOCIO, CARGO, CPF, ASSINA) "
                        "values (7, 1, 'MARIA DA SILVA', 'SOCIA', '222.222.222-22', 'S')"));
    kx::test::ScriptedDialogs dialogs;
    TCF_CONTABIL &f = open(QStringLiteral("2024"));
    kx::bookkeeping::registraDisponivel();
    QString account;
    int first = -1;
    dialogs.form(QStringLiteral("TCR_Disponivel"), [&](QDialog *d) {
        auto *form = qobject_cast<TCR_Disponivel *>(d);
        ASSERT_NE(form, nullptr);
        account = form->edtContaDis->text();
        first = form->RadioGroup1->itemIndex(); // February, the clock being in March
        QTest::mouseClick(form->BitBtn3, Qt::LeftButton);
        QTest::mouseClick(form->BitBtn2, Qt::LeftButton);
    });
    dialogs.preview();
    f.MenuRelatorios->findChild<QAction *>(QStringLiteral("TCR_Disponivel"))->trigger();
    kx::ui::ModuleRegistry::limpa();

    EXPECT_EQ(account, QStringLiteral("1.1.1   DISPONIVEL"));
    EXPECT_EQ(first, 1);
    const QByteArray text = editor();
    EXPECT_TRUE(text.contains("     BALANCETE (CAIXA E BANCOS)                  Fevereiro/2024\r\n")) << text.left(200).constData();
    EXPECT_TRUE(text.contains("     PADARIA LTDA"));
    EXPECT_TRUE(text.contains("     .VENDAS                                                     1.234,50\r\n"));
    EXPECT_TRUE(text.contains("MARIA DA SILVA"));
}
