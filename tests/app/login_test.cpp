#include "common/PasswordHash.h"
#include "app/ULogin.h"
#include "tests/app/shell_fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using kx::ui::Button;

TEST(LoginPassword, HashesAreSaltedFitTheColumnAndCompareExactly)
{
    const QString a = kx::hashSenha(QStringLiteral("Segredo 1"));
    const QString b = kx::hashSenha(QStringLiteral("Segredo 1"));
    EXPECT_NE(a, b);
    EXPECT_LE(a.size(), 62);
    EXPECT_FALSE(a.contains(QStringLiteral("Segredo")));
    EXPECT_TRUE(kx::senhaEmHash(a));
    struct
    {
        const char *typed;
        bool ok;
    } cases[] = {{"Segredo 1", true}, {"segredo 1", false}, {"Segredo 1 ", false}, {"", false}, {"Segredo", false}};
    for (const auto &c : cases) {
        EXPECT_EQ(kx::confereSenha(QString::fromUtf8(c.typed), a), c.ok) << c.typed;
        EXPECT_EQ(kx::confereSenha(QString::fromUtf8(c.typed), b), c.ok) << c.typed;
    }
    // A damaged stored hash matches nothing.
    EXPECT_FALSE(kx::confereSenha(QStringLiteral("Segredo 1"), a.left(30)));
    // Passwords of older databases are still plain text.
    EXPECT_TRUE(kx::confereSenha(QStringLiteral("abc"), QStringLiteral("abc")));
    EXPECT_FALSE(kx::confereSenha(QStringLiteral("ABC"), QStringLiteral("abc")));
}

class LoginTest : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        TFrmLogin::atrasoBaseMs = 0;
        seed(QStringLiteral("insert into O_USUARIO (COD_USUARIO, NOME_COMPLETO, LOGON, SENHA) values (1, 'ADMINISTRADOR', 'ADMIN', :p0)"),
             {kx::hashSenha(QStringLiteral("QUBEX"))});
        seed(QStringLiteral("insert into O_USUARIO (COD_USUARIO, NOME_COMPLETO, LOGON, SENHA) values (2, 'MARIA SOUZA', 'MARIA', :p0)"),
             {kx::hashSenha(QStringLiteral("maria123"))});
        seed(QStringLiteral("insert into O_USUARIO (COD_USUARIO, NOME_COMPLETO, LOGON, SENHA) values (3, 'JOSE', 'JOSE', 'antiga')"));
        seed(QStringLiteral("insert into O_PERMISSOES values (2, '3')"));
        pointAtDatabase();
    }

    void TearDown() override
    {
        TFrmLogin::atrasoBaseMs = 1000;
        ShellTest::TearDown();
    }

    static void choose(TFrmLogin *login, const QString &logon)
    {
        const int index = login->DBLookupComboBox1->findText(logon);
        ASSERT_GE(index, 0) << logon.toStdString();
        login->DBLookupComboBox1->setCurrentIndex(index);
    }

    static void type(TFrmLogin *login, const QString &password)
    {
        login->edtSenha->setText(password);
        login->Button1->click();
    }
};

TEST_F(LoginTest, TheChosenUserLogsInAndGetsHisRights)
{
    dialogs->form(QStringLiteral("TFrmLogin"), [](QDialog *d) {
        auto *login = static_cast<TFrmLogin *>(d);
        EXPECT_EQ(login->DBLookupComboBox1->count(), 3);
        EXPECT_EQ(login->DBLookupComboBox1->currentIndex(), -1);
        choose(login, QStringLiteral("MARIA"));
        type(login, QStringLiteral("maria123"));
    });
    start();
    EXPECT_EQ(win->codUsuarioLogado, 2);
    EXPECT_EQ(dm->OS_Usuario->value(QStringLiteral("LOGON")).toString(), QStringLiteral("MARIA"));
    EXPECT_TRUE(win->habilitado(QStringLiteral("btnFiscal")));
    EXPECT_FALSE(win->habilitado(QStringLiteral("btnPessoal")));
    EXPECT_FALSE(win->habilitado(QStringLiteral("SpeedButton33")));
    EXPECT_EQ(terminations, 0);
}

