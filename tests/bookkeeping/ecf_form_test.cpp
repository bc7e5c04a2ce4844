#include "tests/bookkeeping/ecf_fixture.h"

#include "bookkeeping/CU_ECF.h"
#include "bookkeeping/CU_SPED.h"
#include "platform/sys/Process.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/MaskedEdit.h"
#include "tests/support/ScriptedDialogs.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

using kx::ui::Button;
using Kind = kx::ui::ScriptedDialogService::Kind;

class EcfFormTest : public EcfTest
{
protected:
    void SetUp() override
    {
        EcfTest::SetUp();
        kx::bookkeeping::registraSped();
        exec(QStringLiteral("update O_EMPRESA set COD_TRIB = 'P' where COD_EMP = 7"));
        openCompany(Company);
    }

    // A click on the item's round button.
    static void choose(kx::ui::RadioGroup *group, const QString &caption)
    {
        for (QAbstractButton *b : group->findChildren<QAbstractButton *>())
            if (b->text() == caption) {
                QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
                return;
            }
        ADD_FAILURE() << caption.toStdString();
    }

    // The report menu's item of the bookkeeping form, with `inside` run in
    // the ECF form's event loop and the answers after it.
    void fromTheMenu(kx::test::ScriptedDialogs &dialogs, const std::function<void(TCF_ECF *)> &inside)
    {
        // `inside` is copied: the form runs after this returns.
        dialogs.form(QStringLiteral("TCF_ECF"), [this, inside](QDialog *d) {
            auto *f = qobject_cast<TCF_ECF *>(d);
            ASSERT_NE(f, nullptr);
            f->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(f));
            f->quarters = noQuarters();
            inside(f);
            if (f->isVisible())
                QTest::mouseClick(f->BtSair, Qt::LeftButton);
        });
    }

    void trigger(TCF_CONTABIL &book)
    {
        auto *item = book.MenuRelatorios->findChild<QAction *>(QStringLiteral("TCF_ECF"));
        ASSERT_NE(item, nullptr);
        item->trigger();
    }
};

TEST_F(EcfFormTest, OpensFromTheReportMenuAndSavesTheFile)
{
    TCF_CONTABIL &book = open(QStringLiteral("2024"));
    kx::test::ScriptedDialogs dialogs;
    const QString target = QDir(program.path()).filePath(QStringLiteral("ECF.TXT"));
    fromTheMenu(dialogs, [&](TCF_ECF *f) {
        EXPECT_EQ(CF_ECF, f);
        EXPECT_EQ(f->RadioGroup6->itemIndex(), 4) << "Lucro Presumido from the register";
        EXPECT_FALSE(f->GroupBox2->isVisible());
        EXPECT_EQ(f->Label2->text(), QStringLiteral("2024"));
        EXPECT_EQ(f->edt_eCNPJ->text(), QStringLiteral("11.222.333/0001-81"));
        EXPECT_EQ(f->edtDatai->text(), QStringLiteral("01/01"));
        EXPECT_EQ(f->edtDataf->text(), QStringLiteral("31/12"));
        EXPECT_EQ(QApplication::focusWidget(), f->edtDatai);
        EXPECT_FALSE(f->edtNRec->isVisible());

        choose(f->RadioGroup6, QStringLiteral("8 - Imune de IRPJ"));
        EXPECT_TRUE(f->GroupBox2->isVisible());
        choose(f->RadioGroup6, QStringLiteral("9 - Isento do IRPJ"));
        EXPECT_TRUE(f->GroupBox2->isVisible());
        choose(f->RadioGroup6, QStringLiteral("5 - Lucro Presumido"));
        EXPECT_FALSE(f->GroupBox2->isVisible());
        choose(f->RadioGroup8, f->RadioGroup8->items().at(1));
        EXPECT_EQ(f->RadioGroup7->itemIndex(), 0) << "Regime de caixa";
        choose(f->RadioGroup4, QStringLiteral("  1 - retificador"));
        EXPECT_TRUE(f->edtNRec->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), f->edtNRec);
        QTest::keyClicks(f->edtNRec, QStringLiteral("12.34.56"));
        // Enter moves on from the period's boxes.
        f->edtDataf->setFocus();
        QTest::keyClick(f->edtDataf, Qt::Key_Return);
        EXPECT_NE(QApplication::focusWidget(), f->edtDataf);

        QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
        EXPECT_TRUE(f->MemoErros->toPlainText().isEmpty());
    });
    dialogs.file(target);
    trigger(book);

    ASSERT_EQ(dialogs.shown().size(), 2);
    EXPECT_EQ(dialogs.shown()[1].kind, Kind::SaveFile);
    EXPECT_TRUE(dialogs.shown()[1].value.contains(QLatin1String("ECF2024_ACME COMERCIO D.TXT")))
        << dialogs.shown()[1].value.toStdString();
    const QStringList lines = kx::win1252::decode(readAll(target)).split(QStringLiteral("\r\n"));
    ASSERT_GT(lines.size(), 40);
    EXPECT_EQ(lines.at(0), QStringLiteral("|0000|LECF|0010|11222333000181|ACME COMERCIO DE TECIDOS LTDA|0|0|||01012024|"
                                          "31122024|S|12.34.56|0||"));
    EXPECT_EQ(lines.at(2), QStringLiteral("|0010||N|5|T|01|PPPP||L||||1|"));
    EXPECT_EQ(CF_ECF, nullptr);
}

