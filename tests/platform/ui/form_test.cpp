#include "platform/ui/Form.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ScriptedDialogs.h"
#include "tests/support/ScriptedDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFormLayout>
#include <QGridLayout>
#include <QTabWidget>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QMenu>
#include <QVBoxLayout>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace kx::ui;

namespace {

// A chooser in the manner of the registers: opened with Tag 1 it closes on
// Enter in its list, leaving the chosen row current.
class TfrmEscolha : public Form
{
    Q_OBJECT
public:
    explicit TfrmEscolha(QWidget *parent = nullptr)
        : Form(parent)
    {
        auto *layout = new QVBoxLayout(this);
        lista = new QListWidget(this);
        lista->addItems({QStringLiteral("Alfa Ltda"), QStringLiteral("Beta S/A"), QStringLiteral("Gama ME")});
        lista->setCurrentRow(0);
        layout->addWidget(lista);
        lista->installEventFilter(this);
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == lista && event->type() == QEvent::KeyPress && Tag() == 1) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                accept();
                return true;
            }
        }
        return Form::eventFilter(watched, event);
    }
    QListWidget *lista;
};

// A module form with a button that opens the chooser and keeps the choice.
class TfrmModulo : public Form
{
    Q_OBJECT
public:
    explicit TfrmModulo(QWidget *parent = nullptr)
        : Form(parent)
    {
        auto *layout = new QVBoxLayout(this);
        btnEmpresa = new QPushButton(QStringLiteral("Empresa"), this);
        edtEmpresa = new QLineEdit(this);
        layout->addWidget(btnEmpresa);
        layout->addWidget(edtEmpresa);
        connect(btnEmpresa, &QPushButton::clicked, this, [this] {
            auto chooser = std::make_unique<TfrmEscolha>(this);
            chooser->setTag(1);
            chooser->showModal();
            edtEmpresa->setText(chooser->lista->currentItem()->text());
        });
    }
    QPushButton *btnEmpresa;
    QLineEdit *edtEmpresa;
};

} // namespace

TEST(Form, ChooserInsideAModalFormIsAnsweredByTheTest)
{
    kx::test::ScriptedDialogs script;
    int depthInChooser = 0;
    int chooserTag = -1;
    QString choice;
    script.form(QStringLiteral("TfrmModulo"), [&](QDialog *form) {
              auto *modulo = static_cast<TfrmModulo *>(form);
              // Opens the chooser modally from inside this form's own loop.
              modulo->btnEmpresa->click();
              choice = modulo->edtEmpresa->text();
              modulo->accept();
          })
        .form(QStringLiteral("TfrmEscolha"), [&](QDialog *form) {
            auto *chooser = static_cast<TfrmEscolha *>(form);
            chooserTag = chooser->Tag();
            depthInChooser = QApplication::activeModalWidget() == chooser
                && chooser->parentWidget() && chooser->parentWidget()->isVisible();
            chooser->lista->setFocus();
            QTest::keyClick(chooser->lista, Qt::Key_Down);
            QTest::keyClick(chooser->lista, Qt::Key_Down);
            QTest::keyClick(chooser->lista, Qt::Key_Return);
        });

    TfrmModulo modulo;
    EXPECT_EQ(modulo.showModal(), QDialog::Accepted);
    EXPECT_EQ(chooserTag, 1);
    EXPECT_EQ(depthInChooser, 1);
    EXPECT_EQ(choice.toStdString(), "Gama ME");
    EXPECT_EQ(modulo.edtEmpresa->text().toStdString(), "Gama ME");
    EXPECT_EQ(script.shown().size(), 2);
}

TEST(Form, UnscriptedFormIsClosedAtOnceAndReported)
{
    ScriptedDialogService script;
    QStringList failures;
    script.setFailureHandler([&failures](const QString &what) { failures << what; });
    TfrmEscolha chooser;
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(chooser.showModal(), QDialog::Rejected);
    EXPECT_LT(clock.elapsed(), 5000);
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures.first().contains(QStringLiteral("TfrmEscolha")));

    // A handler for another form does not answer this one.
    failures.clear();
    script.form(QStringLiteral("TfrmModulo"), [](QDialog *f) { f->accept(); });
    EXPECT_EQ(chooser.showModal(), QDialog::Rejected);
    EXPECT_EQ(failures.size(), 1);
}

