#include "updater/UMaina.h"

#include "platform/sys/Clock.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/updater/UpdaterFolder.h"
#include "data/ScriptInstaller.h"
#include "updater/ScriptTables.h"

#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace kx::updater;
using namespace kx::updater::test;
using kx::ui::Button;

namespace {

const QString kLeaveUpdate = QStringLiteral("Deseja realmente sair da atualização do sistema ?");
const QString kLeaveInstall = QStringLiteral("Deseja realmente sair da instalação do sistema ?");

QStringList texts(const kx::test::ScriptedDialogs &dialogs)
{
    QStringList out;
    for (const auto &s : dialogs.shown())
        out << s.text;
    return out;
}

// The flow needs only the parameters table: a package with just that keeps
// the install short.
void smallPackage(const UpdaterFolder &folder)
{
    const auto tables = kx::schema::parseTableBlocks(ScriptInstaller::readScript(folder.file(Updater::ShippedScript)));
    const auto *variavel = kx::schema::findTable(tables, QStringLiteral("O_VARIAVEL"));
    ASSERT_NE(variavel, nullptr);
    writeLines(folder.file(Updater::ShippedScript), variavel->lines);
    writeLines(folder.file(QStringLiteral("TabTxtV.txt")), {});
}

QStringList dataatRows(const UpdaterFolder &folder)
{
    return folder.connect()->rows(QStringLiteral("SELECT DATAAT FROM O_VARIAVEL"));
}

} // namespace

TEST(Wizard, InstallRunsOnAvancarAndEnds)
{
    kx::test::ScriptedDialogs dialogs;
    UpdaterFolder folder;
    smallPackage(folder);
    TfrmUkordex form(folder.path());
    form.show();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Instalação do Sistema de Contabilidade"));
    EXPECT_FALSE(form.lblTitulo->isVisible());
    EXPECT_TRUE(QFile::exists(folder.file(Updater::DatabaseFile)));
    EXPECT_FALSE(QFile::exists(folder.file(Updater::AppliedScript))) << "nothing runs before Avançar";

    QTest::mouseClick(form.btnAva, Qt::LeftButton);
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(dialogs.shown().isEmpty()) << texts(dialogs).join(QStringLiteral(" / ")).toStdString();
    EXPECT_EQ(folder.bytes(Updater::AppliedScript), folder.bytes(Updater::ShippedScript));
    EXPECT_EQ(form.Gauge2->value(), form.Gauge2->maximum());
    EXPECT_EQ(dataatRows(folder).size(), 1);
}

TEST(Wizard, ClosingTheWindowAsksAndNeverRunsTheUpdate)
{
    kx::test::ScriptedDialogs dialogs;
    UpdaterFolder folder;
    folder.installed();
    TfrmUkordex form(folder.path());
    form.show();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Atualização do Sistema de Contabilidade"));
    EXPECT_TRUE(form.lblTitulo->isVisible());

    dialogs.answer(Button::No).answer(Button::No);
    form.close();
    EXPECT_TRUE(form.isVisible());
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_EQ(texts(dialogs), QStringList({kLeaveUpdate, kLeaveUpdate}));
    EXPECT_TRUE(form.isVisible());

    dialogs.answer(Button::Yes);
    form.close();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_TRUE(dataatRows(folder).isEmpty());
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("Kordexx.SQL"))));
}

TEST(Wizard, CancelOfAnInstallRemovesTheCopiedDatabaseOnlyOnYes)
{
    kx::test::ScriptedDialogs dialogs;
    UpdaterFolder folder;
    TfrmUkordex form(folder.path());
    form.show();
    dialogs.answer(Button::No);
    QTest::mouseClick(form.btnCan, Qt::LeftButton);
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(QFile::exists(folder.file(Updater::DatabaseFile)));
    dialogs.answer(Button::Yes);
    QTest::mouseClick(form.btnCan, Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(QFile::exists(folder.file(Updater::DatabaseFile)));
    EXPECT_EQ(texts(dialogs), QStringList({kLeaveInstall, kLeaveInstall}));
}

TEST(Wizard, AFailedRunShowsTheErrorAndAvancarRepeatsIt)
{
    kx::test::ScriptedDialogs dialogs;
    UpdaterFolder folder;
    folder.installed();
    QFile::remove(folder.file(QStringLiteral("tabtxtc.txt")));
    QFile::rename(folder.file(QStringLiteral("TabTxtD.txt")), folder.file(QStringLiteral("guardado.txt")));
    kx::clock::FixedClock clock(QDateTime(QDate(2027, 2, 1), QTime(8, 0)));
    TfrmUkordex form(folder.path());
    form.show();
    dialogs.answer(Button::Ok);
    QTest::mouseClick(form.btnAva, Qt::LeftButton);
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].messageKind, kx::ui::MessageKind::Error);
    EXPECT_TRUE(dialogs.shown()[0].text.contains(QStringLiteral("TabTxtD.txt"))) << dialogs.shown()[0].text.toStdString();
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.btnAva->isEnabled());

    QFile::rename(folder.file(QStringLiteral("guardado.txt")), folder.file(QStringLiteral("TabTxtD.txt")));
    QTest::mouseClick(form.btnAva, Qt::LeftButton);
    EXPECT_EQ(dialogs.shown().size(), 1);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(dataatRows(folder), QStringList({"2027-02-01T08:00:00.000"}));
}

