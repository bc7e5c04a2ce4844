#include "tests/cash/cash_form_fixture.h"

#include "cash/CondominioRegras.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/MaskedEdit.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>

using kx::cash::CashView;
using Kind = kx::ui::ScriptedDialogService::Kind;

class CashSettlementFormTest : public CashFormTest
{
protected:
    void SetUp() override
    {
        CashFormTest::SetUp();
        grant({QStringLiteral("7"), QStringLiteral("8")});
        exec(QStringLiteral("update O_EMPRESA set MFINANCEIRO = 'R', CPF_CNPJ = '98.765.432/0001-10' where COD_EMP = 7"));
        openCompany(Company);
        exec(QStringLiteral("insert into F_CLIENTE (COD_EMP, COD_CLIENTE, RAZAO_SOCIAL, CPF_CNPJ) values (7, 15, "
                            "'MERCEARIA BOA VISTA LTDA', '12.345.678/0001-95')"));
        exec(QStringLiteral("insert into O_ESPECIE (COD_ESPECIE, DESCRICAO) values (1, 'DINHEIRO')"));
        for (int i = 1; i <= 2; ++i)
            exec(QStringLiteral("insert into X_CPR (ID_CPR, COD_EMP, COD_CONTA, COD_TIPO_LAN, VENCIMENTO, VALOR, "
                                "COD_CLIENTE, NUM_DOCUMENTO) values (:p0, 7, '1.01.01', 'R', :p1, 100, 15, :p2)"),
                 {900 + i, QDate(2024, 3, 10 + i).startOfDay(), QStringLiteral("NF%1").arg(i)});
        kx::ui::ModuleRegistry::registra(QStringLiteral("TFEditor"),
                                         kx::ui::ModuleRegistry::Opener([this](QWidget *, int tag, const QVariantMap &v) {
                                             editor << QStringLiteral("%1/%2").arg(tag).arg(v.value(QStringLiteral("FontSize")).toString());
                                         }));
    }

    static void type(QLineEdit *edit, const QString &text)
    {
        edit->setFocus();
        QApplication::processEvents();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Tab);
        QApplication::processEvents();
    }

    QStringList editor;
};

