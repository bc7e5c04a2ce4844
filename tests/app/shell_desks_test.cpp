#include "app/OU_Usuario.h"
#include "app/Rights.h"
#include "app/ULogin.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataGrid.h"
#include "common/PasswordHash.h"
#include "tests/app/companies_day_fixture.h"
#include "tests/app/shell_fixture.h"
#include "tests/support/Desk.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

// The shell on an office server with another desk at work on the same
// database.
class ShellBetweenDesks : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        TFrmLogin::atrasoBaseMs = 0;
        server = kx::test::startServer();
        if (!server)
            GTEST_SKIP() << "no Firebird server package";
        seed(QStringLiteral("insert into O_VARIAVEL (COD_USU, RAZAO_SOCIAL, HIST_NF, INSS_RES, CAL_SALDO_SAL, MEDIA_PROP, "
                            "DATA_LEMBRETE) values (1, 'ESCRITORIO MODELO', 'NF', 'N', 'N', 'N', :p0)"),
             {QDate(2026, 12, 4)});
        seedCompany(1, QStringLiteral("PADARIA CENTRAL LTDA"));
        seedCompany(2, QStringLiteral("OFICINA DO ZE"));
        seed(QStringLiteral("insert into O_USUARIO (COD_USUARIO, NOME_COMPLETO, LOGON, SENHA) values (1, 'ADMINISTRADOR', 'ADMIN', :p0)"),
             {kx::hashSenha(QStringLiteral("QUBEX"))});
        // Maria works on company 2 only.
        seed(QStringLiteral("insert into O_USUARIO (COD_USUARIO, NOME_COMPLETO, LOGON, SENHA, COD_EMP) values (2, 'MARIA', 'MARIA', :p0, 2)"),
             {kx::hashSenha(QStringLiteral("maria123"))});
        seed(QStringLiteral("insert into O_PERMISSOES values (2, '3')"));
        // A five-year item paid by company 1 last month marks it.
        seed(QStringLiteral("update or insert into P_PTRD (CODCH, UN) values ('998', '7') matching (CODCH)"));
        seed(QStringLiteral("insert into P_MOVIMENTACAO (COD_EMP, CODCH, COD_ID, MAT, DATAM) values (1, '998', 1, '00001', :p0)"),
             {QDateTime(QDate(2026, 11, 20), QTime(0, 0))});
        // Four years and a half: listed under the five-year reminder.
        seed(QStringLiteral("insert into P_FOLHA (COD_EMP, MAT, EMPREGADO, ADMISSAO, ATIVO, CAT) "
                            "values (1, '00001', 'FABIO NUNES', '2022-05-21', 'S', 1)"));
        db.close();

        hosted = server->dataDir() + QStringLiteral("/kordex.gdb");
        ASSERT_TRUE(QFile::copy(db.path(), hosted));
        writeFile(file(QStringLiteral("kordex.ini")),
                  "[Banco]\r\nSenha=" + server->password().toUtf8() + "\r\n[Servidor]\r\nMarcadorHospedado=000.000.000.0\r\n"
                      + "EnderecoHospedado=127.0.0.1/" + QByteArray::number(server->port()) + "\r\n");
        writeFile(file(QStringLiteral("kordex_ser.txt")), "D 000.000.000.0:" + QFile::encodeName(hosted));
    }

    void TearDown() override
    {
        win.reset();
        dm.reset();
        TFrmLogin::atrasoBaseMs = 1000;
        ShellTest::TearDown();
    }

    static void executa(kx::test::Desk &desk, const QString &sql)
    {
        Query q(desk.database.get(), desk.transaction.get());
        q.setSql(sql);
        q.exec();
    }

    // What the other desk commits while this one is at the login.
    void elsewhere(const QString &sql)
    {
        kx::test::Desk desk(server->location(hosted), server->password());
        executa(desk, sql);
        desk.transaction->commit();
    }

    QVariant stored(const QString &sql)
    {
        kx::test::Desk desk(server->location(hosted), server->password());
        Query q(desk.database.get(), desk.transaction.get());
        q.setSql(sql);
        q.open();
        return q.eof() ? QVariant() : q.value(0);
    }

    // Logs in while the other desk commits its statement.
    void startAs(const QString &logon, const QString &password, const QString &otherDesk = {})
    {
        dialogs->form(QStringLiteral("TFrmLogin"), [=, this](QDialog *d) {
            auto *login = static_cast<TFrmLogin *>(d);
            if (!otherDesk.isEmpty())
                elsewhere(otherDesk);
            login->DBLookupComboBox1->setCurrentIndex(login->DBLookupComboBox1->findText(logon));
            login->edtSenha->setText(password);
            login->Button1->click();
        });
        start();
    }

    // The start-up must reach its end: Maria sees her one company and no error.
    void startAsMariaWhile(const QString &otherDesk)
    {
        startAs(QStringLiteral("MARIA"), QStringLiteral("maria123"), otherDesk);
        EXPECT_EQ(win->codUsuarioLogado, 2);
        EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("TFrmLogin")});
        ASSERT_TRUE(dm->OS_Empresas->isOpen());
        EXPECT_EQ(dm->OS_Empresas->recordCount(), 1);
        EXPECT_EQ(dm->OS_Empresas->value(QStringLiteral("COD_EMP")).toInt(), 2);
    }

    std::unique_ptr<FirebirdServer> server;
    QString hosted;
};

