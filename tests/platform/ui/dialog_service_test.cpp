#include "platform/ui/DialogService.h"
#include "platform/ui/PrintFolder.h"
#include "platform/ui/ScriptedDialogs.h"
#include "tests/support/ScriptedDialogs.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

using namespace kx::ui;
using Kind = ScriptedDialogService::Kind;

namespace {
std::string textoDialogo(const QString &q) { return q.toStdString(); }
}

TEST(ScriptedDialogs, AnswersInOrderAndRecordsWhatWasShown)
{
    kx::test::ScriptedDialogs script;
    script.answer(Button::Yes)
        .answer(Button::Cancel)
        .input(QStringLiteral("123"))
        .cancelInput()
        .password(QStringLiteral("segredo"))
        .cancelInput()
        .answer(Button::Ok)
        .file(QStringLiteral("/tmp/entrada.txt"))
        .file(QString())
        .preview(true);

    DialogService &d = dialogs();
    EXPECT_TRUE(d.confirm(QStringLiteral("Elimina o registro corrente ?")));
    EXPECT_EQ(d.ask(MessageKind::Confirmation, QStringLiteral("OK para subscrever x"),
                    Button::Yes | Button::No | Button::Cancel),
              Button::Cancel);
    EXPECT_EQ(textoDialogo(d.inputBox(QStringLiteral("ORDEM"), QStringLiteral("Numérica(N), Alfabética(A): "), QStringLiteral("N"))), "123");
    // Cancel gives back the default.
    EXPECT_EQ(textoDialogo(d.inputBox(QStringLiteral("Listagem do Plano de Contas"), QStringLiteral("Número: "), QStringLiteral("0"))), "0");
    EXPECT_EQ(textoDialogo(d.password(QStringLiteral("ACESSO RESTRITO"), QStringLiteral("Entre com a senha"))), "segredo");
    EXPECT_EQ(textoDialogo(d.password(QStringLiteral("Senha"), QStringLiteral("digite a senha: "))), "");
    d.message(MessageKind::Information, QStringLiteral("CPF Inválido."));
    EXPECT_EQ(textoDialogo(d.openFile(QStringLiteral("Abrir"), QStringLiteral("/tmp"), QStringLiteral("Texto|*.txt"))), "/tmp/entrada.txt");
    EXPECT_EQ(textoDialogo(d.saveFile(QStringLiteral("Salvar"), QStringLiteral("/tmp/x.txt"), QString())), "");
    EXPECT_TRUE(d.preview(QStringLiteral("Balancete"), {}));

    const QList<ScriptedDialogService::Shown> &shown = script.shown();
    ASSERT_EQ(shown.size(), 10);
    EXPECT_EQ(shown[0].kind, Kind::Question);
    EXPECT_EQ(textoDialogo(shown[0].caption), "Confirmação");
    EXPECT_EQ(textoDialogo(shown[0].text), "Elimina o registro corrente ?");
    EXPECT_EQ(shown[0].buttons, Button::Yes | Button::No);
    EXPECT_EQ(shown[1].buttons, Button::Yes | Button::No | Button::Cancel);
    EXPECT_EQ(shown[2].kind, Kind::Input);
    EXPECT_EQ(textoDialogo(shown[2].caption), "ORDEM");
    EXPECT_EQ(textoDialogo(shown[2].value), "N");
    EXPECT_EQ(shown[4].kind, Kind::Password);
    EXPECT_EQ(textoDialogo(shown[4].caption), "ACESSO RESTRITO");
    EXPECT_EQ(shown[6].kind, Kind::Message);
    EXPECT_EQ(shown[6].messageKind, MessageKind::Information);
    EXPECT_EQ(textoDialogo(shown[6].caption), "Informação");
    EXPECT_EQ(shown[7].kind, Kind::OpenFile);
    EXPECT_EQ(textoDialogo(shown[7].value), "/tmp");
    EXPECT_EQ(shown[8].kind, Kind::SaveFile);
    EXPECT_EQ(shown[9].kind, Kind::Preview);
    for (const auto &one : shown)
        EXPECT_TRUE(one.answered) << textoDialogo(ScriptedDialogService::describe(one));
    EXPECT_EQ(script.pending(), 0);
}

