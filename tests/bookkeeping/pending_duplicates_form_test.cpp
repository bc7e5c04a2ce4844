#include "contabil_fixture.h"

#include "bookkeeping/CR_DUP.h"
#include "platform/ui/ModuleRegistry.h"

#include <QAction>
#include <QLabel>
#include <QProgressBar>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

using kx::bookkeeping::TCR_DUP;
using Kind = kx::ui::ScriptedDialogService::Kind;

namespace {

// Two customers and the supplier with duplicates waiting; the sales account
// without any.
class PendingDuplicatesFormTest : public ContabilFormTest
{
protected:
    void SetUp() override
    {
        ContabilFormTest::SetUp();
        for (const char *account : {"1.1.2.01.002 CLIENTE BETA", "1.1.2.01.001 CLIENTE ALFA"}) {
            const QString text = QString::fromLatin1(account);
            exec(QStringLiteral("insert into C_PLANO (COD_EMP, N_CONTA, GRAU, TITULO, ID_PLANO) "
                                "values (7, :p0, 5, :p1, gen_id(GEN_C_PLANO, 1))"),
                 {text.left(12), text.mid(13)});
        }
        const struct { const char *doc; int month; double value; const char *account; } rows[] = {
            {"10/2", 5, 200, "1.1.2.01.002"}, {"7/1", 4, 100, "1.1.2.01.001"},
            {"7/2", 5, 100, "1.1.2.01.001"},  {"NF99", 6, 50.25, "2.1.1.01.001"}};
        for (const auto &r : rows)
            exec(QStringLiteral("insert into C_CONC (ID, COD_EMP, DOC, DATAV, VALOR, N_CONTA) values "
                                "(gen_id(GEN_C_CONC, 1), 7, :p0, :p1, :p2, :p3)"),
                 {QString::fromLatin1(r.doc), QDateTime(QDate(2024, r.month, 10), QTime(0, 0)), r.value,
                  QString::fromLatin1(r.account)});
    }

    static void search(TCR_DUP *f, const QString &text)
    {
        f->edtPesquisa->setFocus();
        f->edtPesquisa->setText(text);
        QTest::keyClick(f->edtPesquisa, Qt::Key_Return);
    }
};

} // namespace

TEST_F(PendingDuplicatesFormTest, SearchCorrectionAndSaveErrorThroughTheMenu)
{
    kx::test::ScriptedDialogs dialogs;
    TCF_CONTABIL &f = open(QStringLiteral("2024"));
    kx::bookkeeping::registraDuplicatas();
    QStringList labels;
    QList<int> counts;
    bool stayedOnEdit = false;
    dialogs.form(QStringLiteral("TCR_DUP"), [&](QDialog *d) {
        auto *dup = qobject_cast<TCR_DUP *>(d);
        ASSERT_NE(dup, nullptr);
        dup->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dup));
        counts << int(dup->rows().size());
        EXPECT_EQ(dup->edtMargem->maximum(), 37);
        EXPECT_EQ(dup->edtMargem->value(), 10);

        search(dup, QStringLiteral("cliente")); // both customers: the first by code
        EXPECT_NE(QApplication::focusWidget(), dup->edtPesquisa);
        labels << dup->lblConta->text();
        counts << int(dup->rows().size());
        search(dup, QStringLiteral("  "));
        labels << dup->lblConta->text();
        counts << int(dup->rows().size());
        search(dup, QStringLiteral("receita")); // no duplicates
        labels << dup->lblConta->text();
        counts << int(dup->rows().size());
        EXPECT_EQ(QApplication::focusWidget(), dup->edtPesquisa);
        search(dup, QStringLiteral("ninguém")); // the chooser picks the supplier
        labels << dup->lblConta->text();
        counts << int(dup->rows().size());

        QTest::mouseClick(dup->btnAlterar, Qt::LeftButton);
        EXPECT_EQ(dup->PageControl1->currentWidget(), dup->TabEdicao);
        EXPECT_EQ(dup->edtDoc->text(), QStringLiteral("NF99"));
        EXPECT_FALSE(dup->btnAlterar->isEnabled());
        dup->edtDoc->clear();
        QTest::mouseClick(dup->btnSalvar, Qt::LeftButton);
        stayedOnEdit = dup->PageControl1->currentWidget() == dup->TabEdicao && dup->TabEdicao->isEnabled();

        dup->edtDoc->setText(QStringLiteral("NF100"));
        dup->edtValor->setText(QStringLiteral("1.050,75"));
        QTest::mouseClick(dup->btnSalvar, Qt::LeftButton);
        EXPECT_EQ(dup->PageControl1->currentWidget(), dup->TabListagem);
        EXPECT_TRUE(dup->btnAlterar->isEnabled());
        EXPECT_FALSE(dup->btnSalvar->isEnabled());
        QTest::mouseClick(dup->btnSair, Qt::LeftButton);
    });
    dialogs.answer(Button::Ok); // no duplicates for the sales account
    dialogs.answer(Button::Ok); // nothing found
    dialogs.form(QStringLiteral("TCF_PlanoConta"), [&](QDialog *d) {
        EXPECT_TRUE(dm->CS_Plano->locate(QStringLiteral("N_CONTA"), QStringLiteral("2.1.1.01.001")));
        d->accept();
    });
    dialogs.answer(Button::Ok); // the save error
    f.MenuRelatorios->findChild<QAction *>(QStringLiteral("TCR_DUP"))->trigger();
    kx::ui::ModuleRegistry::limpa();

    EXPECT_EQ(counts, (QList<int>{4, 2, 4, 0, 1}));
    EXPECT_EQ(labels, (QStringList{QStringLiteral("1.1.2.01.001 - CLIENTE ALFA"), QStringLiteral("Cliente / Fornecedor"),
                                   QStringLiteral("3.1.1.01.001 - RECEITA DE VENDAS"),
                                   QStringLiteral("2.1.1.01.001 - FORNECEDORES")}));
    EXPECT_TRUE(stayedOnEdit);
    QStringList texts;
    for (const auto &s : dialogs.shown())
        texts << s.text;
    EXPECT_EQ(texts, (QStringList{QStringLiteral("kx::bookkeeping::TCR_DUP"),
                                  QStringLiteral("Não existe duplicatas pendêntes para este cliente/fornecedor."),
                                  QStringLiteral("Nada foi encontrado para esta condição de pesquisa."),
                                  QStringLiteral("TCF_PlanoConta"),
                                  QStringLiteral("Houve erro na gravação, favor verifique os dados\re tente novamente")}));
    EXPECT_EQ(scalar(QStringLiteral("select DOC || '|' || VALOR from C_CONC where N_CONTA = '2.1.1.01.001'")).toString(),
              QStringLiteral("NF100|1050.750000000000"));
    // Leaving puts the bookkeeping form's chart back on the whole company in code order.
    dm->CS_Plano->first();
    EXPECT_EQ(dm->CS_Plano->field(QStringLiteral("N_CONTA"))->asString().trimmed(), QStringLiteral("1"));
}

