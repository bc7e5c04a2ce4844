#include "app/UEditor.h"
#include "common/Win1252.h"
#include "platform/sys/ProgramFolder.h"
#include "tests/app/limite_gravacao.h"
#include "tests/support/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace kx::app;
using kx::ui::Button;

namespace {

class EditorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        kx::sys::setProgramFolder(dir.path() + QLatin1Char('/'));
    }
    void TearDown() override { kx::sys::setProgramFolder(QString()); }

    QString editorFile() const { return dir.filePath(QStringLiteral("Editor.txt")); }
    QByteArray readEditorFile() const
    {
        QFile f(editorFile());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Point sizes of every character of the document, as shown.
    static QList<double> sizesOf(QTextDocument *doc)
    {
        QList<double> sizes;
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextFragment frag = it.fragment();
                const QFont f = frag.charFormat().font().resolve(doc->defaultFont());
                for (int i = 0; i < frag.length(); ++i)
                    sizes << f.pointSizeF();
            }
        }
        return sizes;
    }

    QTemporaryDir dir;
};

const QString Relatorio = QStringLiteral("RELATÓRIO DE FUNCIONÁRIOS\r\nJOSÉ DA CONCEIÇÃO     1.234,56\r\n");

} // namespace

// The hand-over: the report written to Editor.txt opens at the size asked.
TEST_F(EditorTest, HandOverOpensEditorTxtAtTheAskedSize)
{
    struct Case { QString size; double expected; };
    const Case cases[] = {{QStringLiteral("7"), 7.0}, {QStringLiteral("10"), 10.0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.size.toStdString());
        kx::test::ScriptedDialogs script;
        QString text, title, name, status;
        QList<double> sizes;
        bool modified = true;
        script.form(QStringLiteral("kx::app::TFEditor"), [&](QDialog *d) {
            auto *ed = static_cast<TFEditor *>(d);
            text = ed->Editor->toPlainText();
            title = ed->windowTitle();
            name = ed->fileName();
            sizes = sizesOf(ed->Editor->document());
            modified = ed->Editor->document()->isModified();
            status = ed->StatusLinha->text();
            ed->close();
        });
        mostraNoEditor(Relatorio, c.size);

        // Written in the code page of the system's text files.
        EXPECT_EQ(readEditorFile(), kx::win1252::encode(Relatorio));
        EXPECT_EQ(text, QString(Relatorio).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        EXPECT_EQ(name, editorFile());
        EXPECT_TRUE(title.startsWith(QStringLiteral("Editor.txt - "))) << title.toStdString();
        ASSERT_FALSE(sizes.isEmpty());
        for (double s : sizes)
            EXPECT_DOUBLE_EQ(s, c.expected);
        EXPECT_FALSE(modified);
        EXPECT_EQ(status, QStringLiteral("Linha:   1   Coluna:   1"));
    }
}

TEST_F(EditorTest, TagZeroOpensEmptyAndMissingFileOpensEmptyWithoutMessage)
{
    QFile f(editorFile());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("conteudo antigo\r\n");
    f.close();

    struct Case { int tag; bool fileExists; QString text; QString name; };
    const Case cases[] = {
        {0, true, QString(), TFEditor::titulo()},
        {1, false, QString(), TFEditor::titulo()},
        {1, true, QStringLiteral("conteudo antigo\n"), editorFile()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tag);
        if (!c.fileExists)
            QFile::rename(editorFile(), editorFile() + QStringLiteral(".bak"));
        kx::test::ScriptedDialogs script; // no message expected
        TFEditor ed;
        ed.setTag(c.tag);
        script.form(QStringLiteral("kx::app::TFEditor"), [&](QDialog *d) { d->close(); });
        ed.showModal();
        EXPECT_EQ(ed.Editor->toPlainText(), c.text);
        EXPECT_EQ(ed.fileName(), c.name);
        if (!c.fileExists)
            QFile::rename(editorFile() + QStringLiteral(".bak"), editorFile());
    }
}

// A caller that names the file (a government file just saved) gets that
// file, not Editor.txt; a name that is no file falls back to Editor.txt.
TEST_F(EditorTest, NamedFileOpensInsteadOfEditorTxt)
{
    QFile f(editorFile());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("editor\r\n");
    f.close();
    const QString salvo = dir.filePath(QStringLiteral("sintegra.txt"));
    QFile g(salvo);
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    g.write("10SALVO\r\n90");
    g.close();
    const struct { QString arquivo; QString texto; QString nome; } cases[] = {
        {salvo, QStringLiteral("10SALVO\n90"), salvo},
        {dir.filePath(QStringLiteral("nao.txt")), QStringLiteral("editor\n"), editorFile()},
    };
    for (const auto &c : cases) {
        kx::test::ScriptedDialogs script;
        TFEditor ed;
        ed.setTag(1);
        ed.setProperty("arquivo", c.arquivo);
        script.form(QStringLiteral("kx::app::TFEditor"), [&](QDialog *d) { d->close(); });
        ed.showModal();
        EXPECT_EQ(ed.Editor->toPlainText(), c.texto);
        EXPECT_EQ(ed.fileName(), c.nome);
    }
}

TEST_F(EditorTest, SizeOfASelectionChangesOnlyThatSelection)
{
    kx::test::ScriptedDialogs script;
    QList<double> sizes;
    script.form(QStringLiteral("kx::app::TFEditor"), [&](QDialog *d) {
        auto *ed = static_cast<TFEditor *>(d);
        QTextCursor cursor(ed->Editor->document());
        cursor.setPosition(0);
        cursor.setPosition(5, QTextCursor::KeepAnchor);
        ed->Editor->setTextCursor(cursor);
        ed->FontSize->setText(QStringLiteral("14"));
        sizes = sizesOf(ed->Editor->document());
        ed->Editor->document()->setModified(false);
        ed->close();
    });
    mostraNoEditor(QStringLiteral("ABCDEFGHIJ\r\n"), QStringLiteral("7"));
    ASSERT_GE(sizes.size(), 10);
    for (int i = 0; i < sizes.size(); ++i)
        EXPECT_DOUBLE_EQ(sizes[i], i < 5 ? 14.0 : 7.0) << i;
}

// A .txt is written as plain text in the system's code page with CR LF,
// whatever was formatted on screen; other names keep the formatting.
TEST_F(EditorTest, SaveWritesTxtAsPlainWindows1252AndOtherFormatsWithFormatting)
{
    struct Case { QString name; bool plain; };
    for (const Case &c : {Case{QStringLiteral("Editor.txt"), true}, Case{QStringLiteral("NOTAS.TXT"), true},
                          Case{QStringLiteral("carta.rtf"), false}}) {
        SCOPED_TRACE(c.name.toStdString());
        const QString path = dir.filePath(c.name);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(kx::win1252::encode(QStringLiteral("Linha 1\r\n")));
        f.close();

        TFEditor ed;
        ed.PerformFileOpen(path);
        ed.Editor->moveCursor(QTextCursor::End);
        ed.Editor->insertPlainText(QStringLiteral("Observação"));
        QTextCursor cur(ed.Editor->document());
        cur.setPosition(0);
        cur.setPosition(4, QTextCursor::KeepAnchor);
        ed.Editor->setTextCursor(cur);
        ed.BoldButton->setChecked(true);
        ed.BoldButtonClick();
        ed.FileSave();
        EXPECT_FALSE(ed.Editor->document()->isModified());

        QFile r(path);
        ASSERT_TRUE(r.open(QIODevice::ReadOnly));
        const QByteArray saved = r.readAll();
        if (c.plain) {
            EXPECT_EQ(saved, kx::win1252::encode(QStringLiteral("Linha 1\r\nObservação")));
            EXPECT_TRUE(saved.contains('\xe7')); // ç as one Windows-1252 byte
        } else {
            EXPECT_TRUE(saved.startsWith("<!DOCTYPE HTML")) << saved.left(40).constData();
        }

        TFEditor again;
        again.PerformFileOpen(path);
        EXPECT_EQ(again.Editor->toPlainText(), QStringLiteral("Linha 1\nObservação"));
        QTextCursor back(again.Editor->document());
        back.setPosition(2);
        EXPECT_EQ(back.charFormat().font().bold(), !c.plain);
    }
}

// Unsaved edits are not dropped silently: the editor asks first.
TEST_F(EditorTest, ClosingWithEditsAsks)
{
    struct Case { Button answer; bool closes; bool fileRewritten; };
    const Case cases[] = {
        {Button::Cancel, false, false},
        {Button::No, true, false},
        {Button::Yes, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.answer));
        QFile f(editorFile());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("original\r\n");
        f.close();

        kx::test::ScriptedDialogs script;
        TFEditor ed;
        ed.setTag(1);
        bool visibleAfterClose = false;
        script.form(QStringLiteral("kx::app::TFEditor"), [&](QDialog *d) {
            auto *e = static_cast<TFEditor *>(d);
            e->Editor->moveCursor(QTextCursor::End);
            e->Editor->insertPlainText(QStringLiteral("mudado"));
            EXPECT_EQ(e->StatusModificado->text(), QStringLiteral("Modificando"));
            e->close();
            visibleAfterClose = e->isVisible();
            if (visibleAfterClose) {
                e->Editor->document()->setModified(false);
                e->close();
            }
        });
        script.answer(c.answer);
        ed.showModal();
        EXPECT_EQ(visibleAfterClose, !c.closes);
        ASSERT_EQ(script.shown().size(), 2);
        EXPECT_EQ(script.shown().at(1).text, QStringLiteral("Salvar como %1?").arg(editorFile()));
        EXPECT_EQ(readEditorFile().endsWith("mudado"), c.fileRewritten);
    }
}

