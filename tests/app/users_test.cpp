#include "app/OU_Usuario.h"
#include "common/PasswordHash.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataGrid.h"
#include "tests/app/shell_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {

using kx::ui::Button;

// The administrator is logged in; the users form is driven as the office
// manager would.
class UsersTest : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        pointAtDatabase();
        start(); // creates the administrator, user 1
    }

    // The answers the form's dialogs get are queued after the form itself.
    void openForm(const std::function<void(TOF_Usuario *)> &script, const std::function<void()> &answers = {})
    {
        dialogs->form(QStringLiteral("TOF_Usuario"), [script](QDialog *d) {
            auto *form = static_cast<TOF_Usuario *>(d);
            script(form);
            form->btnFechar->click();
        });
        if (answers)
            answers();
        win->acao(QStringLiteral("SpeedButton33"))->trigger();
    }

    static bool locate(TOF_Usuario *, const QString &logon)
    {
        return DM->OS_Usuario->locate(QStringLiteral("LOGON"), logon);
    }
};

TEST_F(UsersTest, ANewUserIsSavedWithAHashedPasswordAndGetsRightsFromTheAdministrator)
{
    openForm([](TOF_Usuario *f) {
        QStringList titles;
        for (int c = 0; c < f->DBGrid1->model()->columnCount(); ++c)
            if (!f->DBGrid1->isColumnHidden(c))
                titles << f->DBGrid1->model()->headerData(c, Qt::Horizontal).toString();
        EXPECT_EQ(titles, (QStringList{QStringLiteral("COD. USUARIO"), QStringLiteral("NOME"), QStringLiteral("LOGON")}));
        EXPECT_FALSE(f->btnPermissoes->isEnabled());
        EXPECT_FALSE(f->PageControl->isTabEnabled(1));
        f->btnNovo->click();
        EXPECT_EQ(f->novoUsuario, QStringLiteral("S"));
        EXPECT_TRUE(f->edtLogon->isEnabled());
        QTest::keyClicks(f->edtNome, QStringLiteral("MARIA SOUZA"));
        QTest::keyClicks(f->edtLogon, QStringLiteral("MARIA"));
        f->DBEdit3->setText(QStringLiteral("m@ria"));
        f->btnSalvar->click();
        EXPECT_EQ(f->PageControl->currentIndex(), 0);
        EXPECT_TRUE(f->DBEdit3->text().isEmpty());

        ASSERT_TRUE(locate(f, QStringLiteral("MARIA")));
        f->DBGrid1CellClick();
        EXPECT_TRUE(f->btnPermissoes->isEnabled());
        f->btnPermissoes->click();
        EXPECT_EQ(f->PageControl->currentIndex(), 2);
        EXPECT_EQ(f->Panel3->text(), QStringLiteral("MARIA - MARIA SOUZA"));
        EXPECT_EQ(f->QRotina->recordCount(), 25);
        f->QRotina->locate(QStringLiteral("COD_ROTINA"), QStringLiteral("3"));
        f->btnAcrescenta->click();
        f->QRotina->locate(QStringLiteral("COD_ROTINA"), QStringLiteral("20"));
        f->btnAcrescenta->click();
        EXPECT_EQ(f->QPermissao->recordCount(), 2);
        f->QPermissao->locate(QStringLiteral("COD_ROTINA"), QStringLiteral("20"));
        f->btnRetira->click();
        EXPECT_EQ(f->QPermissao->recordCount(), 1);
        EXPECT_TRUE(f->btnRetira->isEnabled());
        f->SpeedButton1->click();
    }, [this] { dialogs->password(QStringLiteral("QUBEX")); });
    const QString stored = scalar(QStringLiteral("select SENHA from O_USUARIO where LOGON = 'MARIA'")).toString();
    EXPECT_TRUE(kx::senhaEmHash(stored));
    EXPECT_TRUE(kx::confereSenha(QStringLiteral("m@ria"), stored));
    const int maria = scalar(QStringLiteral("select COD_USUARIO from O_USUARIO where LOGON = 'MARIA'")).toInt();
    EXPECT_EQ(maria, 2);
    EXPECT_EQ(scalar(QStringLiteral("select list(COD_ROTINA) from O_PERMISSOES where COD_USUARIO = :p0"), {maria}).toString(),
              QStringLiteral("3"));
    // The administrator stays the logged user, with his rights on the window.
    EXPECT_EQ(dm->OS_Usuario->value(QStringLiteral("COD_USUARIO")).toInt(), win->codUsuarioLogado);
    EXPECT_TRUE(win->habilitado(QStringLiteral("btnPessoal")));
}