TEST_F(LoginTest, EnterInThePasswordSignsInOrRefusesKeepingTheFocusThere)
{
    dialogs->form(QStringLiteral("TFrmLogin"), [](QDialog *d) {
        auto *login = static_cast<TFrmLogin *>(d);
        choose(login, QStringLiteral("MARIA"));
        login->edtSenha->setFocus();
        QTest::keyClicks(login->edtSenha, QStringLiteral("errada"));
        QTest::keyClick(login->edtSenha, Qt::Key_Return);
        EXPECT_TRUE(login->isVisible());
        EXPECT_EQ(login->falhas(), 1);
        EXPECT_EQ(login->focusWidget(), login->edtSenha); // not moved on to the buttons
        EXPECT_TRUE(login->edtSenha->text().isEmpty());
        QTest::keyClicks(login->edtSenha, QStringLiteral("maria123"));
        QTest::keyClick(login->edtSenha, Qt::Key_Enter, Qt::KeypadModifier);
    });
    dialogs->answer(Button::Ok);
    start();
    EXPECT_EQ(win->codUsuarioLogado, 2);
}

TEST_F(LoginTest, AWrongPasswordOrUnknownUserIsRefusedWithOneMessage)
{
    dialogs->form(QStringLiteral("TFrmLogin"), [](QDialog *d) {
        auto *login = static_cast<TFrmLogin *>(d);
        choose(login, QStringLiteral("MARIA"));
        type(login, QStringLiteral("MARIA123"));
        EXPECT_TRUE(login->isVisible());
        type(login, QStringLiteral("maria123 "));
        EXPECT_TRUE(login->isVisible());
        choose(login, QStringLiteral("ADMIN"));
        type(login, QStringLiteral("maria123"));
        EXPECT_TRUE(login->isVisible());
        EXPECT_EQ(login->falhas(), 3);
        type(login, QStringLiteral("QUBEX"));
    });
    dialogs->answer(Button::Ok).answer(Button::Ok).answer(Button::Ok);
    start();
    int refusals = 0;
    for (const auto &s : dialogs->shown()) {
        if (s.kind == kx::ui::ScriptedDialogService::Kind::Message) {
            EXPECT_EQ(s.text, QStringLiteral("Usuário ou senha incorretos"));
            ++refusals;
        }
    }
    EXPECT_EQ(refusals, 3);
    EXPECT_EQ(win->codUsuarioLogado, 1);
}

TEST_F(LoginTest, RepeatedFailuresLockTheOkButtonForAWhile)
{
    TFrmLogin::atrasoBaseMs = 200;
    dialogs->form(QStringLiteral("TFrmLogin"), [](QDialog *d) {
        auto *login = static_cast<TFrmLogin *>(d);
        choose(login, QStringLiteral("MARIA"));
        type(login, QStringLiteral("errada"));
        EXPECT_FALSE(login->Button1->isEnabled());
        // A right password during the pause is not even checked.
        login->edtSenha->setText(QStringLiteral("maria123"));
        login->Button1Click();
        EXPECT_TRUE(login->isVisible());
        EXPECT_TRUE(QTest::qWaitFor([login] { return login->Button1->isEnabled(); }, 2000));
        type(login, QStringLiteral("maria123"));
    });
    dialogs->answer(Button::Ok);
    start();
    EXPECT_EQ(win->codUsuarioLogado, 2);
}

TEST_F(LoginTest, OkWithoutChoosingChecksTheLastUserAndAnOldPlainPasswordIsHashedOnLogin)
{
    dialogs->form(QStringLiteral("TFrmLogin"), [](QDialog *d) {
        type(static_cast<TFrmLogin *>(d), QStringLiteral("antiga"));
    });
    start();
    EXPECT_EQ(win->codUsuarioLogado, 3);
    const QString stored = scalar(QStringLiteral("select SENHA from O_USUARIO where COD_USUARIO = 3")).toString();
    EXPECT_TRUE(kx::senhaEmHash(stored));
    EXPECT_TRUE(kx::confereSenha(QStringLiteral("antiga"), stored));
}