// The office's morning: this desk waits at the login while another desk,
// already in, writes the day's marks of the start-up. The start-up here still
// runs to its end, whatever was written meanwhile.
TEST_F(ShellBetweenDesks, RemindersStampedByTheOtherDeskDuringTheLogin)
{
    startAsMariaWhile(QStringLiteral("update O_VARIAVEL set DATA_LEMBRETE = '2026-12-07'"));
    EXPECT_TRUE(win->Memo1->toPlainText().contains(QStringLiteral("Quinquenio")));
    EXPECT_EQ(stored(QStringLiteral("select DATA_LEMBRETE from O_VARIAVEL")).toDate(), QDate(2026, 12, 7));
    EXPECT_EQ(stored(QStringLiteral("select MQUINQUENIO from O_EMPRESA where COD_EMP = 1")).toString(), QStringLiteral("S"));
}

TEST_F(ShellBetweenDesks, ParameterDefaultsFilledByTheOtherDeskDuringTheLogin)
{
    // Today's reminders are done: only the defaults are left to write.
    elsewhere(QStringLiteral("update O_VARIAVEL set DATA_LEMBRETE = '2026-12-07', HIST_NF = null, MEDIA_PROP = null"));
    writeFile(file(QStringLiteral("lembrete.txt")), "FEITO\r\n");
    startAsMariaWhile(QStringLiteral("update O_VARIAVEL set HIST_NF = 'NF', MEDIA_PROP = 'S'"));
    EXPECT_EQ(win->Memo1->toPlainText(), QStringLiteral("FEITO"));
    // The other desk's choice stands.
    EXPECT_EQ(stored(QStringLiteral("select MEDIA_PROP from O_VARIAVEL")).toString(), QStringLiteral("S"));
}

// Another desk has rows in hand, uncommitted, that this desk's start-up
// brings up to date (a company's branch marks, a standard description's lot
// kind): the start-up leaves them to the other desk and reaches its end.
TEST_F(ShellBetweenDesks, RowsHeldAtAnotherDeskDoNotStopTheStartUp)
{
    for (const char *cod : {"101", "103"})
        elsewhere(QStringLiteral("insert into C_HISTORICO_CODCH (COD_EMP, CODCH, COD_HIST, COD_LOTE) values (1, '%1', '001', '  ')")
                      .arg(QLatin1String(cod)));
    kx::test::Desk outra(server->location(hosted), server->password());
    executa(outra, QStringLiteral("update O_EMPRESA set CIDADE = 'SERRA' where COD_EMP = 1"));
    executa(outra, QStringLiteral("update C_HISTORICO_CODCH set COD_HIST = '002' where CODCH = '101'"));
    startAsMariaWhile({});
    EXPECT_TRUE(win->Memo1->toPlainText().contains(QStringLiteral("Quinquenio")));
    outra.letGo();
    // The rows nobody held were brought up to date.
    EXPECT_EQ(stored(QStringLiteral("select CNPJ2 from O_EMPRESA where COD_EMP = 2")).toString(), QStringLiteral("    "));
    EXPECT_EQ(stored(QStringLiteral("select COD_LOTE from C_HISTORICO_CODCH where CODCH = '103'")).toString(),
              QStringLiteral("PES"));
}