TEST_F(UsersTest, AWrongAdministratorPasswordKeepsTheRightsPageClosed)
{
    seed(QStringLiteral("insert into O_USUARIO (COD_USUARIO, NOME_COMPLETO, LOGON, SENHA) values (2, 'JOSE', 'JOSE', 'x')"));
    openForm([](TOF_Usuario *f) {
        f->FormShow();
        ASSERT_TRUE(locate(f, QStringLiteral("JOSE")));
        f->DBGrid1CellClick();
        f->btnPermissoes->click();
        EXPECT_EQ(f->PageControl->currentIndex(), 0);
        f->btnPermissoes->click();
        EXPECT_EQ(f->PageControl->currentIndex(), 0);
        EXPECT_TRUE(f->btnNovo->isEnabled());
    }, [this] { dialogs->password(QStringLiteral("qubex")).answer(Button::Ok).cancelInput().answer(Button::Ok); });
    int refused = 0;
    for (const auto &s : dialogs->shown())
        refused += s.text == QStringLiteral("Senha do Administrador Incorreta !");
    EXPECT_EQ(refused, 2);
}

TEST_F(UsersTest, TheAdministratorCannotBeDeletedNorHaveHisLogonChangedAndPasswordsAreNeverShown)
{
    seed(QStringLiteral("insert into O_USUARIO (COD_USUARIO, NOME_COMPLETO, LOGON, SENHA) values (2, 'JOSE', 'JOSE', 'x')"));
    openForm([](TOF_Usuario *f) {
        f->FormShow();
        ASSERT_TRUE(locate(f, QStringLiteral("ADMIN")));
        f->DBGrid1CellClick();
        EXPECT_FALSE(f->btnPermissoes->isEnabled());
        f->btnEditarClick();
        EXPECT_FALSE(f->edtLogon->isEnabled());
        EXPECT_TRUE(f->DBEdit3->text().isEmpty());
        for (int c = 0; c < f->DBGrid1->model()->columnCount(); ++c) {
            if (!f->DBGrid1->isColumnHidden(c))
                EXPECT_NE(f->DBGrid1->datasetModel()->fieldForColumn(c)->fieldName(), QStringLiteral("SENHA"));
        }
        f->btnCancelar->click();
        f->btnExcluir->click();
        ASSERT_TRUE(locate(f, QStringLiteral("JOSE")));
        f->btnEditarClick();
        EXPECT_TRUE(f->edtLogon->isEnabled());
        f->btnCancelar->click();
        f->btnExcluir->click();
    }, [this] { dialogs->answer(Button::Ok).answer(Button::Yes); });
    EXPECT_EQ(dialogs->shown()[1].text, QStringLiteral("Não é permitido excluir o Administrador(ADMIN)"));
    EXPECT_EQ(dialogs->shown()[2].text, QStringLiteral("Elimina o registro corrente ?"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from O_USUARIO where LOGON = 'ADMIN'")).toInt(), 1);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from O_USUARIO where LOGON = 'JOSE'")).toInt(), 0);
}