// A logon typed in the list, instead of picked from it, is the user whose
// password is checked: its first letters are enough, and a logon that names
// nobody is refused even with the password of the row the list stands on.
TEST_F(LoginTest, ATypedLogonIsTheUserCheckedAndAnUnknownOneIsRefused)
{
    struct Case { const char *typed; const char *password; int logged; int refusals; };
    const Case cases[] = {
        {"MARIA", "maria123", 2, 0},
        {"MA", "maria123", 2, 0},
        {"ADMIN", "QUBEX", 1, 0},
        {"PEDRO", "antiga", 0, 1}, // the last row's password
        {"MARIA", "antiga", 0, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        SCOPED_TRACE(c.password);
        terminations = 0;
        int falhas = -1;
        dialogs->form(QStringLiteral("TFrmLogin"), [&](QDialog *d) {
            auto *login = static_cast<TFrmLogin *>(d);
            login->DBLookupComboBox1->setFocus();
            QTest::keyClicks(login->DBLookupComboBox1, QString::fromLatin1(c.typed));
            QTest::keyClick(login->DBLookupComboBox1, Qt::Key_Tab);
            login->edtSenha->setFocus();
            QTest::keyClicks(login->edtSenha, QString::fromLatin1(c.password));
            QTest::keyClick(login->edtSenha, Qt::Key_Return);
            falhas = login->falhas();
            if (login->isVisible())
                login->Button2->click();
        });
        for (int i = 0; i < c.refusals; ++i)
            dialogs->answer(Button::Ok);
        start();
        EXPECT_EQ(falhas, c.refusals);
        EXPECT_EQ(win->codUsuarioLogado, c.logged);
        if (c.logged == 0)
            EXPECT_EQ(terminations, 1);
        win.reset();
        dm.reset();
    }
}

// Two users under the same logon: the one picked from the list is the one
// whose password is checked.
TEST_F(LoginTest, OfTwoUsersWithOneLogonThePickedOneIsChecked)
{
    seed(QStringLiteral("insert into O_USUARIO (COD_USUARIO, NOME_COMPLETO, LOGON, SENHA) values (4, 'MARIA LIMA', 'MARIA', :p0)"),
         {kx::hashSenha(QStringLiteral("lima456"))});
    dialogs->form(QStringLiteral("TFrmLogin"), [](QDialog *d) {
        auto *login = static_cast<TFrmLogin *>(d);
        const int segunda = login->DBLookupComboBox1->findData(4);
        ASSERT_GE(segunda, 0);
        login->DBLookupComboBox1->setCurrentIndex(segunda);
        type(login, QStringLiteral("lima456"));
    });
    start();
    EXPECT_EQ(win->codUsuarioLogado, 4);
}

TEST_F(LoginTest, CancelOrClosingTheDialogEndsTheProgram)
{
    struct
    {
        const char *label;
        bool cancelButton;
    } cases[] = {{"Cancela", true}, {"Alt+F4", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        terminations = 0;
        dialogs->form(QStringLiteral("TFrmLogin"), [&c](QDialog *d) {
            auto *login = static_cast<TFrmLogin *>(d);
            if (c.cancelButton)
                login->Button2->click();
            else
                login->close();
        });
        start();
        EXPECT_EQ(terminations, 1);
        EXPECT_TRUE(win->encerrado);
        EXPECT_EQ(win->codUsuarioLogado, 0);
        EXPECT_EQ(win->loginAbortado, c.cancelButton ? 0 : 1);
        // Start-up stopped before the routine list.
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from O_ROTINAS")).toInt(), 0);
        win.reset();
        dm.reset();
    }
}

} // namespace