// A test whose steps throw inside the form fails at once instead of leaving
// the form open for a click that never comes.
TEST(Form, AFormWhoseStepsThrowIsClosedAndReported)
{
    ScriptedDialogService script;
    QStringList failures;
    script.setFailureHandler([&failures](const QString &what) { failures << what; });
    script.form(QStringLiteral("TfrmEscolha"), [](QDialog *) { throw std::runtime_error("passo quebrado"); });
    TfrmEscolha chooser;
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(chooser.showModal(), QDialog::Rejected);
    EXPECT_LT(clock.elapsed(), 5000);
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures.first().contains(QStringLiteral("TfrmEscolha")));
    EXPECT_TRUE(failures.first().contains(QStringLiteral("passo quebrado")));
}

TEST(Form, MainWindowTimerKeepsTickingWhileAModalFormIsOpen)
{
    kx::test::ScriptedDialogs script;
    QMainWindow main;
    main.show();
    TfrmModulo modulo(&main);
    int ticks = 0;
    int ticksWhileModal = 0;
    QTimer timer(&main);
    timer.setInterval(20);
    QObject::connect(&timer, &QTimer::timeout, &main, [&] {
        ++ticks;
        if (QApplication::activeModalWidget() == &modulo)
            ++ticksWhileModal;
    });
    timer.start();
    // The form stays open by itself for a while, its own loop running.
    script.form(QStringLiteral("TfrmModulo"), [](QDialog *form) {
        QTimer::singleShot(400, form, &QDialog::accept);
    });
    modulo.showModal();
    EXPECT_GE(ticksWhileModal, 5);
    EXPECT_GE(ticks, ticksWhileModal);
}

class EnterAndKeys : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto *layout = new QVBoxLayout(&form);
        for (QWidget *w : std::initializer_list<QWidget *>{edit, masked, combo, check, memo, button})
            layout->addWidget(w);
        masked->setEditMask(QStringLiteral("00000-000"));
        combo->addItems({QStringLiteral("S"), QStringLiteral("N")});
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    Form form;
    QLineEdit *edit = new QLineEdit(&form);
    MaskedEdit *masked = new MaskedEdit(&form);
    QComboBox *combo = new QComboBox(&form);
    QCheckBox *check = new QCheckBox(QStringLiteral("Ativa ?"), &form);
    QPlainTextEdit *memo = new QPlainTextEdit(&form);
    QPushButton *button = new QPushButton(QStringLiteral("&Salvar"), &form);
    int clicks = 0;
};

TEST_F(EnterAndKeys, EnterMovesToTheNextFieldButNotOutOfMemosOrButtons)
{
    int returnPressed = 0;
    QObject::connect(edit, &QLineEdit::returnPressed, [&] { ++returnPressed; });
    struct Step { QWidget *from; Qt::Key key; QWidget *to; };
    const Step steps[] = {
        {edit, Qt::Key_Return, masked},
        {masked, Qt::Key_Enter, combo},
        {combo, Qt::Key_Return, check},
        {check, Qt::Key_Return, memo},
        {memo, Qt::Key_Return, memo}, // a new line instead
    };
    for (const Step &s : steps) {
        s.from->setFocus();
        ASSERT_TRUE(s.from->hasFocus());
        QTest::keyClick(s.from, s.key, s.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        EXPECT_TRUE(s.to->hasFocus()) << s.from->metaObject()->className() << " -> "
                                      << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "none");
    }
    EXPECT_EQ(returnPressed, 1); // the edit still saw its Enter
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("\n"));
    EXPECT_EQ(clicks, 0);        // no default button pressed along the way
    EXPECT_TRUE(form.isVisible());

    // A button with the focus is pressed by Enter.
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Return);
    EXPECT_EQ(clicks, 1);

    form.setEnterMovesFocus(false);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(clicks, 1);
}

TEST_F(EnterAndKeys, EscapeClosesTheFormAsItsFecharDoes)
{
    // Without a close button: as the title bar's close.
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Rejected);

    // With one: the button, which may ask and stay.
    form.show();
    bool leave = false;
    QObject::disconnect(button, nullptr, nullptr, nullptr);
    QObject::connect(button, &QPushButton::clicked, &form, [&] {
        ++clicks;
        if (leave)
            form.close();
    });
    form.setCloseButton(button);
    masked->setFocus();
    QTest::keyClick(masked, Qt::Key_Escape);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(form.isVisible());
    leave = true;
    button->setEnabled(false); // a disabled "Fechar" does not close
    QTest::keyClick(masked, Qt::Key_Escape);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(form.isVisible());
    button->setEnabled(true);
    form.show();
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(form.isVisible());
}

