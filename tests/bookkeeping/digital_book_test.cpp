#include "bookkeeping/CQ_LDigital.h"
#include "bookkeeping/DigitalBook.h"

#include "platform/sys/Process.h"
#include "platform/sys/ProgramFolder.h"
#include "tests/support/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace kx::bookkeeping;
using kx::ui::Button;

namespace {

void makePdf(const QString &path, int pages)
{
    QPdfWriter writer(path);
    QPainter painter(&writer);
    for (int i = 0; i < pages; ++i) {
        if (i > 0)
            writer.newPage();
        painter.drawText(100, 100, QString::number(i + 1));
    }
}

QStringList items(const QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

} // namespace

TEST(DigitalBook, NamesOfTheJoinedFile)
{
    EXPECT_EQ(digitalBookName(12, 2024), QStringLiteral("AD_00012_2024"));
    const struct { const char *typed, *file; } cases[] = {
        {"AD_00012_2024", "AD_00012_2024.PDF"},
        {"livro.pdf", "livro.pdf"},
        {"LIVRO.Pdf", "LIVRO.Pdf"},
        {"livro.pdf.txt", "livro.pdf.txt.PDF"},
        {"livro pdf", "livro pdf.PDF"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(digitalBookFileName(QString::fromLatin1(c.typed)), QString::fromLatin1(c.file)) << c.typed;
}

TEST(DigitalBook, FilesGoIntoTheFirstEmptyBoxAndAnEleventhReplacesTheTenth)
{
    QStringList boxes(DigitalBookBoxes);
    boxes[1] = QStringLiteral("DI.PDF");
    addToDigitalBook(boxes, QStringLiteral("TA.PDF"));
    EXPECT_EQ(boxes[0], QStringLiteral("TA.PDF"));
    addToDigitalBook(boxes, QStringLiteral("TE.PDF"));
    EXPECT_EQ(boxes[2], QStringLiteral("TE.PDF"));
    for (int i = 3; i < 10; ++i)
        addToDigitalBook(boxes, QStringLiteral("F%1.PDF").arg(i));
    EXPECT_EQ(boxes[9], QStringLiteral("F9.PDF"));
    addToDigitalBook(boxes, QStringLiteral("ONZE.PDF"));
    EXPECT_EQ(boxes.size(), DigitalBookBoxes);
    EXPECT_EQ(boxes[9], QStringLiteral("ONZE.PDF"));
    EXPECT_EQ(boxes[8], QStringLiteral("F8.PDF"));
}

TEST(DigitalBook, TheFirstBoxMustNameAFile)
{
    QTemporaryDir dir;
    makePdf(QDir(dir.path()).filePath(QStringLiteral("TA.PDF")), 1);
    QStringList boxes(DigitalBookBoxes);
    for (int i = 1; i < DigitalBookBoxes; ++i)
        boxes[i] = QStringLiteral("TA.PDF");
    boxes[0] = QStringLiteral("  ");
    const kx::print::PdfJoinResult r = joinDigitalBook(dir.path(), boxes, QStringLiteral("AD"));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, QStringLiteral("É necessário escolher pelo menos 1 arquivo para juntar"));
    EXPECT_FALSE(QFile::exists(QDir(dir.path()).filePath(QStringLiteral("AD.PDF"))));
}

// The form over company 12's folder of 2024 in a program folder of the test's own.
class DigitalBookFormTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        kx::sys::setProgramFolder(program.path());
        folder = QDir(program.path()).filePath(QStringLiteral("LDIGITAL/00012/2024"));
        ASSERT_TRUE(QDir().mkpath(folder));
        makePdf(pdf("TA.PDF"), 1);
        makePdf(pdf("DI.PDF"), 3);
        makePdf(pdf("TE.PDF"), 1);
        QFile other(pdf("notas.txt"));
        ASSERT_TRUE(other.open(QIODevice::WriteOnly));
        form = std::make_unique<TCF_LDigital>(12, 2024);
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    void TearDown() override
    {
        form.reset();
        kx::sys::setDocumentOpener({});
        kx::sys::setProgramFolder(QString());
    }

    QString pdf(const char *name) const { return QDir(folder).filePath(QString::fromLatin1(name)); }

    void add(const char *name)
    {
        const auto found = form->FileListBox1->findItems(QString::fromLatin1(name), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name;
        form->FileListBox1->setCurrentItem(found.first());
        QTest::mouseClick(form->btnAcrescenta, Qt::LeftButton);
    }

    QTemporaryDir program;
    QString folder;
    std::unique_ptr<TCF_LDigital> form;
};

TEST_F(DigitalBookFormTest, OpensOnTheCompanysFolderAndJoinsTheChosenBooksInOrder)
{
    kx::test::ScriptedDialogs dialogs;
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Livro Digital"));
    EXPECT_EQ(form->cpat->text(), QStringLiteral("2024"));
    EXPECT_EQ(form->arquivo->text(), QStringLiteral("AD_00012_2024"));
    EXPECT_EQ(form->shownFolder(), QDir::cleanPath(folder));
    EXPECT_EQ(items(form->FileListBox1),
              (QStringList{QStringLiteral("DI.PDF"), QStringLiteral("TA.PDF"), QStringLiteral("TE.PDF")}));
    EXPECT_TRUE(form->Memo1->toPlainText().contains(QStringLiteral("TA - Termo de Abertura")));
    EXPECT_FALSE(form->Button1->isEnabled());

    add("TA.PDF");
    add("DI.PDF");
    add("TE.PDF");
    EXPECT_EQ(form->Edits[0]->text(), QStringLiteral("TA.PDF"));
    EXPECT_EQ(form->Edits[1]->text(), QStringLiteral("DI.PDF"));
    EXPECT_EQ(form->Edits[2]->text(), QStringLiteral("TE.PDF"));

    // Showing another folder does not move where the books are read and written.
    form->showFolder(program.path());
    QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
    EXPECT_TRUE(dialogs.shown().isEmpty());
    EXPECT_EQ(kx::print::pdfPageCount(pdf("AD_00012_2024.PDF")), 5);
    EXPECT_EQ(form->shownFolder(), QDir::cleanPath(QDir(program.path()).filePath(QStringLiteral("LDIGITAL"))));
    EXPECT_TRUE(form->Button1->isEnabled());
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    EXPECT_TRUE(items(form->FileListBox1).contains(QStringLiteral("AD_00012_2024.PDF")));

    QTest::mouseClick(form->Button2, Qt::LeftButton);
    for (const QLineEdit *e : form->Edits)
        EXPECT_TRUE(e->text().isEmpty());
}

TEST_F(DigitalBookFormTest, RefusalsAreShownAndNothingIsWritten)
{
    kx::test::ScriptedDialogs dialogs;
    form->Edits[1]->setText(QStringLiteral("TA.PDF"));
    dialogs.answer(Button::Ok);
    QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("É necessário escolher pelo menos 1 arquivo para juntar"));

    form->Edits[0]->setText(QStringLiteral("RZ.PDF"));
    dialogs.answer(Button::Ok);
    QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
    ASSERT_EQ(dialogs.shown().size(), 2);
    EXPECT_EQ(dialogs.shown()[1].text, QStringLiteral("O arquivo \"RZ.PDF\" não foi encontrado"));
    EXPECT_FALSE(QFile::exists(pdf("AD_00012_2024.PDF")));
    EXPECT_FALSE(form->Button1->isEnabled());
}

TEST_F(DigitalBookFormTest, WebButtonsOpenTheirConfiguredAddressOnly)
{
    QList<QUrl> opened;
    kx::sys::setDocumentOpener([&](const QUrl &url) {
        opened << url;
        return true;
    });
    kx::test::ScriptedDialogs dialogs;
    dialogs.answer(Button::Ok);
    QTest::mouseClick(form->BitBtn2, Qt::LeftButton);
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].text,
              QStringLiteral("O endereço desta página não está configurado (kordex.ini, seção [Enderecos])."));
    EXPECT_TRUE(opened.isEmpty());

    QFile ini(QDir(program.path()).filePath(QStringLiteral("kordex.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Enderecos]\nConvertePdfA=https://pdfa.exemplo/\n");
    ini.close();
    QTest::mouseClick(form->BitBtn4, Qt::LeftButton);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0], QUrl(QStringLiteral("https://pdfa.exemplo/")));
}
