#include "bookkeeping/closing/CU_DFC.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/MaskedEdit.h"
#include "tests/bookkeeping/bk_fixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <QComboBox>
#include <cstring>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using kx::ui::Button;

namespace {

const QStringList Padrao = {
    QStringLiteral("C_DFC"),
    QStringLiteral("  1").leftJustified(29) + QStringLiteral("Atividades Operacionais"),
    QStringLiteral("I 1  10                      RESULTADO DO EXERCÍCIO"),
    QStringLiteral("I 1   1  1.1.2.01.           CLIENTES"),
    QStringLiteral("  9").leftJustified(29) + QStringLiteral("Caixa"),
    QStringLiteral("*"),
};

} // namespace

// The form over a company whose layout is empty: the standard one comes on
// opening; groups and items are then kept through the window.
class CashFlowFormTest : public BooksTest
{
protected:
    void SetUp() override
    {
        BooksTest::SetUp();
        kx::sys::setProgramFolder(dir.path());
        QFile f(dir.filePath(QStringLiteral("TABTXTI.TXT")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Padrao.join(QStringLiteral("\r\n")).toLatin1());
    }
    void TearDown() override { kx::sys::setProgramFolder(QString()); }

    // Shows the form modally and runs acao inside its event loop.
    void mostra(const std::function<void(TCF_DFC *)> &acao, const std::function<void()> &respostas = {})
    {
        dialogos.form(QStringLiteral("TCF_DFC"), [&](QDialog *d) {
            auto *f = qobject_cast<TCF_DFC *>(d);
            ASSERT_NE(f, nullptr);
            f->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(f));
            acao(f);
            if (f->isVisible())
                f->accept();
        });
        if (respostas)
            respostas();
        TCF_DFC form(ledger, 5, [this](const QString &texto) -> std::optional<QPair<QString, QString>> {
            pesquisas << texto;
            return QPair<QString, QString>{QStringLiteral("1.1.3.01.001"), QStringLiteral("ESTOQUES")};
        });
        form.showModal();
    }

    int linhas() { return scalar(QStringLiteral("select count(*) from C_DFC where COD_EMP = :p0"), {Company}).toInt(); }

    QTemporaryDir dir;
    QStringList pesquisas;
    kx::test::ScriptedDialogs dialogos;
};

TEST_F(CashFlowFormTest, OpeningBringsTheStandardLayoutOnceAndGroupsAndItemsAreKept)
{
    mostra([&](TCF_DFC *f) {
        ASSERT_EQ(f->grupos().size(), 2u);
        EXPECT_EQ(f->DBGrid3->item(0, 0)->text(), QStringLiteral("Atividades Operacionais"));
        EXPECT_EQ(f->itens().size(), 2u);
        EXPECT_EQ(f->edtDatae->value(), QStringLiteral("31/12/2024"));

        // A new group takes the highest number + 1.
        dialogos.input(QStringLiteral("Atividades de Financiamento"));
        QTest::mouseClick(f->btnIncG, Qt::LeftButton);
        ASSERT_EQ(f->grupos().size(), 3u);
        EXPECT_EQ(f->grupos().back().group, 10);
        EXPECT_TRUE(f->itens().empty());

        // An item through the edit page, its account from the chooser.
        QTest::mouseClick(f->btnInc_dfc, Qt::LeftButton);
        EXPECT_EQ(f->paginas->currentIndex(), 1);
        EXPECT_FALSE(f->btnInc_dfc->isEnabled());
        QTest::keyClicks(f->edtItem, QStringLiteral("x"));
        f->edtConta_dfc->setFocus();
        QTest::keyClicks(f->edtConta_dfc, QStringLiteral("estoq"));
        QTest::keyClick(f->edtConta_dfc, Qt::Key_Tab);
        EXPECT_EQ(pesquisas, QStringList{QStringLiteral("estoq")});
        EXPECT_EQ(f->LD->text(), QStringLiteral("ESTOQUES"));
        EXPECT_EQ(f->edtTitulo_Item->text(), QStringLiteral("ESTOQUES"));
        // An item number that is not a whole number is refused; the item stays in edit.
        dialogos.answer(Button::Ok);
        QTest::mouseClick(f->btnCon_dfc, Qt::LeftButton);
        EXPECT_EQ(f->paginas->currentIndex(), 1);
        f->edtItem->setText(QStringLiteral("5"));
        QTest::mouseClick(f->btnCon_dfc, Qt::LeftButton);
        EXPECT_EQ(f->paginas->currentIndex(), 0);
        ASSERT_EQ(f->itens().size(), 1u);
        EXPECT_EQ(f->itens()[0].account.trimmed(), QStringLiteral("1.1.3.01.001"));
        EXPECT_EQ(f->itens()[0].accountTitle, QStringLiteral("ESTOQUES"));

        // The import asks first while the group shows items; No keeps everything.
        dialogos.answer(Button::No);
        QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
        EXPECT_EQ(f->grupos().size(), 3u);

        // Deleting the group leaves its items; the next group made takes its number back.
        dialogos.answer(Button::Yes);
        QTest::mouseClick(f->btnExcG, Qt::LeftButton);
        EXPECT_EQ(f->grupos().size(), 2u);
        dialogos.input(QStringLiteral("Financiamentos"));
        QTest::mouseClick(f->btnIncG, Qt::LeftButton);
        EXPECT_EQ(f->grupos().back().group, 10);
        EXPECT_EQ(f->itens().size(), 1u);
    });
    const auto &vistos = dialogos.shown();
    EXPECT_TRUE(std::any_of(vistos.cbegin(), vistos.cend(), [](const auto &s) {
        return s.text == QStringLiteral("Todos os dados abaixos serão apagados para a nova configuração!\r\nConfirma a importação?");
    }));
    EXPECT_TRUE(std::any_of(vistos.cbegin(), vistos.cend(), [](const auto &s) {
        return s.text == QStringLiteral("Houve erro na gravação, favor verifique os dados\re tente novamente");
    }));
    // A second opening does not import again.
    const int antes = linhas();
    mostra([](TCF_DFC *f) { EXPECT_EQ(f->grupos().size(), 3u); });
    EXPECT_EQ(linhas(), antes);
}