TEST(ScriptedDialogs, UnscriptedOrMismatchedDialogFailsAndIsDismissed)
{
    ScriptedDialogService script;
    QStringList failures;
    script.setFailureHandler([&failures](const QString &what) { failures << what; });

    struct Case
    {
        const char *what;
        std::function<void(ScriptedDialogService &)> queue;
        std::function<QString()> show; // what the dismissed dialog gave back
        const char *expected;
    };
    const Case cases[] = {
        {"message with nothing queued", [](auto &) {},
         [] { dialogs().message(MessageKind::Error, QStringLiteral("Houve erro na gravação")); return QString(); }, ""},
        {"yes/no with nothing queued", [](auto &) {},
         [] { return QString::number(int(dialogs().ask(MessageKind::Confirmation, QStringLiteral("Elimina ?"), Button::Yes | Button::No))); },
         "4"},
        {"yes/no/cancel with nothing queued", [](auto &) {},
         [] { return QString::number(int(dialogs().ask(MessageKind::Confirmation, QStringLiteral("Salva ?"), Button::Yes | Button::No | Button::Cancel))); },
         "8"},
        {"input box answered by a question's answer", [](auto &sc) { sc.answer(Button::Yes); },
         [] { return dialogs().inputBox(QStringLiteral("Confirme"), QStringLiteral("Data: "), QStringLiteral("01/02/2024")); },
         "01/02/2024"},
        {"question answered with a button it does not offer", [](auto &sc) { sc.answer(Button::Cancel); },
         [] { return QString::number(int(dialogs().ask(MessageKind::Confirmation, QStringLiteral("Elimina ?"), Button::Yes | Button::No))); },
         "4"},
        {"message answered by Yes", [](auto &sc) { sc.answer(Button::Yes); },
         [] { dialogs().showMessage(QStringLiteral("Atenção")); return QString(); }, ""},
        {"file dialog answered by an input", [](auto &sc) { sc.input(QStringLiteral("x")); },
         [] { return dialogs().openFile(QStringLiteral("Abrir"), QString(), QString()); }, ""},
    };
    for (const Case &c : cases) {
        failures.clear();
        c.queue(script);
        EXPECT_EQ(textoDialogo(c.show()), std::string(c.expected)) << c.what;
        ASSERT_EQ(failures.size(), 1) << c.what;
        EXPECT_TRUE(failures.first().contains(QStringLiteral("sem resposta prevista"))) << c.what;
        // The mismatched answer stays queued: drop it for the next case.
        while (script.pending()) {
            failures.clear();
            dialogs().inputBox(QString(), QString(), QString());
            if (script.pending())
                dialogs().ask(MessageKind::Plain, QString(), Button::Yes | Button::No | Button::Cancel | Button::Ok);
        }
    }
    EXPECT_FALSE(script.shown().first().answered);
    EXPECT_TRUE(ScriptedDialogService::describe(script.shown().first()).contains(QStringLiteral("Houve erro na gravação")));
}

TEST(ScriptedDialogs, RestoresThePreviousServiceWhenDone)
{
    DialogService *before = &dialogs();
    {
        ScriptedDialogService outer;
        EXPECT_EQ(&dialogs(), &outer);
        {
            ScriptedDialogService inner;
            EXPECT_EQ(&dialogs(), &inner);
        }
        EXPECT_EQ(&dialogs(), &outer);
    }
    EXPECT_EQ(&dialogs(), before);
    EXPECT_NE(dynamic_cast<QtDialogService *>(before), nullptr);
}

// The real dialogs, answered by pressing their buttons.
class QtDialogs : public ::testing::Test
{
protected:
    // Runs action on the modal dialog once it is up.
    void whenShown(std::function<void(QWidget *)> action)
    {
        auto poll = std::make_shared<std::function<void()>>();
        *poll = [this, action, poll] {
            if (QWidget *w = QApplication::activeModalWidget()) {
                action(w);
            } else {
                QTimer::singleShot(10, *poll);
            }
        };
        QTimer::singleShot(0, *poll);
    }
    static QPushButton *buttonLabelled(QWidget *w, const QString &label)
    {
        for (QPushButton *b : w->findChildren<QPushButton *>()) {
            if (b->text() == label)
                return b;
        }
        return nullptr;
    }