// A code is handed out again once its user is gone: the rights found under it
// are not the new user's. He holds what was granted to him, and a user not
// saved or deleted takes his rights with him.
TEST_F(UsersTest, ANewUserHoldsOnlyTheRoutinesGrantedToHim)
{
    seed(QStringLiteral("insert into O_USUARIO (COD_USUARIO, NOME_COMPLETO, LOGON, SENHA) values (2, 'JOSE', 'JOSE', 'x')"));
    seed(QStringLiteral("insert into O_PERMISSOES values (2, '3')"));
    seed(QStringLiteral("insert into O_PERMISSOES values (2, '5')"));
    // Left by a user removed before: code 3 is the next one handed out.
    seed(QStringLiteral("insert into O_PERMISSOES values (3, '9')"));
    auto concede = [](TOF_Usuario *f, const char *rotina) {
        ASSERT_TRUE(f->QRotina->locate(QStringLiteral("COD_ROTINA"), QString::fromLatin1(rotina)));
        f->btnAcrescenta->click();
    };
    openForm([&](TOF_Usuario *f) {
        f->FormShow();
        ASSERT_TRUE(locate(f, QStringLiteral("JOSE")));
        f->DBGrid1CellClick();
        // Granted, then the new user is cancelled from the rights page.
        f->btnNovo->click();
        f->btnPermissoes->click();
        ASSERT_EQ(f->PageControl->currentIndex(), 2);
        concede(f, "8");
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from O_PERMISSOES where COD_USUARIO = 3 and COD_ROTINA = '8'")).toInt(), 1);
        f->btnCancelar->click();
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from O_PERMISSOES where COD_USUARIO = 3 and COD_ROTINA = '8'")).toInt(), 0);

        // Granted, then saved.
        f->btnNovo->click();
        QTest::keyClicks(f->edtNome, QStringLiteral("MARIA SOUZA"));
        QTest::keyClicks(f->edtLogon, QStringLiteral("MARIA"));
        f->btnPermissoes->click();
        concede(f, "8");
        concede(f, "20");
        f->btnSalvar->click();
        EXPECT_EQ(scalar(QStringLiteral("select COD_USUARIO from O_USUARIO where LOGON = 'MARIA'")).toInt(), 3);
        EXPECT_EQ(scalar(QStringLiteral("select list(COD_ROTINA, ',') from (select COD_ROTINA from O_PERMISSOES "
                                        "where COD_USUARIO = 3 order by 1)")).toString(),
                  QStringLiteral("20,8"));

        // Deleted: the next new user takes code 3 with nothing.
        ASSERT_TRUE(locate(f, QStringLiteral("MARIA")));
        f->btnExcluir->click();
        f->btnNovo->click();
        QTest::keyClicks(f->edtLogon, QStringLiteral("PEDRO"));
        f->btnSalvar->click();
    }, [this] { dialogs->password(QStringLiteral("QUBEX")).password(QStringLiteral("QUBEX")).answer(Button::Yes); });
    EXPECT_EQ(scalar(QStringLiteral("select COD_USUARIO from O_USUARIO where LOGON = 'PEDRO'")).toInt(), 3);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from O_PERMISSOES where COD_USUARIO = 3")).toInt(), 0);
    EXPECT_EQ(scalar(QStringLiteral("select list(COD_ROTINA) from O_PERMISSOES where COD_USUARIO = 2")).toString(),
              QStringLiteral("3,5"));
}

TEST_F(UsersTest, AFailedSaveKeepsTheRowInEditing)
{
    openForm([](TOF_Usuario *f) {
        f->btnNovo->click();
        QTest::keyClicks(f->edtNome, QStringLiteral("SEM LOGON"));
        f->btnSalvar->click();
        EXPECT_EQ(f->PageControl->currentIndex(), 1);
        EXPECT_TRUE(f->btnSalvar->isEnabled());
        f->btnCancelar->click();
    }, [this] { dialogs->answer(Button::Ok); });
    ASSERT_FALSE(dialogs->shown().isEmpty());
    EXPECT_EQ(dialogs->shown()[1].text, QStringLiteral("Houve erro na gravação, favor verifique os dados\re tente novamente"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from O_USUARIO")).toInt(), 1);
}

} // namespace