TEST(Wizard, CopyNewScriptLink)
{
    kx::test::ScriptedDialogs dialogs;
    UpdaterFolder folder;
    folder.installed();
    folder.writeBytes(Updater::AppliedScript, "CREATE TABLE VELHA\r\n");
    folder.writeBytes(QStringLiteral("kordex.ini"), "[Suporte]\r\nTelefone=(27) 3333-4444\r\n");
    TfrmUkordex form(folder.path());
    form.show();

    dialogs.answer(Button::No).answer(Button::Ok);
    form.Label31Click();
    EXPECT_EQ(dialogs.shown().last().text, QStringLiteral("Não foi copiado"));
    EXPECT_EQ(folder.bytes(Updater::AppliedScript), QByteArray("CREATE TABLE VELHA\r\n"));
    EXPECT_TRUE(form.isVisible());

    dialogs.answer(Button::Yes).answer(Button::Ok);
    form.Label31Click();
    EXPECT_EQ(folder.bytes(Updater::AppliedScript), folder.bytes(Updater::ShippedScript));
    const QString done = dialogs.shown().last().text;
    EXPECT_TRUE(done.startsWith(QStringLiteral("Foi copiado o arquivo KORDEXV.SQL p/ kordexc.sql com sucesso"))) << done.toStdString();
    EXPECT_TRUE(done.endsWith(QStringLiteral("TEL... (27) 3333-4444")));
    EXPECT_FALSE(form.isVisible());
}

TEST(Wizard, PointerEffectsOfTheButtons)
{
    kx::test::ScriptedDialogs dialogs;
    UpdaterFolder folder;
    folder.installed();
    TfrmUkordex form(folder.path());
    form.show();
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(form.btnAva, &enter);
    EXPECT_TRUE(form.btnAva->font().underline());
    EXPECT_TRUE(form.Timer3->isActive());
    QStringList gaps;
    for (int i = 0; i < 11; ++i) {
        form.Timer3Timer();
        gaps << QString::number(form.arrowGap());
    }
    EXPECT_EQ(gaps.join(QLatin1Char(',')), QStringLiteral("1,2,3,4,5,6,7,8,9,10,1"));
    QCoreApplication::sendEvent(form.Image1, &enter);
    EXPECT_FALSE(form.btnAva->font().underline());
    EXPECT_TRUE(form.btnAva->font().bold());
    EXPECT_FALSE(form.Timer3->isActive());
    EXPECT_EQ(form.arrowGap(), 10);
    dialogs.answer(Button::Yes);
    form.close();
}

TEST(Wizard, AStartFailureIsShownAndEndsTheProgram)
{
    kx::test::ScriptedDialogs dialogs;
    UpdaterFolder folder;
    QFile::remove(folder.file(Updater::TemplateFile));
    TfrmUkordex form(folder.path());
    dialogs.answer(Button::Ok);
    // a window that stays open makes the test fail below instead of hanging
    QTimer::singleShot(5000, &form, [&form] { form.done(42); });
    EXPECT_EQ(form.exec(), QDialog::Rejected);
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_TRUE(dialogs.shown()[0].text.contains(Updater::TemplateFile));
}

TEST(Wizard, LineBreaksBecomeBlanks)
{
    EXPECT_EQ(TfrmUkordex::RetiraEnter(QStringLiteral("a\r\nb\nc\rd")), QStringLiteral("a b c d"));
    QString text = QStringLiteral("a\r\nb\nc");
    TfrmUkordex::RetiraEnter4(text);
    EXPECT_EQ(text, QStringLiteral("a b\nc"));
}