    QtDialogService qt;
};

TEST_F(QtDialogs, QuestionShowsPortugueseButtonsAndReturnsThePressedOne)
{
    struct Case { Buttons buttons; const char *press; Button expected; };
    const Case cases[] = {
        {Button::Yes | Button::No, "&Sim", Button::Yes},
        {Button::Yes | Button::No, "&Não", Button::No},
        {Button::Yes | Button::No | Button::Cancel, "Cancelar", Button::Cancel},
        {int(Button::Ok), "OK", Button::Ok},
    };
    for (const Case &c : cases) {
        QStringList labels;
        QString text, caption;
        whenShown([&](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            ASSERT_NE(box, nullptr);
            text = box->text();
            caption = box->windowTitle();
            for (QAbstractButton *b : box->buttons())
                labels << b->text();
            QPushButton *b = buttonLabelled(w, QString::fromUtf8(c.press));
            ASSERT_NE(b, nullptr) << c.press;
            b->click();
        });
        EXPECT_EQ(qt.ask(MessageKind::Confirmation, QStringLiteral("Linha 1\r\nLinha 2\rLinha 3"), c.buttons), c.expected)
            << c.press;
        EXPECT_EQ(textoDialogo(text), "Linha 1\nLinha 2\nLinha 3");
        EXPECT_EQ(textoDialogo(caption), "Confirmação");
        EXPECT_EQ(labels.size(), (c.buttons & 1) + !!(c.buttons & 2) + !!(c.buttons & 4) + !!(c.buttons & 8));
    }
}

TEST_F(QtDialogs, EscapeAnswersCancelOrNo)
{
    struct Case { Buttons buttons; Button expected; };
    const Case cases[] = {
        {Button::Yes | Button::No, Button::No},
        {Button::Yes | Button::No | Button::Cancel, Button::Cancel},
    };
    for (const Case &c : cases) {
        QString caption;
        whenShown([&caption](QWidget *w) {
            caption = w->windowTitle();
            QTest::keyClick(w, Qt::Key_Escape);
        });
        EXPECT_EQ(qt.ask(MessageKind::Warning, QStringLiteral("Continua ?"), c.buttons, QStringLiteral("Atenção!")),
                  c.expected);
        EXPECT_EQ(textoDialogo(caption), "Atenção!");
    }
}

TEST_F(QtDialogs, InputBoxCancelKeepsTheDefaultAndOkTakesTheText)
{
    whenShown([](QWidget *w) {
        auto *dialog = qobject_cast<QInputDialog *>(w);
        ASSERT_NE(dialog, nullptr);
        dialog->setTextValue(QStringLiteral("digitado"));
        dialog->reject();
    });
    EXPECT_EQ(textoDialogo(qt.inputBox(QStringLiteral("Servidor"), QStringLiteral("Nome: "), QStringLiteral("padrao"))), "padrao");

    whenShown([](QWidget *w) {
        auto *dialog = qobject_cast<QInputDialog *>(w);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->textValue(), QStringLiteral("padrao"));
        dialog->setTextValue(QStringLiteral("outro"));
        dialog->accept();
    });
    EXPECT_EQ(textoDialogo(qt.inputBox(QStringLiteral("Servidor"), QStringLiteral("Nome: "), QStringLiteral("padrao"))), "outro");
}

TEST_F(QtDialogs, PasswordIsMaskedAndCancelGivesEmpty)
{
    struct Case { bool ok; const char *typed; const char *expected; };
    const Case cases[] = {{true, "s3nh@", "s3nh@"}, {false, "s3nh@", ""}, {true, "", ""}};
    for (const Case &c : cases) {
        whenShown([&c](QWidget *w) {
            EXPECT_EQ(w->windowTitle(), QStringLiteral("ACESSO RESTRITO"));
            auto *edit = w->findChild<QLineEdit *>();
            ASSERT_NE(edit, nullptr);
            EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
            EXPECT_EQ(edit->maxLength(), 255);
            auto *label = w->findChild<QLabel *>();
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->text(), QStringLiteral("Rotina autorizada somente para o ADMINISTRADOR.\nEntre com a senha do Administrador."));
            QTest::keyClicks(edit, QString::fromUtf8(c.typed));
            buttonLabelled(w, c.ok ? QStringLiteral("OK") : QStringLiteral("Cancel"))->click();
        });
        EXPECT_EQ(textoDialogo(qt.password(QStringLiteral("ACESSO RESTRITO"),
                                QStringLiteral("Rotina autorizada somente para o ADMINISTRADOR.\r\nEntre com a senha do Administrador."))),
                  std::string(c.expected));
    }
}

