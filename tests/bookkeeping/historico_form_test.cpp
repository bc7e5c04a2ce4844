#include "bookkeeping/CU_Historico.h"
#include "tests/data/dm_fixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

using kx::ui::Button;

// The standard descriptions of company 7, with the shipped standard tables
// in the program folder.
class HistoricoFormTest : public DmTest
{
protected:
    void SetUp() override
    {
        DmTest::SetUp();
        ASSERT_TRUE(QFile::copy(QStringLiteral(KORDEX_PROGRAM_DIR "/TABTXTI.TXT"), program.filePath(QStringLiteral("TABTXTI.TXT"))));
        exec(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL) values (7, 'PADARIA LTDA')"));
        exec(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL) values (9, 'MERCADO CENTRAL LTDA')"));
        dm->OS_Empresas->open();
        ASSERT_TRUE(dm->OS_Empresas->locate(QStringLiteral("COD_EMP"), 7));
    }

    int count(const QString &sql) { return scalar(sql).toInt(); }
};

TEST_F(HistoricoFormTest, EmptyKindsTakeTheStandardDescriptionsWhenTheirTabIsShown)
{
    kx::test::ScriptedDialogs dialogs;
    TCF_Historico form;
    form.setTag(1);
    form.FormShow();
    EXPECT_EQ(form.sLote, QStringLiteral("PES"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from C_HISTORICO where COD_EMP = 7 and COD_LOTE = 'PES'")), 4);
    EXPECT_EQ(count(QStringLiteral("select count(*) from C_HISTORICO_CODCH where COD_EMP = 7 and COD_LOTE = 'PES'")), 3);
    EXPECT_EQ(form.Listas[1]->rowCount(), 4);
    // No chart account titled for salaries: the standard code falls back.
    EXPECT_EQ(scalar(QStringLiteral("select CONTAC from C_HISTORICO where COD_EMP = 7 and COD_LOTE = 'PES' "
                                    "and COD_HIST = '001'")).toString(), QStringLiteral("2.1.1.01.001-4"));
    // Shown again, a filled kind asks nothing.
    form.TabShow(1);
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(HistoricoFormTest, CopyFromAnotherCompanyFindsItByNameAndAsksBeforeEmptying)
{
    exec(QStringLiteral("insert into C_HISTORICO (COD_EMP, COD_LOTE, COD_HIST, HISTORICO) values (9, 'NNN', '001', 'ALUGUEL')"));
    exec(QStringLiteral("insert into C_HISTORICO (COD_EMP, COD_LOTE, COD_HIST, HISTORICO) values (7, 'NNN', '005', 'MEU')"));
    kx::test::ScriptedDialogs dialogs;
    dialogs.answer(Button::Ok).answer(Button::No);
    TCF_Historico form;
    form.RadioGroup2->button(0)->click();
    form.edtPesEmp->setText(QStringLiteral("nada assim"));
    form.edtPesEmpExit();
    form.edtPesEmp->setText(QStringLiteral("central"));
    form.edtPesEmpExit();
    EXPECT_EQ(form.lblEmpresa->text(), QStringLiteral("9 - MERCADO CENTRAL LTDA"));
    form.RadioGroup1->button(0)->click();
    form.BitBtn2Click();
    ASSERT_EQ(dialogs.shown().size(), 2);
    EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("Nada foi encontrado para esta condição de pesquisa."));
    EXPECT_EQ(dialogs.shown()[1].text, QStringLiteral("LOTE:NNN  O arquivo C_Historico não está vazio. Deseja "
                                                       "eliminar os registros para permitir a importação ? "));
    EXPECT_EQ(scalar(QStringLiteral("select list(HISTORICO) from C_HISTORICO where COD_EMP = 7")).toString(),
              QStringLiteral("MEU"));
}