// Two receivables marked and settled through the page: the additions and
// discounts apply to the last paid value, the success is told after the
// commit, the receipt goes to the editor in font 10 and "Confirma" stays
// off; leaving the page lists what is still open.
TEST_F(CashSettlementFormTest, MarkSettlePrintAndLeave)
{
    kx::test::ScriptedDialogs dialogs;
    run(0, dialogs, [&](TXF_CAIXA *f) {
        leaveYear(f, QStringLiteral("2024"));
        ASSERT_EQ(f->view(), CashView::ContasReceber);
        ASSERT_EQ(DM->XS_CPR->recordCount(), 2);
        f->DBGrid4->setMarked(1, true);
        QTest::mouseClick(f->btnBai, Qt::LeftButton);
        EXPECT_EQ(f->pgc_Caixa->currentWidget(), f->TabBai);
        EXPECT_FALSE(f->TabPes->isEnabled());
        EXPECT_FALSE(f->btnBai->isEnabled());
        ASSERT_EQ(f->ListBox1->count(), 2);
        EXPECT_EQ(f->ListBox1->item(0)->text(), QStringLiteral("NF1      11/03/2024   100,00"));
        EXPECT_EQ(f->Label42->text(), QStringLiteral("200,00"));
        EXPECT_EQ(f->edtQuitacao->value(), QStringLiteral("05/03/2024"));
        EXPECT_TRUE(f->edtQuitacao->hasFocus());

        type(f->edtAcrescimos, QStringLiteral("10"));
        EXPECT_EQ(f->edtValorPago->text(), QStringLiteral("210,00"));
        type(f->edtDescontos, QStringLiteral("5"));
        EXPECT_EQ(f->edtValorPago->text(), QStringLiteral("205,00"));
        QTest::keyClick(f->edtValorPago, Qt::Key_Tab); // leaves "Valor Pago :" at 205,00
        QApplication::processEvents();
        type(f->edtAcrescimos, QStringLiteral("10"));
        EXPECT_EQ(f->edtValorPago->text(), QStringLiteral("210,00"));

        f->DBLookupComboBox15->setCurrentIndex(f->DBLookupComboBox15->findText(QStringLiteral("DINHEIRO")));
        dialogs.answer(kx::ui::Button::Ok);
        QTest::mouseClick(f->Button4, Qt::LeftButton);
        ASSERT_FALSE(dialogs.shown().isEmpty());
        EXPECT_EQ(dialogs.shown().back().text, QStringLiteral("Baixa efetuada com sucesso"));
        EXPECT_EQ(count(QStringLiteral("select count(*) from X_CPR where VALOR_PAGO = 105 and COD_ESPECIE = 1 and "
                                       "DATA_PAGAMENTO = '2024-03-05'")),
                  2);

        // Confirmed again: told, and nothing is paid twice.
        dialogs.answer(kx::ui::Button::Ok);
        QTest::mouseClick(f->Button4, Qt::LeftButton);
        EXPECT_EQ(dialogs.shown().back().text, kx::cash::BaixaTitulos::Conflict);
        EXPECT_EQ(scalar(QStringLiteral("select sum(VALOR_PAGO) from X_CPR")).toDouble(), 210);

        QTest::mouseClick(f->Button8, Qt::LeftButton);
        EXPECT_EQ(editor, QStringList{QStringLiteral("1/10")});
        EXPECT_FALSE(f->Button4->isEnabled());
        QFile receipt(QDir(program.path()).filePath(QStringLiteral("Editor.txt")));
        ASSERT_TRUE(receipt.open(QIODevice::ReadOnly));
        const QString text = QString::fromLatin1(receipt.readAll());
        EXPECT_TRUE(text.contains(QStringLiteral("Fonte Pagadora: MERCEARIA BOA VISTA LTDA"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Favorecido....: PADARIA S"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("R$          210,00"))) << text.toStdString();

        QTest::mouseClick(f->Button9, Qt::LeftButton);
        EXPECT_EQ(f->pgc_Caixa->currentWidget(), f->TabPes);
        EXPECT_TRUE(f->btnBai->isEnabled());
        EXPECT_EQ(DM->XS_CPR->recordCount(), 0);
        EXPECT_TRUE(f->DBGrid4->markedRows().isEmpty());
    });
}

// An amount of the settlement that is not a number (a dot for the comma,
// a letter) is refused and nothing is settled, rather than read as zero.
TEST_F(CashSettlementFormTest, AmountThatIsNoNumberIsRefused)
{
    kx::test::ScriptedDialogs dialogs;
    run(0, dialogs, [&](TXF_CAIXA *f) {
        leaveYear(f, QStringLiteral("2024"));
        ASSERT_EQ(DM->XS_CPR->recordCount(), 2);
        QTest::mouseClick(f->btnBai, Qt::LeftButton);
        ASSERT_EQ(f->pgc_Caixa->currentWidget(), f->TabBai);
        const struct
        {
            QLineEdit *edit;
            const char *text;
        } cases[] = {{f->edtValorPago, "110.50"}, {f->edtAcrescimos, "10.5"}, {f->edtDescontos, "5x"}};
        for (const auto &c : cases) {
            SCOPED_TRACE(c.text);
            // Off the boxes first: leaving one recomputes the paid value.
            f->Button4->setFocus();
            QApplication::processEvents();
            f->edtValorPago->setText(QStringLiteral("110,50"));
            f->edtAcrescimos->setText(QString());
            f->edtDescontos->setText(QString());
            c.edit->setText(QLatin1String(c.text));
            dialogs.answer(kx::ui::Button::Ok);
            QTest::mouseClick(f->Button4, Qt::LeftButton);
            ASSERT_FALSE(dialogs.shown().isEmpty());
            EXPECT_EQ(dialogs.shown().back().text, kx::cash::msgTaxaInvalida(QLatin1String(c.text)));
            EXPECT_EQ(count(QStringLiteral("select count(*) from X_CPR where DATA_PAGAMENTO is not null")), 0);
        }
        f->Button4->setFocus();
        QApplication::processEvents();
        f->edtAcrescimos->setText(QStringLiteral("10,5"));
        f->edtDescontos->setText(QString());
        f->edtValorPago->setText(QStringLiteral("110,50"));
        dialogs.answer(kx::ui::Button::Ok);
        QTest::mouseClick(f->Button4, Qt::LeftButton);
        EXPECT_EQ(dialogs.shown().back().text, kx::cash::BaixaTitulos::Success);
    });
    EXPECT_EQ(count(QStringLiteral("select count(*) from X_CPR where ID_CPR = 901 and VALOR_PAGO = 110.5 and VALOR = 100")),
              1);
}

// In the cash view "Baixa" stays on the search page; the slip parameters
// are edited in their group and saved.
TEST_F(CashSettlementFormTest, CashViewAndSlipParameters)
{
    exec(QStringLiteral("update O_EMPRESA set MFINANCEIRO = 'C' where COD_EMP = 7"));
    openCompany(Company);
    kx::test::ScriptedDialogs dialogs;
    run(0, dialogs, [&](TXF_CAIXA *f) {
        leaveYear(f, QStringLiteral("2024"));
        QTest::mouseClick(f->btnBai, Qt::LeftButton);
        EXPECT_EQ(f->pgc_Caixa->currentWidget(), f->TabPes);
        EXPECT_TRUE(f->TabPes->isEnabled());

        QTest::mouseClick(f->SpeedButton2, Qt::LeftButton);
        ASSERT_TRUE(f->gbBoleto->isVisible());
        auto *comment = f->gbBoleto->findChild<QLineEdit *>(QStringLiteral("edtComent1"));
        ASSERT_NE(comment, nullptr);
        EXPECT_TRUE(comment->hasFocus());
        QTest::keyClicks(comment, QStringLiteral("PAGAVEL EM QUALQUER BANCO"));
        QTest::keyClick(comment, Qt::Key_Tab);
        QTest::mouseClick(f->BitBtn6, Qt::LeftButton);
        EXPECT_FALSE(f->gbBoleto->isVisible());
    });
    onlyCommitted();
    EXPECT_EQ(scalar(QStringLiteral("select COMENT1 from O_EMPRESA where COD_EMP = 7")).toString(),
              QStringLiteral("PAGAVEL EM QUALQUER BANCO"));
}