TEST(FileDialogFilter, TakesThePipeFormAndKeepsQtForm)
{
    struct Case { const char *in; const char *out; };
    const Case cases[] = {
        {"Text Files (*.TXT)|*.TXT|Rich Text Files (*.RTF)|*.RTF", "Text Files (*.TXT);;Rich Text Files (*.RTF)"},
        {"Text Files (*.TXT)|*.TXT", "Text Files (*.TXT)"},
        {"Arquivos XML|*.xml;*.XML|Todos|*.*", "Arquivos XML (*.xml *.XML);;Todos (*.*)"},
        {"Imagens (*.bmp *.jpg)", "Imagens (*.bmp *.jpg)"},
        {"", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(textoDialogo(fileDialogFilter(QString::fromUtf8(c.in))), std::string(c.out)) << c.in;
}

TEST_F(QtDialogs, FileDialogsReturnTheChosenPathOrEmpty)
{
    QTemporaryDir tmp;
    const QString existing = QDir(tmp.path()).filePath(QStringLiteral("Editor.txt"));
    QFile f(existing);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();

    whenShown([&](QWidget *w) {
        auto *dialog = qobject_cast<QFileDialog *>(w);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Abrir"));
        EXPECT_EQ(dialog->nameFilters(), (QStringList{QStringLiteral("Text Files (*.TXT)")}));
        dialog->selectFile(existing);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    EXPECT_EQ(textoDialogo(qt.openFile(QStringLiteral("Abrir"), tmp.path(), QStringLiteral("Text Files (*.TXT)|*.TXT"))), textoDialogo(existing));

    whenShown([](QWidget *w) { static_cast<QDialog *>(w)->reject(); });
    EXPECT_EQ(textoDialogo(qt.openFile(QStringLiteral("Abrir"), tmp.path(), QString())), "");

    // Saving over an existing file asks nothing here: the callers ask.
    whenShown([&](QWidget *w) {
        auto *dialog = qobject_cast<QFileDialog *>(w);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    EXPECT_EQ(textoDialogo(qt.saveFile(QStringLiteral("Salvar"), existing, QStringLiteral("Text Files (*.TXT)|*.TXT"))), textoDialogo(existing));

    whenShown([&](QWidget *w) {
        auto *dialog = qobject_cast<QFileDialog *>(w);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->fileMode(), QFileDialog::Directory);
        dialog->selectFile(tmp.path());
        QMetaObject::invokeMethod(dialog, "accept");
    });
    EXPECT_EQ(QFileInfo(qt.chooseFolder(QStringLiteral("Pasta"), tmp.path())).canonicalFilePath().toStdString(),
              QFileInfo(tmp.path()).canonicalFilePath().toStdString());
}

TEST_F(QtDialogs, PreviewPaintsThePagesAndClosingPrintsNothing)
{
    int painted = 0;
    QString title;
    whenShown([&](QWidget *w) {
        title = w->windowTitle();
        QTimer::singleShot(50, w, [w] { static_cast<QDialog *>(w)->reject(); });
    });
    EXPECT_FALSE(qt.preview(QStringLiteral("Balancete"), [&painted](QPrinter *printer) {
        ++painted;
        QPainter p(printer);
        p.drawText(100, 100, QStringLiteral("Página 1"));
    }));
    EXPECT_GE(painted, 1);
    EXPECT_EQ(textoDialogo(title), "Balancete");
}

// A printed document's file name: short, without accents or signs.
TEST(PrintFolder, ShortNamesForPrintedDocuments)
{
    const struct
    {
        const char *title, *name;
    } cases[] = {
        {"Impressão do Recibo de Pagamento de Salário - Contracheque", "Contracheque.pdf"},
        {"Impressão da GPS", "GPS.pdf"},
        {"Boleto Bancário", "Boleto_Bancario.pdf"},
        {"Provisão de Férias / 13º Salário", "Provisao_de_Ferias_13_Salario.pdf"},
        {"DFC - Demonstração do Fluxo de Caixa", "Demonstracao_do_Fluxo_de_Caixa.pdf"},
        {"GRCS - Guia de Recolhimento de Contribuição Sindical", "Guia_de_Recolhimento_de.pdf"},
        {"", "Documento.pdf"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(textoDialogo(shortPdfName(QString::fromUtf8(c.title))), c.name) << c.title;
}

// Printing from the preview to a file proposes the short name in the work's
// folder, which is made when missing; without a folder nothing is proposed.
TEST_F(QtDialogs, PrintingToAFileGoesToTheWorksFolderUnderAShortName)
{
    QTemporaryDir tmp;
    const QString folder = QDir(tmp.path()).filePath(QStringLiteral("LDIGITAL/00001"));
    const PrintFolderProvider previous = setPrintFolderProvider([&folder] { return folder; });
    QString proposed;
    whenShown([&](QWidget *w) {
        auto *preview = qobject_cast<QPrintPreviewDialog *>(w);
        ASSERT_NE(preview, nullptr);
        proposed = preview->printer()->outputFileName();
        // Print, then accept the print dialog once it is up (a file, with no printer here).
        auto acceptPrint = std::make_shared<std::function<void()>>();
        *acceptPrint = [acceptPrint] {
            if (auto *print = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget()))
                print->accept();
            else
                QTimer::singleShot(10, *acceptPrint);
        };
        QTimer::singleShot(0, *acceptPrint);
        const QString print = QCoreApplication::translate("QPrintPreviewDialog", "Print");
        for (QAction *a : preview->findChildren<QAction *>())
            if (a->text() == print) {
                QTimer::singleShot(0, a, &QAction::trigger);
                return;
            }
        ADD_FAILURE() << "no Print action";
        preview->reject();
    });
    const auto page = [](QPrinter *printer) {
        QPainter p(printer);
        p.drawText(100, 100, QStringLiteral("Página 1"));
    };
    EXPECT_TRUE(qt.preview(QStringLiteral("Impressão do Recibo de Pagamento de Salário - Contracheque"), page));
    const QString expected = QDir(folder).filePath(QStringLiteral("Contracheque.pdf"));
    EXPECT_EQ(textoDialogo(proposed), textoDialogo(expected));
    QFile pdf(expected);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << textoDialogo(expected);
    EXPECT_TRUE(pdf.read(5) == "%PDF-");

    setPrintFolderProvider({});
    whenShown([&](QWidget *w) {
        proposed = qobject_cast<QPrintPreviewDialog *>(w)->printer()->outputFileName();
        QTimer::singleShot(0, w, [w] { static_cast<QDialog *>(w)->reject(); });
    });
    EXPECT_FALSE(qt.preview(QStringLiteral("Balancete"), page));
    EXPECT_TRUE(proposed.isEmpty()) << textoDialogo(proposed);
    setPrintFolderProvider(previous);
}

// A scripted print stands for the print dialog's file choice: the pages go
// into the proposed PDF; a preview closed without printing writes nothing.
TEST(ScriptedDialogs, PrintingWritesThePagesIntoTheProposedPdf)
{
    QTemporaryDir tmp;
    const PrintFolderProvider previous = setPrintFolderProvider([&tmp] { return tmp.path(); });
    kx::test::ScriptedDialogs script;
    script.preview(true).preview(false);
    int painted = 0;
    const auto page = [&painted](QPrinter *printer) {
        ++painted;
        QPainter p(printer);
        p.drawText(100, 100, QStringLiteral("Página 1"));
    };
    EXPECT_TRUE(dialogs().preview(QStringLiteral("Impressão da GPS"), page));
    EXPECT_FALSE(dialogs().preview(QStringLiteral("Balancete"), page));
    setPrintFolderProvider(previous);
    EXPECT_EQ(painted, 1);
    QFile pdf(QDir(tmp.path()).filePath(QStringLiteral("GPS.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    EXPECT_FALSE(QFile::exists(QDir(tmp.path()).filePath(QStringLiteral("Balancete.pdf"))));
}