TEST(Form, ALongFormScrollsItsFieldsWhileItsButtonsStayOnTheScreen)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case { const char *name; bool grid; };
    for (const Case c : {Case{"column", false}, Case{"grid", true}}) {
        SCOPED_TRACE(c.name);
        Form form;
        QPushButton *salvar = nullptr;
        QLineEdit *last = nullptr;
        const int rows = screen.height() / 20 + 10;
        if (c.grid) {
            auto *grid = new QGridLayout(&form);
            for (int i = 0; i < rows; ++i) {
                last = new QLineEdit(&form);
                last->setMinimumHeight(30);
                grid->addWidget(new QLabel(QStringLiteral("Campo %1 :").arg(i), &form), i, 0);
                grid->addWidget(last, i, 1);
            }
            salvar = new QPushButton(QStringLiteral("&Salvar"), &form);
            grid->addWidget(salvar, rows, 1);
        } else {
            auto *column = new QVBoxLayout(&form);
            auto *bar = new QHBoxLayout;
            bar->addWidget(new QPushButton(QStringLiteral("&Novo"), &form));
            bar->addWidget(salvar = new QPushButton(QStringLiteral("&Salvar"), &form));
            bar->addStretch();
            column->addLayout(bar);
            for (int i = 0; i < rows; ++i) {
                last = new QLineEdit(&form);
                last->setMinimumHeight(30);
                column->addWidget(last);
            }
            auto *bottom = new QHBoxLayout;
            bottom->addStretch();
            bottom->addWidget(new QPushButton(QStringLiteral("&Fechar"), &form));
            column->addLayout(bottom);
        }
        form.resize(600, rows * 40);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        EXPECT_LE(form.frameGeometry().height(), screen.height());
        EXPECT_TRUE(screen.contains(form.frameGeometry()));
        // The fields are all there, in a scroll area.
        ASSERT_NE(last->parentWidget(), &form);
        EXPECT_NE(form.findChild<QScrollArea *>(), nullptr);
        if (!c.grid) {
            for (auto *b : form.findChildren<QPushButton *>()) {
                const QRect r(b->mapToGlobal(QPoint(0, 0)), b->size());
                EXPECT_TRUE(screen.contains(r)) << b->text().toStdString();
                EXPECT_EQ(b->parentWidget(), &form) << b->text().toStdString();
            }
        }
        // A register: its bar above, a tall card in a tab with "Salvar" at the
    // card's foot. The card's fields scroll; the bar and "Salvar" stay.
    {
        Form form;
        auto *column = new QVBoxLayout(&form);
        auto *bar = new QWidget(&form);
        auto *barLayout = new QHBoxLayout(bar);
        barLayout->addWidget(new QLabel(QStringLiteral("Cadastro"), bar));
        auto *novo = new QPushButton(QStringLiteral("&Novo"), bar);
        barLayout->addWidget(novo);
        column->addWidget(bar);
        auto *tabs = new QTabWidget(&form);
        auto *card = new QWidget;
        auto *cardColumn = new QVBoxLayout(card);
        auto *fields = new QFormLayout;
        for (int i = 0; i < screen.height() / 20 + 10; ++i) {
            auto *edit = new QLineEdit(card);
            edit->setMinimumHeight(30);
            fields->addRow(QStringLiteral("Campo %1 :").arg(i), edit);
        }
        cardColumn->addLayout(fields);
        auto *foot = new QHBoxLayout;
        auto *salvar = new QPushButton(QStringLiteral("&Salvar"), card);
        foot->addWidget(salvar);
        foot->addWidget(new QPushButton(QStringLiteral("&Cancelar"), card));
        cardColumn->addLayout(foot);
        tabs->addTab(new QWidget, QStringLiteral("PESQUISA"));
        tabs->addTab(card, QStringLiteral("CADASTRO"));
        column->addWidget(tabs, 1);
        tabs->setCurrentWidget(card);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        EXPECT_TRUE(screen.contains(form.frameGeometry()));
        for (QPushButton *b : {novo, salvar}) {
            EXPECT_TRUE(screen.contains(QRect(b->mapToGlobal(QPoint(0, 0)), b->size()))) << b->text().toStdString();
            EXPECT_TRUE(form.rect().contains(QRect(b->mapTo(&form, QPoint(0, 0)), b->size()))) << b->text().toStdString();
        }
        EXPECT_EQ(bar->parentWidget(), &form);
        EXPECT_EQ(salvar->parentWidget(), card);
        EXPECT_NE(card->findChild<QScrollArea *>(), nullptr);
    }
    // A form that fits is left as it is.
        Form small;
        auto *layout = new QVBoxLayout(&small);
        auto *field = new QLineEdit(&small);
        layout->addWidget(field);
        small.show();
        EXPECT_EQ(field->parentWidget(), &small);
    }
}

