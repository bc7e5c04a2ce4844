#include "tests/bookkeeping/contabil_fixture.h"
#include "tests/support/TestPaths.h"

#include "bookkeeping/Depreciation.h"
#include "platform/db/DatasetModel.h"
#include "platform/db/Field.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataGrid.h"

#include <QComboBox>

// The depreciation tab: asset accounts with their contra accounts, the
// expense account, one asset, the standard-tables file in the program folder.
class DepreciationTabTest : public ContabilFormTest
{
protected:
    void SetUp() override
    {
        ContabilFormTest::SetUp();
        ASSERT_TRUE(QFile::copy((kx::test::programDir() + QStringLiteral("/TABTXTI.TXT")), program.filePath(QStringLiteral("TABTXTI.TXT"))));
        dm->setLogFolder(program.path());
        const struct { const char *code; int grade; const char *title; double rate; } chart[] = {
            {"1.2", 2, "IMOBILIZADO", 0}, {"1.2.1.01.001", 5, "MOVEIS E UTENSILIOS", 10},
            {"1.2.1.01.002", 5, "VEICULOS", 20}, {"1.2.1.02.001", 5, "(-) MOVEIS E UTENSILIOS", 0},
            {"1.2.1.02.002", 5, "(-) VEICULOS", 0}, {"3.2.1.01.001", 5, "DESPESAS DE DEPRECIACAO", 0}};
        for (const auto &a : chart)
            exec(QStringLiteral("insert into C_PLANO (COD_EMP, N_CONTA, GRAU, TITULO, TAXADEP, ID_PLANO) "
                                "values (7, :p0, :p1, :p2, :p3, gen_id(GEN_C_PLANO, 1))"),
                 {QString::fromLatin1(a.code), a.grade, QString::fromLatin1(a.title), a.rate});
        exec(QStringLiteral("insert into F_ENTRADA_BEM (ID, COD_EMP, COD_BEM, ORDEM, DESCRICAO, N_CONTA, DATA_AQUISICAO, "
                            "VALOR_AQUISICAO) values (gen_id(GEN_F_ENTRADA_BEM, 1), 7, '00001', 1, 'MESA', "
                            "'1.2.1.01.001', '2023-06-10', 12000)"));
    }

    // The form on 2024, with the depreciation tab shown.
    TCF_CONTABIL &openTab()
    {
        TCF_CONTABIL &f = open();
        f.btnDepClick();
        return f;
    }

    // Puts the chart cursor on an account of the tab's list.
    void select(const QString &account)
    {
        ASSERT_TRUE(dm->CS_Plano->locate(QStringLiteral("N_CONTA"), account));
    }
};