// A deletion asks first; a row another desk settled meanwhile is reported;
// the report leaves the list on all the company's duplicates again.
TEST_F(PendingDuplicatesFormTest, DeletionAsksAndTheReportListsAllAgain)
{
    kx::test::ScriptedDialogs dialogs;
    open(QStringLiteral("2024"));
    const kx::bookkeeping::Ledger ledger{dm->DB_Main, dm->Tran_Main, Company, 2024};
    QList<int> counts;
    dialogs.answer(Button::No);
    dialogs.answer(Button::Yes);
    dialogs.answer(Button::Yes);
    dialogs.answer(Button::Ok); // already gone
    dialogs.preview();
    TCR_DUP dup(ledger);
    dup.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dup));
    search(&dup, QStringLiteral("alfa"));
    counts << int(dup.rows().size());
    QTest::mouseClick(dup.btnExcluir, Qt::LeftButton); // No
    counts << int(dup.rows().size());
    QTest::mouseClick(dup.btnExcluir, Qt::LeftButton); // Yes
    counts << int(dup.rows().size());
    // The other one is settled elsewhere before this desk deletes it.
    exec(QStringLiteral("delete from C_CONC where DOC = '7/2'"));
    QTest::mouseClick(dup.btnExcluir, Qt::LeftButton);
    counts << int(dup.rows().size());
    EXPECT_FALSE(dup.btnAlterar->isEnabled());
    EXPECT_FALSE(dup.btnExcluir->isEnabled());
    EXPECT_FALSE(dup.btnSalvar->isEnabled());
    EXPECT_FALSE(dup.btnCancelar->isEnabled());

    dup.edtMargem->setValue(0);
    QTest::mouseClick(dup.btnRelatorio, Qt::LeftButton);
    counts << int(dup.rows().size());
    EXPECT_EQ(dup.lblConta->text(), QStringLiteral("Cliente / Fornecedor"));
    EXPECT_EQ(dup.Gauge1->value(), 0);

    EXPECT_EQ(counts, (QList<int>{2, 2, 1, 0, 2}));
    EXPECT_EQ(dialogs.shown().at(3).text, QStringLiteral("O registro foi excluído por outro usuário"));
    const QByteArray text = editor();
    EXPECT_TRUE(text.contains("RELATORIO DE DUPLICATAS PENDENTES"));
    EXPECT_TRUE(text.contains("\r\n1.1.2.01.002 - CLIENTE BETA\r\n"));
    EXPECT_TRUE(text.contains("\r\n  NF99                    10/06/2024                  50,25\r\n"));
    EXPECT_FALSE(text.contains("1.1.2.01.001"));
}
