#include "tests/cash/cash_form_fixture.h"

#include "platform/ui/DataGrid.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>

class CashImportFormTest : public CashFormTest
{
protected:
    void SetUp() override
    {
        CashFormTest::SetUp();
        grant({QStringLiteral("7"), QStringLiteral("8")});
        exec(QStringLiteral("insert into X_CHI (COD_HIST, COD_EMP, COD_LOTE, HISTORICO, COD_CONTA) values ('Z01', 7, "
                            "'SAI', 'VR VENDA', '1.01.01')"));
        const struct
        {
            int id;
            const char *date, *number, *hist;
            double value;
        } invoices[] = {{6001, "2024-03-05", "123", "Z01", 100}, {6002, "2024-03-06", "124", nullptr, 50}};
        for (const auto &i : invoices) {
            exec(QStringLiteral("insert into F_SAIDA (COD_EMP, ENF, SNF, ID_SAIDA, DATAS, NNF, COD_HIST) values (7, 'NF', "
                                "'1', :p0, :p1, :p2, :p3)"),
                 {i.id, QLatin1String(i.date), QLatin1String(i.number), i.hist ? QVariant(QLatin1String(i.hist)) : QVariant()});
            exec(QStringLiteral("insert into F_SAIDA_SITR (COD_EMP, ID, ID_SAIDA, CF, VAP) values (7, :p0, :p1, '7.949', "
                                ":p2)"),
                 {i.id + 100, i.id, i.value});
        }
    }
};

// Through the page: no option does nothing; the option lists its batch's
// descriptions; the period proposes the months; the import lists what it
// left out; a second time it asks and No keeps the month.
TEST_F(CashImportFormTest, ChooseAPeriodAndImport)
{
    kx::test::ScriptedDialogs dialogs;
    run(0, dialogs, [&](TXF_CAIXA *f) {
        leaveYear(f, QStringLiteral("2024"));
        QTest::mouseClick(f->SpeedButton13, Qt::LeftButton);
        ASSERT_EQ(f->pgc_Caixa->currentWidget(), f->TabImpo);
        EXPECT_EQ(f->RadioGroup2Items->checkedId(), -1);
        EXPECT_FALSE(f->BitBtn5->isVisible());
        QTest::mouseClick(f->btnConfimp, Qt::LeftButton);
        EXPECT_EQ(count(QStringLiteral("select count(*) from X_CPR where LOTE = 'SAI'")), 0);

        QTest::mouseClick(f->RadioGroup2Items->button(1), Qt::LeftButton);
        EXPECT_TRUE(f->BitBtn5->isVisible());
        ASSERT_TRUE(DM->XS_CHI->locate(QStringLiteral("COD_HIST"), QStringLiteral("Z01")));
        f->edtPerimp->setCurrentText(QStringLiteral("Anual"));
        f->edtPerimpClick();
        EXPECT_EQ(f->edtMesi_imp->text(), QStringLiteral("01"));
        EXPECT_EQ(f->edtMesf_imp->text(), QStringLiteral("12"));
        f->edtPerimp->setCurrentText(QStringLiteral("Mensal"));
        f->edtPerimpClick();
        EXPECT_EQ(f->edtMesi_imp->text(), QStringLiteral("02")); // 30 days before 05/03
        EXPECT_EQ(f->edtMesf_imp->text(), QStringLiteral("02"));
        f->edtMesi_imp->setFocus();
        QApplication::processEvents();
        f->edtMesi_imp->selectAll();
        QTest::keyClicks(f->edtMesi_imp, QStringLiteral("03"));
        QTest::keyClick(f->edtMesi_imp, Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_EQ(f->edtMesf_imp->text(), QStringLiteral("03"));

        dialogs.answer(kx::ui::Button::Ok);
        QTest::mouseClick(f->btnConfimp, Qt::LeftButton);
        ASSERT_FALSE(dialogs.shown().isEmpty());
        EXPECT_TRUE(dialogs.shown().back().text.endsWith(QStringLiteral("NF 124 de 06/03/2024")))
            << dialogs.shown().back().text.toStdString();
        EXPECT_EQ(f->Label53->text(), QStringLiteral("Mês : 03"));
        EXPECT_EQ(f->Gauge3->value(), 0);
        EXPECT_EQ(count(QStringLiteral("select count(*) from X_CPR where LOTE = 'SAI' and VALOR_PAGO = 100")), 1);

        dialogs.answer(kx::ui::Button::No);
        QTest::mouseClick(f->btnConfimp, Qt::LeftButton);
        EXPECT_TRUE(dialogs.shown().back().text.startsWith(
            QStringLiteral("Já houve importação para o período 03/01/2024 a 03/31/2024")));
        EXPECT_EQ(count(QStringLiteral("select count(*) from X_CPR where LOTE = 'SAI'")), 1);

        QTest::mouseClick(f->BitBtn7, Qt::LeftButton);
        EXPECT_EQ(f->pgc_Caixa->currentWidget(), f->TabPes);
        EXPECT_EQ(f->RadioGroup2Items->checkedId(), -1);
    });
}