// Two desks start at once over more companies than one statement writes. The
// other desk, a step ahead, has written the branch marks of one block of
// companies and given one of them its own eSocial group, uncommitted, when
// this desk brings the companies up to date. This desk writes every other
// company and leaves that block to the other desk, whose writes all stand;
// its next start brings the rest of the block up to date.
TEST_F(ShellBetweenDesks, TwoDesksBringingTheCompaniesUpToDateAtOnce)
{
    using namespace companies_day;
    constexpr int Blocks = 15;
    constexpr int Held = 3;
    {
        kx::test::Desk seeding(server->location(hosted), server->password());
        companies_day::seed(seeding.database.get(), seeding.transaction.get(), Blocks);
        seeding.transaction->commit();
    }
    auto outra = std::make_unique<kx::test::Desk>(server->location(hosted), server->password());
    {
        Query q(outra->database.get(), outra->transaction.get());
        q.setSql(QStringLiteral("update O_EMPRESA set TEM_FILIAIS = :tem, CNPJ1 = :r, CNPJ2 = :e where COD_EMP = :c"));
        for (int j = 0; j < PerBlock; ++j) {
            const QStringList e = expected(Held, j);
            q.setParam(QStringLiteral("tem"), e[0] == QLatin1String("-") ? QVariant() : QVariant(e[0]));
            q.setParam(QStringLiteral("r"), e[1] == QLatin1String("-") ? QVariant() : QVariant(e[1]));
            q.setParam(QStringLiteral("e"), e[2] == QLatin1String("-") ? QVariant() : QVariant(e[2]));
            q.setParam(QStringLiteral("c"), code(Held, j));
            q.exec();
        }
        q.setSql(QStringLiteral("update O_EMPRESA set MPISO = '1' where COD_EMP = :c"));
        q.setParam(QStringLiteral("c"), code(Held, 1));
        q.exec();
    }
    startAs(QStringLiteral("ADMIN"), QStringLiteral("QUBEX"));
    EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("TFrmLogin")});
    outra->transaction->commit();
    outra.reset();

    auto heldBlock = [](int j, QStringList e) {
        if (j == 1)
            e[4] = QStringLiteral("1");
        return e;
    };
    kx::test::Desk reader(server->location(hosted), server->password());
    check(reader.database.get(), reader.transaction.get(), Blocks, [&](int b, int j) {
        if (b != Held)
            return expected(b, j);
        QStringList e = seeded(b, j);
        for (int i : {0, 1, 2})
            e[i] = expected(b, j)[i];
        return heldBlock(j, e);
    });
    reader.transaction->commit();

    // The next start: the held block's settings too. Elsewhere the annex the
    // first start mended lets the first branch's contribution flag be judged.
    win.reset();
    dm.reset();
    startAs(QStringLiteral("ADMIN"), QStringLiteral("QUBEX"));
    reader.transaction->start();
    check(reader.database.get(), reader.transaction.get(), Blocks, [&](int b, int j) {
        QStringList e = expected(b, j);
        if (b == Held)
            return heldBlock(j, e);
        if (j == 0)
            e[3] = QStringLiteral("S");
        return e;
    });
}

// Two desks started at the same moment: the other one is writing the routine
// list, uncommitted, while this one passes the same step. This desk's start-up
// goes on and Maria gets her rights, not every module.
TEST_F(ShellBetweenDesks, AnotherDeskWritingTheRoutineListDoesNotLeaveTheModulesOpen)
{
    for (const bool listaJaGravada : {true, false}) {
        SCOPED_TRACE(listaJaGravada ? "list written by an earlier start" : "first start of both");
        auto escreveLista = [](kx::test::Desk &desk) {
            executa(desk, QStringLiteral("delete from O_ROTINAS"));
            const QStringList &lista = kx::app::listaRotinas();
            for (int i = 0; i < lista.size(); ++i) {
                Query ins(desk.database.get(), desk.transaction.get());
                ins.setSql(QStringLiteral("insert into O_ROTINAS (COD_ROTINA, DESCRICAO) values (:c, :d)"));
                ins.setParam(QStringLiteral("c"), QString::number(i + 1));
                ins.setParam(QStringLiteral("d"), lista[i]);
                ins.exec();
            }
        };
        {
            kx::test::Desk anterior(server->location(hosted), server->password());
            if (listaJaGravada)
                escreveLista(anterior);
            else
                executa(anterior, QStringLiteral("delete from O_ROTINAS"));
            anterior.transaction->commit();
        }
        kx::test::Desk outra(server->location(hosted), server->password());
        escreveLista(outra);
        startAsMariaWhile({});
        EXPECT_TRUE(win->habilitado(QStringLiteral("btnFiscal")));
        EXPECT_FALSE(win->habilitado(QStringLiteral("btnPessoal")));
        EXPECT_FALSE(win->habilitado(QStringLiteral("btnContabil")));
        outra.letGo();
        win.reset();
        dm.reset();
        dialogs.reset();
        dialogs = std::make_unique<kx::ui::ScriptedDialogService>();
        dialogs->setFailureHandler([](const QString &m) { ADD_FAILURE() << m.toStdString(); });
    }
}