TEST_F(EnterAndKeys, FormKeysReachTheFormWhateverHasTheFocus)
{
    QStringList pressed;
    form.onKey(Qt::Key_F5, [&] { pressed << QStringLiteral("F5"); });
    form.onKey(Qt::Key_F9, [&] { pressed << QStringLiteral("F9"); });
    form.onKey(int(Qt::CTRL | Qt::Key_P), [&] { pressed << QStringLiteral("Ctrl+P"); });
    form.onKey(Qt::Key_Escape, [&] { pressed << QStringLiteral("Esc"); });

    struct Case { QWidget *focus; Qt::Key key; Qt::KeyboardModifiers mods; const char *expected; };
    const Case cases[] = {
        {edit, Qt::Key_F5, Qt::NoModifier, "F5"},
        {memo, Qt::Key_F9, Qt::NoModifier, "F9"},
        {combo, Qt::Key_P, Qt::ControlModifier, "Ctrl+P"},
        {masked, Qt::Key_Escape, Qt::NoModifier, "Esc"},
        {check, Qt::Key_F6, Qt::NoModifier, ""},   // not registered
        {edit, Qt::Key_P, Qt::NoModifier, ""},     // a plain letter is typed
    };
    for (const Case &c : cases) {
        pressed.clear();
        c.focus->setFocus();
        QTest::keyClick(c.focus, c.key, c.mods);
        EXPECT_EQ(pressed.join(QLatin1Char(',')).toStdString(), std::string(c.expected))
            << c.focus->metaObject()->className();
    }
    EXPECT_EQ(edit->text(), QStringLiteral("p"));

    // Keys in another window are not this form's.
    Form other;
    auto *otherEdit = new QLineEdit(&other);
    other.show();
    pressed.clear();
    QTest::keyClick(otherEdit, Qt::Key_F5);
    EXPECT_TRUE(pressed.isEmpty());
}

#include "form_test.moc"

TEST(Form, TheToolbarOverflowArrowOpensAMenuOfTheHiddenButtons)
{
    Form form;
    auto *layout = new QVBoxLayout(&form);
    auto *bar = new QToolBar(&form);
    layout->addWidget(bar);
    layout->addWidget(new QLineEdit(&form));
    QList<QPushButton *> buttons;
    int closed = 0;
    for (int i = 0; i < 12; ++i) {
        buttons << new QPushButton(QStringLiteral("Botão comprido %1").arg(i), &form);
        bar->addWidget(buttons.last());
    }
    buttons.last()->setText(QStringLiteral("&Fechar"));
    QObject::connect(buttons.last(), &QPushButton::clicked, [&] { ++closed; });
    buttons[10]->setEnabled(false);
    overflowToMenu(bar);
    form.resize(400, 200);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    auto *arrow = bar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
    ASSERT_NE(arrow, nullptr);
    ASSERT_TRUE(arrow->isVisible());
    // Pressing the arrow opens the menu of the hidden buttons.
    QTest::mousePress(arrow, Qt::LeftButton);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QStringList shown;
    for (QAction *a : menu->actions())
        shown << a->text() + (a->isEnabled() ? QString() : QStringLiteral(" (off)"));
    if (!menu->actions().isEmpty())
        menu->actions().last()->trigger();
    menu->close();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown.last(), QStringLiteral("&Fechar"));
    EXPECT_TRUE(shown.contains(QStringLiteral("Botão comprido 10 (off)"))) << shown.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(shown.contains(QStringLiteral("Botão comprido 0")));
    EXPECT_EQ(closed, 1);
}

TEST_F(EnterAndKeys, NoButtonLooksLikeTheDefaultWhileEnterMovesOn)
{
    // Enter in a field moves on, so no button may be drawn as the one Enter
    // would press; a button with the focus still shows it takes Enter.
    edit->setFocus();
    EXPECT_FALSE(button->isDefault());
    button->setFocus();
    EXPECT_TRUE(button->isDefault());
    edit->setFocus();
    EXPECT_FALSE(button->isDefault());
}