TEST_F(EcfFormTest, WithoutAnECnpjNothingIsWritten)
{
    TCF_CONTABIL &book = open(QStringLiteral("2024"));
    kx::test::ScriptedDialogs dialogs;
    fromTheMenu(dialogs, [&](TCF_ECF *f) {
        f->MemoErros->setPlainText(QStringLiteral("DA ÚLTIMA VEZ"));
        f->edt_eCNPJ->clear();
        QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
        EXPECT_EQ(f->MemoErros->toPlainText(), QStringLiteral("DA ÚLTIMA VEZ"));
    });
    dialogs.answer(Button::Ok);
    trigger(book);
    ASSERT_EQ(dialogs.shown().size(), 2);
    EXPECT_EQ(dialogs.shown()[1].text, QStringLiteral("Falta escolher o e-CNPJ para assinatura digital\r\nEscolha e depois retorne"));
    EXPECT_FALSE(QFile::exists(QDir(program.path()).filePath(QStringLiteral("Editor.txt"))));
}

// The validator is run from the folders the installation lists, never
// found by searching a disk.
TEST_F(EcfFormTest, ValidatorRunsOnlyFromTheConfiguredFolders)
{
    QDir dir(program.path());
    ASSERT_TRUE(dir.mkpath(QStringLiteral("validador")));
    ASSERT_TRUE(dir.mkpath(QStringLiteral("outro")));
    writeFile(QStringLiteral("outro/SpedEcf.exe"), {QStringLiteral("x")});
    writeFile(QStringLiteral("kordex.ini"), {QStringLiteral("[Programas]"), QStringLiteral("Pasta1=validador")});
    QStringList ran;
    const kx::sys::ProgramRunner previous = kx::sys::setProgramRunner(
        [&ran](const QString &program, const QStringList &, const QString &) {
            ran << program;
            return kx::sys::RunResult{true, 0, false};
        });
    TCF_CONTABIL &book = open(QStringLiteral("2024"));
    kx::test::ScriptedDialogs dialogs;
    fromTheMenu(dialogs, [&](TCF_ECF *f) {
        QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
        EXPECT_TRUE(ran.isEmpty()) << "the copy in another folder is never run";
        writeFile(QStringLiteral("validador/SpedEcf.exe"), {QStringLiteral("x")});
        QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
    });
    dialogs.answer(Button::Ok);
    trigger(book);
    ASSERT_EQ(dialogs.shown().size(), 2);
    EXPECT_EQ(dialogs.shown()[1].text, QStringLiteral("Não Existe o Programa Validador ECF(Escrituração Contabil Fiscal) "
                                                      "instalado neste Computador,\r\nInstale e Retorne"));
    EXPECT_EQ(ran, QStringList{dir.filePath(QStringLiteral("validador/SpedEcf.exe"))});
    kx::sys::setProgramRunner(previous);
}