// The administrator grants rights to a new user before saving him; another
// desk saves its own new user under the same drawn code meanwhile. The rights
// follow this desk's user to the code he is written under.
TEST_F(ShellBetweenDesks, RightsGrantedBeforeSavingFollowTheNewUsersFinalCode)
{
    startAs(QStringLiteral("ADMIN"), QStringLiteral("QUBEX"));
    ASSERT_EQ(win->codUsuarioLogado, 1);
    dialogs->form(QStringLiteral("TOF_Usuario"), [this](QDialog *d) {
        auto *f = static_cast<TOF_Usuario *>(d);
        ASSERT_TRUE(dm->OS_Usuario->locate(QStringLiteral("LOGON"), QStringLiteral("MARIA")));
        f->DBGrid1CellClick();
        f->btnNovo->click();
        EXPECT_EQ(dm->OS_Usuario->value(QStringLiteral("COD_USUARIO")).toInt(), 3);
        QTest::keyClicks(f->edtLogon, QStringLiteral("PEDRO"));
        f->btnPermissoes->click();
        ASSERT_TRUE(f->QRotina->locate(QStringLiteral("COD_ROTINA"), QStringLiteral("8")));
        f->btnAcrescenta->click();
        elsewhere(QStringLiteral("insert into O_USUARIO (COD_USUARIO, NOME_COMPLETO, LOGON) values (3, 'CAIO', 'CAIO')"));
        f->btnSalvar->click();
        f->btnFechar->click();
    });
    dialogs->password(QStringLiteral("QUBEX"));
    win->acao(QStringLiteral("SpeedButton33"))->trigger();
    EXPECT_EQ(stored(QStringLiteral("select COD_USUARIO from O_USUARIO where LOGON = 'PEDRO'")).toInt(), 4);
    EXPECT_EQ(stored(QStringLiteral("select list(COD_ROTINA) from O_PERMISSOES where COD_USUARIO = 4")).toString(),
              QStringLiteral("8"));
    EXPECT_EQ(stored(QStringLiteral("select count(*) from O_PERMISSOES where COD_USUARIO = 3")).toInt(), 0);
}

// The rights page shows what it read; another desk grants one of the listed
// routines meanwhile. Granting it here again is no error: the lists are read
// anew and show it granted, once.
TEST_F(ShellBetweenDesks, GrantingARightAnotherDeskGrantedMeanwhileJustShowsIt)
{
    startAs(QStringLiteral("ADMIN"), QStringLiteral("QUBEX"));
    dialogs->form(QStringLiteral("TOF_Usuario"), [this](QDialog *d) {
        auto *f = static_cast<TOF_Usuario *>(d);
        ASSERT_TRUE(dm->OS_Usuario->locate(QStringLiteral("LOGON"), QStringLiteral("MARIA")));
        f->DBGrid1CellClick();
        f->btnPermissoes->click();
        ASSERT_EQ(f->PageControl->currentIndex(), 2);
        elsewhere(QStringLiteral("insert into O_PERMISSOES values (2, '5')"));
        ASSERT_TRUE(f->QRotina->locate(QStringLiteral("COD_ROTINA"), QStringLiteral("5")));
        f->btnAcrescenta->click();
        EXPECT_FALSE(f->QRotina->locate(QStringLiteral("COD_ROTINA"), QStringLiteral("5")));
        EXPECT_TRUE(f->QPermissao->locate(QStringLiteral("COD_ROTINA"), QStringLiteral("5")));
        f->SpeedButton1->click();
        f->btnFechar->click();
    });
    dialogs->password(QStringLiteral("QUBEX"));
    win->acao(QStringLiteral("SpeedButton33"))->trigger();
    for (const auto &s : dialogs->shown())
        EXPECT_NE(s.kind, kx::ui::ScriptedDialogService::Kind::Message) << s.text.toStdString();
    EXPECT_EQ(stored(QStringLiteral("select count(*) from O_PERMISSOES where COD_USUARIO = 2 and COD_ROTINA = '5'")).toInt(), 1);
}

} // namespace