TEST_F(EditorTest, NewSaveAsAndOverwriteQuestion)
{
    const QString target = dir.filePath(QStringLiteral("saida.txt"));
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("velho");
    f.close();

    struct Case { Button answer; bool written; };
    for (const Case &c : {Case{Button::No, false}, Case{Button::Cancel, false}, Case{Button::Yes, true}}) {
        SCOPED_TRACE(int(c.answer));
        kx::test::ScriptedDialogs script;
        TFEditor ed;
        ed.Editor->setPlainText(QStringLiteral("novo texto"));
        // "Titulo" has no file yet: saving asks for a name.
        script.file(target).answer(c.answer);
        ed.FileSave();
        ASSERT_EQ(script.shown().size(), 2);
        EXPECT_EQ(script.shown().at(1).text, QStringLiteral("OK para subscrever %1").arg(target));
        EXPECT_EQ(ed.fileName(), c.written ? target : TFEditor::titulo());
        QFile r(target);
        ASSERT_TRUE(r.open(QIODevice::ReadOnly));
        EXPECT_EQ(r.readAll().contains("novo texto"), c.written);
    }

    TFEditor ed;
    ed.PerformFileOpen(target);
    ed.FileNew();
    EXPECT_TRUE(ed.Editor->toPlainText().isEmpty());
    EXPECT_EQ(ed.fileName(), TFEditor::titulo());
    EXPECT_FALSE(ed.Editor->document()->isModified());
}

