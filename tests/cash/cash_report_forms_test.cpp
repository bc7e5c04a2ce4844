#include "tests/cash/cash_form_fixture.h"

#include "cash/XQ_BolCai.h"
#include "cash/XQ_Razao.h"
#include "platform/ui/ModuleRegistry.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>

namespace {

QString editorText(const QTemporaryDir &program)
{
    QFile f(QDir(program.path()).filePath(QStringLiteral("Editor.txt")));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(f.readAll());
}

void pressReport(TXF_CAIXA *f, const char *button)
{
    QTest::mouseClick(f->btnRel, Qt::LeftButton);
    auto *b = f->PNRel->findChild<QPushButton *>(QLatin1String(button));
    ASSERT_NE(b, nullptr) << button;
    QTest::mouseClick(b, Qt::LeftButton);
}

void leaveBox(QLineEdit *box, const QString &text)
{
    box->setFocus();
    QApplication::processEvents();
    box->setText(text);
    QTest::keyClick(box, Qt::Key_Tab);
    QApplication::processEvents();
}

} // namespace

class CashReportFormsTest : public CashFormTest
{
protected:
    void SetUp() override
    {
        CashFormTest::SetUp();
        exec(QStringLiteral("insert into F_CLIENTE (COD_EMP, COD_CLIENTE, RAZAO_SOCIAL) values (7, 10, 'ANA')"));
        exec(QStringLiteral("insert into F_CLIENTE (COD_EMP, COD_CLIENTE, RAZAO_SOCIAL) values (7, 11, 'BETO')"));
        int id = 1;
        for (const auto &[code, title] : {std::pair{"1.  .  ", "ATIVO"}, std::pair{"1.01.01", "CAIXA GERAL"},
                                          std::pair{"1.01.02", "BANCO ITAU"}})
            exec(QStringLiteral("insert into X_CAP (COD_EMP, COD_CONTA, ID_CAP, DESCRICAO, REDUZ) values (7, :p0, :p1, :p2, :p1)"),
                 {QLatin1String(code), id++, QLatin1String(title)});
    }

    void paid(int id, const QString &kind, const QDate &day, double value, int customer, const QString &history)
    {
        exec(QStringLiteral("insert into X_CPR (ID_CPR, COD_EMP, COD_CONTA, COD_TIPO_LAN, VENCIMENTO, DATA_PAGAMENTO, "
                            "VALOR, VALOR_PAGO, COD_CLIENTE, HISTORICO) values (:p0, 7, '1.01.01', :p1, :p2, :p2, :p3, "
                            ":p3, :p4, :p5)"),
             {id, kind, day.startOfDay(), value, customer, history});
    }
};

// The cash book of the current month from the cash form; an individual list
// for one customer, whose search box is emptied after it, so the next cash
// book lists every title again; copies that are no number stop the print.
TEST_F(CashReportFormsTest, CashBookAndIndividualList)
{
    paid(1, QStringLiteral("R"), {2024, 3, 4}, 100, 10, QStringLiteral("RECEBIDO DE ANA"));
    paid(2, QStringLiteral("R"), {2024, 3, 5}, 40, 11, QStringLiteral("RECEBIDO DE BETO"));
    int chooserTag = -1;
    kx::ui::ModuleRegistry::registra(QStringLiteral("TFF_Cliente"), [&](QWidget *, int tag) { chooserTag = tag; });
    kx::test::ScriptedDialogs dialogs;
    run(0, dialogs, [&](TXF_CAIXA *f) {
        leaveYear(f, QStringLiteral("2024"));
        bool shown = false;
        dialogs.form(QStringLiteral("TXR_BolCai"), [&](QDialog *d) {
            auto *r = qobject_cast<TXR_BolCai *>(d);
            ASSERT_NE(r, nullptr);
            shown = true;
            // The current month (fixed clock: March 2024) is checked.
            for (int m = 0; m < 12; ++m)
                EXPECT_EQ(r->months.at(m)->isChecked(), m == 2) << m;
            EXPECT_TRUE(r->edtPes->isHidden());

            r->edtQvias->setText(QStringLiteral("duas"));
            dialogs.answer(kx::ui::Button::Ok);
            QTest::mouseClick(r->BitBtn3, Qt::LeftButton);
            EXPECT_EQ(dialogs.shown().last().text,
                      QStringLiteral("A quantidade de vias precisa ser um número inteiro maior que zero."));
            EXPECT_TRUE(editorText(program).isEmpty());
            r->edtQvias->setText(QStringLiteral("1"));

            QTest::mouseClick(r->Button1, Qt::LeftButton);
            EXPECT_FALSE(r->edtPes->isHidden());
            EXPECT_EQ(r->Label3->text(), QStringLiteral("Digite o Código do Cliente ou QQ parte do nome e tecle ENTER"));
            dialogs.preview();
            leaveBox(r->edtPes, QStringLiteral("10"));
            EXPECT_EQ(chooserTag, 1);
            EXPECT_EQ(dialogs.shown().last().caption, QStringLiteral("CONTAS RECEBIDAS"));
            EXPECT_TRUE(r->edtPes->text().isEmpty());
            EXPECT_TRUE(r->edtPes->isHidden());
            EXPECT_EQ(r->DBText2->text(), QStringLiteral("ANA"));

            dialogs.preview();
            QTest::mouseClick(r->BitBtn3, Qt::LeftButton);
            const QString book = editorText(program);
            EXPECT_TRUE(book.contains(QStringLiteral("BOLETIM DE CAIXA    No. 001")));
            EXPECT_TRUE(book.contains(QStringLiteral("Marco/2024")));
            EXPECT_TRUE(book.contains(QStringLiteral("04/03 RECEBIDO DE ANA")));
            EXPECT_TRUE(book.contains(QStringLiteral("05/03 RECEBIDO DE BETO")));
            QTest::mouseClick(r->BitBtn2, Qt::LeftButton);
        });
        pressReport(f, "btnRel2");
        EXPECT_TRUE(shown);
    });
}