TEST_F(DepreciationTabTest, OpeningLoadsTheRatesOnceListsTheAssetAccountsAndFindsTheExpense)
{
    kx::test::ScriptedDialogs dialogs;
    TCF_CONTABIL &f = openTab();
    const int rates = scalar(QStringLiteral("select count(*) from T_TAXADEP")).toInt();
    EXPECT_GT(rates, 0);
    EXPECT_EQ(f.ComboBox1->count(), rates);
    // In description order, the rate after five blanks; nothing chosen yet.
    EXPECT_TRUE(f.ComboBox1->itemText(0) < f.ComboBox1->itemText(1));
    EXPECT_EQ(f.ComboBox1->itemText(f.ComboBox1->findText(QStringLiteral("VEICULOS"), Qt::MatchStartsWith)),
              QStringLiteral("VEICULOS     20"));
    EXPECT_EQ(f.ComboBox1->currentIndex(), -1);
    // From the first "IMOBIL" account up to the liabilities.
    EXPECT_EQ(dm->CS_Plano->field(QStringLiteral("N_CONTA"))->asString().trimmed(), QStringLiteral("1.2"));
    EXPECT_EQ(dm->CS_Plano->recordCount(), 5);
    EXPECT_EQ(f.edt_contad_dep->text(), QStringLiteral("3.2.1.01.001"));
    EXPECT_EQ(f.Label65->text(), QStringLiteral("DESPESAS DE DEPRECIACAO"));
    EXPECT_EQ(f.Memo2->toPlainText(), QStringLiteral("DEPRECIACAO DO MES "));
    EXPECT_FALSE(f.BitBtn4->isEnabled());
    QStringList shown;
    for (int c = 0; c < f.DBGrid9->datasetModel()->columnCount(); ++c)
        if (!f.DBGrid9->isColumnHidden(c))
            shown << f.DBGrid9->datasetModel()->fieldForColumn(c)->fieldName().toUpper();
    EXPECT_EQ(shown.size(), 3);
    EXPECT_TRUE(shown.contains(QStringLiteral("TAXADEP")));

    // A second opening keeps the stored rows.
    exec(QStringLiteral("delete from T_TAXADEP where DESCRICAO starting with 'EDIF'"));
    f.PageControl1->setCurrentIndex(0);
    f.btnDepClick();
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from T_TAXADEP")).toInt(), rates - 1);
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(DepreciationTabTest, RateChosenFromTheListGoesToTheAnalyticAccountOnly)
{
    kx::test::ScriptedDialogs dialogs;
    TCF_CONTABIL &f = openTab();
    const int veiculos = f.ComboBox1->findText(QStringLiteral("VEICULOS"), Qt::MatchStartsWith);
    ASSERT_GE(veiculos, 0);
    f.ComboBox1->setCurrentIndex(veiculos);
    select(QStringLiteral("1.2"));
    f.ComboBox1Exit();
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select TAXADEP from C_PLANO where N_CONTA = '1.2'")).toDouble(), 0);
    select(QStringLiteral("1.2.1.01.001"));
    f.ComboBox1Exit();
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select TAXADEP from C_PLANO where N_CONTA = '1.2.1.01.001'")).toDouble(), 20);
}

TEST_F(DepreciationTabTest, CalculateThenPostAndTheClosedYearRefusesTheNextPosting)
{
    kx::test::ScriptedDialogs dialogs;
    TCF_CONTABIL &f = openTab();
    select(QStringLiteral("1.2.1.01.001"));
    f.BitBtn2Click();
    EXPECT_TRUE(dialogs.shown().isEmpty());
    EXPECT_TRUE(f.BitBtn4->isEnabled());
    EXPECT_TRUE(f.BitBtn1->isEnabled());
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_MAPADEP where N_CONTA = '1.2.1.01.001'")).toInt(), 11);

    f.edtMesi_dep->setText(QStringLiteral("01"));
    f.edtMesf_dep->setText(QStringLiteral("02"));
    f.BitBtn4Click();
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_LANCAMENTOS where LOTE = 'DEP'")).toInt(), 4);

    exec(QStringLiteral("insert into C_LANCAMENTOS (ID, COD_EMP, DATAL, N_CONTA, VR_DEBITO, N_LANCE, LOTED, LOTE, "
                       "ID_PLANO) values (gen_id(GEN_C_LANCA, 1), 7, '2024-12-31', '1.1.1.01.001', 1, 99, 99, 'F12', 0)"));
    dialogs.answer(Button::Ok);
    f.edtMesi_dep->setText(QStringLiteral("03"));
    f.edtMesf_dep->setText(QStringLiteral("03"));
    f.BitBtn4Click();
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].text, TCF_CONTABIL::closedYearWarning(QStringLiteral("fazer lançamento(s)")));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_LANCAMENTOS where LOTE = 'DEP'")).toInt(), 4);
}

TEST_F(DepreciationTabTest, PrintsSaveTheTextForTheEditor)
{
    kx::test::ScriptedDialogs dialogs;
    TCF_CONTABIL &f = openTab();
    select(QStringLiteral("1.2.1.01.001"));
    f.BitBtn2Click();
    dialogs.preview();
    f.BitBtn6Click();
    QFile editor(program.filePath(QStringLiteral("Editor.txt")));
    ASSERT_TRUE(editor.open(QIODevice::ReadOnly));
    const QByteArray text = editor.readAll();
    EXPECT_TRUE(text.contains("Razao Auxiliar     Ano:2024"));
    EXPECT_TRUE(text.contains("1.2.1.01.001 - MOVEIS E UTENSILIOS"));
    editor.close();

    dialogs.preview();
    f.BitBtn1Click();
    ASSERT_TRUE(editor.open(QIODevice::ReadOnly));
    EXPECT_TRUE(editor.readAll().contains("MAPA DE DEPRECIACAO             Ano:2024"));
}

