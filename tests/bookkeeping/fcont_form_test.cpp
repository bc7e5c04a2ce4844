#include "tests/bookkeeping/fcont_fixture.h"
#include "tests/support/TestPaths.h"

#include "bookkeeping/CU_FCONT.h"
#include "bookkeeping/CU_SPED.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/MaskedEdit.h"
#include "tests/support/ScriptedDialogs.h"

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

using kx::ui::Button;
using Kind = kx::ui::ScriptedDialogService::Kind;

class FcontFormTest : public FcontTest
{
protected:
    void SetUp() override
    {
        FcontTest::SetUp();
        kx::bookkeeping::registraSped();
    }

    // The report menu's item of the bookkeeping form, with `inside` run in
    // the FCONT form's event loop; the answers are scripted after it.
    void fromTheMenu(kx::test::ScriptedDialogs &dialogs, const std::function<void(TCF_FCONT *)> &inside)
    {
        // `inside` is copied: the form runs after this returns.
        dialogs.form(QStringLiteral("TCF_FCONT"), [inside](QDialog *d) {
            auto *f = qobject_cast<TCF_FCONT *>(d);
            ASSERT_NE(f, nullptr);
            f->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(f));
            inside(f);
            if (f->isVisible())
                QTest::mouseClick(f->BtSair, Qt::LeftButton);
        });
    }

    void trigger(TCF_CONTABIL &book)
    {
        auto *item = book.MenuRelatorios->findChild<QAction *>(QStringLiteral("TCF_FCONT"));
        ASSERT_NE(item, nullptr);
        item->trigger();
    }
};

TEST_F(FcontFormTest, OpensFromTheReportMenuAndSavesTheFile)
{
    TCF_CONTABIL &book = open(QStringLiteral("2012"));
    kx::test::ScriptedDialogs dialogs;
    const QString target = QDir(program.path()).filePath(QStringLiteral("FCONT.TXT"));
    fromTheMenu(dialogs, [&](TCF_FCONT *f) {
        EXPECT_EQ(CF_FCONT, f);
        EXPECT_EQ(f->edtDatai->text(), QStringLiteral("01/01/2012"));
        EXPECT_EQ(f->edtDataf->text(), QStringLiteral("31/12/2012"));
        EXPECT_EQ(QApplication::focusWidget(), f->edtDatai);
        EXPECT_EQ(f->RadioGroup1->itemIndex(), -1);
        EXPECT_EQ(f->RadioGroup2->itemIndex(), 0);
        EXPECT_EQ(f->MemoErros->toPlainText(), QStringLiteral("Erros..."));
        EXPECT_EQ(f->DBText1->text(), QStringLiteral("ACME COMERCIO DE TECIDOS LTDA"));

        // Leaving the start date makes the end date the last day of its own year.
        f->edtDataf->setValue(QStringLiteral("30/06/2013"));
        f->edtDatai->setFocus();
        f->edtDatai->setValue(QStringLiteral("01/07/2012"));
        QTest::keyClick(f->edtDatai, Qt::Key_Return);
        EXPECT_NE(QApplication::focusWidget(), f->edtDatai) << "Enter moves on";
        EXPECT_EQ(f->edtDataf->text(), QStringLiteral("31/12/2013"));
        f->edtDataf->setValue(QStringLiteral("31/12/2012"));
        f->edtDataf->setFocus();
        QTest::keyClick(f->edtDataf, Qt::Key_Return);
        EXPECT_NE(QApplication::focusWidget(), f->edtDataf);

        QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
        EXPECT_TRUE(f->MemoErros->toPlainText().isEmpty());
        EXPECT_EQ(f->Gauge1->value(), 0);
    });
    dialogs.file(target);
    trigger(book);

    ASSERT_EQ(dialogs.shown().size(), 2);
    EXPECT_EQ(dialogs.shown()[1].kind, Kind::SaveFile);
    EXPECT_TRUE(dialogs.shown()[1].value.contains(QLatin1String("FCONT2012.TXT"))) << dialogs.shown()[1].value.toStdString();
    EXPECT_EQ(readAll(target), readAll((kx::test::fixturesDir() + QStringLiteral("/bookkeeping/FCONT_2012.TXT"))));
    EXPECT_EQ(CF_FCONT, nullptr);
}

// An account with no referential code, null or blank, opens the allocation
// and writes nothing.
TEST_F(FcontFormTest, AnUnallocatedAccountOpensTheAllocation)
{
    for (const QVariant &code : {QVariant(QMetaType(QMetaType::QString)), QVariant(QStringLiteral(" "))}) {
        SCOPED_TRACE(code.isNull() ? "null" : "blank");
        allocate(QStringLiteral("2.1.01"), code);
        QFile::remove(QDir(program.path()).filePath(QStringLiteral("Editor.txt")));
        TCF_CONTABIL &book = open(QStringLiteral("2012"));
        kx::test::ScriptedDialogs dialogs;
        fromTheMenu(dialogs, [&](TCF_FCONT *f) {
            f->MemoErros->setPlainText(QStringLiteral("DA ÚLTIMA VEZ"));
            QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
            EXPECT_EQ(f->MemoErros->toPlainText(), QStringLiteral("DA ÚLTIMA VEZ"));
        });
        dialogs.answer(Button::Ok);
        dialogs.form(QStringLiteral("TCF_Alocacao"), [](QDialog *d) { d->reject(); });
        trigger(book);
        ASSERT_EQ(dialogs.shown().size(), 3);
        EXPECT_EQ(dialogs.shown()[1].messageKind, kx::ui::MessageKind::Error);
        EXPECT_EQ(dialogs.shown()[2].kind, Kind::Form);
        EXPECT_EQ(dialogs.shown()[2].text, QStringLiteral("TCF_Alocacao"));
        EXPECT_EQ(dialogs.shown()[1].text, QStringLiteral("Existe conta sem a alocação junto ao plano de contas da "
                                                          "Receita Federal!\r\nAloque e gere novamente."));
        EXPECT_FALSE(QFile::exists(QDir(program.path()).filePath(QStringLiteral("Editor.txt"))));
    }
}

// The government's program starts, without waiting, only from the folders
// the installation lists; when it is not there nothing is shown.
TEST_F(FcontFormTest, TheFcontProgramStartsOnlyFromTheConfiguredFolders)
{
    QDir dir(program.path());
    ASSERT_TRUE(dir.mkpath(QStringLiteral("validador")));
    ASSERT_TRUE(dir.mkpath(QStringLiteral("outro")));
    const auto script = [&dir](const QString &path, const QString &marker) {
        QFile f(dir.filePath(path));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(("#!/bin/sh\ntouch '" + dir.filePath(marker) + "'\n").toLocal8Bit());
        f.close();
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    };
    script(QStringLiteral("outro/spedfcont.exe"), QStringLiteral("outro.ran"));
    writeFile(QStringLiteral("kordex.ini"), {QStringLiteral("[Programas]"), QStringLiteral("Pasta1=validador")});
    TCF_CONTABIL &book = open(QStringLiteral("2012"));
    kx::test::ScriptedDialogs dialogs;
    fromTheMenu(dialogs, [&](TCF_FCONT *f) {
        QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
        script(QStringLiteral("validador/spedfcont.exe"), QStringLiteral("validador.ran"));
        QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return dir.exists(QStringLiteral("validador.ran")); }, 5000));
    });
    trigger(book);
    EXPECT_EQ(dialogs.shown().size(), 1) << "nothing is shown when the program is missing";
    EXPECT_FALSE(dir.exists(QStringLiteral("outro.ran"))) << "the copy in another folder is never run";
}