// The ledger from the cash form: the range from the first complete account
// to the chart's last, the whole year in the period, again after the
// preview; on closing the cash form has its whole chart back.
TEST_F(CashReportFormsTest, LedgerOfTheChosenRange)
{
    paid(1, QStringLiteral("R"), {2024, 3, 20}, 100, 10, QStringLiteral("RECEBIDO DE ANA"));
    paid(2, QStringLiteral("P"), {2024, 1, 4}, 30, 99999, QStringLiteral("PAGO EM JANEIRO"));
    kx::test::ScriptedDialogs dialogs;
    run(0, dialogs, [&](TXF_CAIXA *f) {
        leaveYear(f, QStringLiteral("2024"));
        exec(QStringLiteral("update X_CAX set S_ANT_03 = 250 where COD_EMP = 7 and ANO = 2024 and COD_CONTA = '1.01.01'"));
        bool shown = false;
        dialogs.form(QStringLiteral("TXR_Razao"), [&](QDialog *d) {
            auto *r = qobject_cast<TXR_Razao *>(d);
            ASSERT_NE(r, nullptr);
            shown = true;
            EXPECT_EQ(r->lblContai->text(), QStringLiteral("1.01.01"));
            EXPECT_EQ(r->lblDescricaoi->text(), QStringLiteral(" - CAIXA GERAL"));
            EXPECT_EQ(r->lblContaf->text(), QStringLiteral("1.01.02"));
            EXPECT_EQ(r->edtPeriodoi->text(), QStringLiteral("01/01/2024"));
            EXPECT_EQ(r->edtperiodof->text(), QStringLiteral("31/12/2024"));

            r->edtPeriodoi->setText(QStringLiteral("31/02/2024"));
            dialogs.answer(kx::ui::Button::Ok);
            QTest::mouseClick(r->BitBtn3, Qt::LeftButton);
            EXPECT_EQ(dialogs.shown().last().text, QStringLiteral("Informe o período com datas válidas (dd/mm/aaaa)."));
            EXPECT_TRUE(editorText(program).isEmpty());

            r->edtPeriodoi->setText(QStringLiteral("15/03/2024"));
            dialogs.preview();
            QTest::mouseClick(r->BitBtn3, Qt::LeftButton);
            const QString ledger = editorText(program);
            EXPECT_TRUE(ledger.contains(QStringLiteral("RAZAO ANALITICO DO FINANCEIRO")));
            EXPECT_TRUE(ledger.contains(QStringLiteral("1.01.01              CAIXA GERAL")));
            // March's opening balance, the March entry, not January's exit.
            EXPECT_TRUE(ledger.contains(QStringLiteral("250,00 C")));
            EXPECT_TRUE(ledger.contains(QStringLiteral("20/03 RECEBIDO DE ANA")));
            EXPECT_TRUE(ledger.contains(QStringLiteral("350,00 C")));
            EXPECT_FALSE(ledger.contains(QStringLiteral("PAGO EM JANEIRO")));
            EXPECT_EQ(r->edtPeriodoi->text(), QStringLiteral("01/01/2024"));
            QTest::mouseClick(r->BitBtn2, Qt::LeftButton);
        });
        pressReport(f, "SpeedButton11");
        EXPECT_TRUE(shown);
        EXPECT_EQ(DM->XS_CAP->recordCount(), 3);
        EXPECT_EQ(DM->XS_CAP->value(QStringLiteral("COD_CONTA")).toString(), QStringLiteral("1.01.01"));
    });
}