// A save that cannot be written whole (here: past the size the process may
// write, as on a full disk) is reported, keeps the file on disk as it was and
// keeps the edits, so closing asks again instead of dropping them.
TEST_F(EditorTest, ASaveThatCannotBeWrittenIsReportedAndLosesNothing)
{
    struct Case { QString name; };
    for (const Case &c : {Case{QStringLiteral("relatorio.txt")}, Case{QStringLiteral("relatorio.rtf")}}) {
        SCOPED_TRACE(c.name.toStdString());
        const QString path = dir.filePath(c.name);
        const QByteArray original = kx::win1252::encode(QStringLiteral("Relatório original\r\n"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(original);
        f.close();

        kx::test::ScriptedDialogs script;
        TFEditor ed;
        ed.PerformFileOpen(path);
        ed.Editor->moveCursor(QTextCursor::End);
        ed.Editor->insertPlainText(QString(20000, QLatin1Char('x')));

        bool fechou = true;
        {
            LimiteDeGravacao limite(4096);
            ASSERT_TRUE(limite.ativo());
            script.answer(Button::Ok);
            ed.FileSave();
            // Closing asks; Yes tries again and fails again: the editor stays.
            script.answer(Button::Yes).answer(Button::Ok);
            fechou = ed.close();
        }

        ASSERT_EQ(script.shown().size(), 3);
        EXPECT_EQ(script.shown().at(0).messageKind, kx::ui::MessageKind::Error);
        EXPECT_EQ(script.shown().at(0).text, QStringLiteral("Não foi possível gravar o arquivo %1.").arg(path));
        EXPECT_EQ(script.shown().at(2).text, script.shown().at(0).text);
        EXPECT_FALSE(fechou);
        EXPECT_TRUE(ed.Editor->document()->isModified());
        QFile r(path);
        ASSERT_TRUE(r.open(QIODevice::ReadOnly));
        EXPECT_EQ(r.readAll(), original);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
                  QStringList{c.name}); // no half-written file left beside it
        ed.Editor->document()->setModified(false);
        QFile::remove(path);
    }
}

TEST_F(EditorTest, DroppedFileAsksToSaveModifiedText)
{
    const QString other = dir.filePath(QStringLiteral("outro.txt"));
    QFile f(other);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(kx::win1252::encode(QStringLiteral("ARQUIVO SOLTO Ç")));
    f.close();

    struct Case { Button answer; QString text; };
    for (const Case &c : {Case{Button::Cancel, QStringLiteral("editado")},
                          Case{Button::No, QStringLiteral("ARQUIVO SOLTO Ç")}}) {
        kx::test::ScriptedDialogs script;
        script.answer(c.answer);
        TFEditor ed;
        ed.Editor->setPlainText(QStringLiteral("editado"));
        ed.Editor->document()->setModified(true);
        ed.DropFiles({other});
        EXPECT_EQ(ed.Editor->toPlainText(), c.text);
        ASSERT_EQ(script.shown().size(), 1);
        EXPECT_EQ(script.shown().at(0).text, QStringLiteral("Salvar como Titulo?"));
        ed.Editor->document()->setModified(false);
    }
}

// Ruler markers and indents: pixels are points × 4/3, inset by the gutter.
TEST(EditorRulerTest, MarkersAndIndentsConvertBothWays)
{
    struct Case { RulerIndents in; int width; RulerMarkers out; };
    const Case cases[] = {
        {{0, 0, 0}, 600, {2, 2, 600 - 8 - 6}},
        {{36, 18, 9}, 600, {50, 74, 600 - 20 - 6}},
        {{10, -10, 0}, 400, {15, 2, 400 - 8 - 6}},
    };
    for (const Case &c : cases) {
        const RulerMarkers m = rulerMarkersFor(c.in, c.width);
        EXPECT_EQ(m.first, c.out.first);
        EXPECT_EQ(m.left, c.out.left);
        EXPECT_EQ(m.right, c.out.right);
    }
    // Dropping a marker where it stands, grabbed at its middle (offset 4).
    EXPECT_EQ(firstIndentFromMarker(50, 4), 36);
    EXPECT_EQ(leftIndentFromMarker(74, 4, 36), 18);
    EXPECT_EQ(rightIndentFromMarker(574, 4, 600), 9);
}