// An item edited here while another desk changes or deletes it: the save
// is refused with the conflict message, the other desk's item stays, and
// the list shows it as it now is.
TEST_F(CashFlowFormTest, AnItemAnotherDeskChangedMeanwhileIsNotOverwritten)
{
    const struct { const char *meanwhile; const char *message; const char *left; } cases[] = {
        {"update C_DFC set TITULO = 'DA OUTRA MESA' where COD_EMP = :emp and ID_ITEM = 1",
         "O registro foi alterado por outro usuário", "1 DA OUTRA MESA"},
        {"delete from C_DFC where COD_EMP = :emp and ID_ITEM = 1", "O registro foi excluído por outro usuário", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.meanwhile);
        exec(QStringLiteral("delete from C_DFC"));
        mostra([&](TCF_DFC *f) {
            ASSERT_EQ(f->itens().size(), 2u);
            f->DBGrid2->setCurrentCell(0, 0);
            ASSERT_EQ(f->itens()[0].item.toInt(), 1);
            QTest::mouseClick(f->btnAlt_dfc, Qt::LeftButton);
            ASSERT_EQ(f->paginas->currentIndex(), 1);
            f->edtTitulo_Item->setText(QStringLiteral("CLIENTES DESTA MESA"));
            {
                kx::test::Desk desk(db.path());
                Query q(desk.database.get(), desk.transaction.get());
                q.setSql(QString::fromLatin1(c.meanwhile));
                q.setParam(QStringLiteral("emp"), Company);
                q.exec();
                desk.transaction->commit();
            }
            dialogos.answer(Button::Ok);
            QTest::mouseClick(f->btnCon_dfc, Qt::LeftButton);
            EXPECT_EQ(dialogos.shown().last().text, QString::fromUtf8(c.message));
            EXPECT_EQ(f->paginas->currentIndex(), 0);
            EXPECT_EQ(f->itens().size(), std::strlen(c.left) ? 2u : 1u);
        });
        EXPECT_EQ(scalar(QStringLiteral("select coalesce(list(ID_ITEM || ' ' || TITULO), '') from C_DFC "
                                        "where COD_EMP = :p0 and ID_ITEM = 1"),
                         {Company})
                      .toString(),
                  QString::fromUtf8(c.left));
    }
}

TEST_F(CashFlowFormTest, TheResultAccountAndTheReport)
{
    addAccount(QStringLiteral("2.3"), 2, QStringLiteral("PATRIMONIO LIQUIDO"));
    addAccount(QStringLiteral("2.3.3.01.001"), 5, QStringLiteral("LUCROS ACUMULADOS"));
    // A layout whose first item is the year's result (item 10).
    QFile f(dir.filePath(QStringLiteral("TABTXTI.TXT")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QStringList{Padrao[0], Padrao[1], Padrao[2], Padrao[4]}.join(QStringLiteral("\r\n")).toLatin1());
    f.close();
    mostra(
        [&](TCF_DFC *f) {
            ASSERT_GT(f->edtContaRes->count(), 0);
            f->edtContaRes->setFocus();
            f->edtContaRes->setCurrentIndex(f->edtContaRes->findText(QStringLiteral("2.3.3.01.001"), Qt::MatchStartsWith));
            QTest::keyClick(f->edtContaRes, Qt::Key_Tab);
            QTest::mouseClick(f->BitBtn3, Qt::LeftButton);
        },
        [&] { dialogos.preview(); });
    EXPECT_EQ(scalar(QStringLiteral("select NATIVI from O_EMPRESA where COD_EMP = :p0"), {Company}).toString().trimmed(),
              QStringLiteral("2.3.3.01.001"));
    // The item 10 of the first group takes the result account.
    EXPECT_EQ(scalar(QStringLiteral("select N_CONTA from C_DFC where COD_EMP = :p0 and ID_ITEM = 10"), {Company})
                  .toString()
                  .trimmed(),
              QStringLiteral("2.3.3.01.001"));
    const auto &vistos = dialogos.shown();
    EXPECT_TRUE(std::any_of(vistos.cbegin(), vistos.cend(), [](const auto &s) {
        return s.kind == kx::ui::ScriptedDialogService::Kind::Preview;
    }));
}
