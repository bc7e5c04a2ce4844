#include "tests/cash/cash_form_fixture.h"

#include "cash/CashCostCentreMatrix.h"
#include "cash/XQ_Balancete.h"

#include <QFile>
#include <QRadioButton>

class TrialBalanceFormTest : public CashFormTest
{
protected:
    void item(int id, int company, const QString &kind, const QDate &due, double value, const QVariant &centre)
    {
        exec(QStringLiteral("insert into X_CPR (ID_CPR, COD_EMP, COD_TIPO_LAN, VENCIMENTO, VALOR, COD_CLIENTE, "
                            "COD_FORNECEDOR, COD_CONTA, COD_CCUSTO) values (:p0, :p1, :p2, :p3, :p4, 99999, 99999, "
                            "'1.01.01', :p5)"),
             {id, company, kind, due.startOfDay(), value, centre});
    }

    QString editorText() const
    {
        QFile f(QDir(program.path()).filePath(QStringLiteral("Editor.txt")));
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }
};

// The open items of the matrix: every one with "Mensal", those due in the
// period with "Anual"; the office's in office mode; paid ones never.
TEST_F(TrialBalanceFormTest, OpenItemsOfTheMatrix)
{
    item(1, 7, QStringLiteral("R"), {2024, 2, 10}, 100, QStringLiteral("1.01.01"));
    item(2, 7, QStringLiteral("P"), {2025, 1, 10}, 50, {});
    item(3, Office, QStringLiteral("R"), {2024, 2, 10}, 70, {});
    item(4, 7, QStringLiteral("R"), {2024, 2, 11}, 30, {});
    exec(QStringLiteral("update X_CPR set DATA_PAGAMENTO = VENCIMENTO where ID_CPR = 4"));
    kx::cash::CashReportContext c;
    c.company = 7;
    c.year = 2024;
    const auto values = [&](bool yearly) {
        QList<double> out;
        for (const kx::cash::MatrixItem &i :
             kx::cash::loadCostCentreMatrix(dm->DB_Main, dm->Tran_Main, c, {2024, 1, 1}, {2024, 12, 31}, yearly).items)
            out << i.value;
        return out;
    };
    EXPECT_EQ(values(false), (QList<double>{50, 100})); // no cost centre first
    EXPECT_EQ(values(true), QList<double>{100});
    c.officeMode = true;
    EXPECT_EQ(values(false), QList<double>{70});
}

// From the cash form: the default period is last month, its end set on
// leaving the start; "Anual" takes the cash form's year; the trial balance
// and the matrix go to Editor.txt and the preview.
TEST_F(TrialBalanceFormTest, PeriodAndReports)
{
    item(1, 7, QStringLiteral("R"), {2024, 2, 10}, 100, {});
    kx::test::ScriptedDialogs dialogs;
    run(0, dialogs, [&](TXF_CAIXA *f) {
        leaveYear(f, QStringLiteral("2024"));
        bool shown = false;
        dialogs.form(QStringLiteral("TXR_Balancete"), [&](QDialog *d) {
            auto *r = qobject_cast<TXR_Balancete *>(d);
            ASSERT_NE(r, nullptr);
            shown = true;
            EXPECT_EQ(r->edtDatai->text(), QStringLiteral("01/02/2024"));
            EXPECT_TRUE(r->edtDataf->text().isEmpty());
            r->activateWindow();
            r->edtDatai->setFocus();
            QApplication::processEvents();
            r->edtDataf->setFocus();
            QApplication::processEvents();
            EXPECT_EQ(r->edtDataf->text(), QStringLiteral("29/02/2024"));

            dialogs.preview();
            QTest::mouseClick(r->Button5, Qt::LeftButton);
            EXPECT_TRUE(editorText().contains(QStringLiteral("BALANCETE DEMONSTRATIVO      Periodo: 01/02/2024 a 29/02/2024")));
            dialogs.preview();
            QTest::mouseClick(r->Button3, Qt::LeftButton);
            EXPECT_TRUE(editorText().contains(QStringLiteral("BALANCETE DE CONTAS A PAGAR/RECEBER")));
            EXPECT_TRUE(editorText().contains(QStringLiteral("    100,00 |")));
            dialogs.preview();
            QTest::mouseClick(r->Button1, Qt::LeftButton);
            EXPECT_TRUE(editorText().contains(QStringLiteral("RESUMO")));
            EXPECT_TRUE(editorText().contains(QStringLiteral("TOTAL DE RECEBIMENTO NO MES")));

            r->activateWindow();
            r->rbAnual->setFocus();
            QApplication::processEvents();
            ASSERT_TRUE(r->rbAnual->hasFocus());
            QTest::keyClick(r->rbAnual, Qt::Key_Space);
            EXPECT_TRUE(r->rbAnual->isChecked());
            EXPECT_TRUE(r->rbAnual->hasFocus());
            r->edtDataf->setFocus();
            QApplication::processEvents();
            EXPECT_TRUE(r->edtDatai->hasFocus());
            EXPECT_EQ(r->edtDatai->text(), QStringLiteral("01/01/2024"));
            EXPECT_EQ(r->edtDataf->text(), QStringLiteral("31/12/2024"));
            r->edtDatai->setText(QStringLiteral("31/02/2024"));
            dialogs.answer(kx::ui::Button::Ok);
            QTest::mouseClick(r->Button5, Qt::LeftButton);
            EXPECT_EQ(dialogs.shown().last().text, QStringLiteral("Informe o período com datas válidas (dd/mm/aaaa)."));
            QTest::mouseClick(r->BtnFechar, Qt::LeftButton);
        });
        QTest::mouseClick(f->btnRel, Qt::LeftButton);
        QTest::mouseClick(f->PNRel->findChild<QPushButton *>(QStringLiteral("SpeedButton4")), Qt::LeftButton);
        EXPECT_TRUE(shown);
    });
}