TEST_F(DepreciationTabTest, AssetEditingWriteOffAndItsRemoval)
{
    kx::test::ScriptedDialogs dialogs;
    TCF_CONTABIL &f = openTab();
    select(QStringLiteral("1.2.1.01.001"));
    f.DBGrid9CellClick();
    EXPECT_EQ(dm->FS_Entrada_Bem->recordCount(), 1);
    EXPECT_TRUE(f.btnBai_bem->isEnabled());

    f.btnBai_bemClick();
    EXPECT_EQ(f.pagecontrol8->currentIndex(), 2);
    EXPECT_FALSE(f.btnInc_bem->isEnabled());
    f.btn_conf_baixaClick();
    EXPECT_EQ(scalar(QStringLiteral("select DATA_BAIXA from F_ENTRADA_BEM")).toDate(), QDate(2024, 3, 15));
    EXPECT_EQ(f.pagecontrol8->currentIndex(), 0);

    f.btn_desi_baixaClick();
    EXPECT_TRUE(scalar(QStringLiteral("select DATA_BAIXA from F_ENTRADA_BEM")).isNull());

    // A new asset saved while another account is current goes to that account.
    f.btnInc_bemClick();
    EXPECT_EQ(f.pagecontrol8->currentIndex(), 1);
    EXPECT_EQ(dm->FS_Entrada_Bem->field(QStringLiteral("COD_BEM"))->asString(), QStringLiteral("00002"));
    dm->FS_Entrada_Bem->setValue(QStringLiteral("DATA_AQUISICAO"), QDateTime(QDate(2024, 2, 1), QTime()));
    dm->FS_Entrada_Bem->setValue(QStringLiteral("VALOR_AQUISICAO"), 500.0);
    select(QStringLiteral("1.2.1.01.002"));
    f.btnSal_bemClick();
    EXPECT_EQ(scalar(QStringLiteral("select N_CONTA from F_ENTRADA_BEM where COD_BEM = '00002'")).toString().trimmed(),
              QStringLiteral("1.2.1.01.002"));
    EXPECT_EQ(f.pagecontrol8->currentIndex(), 0);
}

// Choosing the expense account by a search leaves the tab's asset accounts
// listed: "&Lancar" then posts them; with nothing to post it says so.
TEST_F(DepreciationTabTest, SearchingTheExpenseAccountKeepsTheAssetListAndPostingNeverSaysNothing)
{
    exec(QStringLiteral("insert into C_PLANO (COD_EMP, N_CONTA, GRAU, TITULO, ID_PLANO) "
                        "values (7, '3.2.1.01.002', 5, 'OUTRAS DESPESAS DE DEPRECIACAO', gen_id(GEN_C_PLANO, 1))"));
    kx::test::ScriptedDialogs dialogs;
    TCF_CONTABIL &f = openTab();
    const int listed = dm->CS_Plano->recordCount();
    select(QStringLiteral("1.2.1.01.001"));
    f.BitBtn2Click();
    ASSERT_TRUE(f.BitBtn4->isEnabled());

    int searchRows = -1;
    dialogs.form(QStringLiteral("TCF_PlanoConta"), [&](QDialog *chooser) {
        Dataset *found = static_cast<TCF_PlanoConta *>(chooser)->DBGrid1->dataset();
        searchRows = found->recordCount();
        found->locate(QStringLiteral("N_CONTA"), QStringLiteral("3.2.1.01.002"));
        chooser->close();
    });
    f.edt_contad_dep->setText(QStringLiteral("DEPRECIACAO"));
    f.edt_contad_depExit();
    EXPECT_EQ(searchRows, 2);
    EXPECT_EQ(f.edt_contad_dep->text(), QStringLiteral("3.2.1.01.002"));
    EXPECT_EQ(f.Label65->text(), QStringLiteral("OUTRAS DESPESAS DE DEPRECIACAO"));
    EXPECT_EQ(dm->CS_Plano->recordCount(), listed) << "the tab's account list was replaced by the search";
    EXPECT_TRUE(dm->CS_Plano->locate(QStringLiteral("N_CONTA"), QStringLiteral("1.2.1.01.001")));

    f.edtMesi_dep->setText(QStringLiteral("01"));
    f.edtMesf_dep->setText(QStringLiteral("01"));
    f.BitBtn4Click();
    ASSERT_EQ(dialogs.shown().size(), 1) << "only the chooser, no message";
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from C_LANCAMENTOS where LOTE = 'DEP' and N_CONTA = '3.2.1.01.002'"))
                  .toInt(),
              1);

    // Months without depreciation: said, not silently passed over.
    exec(QStringLiteral("update F_ENTRADA_BEM set DATA_AQUISICAO = '2024-11-10'"));
    dialogs.answer(Button::Ok);
    f.edtMesi_dep->setText(QStringLiteral("02"));
    f.edtMesf_dep->setText(QStringLiteral("03"));
    f.BitBtn4Click();
    ASSERT_EQ(dialogs.shown().size(), 2);
    EXPECT_EQ(dialogs.shown()[1].text, kx::bookkeeping::Depreciation::nothingPostedMessage(2, 3));
}
