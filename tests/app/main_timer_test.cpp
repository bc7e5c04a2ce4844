#include "app/Notices.h"
#include "tests/app/shell_fixture.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>

namespace {

TEST(MainTimer, TheNightCloseFiresOnlyInTheFirstMinuteAfterThree)
{
    struct
    {
        QTime time;
        bool closes;
    } cases[] = {
        {QTime(2, 59, 59), false}, {QTime(3, 0, 0), false}, {QTime(3, 0, 1), true},
        {QTime(3, 0, 30), true},   {QTime(3, 0, 59), true}, {QTime(3, 1, 0), false},
        {QTime(15, 0, 30), false}, {QTime(0, 0, 0), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(kx::app::horaDeFechar(c.time), c.closes) << c.time.toString().toStdString();
}

TEST(MainTimer, OnlyALaterStampIsAnUpdate)
{
    EXPECT_EQ(kx::app::versaoFormatada(QStringLiteral("032025017")), QStringLiteral("03/2025-017"));
    EXPECT_EQ(kx::app::versaoDosAvisos({QString(), QStringLiteral("ab"), QStringLiteral("V: 04/2027-002 texto")}),
              QStringLiteral("04/2027-002"));
    EXPECT_TRUE(kx::app::versaoDosAvisos({QStringLiteral("abc")}).isEmpty());
    struct
    {
        const char *server;
        bool newer;
    } cases[] = {
        {"12/2026-001", false}, {"12/2026-002", true}, {"01/2027-000", true},
        {"11/2026-999", false}, {"02/2025-500", false}, {"", false}, {"xx/2027-001", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(kx::app::versaoMaisRecente(QString::fromLatin1(c.server), QStringLiteral("122026001")), c.newer)
            << c.server;
}

class TimerTest : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        pointAtDatabase();
    }
    void serve(const QByteArray &content)
    {
        notices = [content](const QString &target) {
            QFile f(target);
            if (!f.open(QIODevice::WriteOnly))
                return false;
            f.write(content);
            return true;
        };
    }
};

TEST_F(TimerTest, TheFirstTickDownloadsTheNoticesAndShowsANewerUpdate)
{
    start();
    const QString later = kx::app::versaoFormatada(QStringLiteral("012099001"));
    serve("\r\nAV " + later.toLatin1() + " nova versao\r\n  Correcoes  \r\n");
    win->Timer1Timer();
    ASSERT_EQ(downloads.size(), 1);
    EXPECT_EQ(win->Memo4->toPlainText(), QStringLiteral("\nAV ") + later + QStringLiteral(" nova versao\nCorrecoes"));
    EXPECT_EQ(win->lbl_atu->text(), QStringLiteral("Existe uma atualização mais recente: ") + later);
    EXPECT_EQ(win->contadorAvisos, 0);

    // The same stamp as the installed one, or an older one, announces nothing.
    for (const QString &stamp : {kx::app::versaoFormatada(kx::app::versaoInstalada), QStringLiteral("01/2020-001")}) {
        serve("AV " + stamp.toLatin1() + "\r\n");
        for (int i = 0; i < 600; ++i)
            win->Timer1Timer();
        EXPECT_TRUE(win->lbl_atu->text().isEmpty()) << stamp.toStdString();
    }
    EXPECT_EQ(downloads.size(), 3);
    EXPECT_EQ(win->GroupBox2->title(), QStringLiteral("Atualização/Histórico(Atualiza On-Line a cada 30 Min(30)"));
    win->Timer1Timer();
    EXPECT_EQ(win->GroupBox2->title(), QStringLiteral("Atualização/Histórico(Atualiza On-Line a cada 30 Min(0)"));
}

TEST_F(TimerTest, NoNoticesHostConfiguredFetchesNothing)
{
    QFile::remove(file(QStringLiteral("kordex.ini")));
    start();
    win->Timer1Timer();
    EXPECT_TRUE(downloads.isEmpty());
    EXPECT_TRUE(win->lbl_atu->text().isEmpty());
}

TEST_F(TimerTest, AFailedDownloadIsRetriedAtTheNextInterval)
{
    start();
    writeFile(file(QStringLiteral("Avisos.txt")), "AV 01/2099-001\r\n");
    notices = [](const QString &) { return false; };
    win->Timer1Timer();
    EXPECT_EQ(downloads.size(), 1);
    EXPECT_TRUE(win->lbl_atu->text().isEmpty());
    EXPECT_TRUE(win->Memo4->toPlainText().isEmpty());
    for (int i = 0; i < 599; ++i)
        win->Timer1Timer();
    EXPECT_EQ(downloads.size(), 1);
    serve("AV 01/2099-001\r\n");
    win->Timer1Timer();
    EXPECT_EQ(downloads.size(), 2);
    EXPECT_EQ(win->lbl_atu->text(), QStringLiteral("Existe uma atualização mais recente: 01/2099-001"));
}

TEST_F(TimerTest, TheNightCloseOffersTheExitBackupAndEndsTheProgram)
{
    start();
    int backups = 0;
    kx::ui::ModuleRegistry::registra(QStringLiteral("btnEnviarClick"), [this, &backups](QWidget *, int) {
        EXPECT_EQ(win->backupNaSaida, QStringLiteral("S"));
        ++backups;
    });
    {
        kx::clock::FixedClock at(QDateTime(QDate(2026, 12, 8), QTime(3, 1, 0)));
        win->Timer1Timer();
        EXPECT_EQ(terminations, 0);
    }
    {
        kx::clock::FixedClock at(QDateTime(QDate(2026, 12, 8), QTime(3, 0, 30)));
        win->Timer1Timer();
    }
    EXPECT_EQ(terminations, 1);
    EXPECT_EQ(backups, 1);
}

TEST_F(TimerTest, TheDatabasePathDialogWritesDynamicOnOkAndFixesTheOldNameOnCancel)
{
    start();
    const QByteArray old = readFile(file(QStringLiteral("kordex_ser.txt")));
    dialogs->cancelInput();
    win->SpeedButton11Click();
    EXPECT_EQ(readFile(file(QStringLiteral("kordex_ser.txt"))), "F " + old.mid(2));
    ASSERT_FALSE(dialogs->shown().isEmpty());
    EXPECT_EQ(dialogs->shown().last().caption, QStringLiteral("Caminho do \\Kordex_ser.txt"));
    EXPECT_EQ(dialogs->shown().last().value, QString::fromLatin1(old.mid(2)));

    dialogs->input(QStringLiteral("10.0.0.9:/dados/kordex.gdb"));
    win->SpeedButton11Click();
    EXPECT_EQ(readFile(file(QStringLiteral("kordex_ser.txt"))), QByteArray("D 10.0.0.9:/dados/kordex.gdb"));
    // The open connection is kept until the next start.
    EXPECT_TRUE(dm->DB_Main->isOpen());
}

TEST_F(TimerTest, ImportaPermissoesRebuildsTheRoutineList)
{
    start();
    Query q(dm->DB_Main, dm->Tran_Main);
    q.setSql(QStringLiteral("delete from O_ROTINAS where COD_ROTINA in ('3', '25')"));
    q.exec();
    dialogs->answer(kx::ui::Button::Ok);
    win->ImportaPermisses1Click();
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from O_ROTINAS")).toInt(), 25);
    EXPECT_EQ(scalar(QStringLiteral("select DESCRICAO from O_ROTINAS where COD_ROTINA = '25'")).toString(),
              QStringLiteral("fim"));
    EXPECT_EQ(dialogs->shown().last().text, QStringLiteral("Concluído!"));
}

} // namespace
