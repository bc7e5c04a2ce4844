#include "app/CalculatorP.h"

#include "platform/ui/DialogService.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace kx::app {

CalculatorEngine::CalculatorEngine() = default;

QString CalculatorEngine::format(long double value)
{
    if (value == 0)
        value = 0; // no "-0" from a computed result
    QString text = QString::number(double(value), 'g', 15);
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text.toUpper();
}

long double CalculatorEngine::parse(const QString &text)
{
    QString t = text.trimmed();
    t.remove(QLatin1Char('.'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? v : 0;
}

void CalculatorEngine::beep()
{
    if (onBeep)
        onBeep();
}

void CalculatorEngine::divisionByZero()
{
    m_acc = 0;
    if (onError)
        onError(QStringLiteral("Division by Zero"));
    beep();
}

void CalculatorEngine::apply()
{
    const long double d = parse(m_display);
    const QString &op = m_pending;
    if (op == QLatin1String("Num") || op == QLatin1String("Plus"))
        m_acc = d + m_acc;
    else if (op == QLatin1String("Minus"))
        m_acc = m_acc - d;
    else if (op == QLatin1String("Multiply"))
        m_acc = d * m_acc;
    else if (op == QLatin1String("Divide")) {
        if (d == 0)
            divisionByZero();
        else
            m_acc = m_acc / d;
    } else if (op == QLatin1String("Adverse")) {
        if (d == 0)
            divisionByZero();
        else
            m_acc = 1 / d;
    } else if (op == QLatin1String("Root"))
        m_acc = std::sqrt(d);
    else if (op == QLatin1String("Equal"))
        m_acc = d;
    m_display = format(m_acc);
}

void CalculatorEngine::digit(int d)
{
    const QString s = QString::number(d);
    m_fresh = false;
    if (m_mode == 1)
        m_display = s;
    else if (m_mode == 0 && m_display == QLatin1String("0"))
        m_display = s;
    else
        m_display += s;
    m_mode = 0;
}

void CalculatorEngine::comma()
{
    m_fresh = false;
    if (m_display.contains(QLatin1Char(','))) {
        beep();
        return;
    }
    m_mode = 2;
    m_display += QLatin1Char(',');
}

void CalculatorEngine::operatorButton(const QString &operation)
{
    if (m_fresh) {
        beep();
        return;
    }
    if (m_mode != 1)
        apply();
    m_mode = 1;
    m_pending = operation;
}

void CalculatorEngine::operatorKey(const QString &operation)
{
    if (m_fresh) {
        beep();
        return;
    }
    m_mode = 1;
    apply();
    m_pending = operation;
}

void CalculatorEngine::unaryButton(const QString &operation)
{
    if (!m_fresh) {
        m_pending = operation;
        apply();
    }
    m_mode = 0;
    m_pending = QStringLiteral("Equal");
}

void CalculatorEngine::percent()
{
    if (m_fresh) {
        beep();
        return;
    }
    apply();
    m_mode = 1;
    m_pending = QStringLiteral("Percent");
    m_acc = m_acc / 100;
    m_display = format(m_acc);
}

void CalculatorEngine::changeSign()
{
    if (m_display == QLatin1String("0"))
        beep();
    if (m_display.contains(QLatin1Char('-')))
        m_display.remove(0, 1);
    else
        m_display.prepend(QLatin1Char('-'));
}

void CalculatorEngine::backspace()
{
    if (m_display.size() < 2) {
        m_display = QStringLiteral("0");
        beep();
        return;
    }
    m_display.chop(1);
}

void CalculatorEngine::clearEntry()
{
    m_acc = 0;
    m_mode = 0;
    m_pending = QStringLiteral("Num");
    m_fresh = true;
    m_display = QStringLiteral("0");
}

void CalculatorEngine::clearAll()
{
    clearEntry();
    m_memory = 0;
}

void CalculatorEngine::memoryPlus()
{
    m_fresh = false;
    m_memory = parse(m_display) + m_memory;
    m_display = format(m_memory);
    m_mode = 1;
}

void CalculatorEngine::memoryRecall()
{
    // The recall key brings the memory back to the display, as its name says,
    // and the next operator takes it as the number typed ("1 + MR =").
    m_fresh = false;
    m_display = format(m_memory);
    m_mode = 0;
}

void CalculatorEngine::memoryClear()
{
    m_fresh = false;
    m_memory = 0;
}

void CalculatorEngine::memoryStore()
{
    m_fresh = false;
}

void CalculatorEngine::reset()
{
    m_acc = 0;
    m_mode = 0;
    m_pending = QStringLiteral("Num");
}

// ---------------------------------------------------------------------------

TCalculatorForm::TCalculatorForm(QWidget *parent)
    : Form(parent)
{
    setObjectName(QStringLiteral("CalculatorForm"));
    setWindowTitle(QStringLiteral("Calculadora"));
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint);
    setEnterMovesFocus(false);

    auto *layout = new QVBoxLayout(this);
    auto *menu = new QMenuBar(this);
    layout->setMenuBar(menu);
    QMenu *editar = menu->addMenu(QStringLiteral("&Editar"));
    QAction *copiar = editar->addAction(QStringLiteral("&Copiar"));
    copiar->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
    copiar->setShortcutContext(Qt::WindowShortcut);
    connect(copiar, &QAction::triggered, this, &TCalculatorForm::Copiar);
    QAction *colar = editar->addAction(QStringLiteral("&Colar"));
    colar->setShortcut(QKeySequence(QStringLiteral("Ctrl+V")));
    colar->setShortcutContext(Qt::WindowShortcut);
    connect(colar, &QAction::triggered, this, &TCalculatorForm::Colar);

    Display = new QLabel(QStringLiteral("0"), this);
    Display->setObjectName(QStringLiteral("Display"));
    Display->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Display->setFrameShape(QFrame::Panel);
    Display->setFrameShadow(QFrame::Sunken);
    layout->addWidget(Display);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->installEventFilter(this);
    layout->addWidget(Edit1);

    auto *grid = new QGridLayout;
    grid->setSpacing(2);
    auto add = [&](const QString &name, const QString &caption, int row, int col, std::function<void()> click) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoDefault(false);
        grid->addWidget(b, row, col);
        connect(b, &QPushButton::clicked, this, [this, click] {
            click();
            refresh();
        });
    };
    CalculatorEngine &e = engine;
    add(QStringLiteral("MCButton"), QStringLiteral("MC"), 0, 0, [&e] { e.memoryClear(); });
    add(QStringLiteral("MRButton"), QStringLiteral("MR"), 1, 0, [&e] { e.memoryRecall(); });
    add(QStringLiteral("MSButton"), QStringLiteral("MS"), 2, 0, [&e] { e.memoryStore(); });
    add(QStringLiteral("MPlusButton"), QStringLiteral("M+"), 3, 0, [&e] { e.memoryPlus(); });
    add(QStringLiteral("LimparButton"), QStringLiteral("Limpar"), 0, 1, [&e] { e.backspace(); });
    add(QStringLiteral("CEButton"), QStringLiteral("CE"), 0, 2, [&e] { e.clearEntry(); });
    add(QStringLiteral("CButton"), QStringLiteral("C"), 0, 3, [&e] { e.clearAll(); });
    const int pos[10][2] = {{4, 1}, {3, 1}, {3, 2}, {3, 3}, {2, 1}, {2, 2}, {2, 3}, {1, 1}, {1, 2}, {1, 3}};
    for (int d = 0; d <= 9; ++d)
        add(QStringLiteral("Button%1").arg(d), QString::number(d), pos[d][0], pos[d][1], [&e, d] { e.digit(d); });
    add(QStringLiteral("SignButton"), QStringLiteral("+/-"), 4, 2, [&e] { e.changeSign(); });
    add(QStringLiteral("CommaButton"), QStringLiteral(","), 4, 3, [&e] { e.comma(); });
    const struct { const char *op; const char *caption; int row, col; } ops[] = {
        {"Divide", "/", 1, 4}, {"Multiply", "*", 2, 4}, {"Minus", "--", 3, 4}, {"Plus", "+", 4, 4},
        {"Equal", "=", 4, 5},
    };
    for (const auto &o : ops) {
        const QString op = QString::fromLatin1(o.op);
        add(op + QStringLiteral("Button"), QString::fromLatin1(o.caption), o.row, o.col,
            [&e, op] { e.operatorButton(op); });
    }
    add(QStringLiteral("RootButton"), QStringLiteral("Sqrt"), 1, 5, [&e] { e.unaryButton(QStringLiteral("Root")); });
    add(QStringLiteral("PercentButton"), QStringLiteral("%"), 2, 5, [&e] { e.percent(); });
    add(QStringLiteral("AdverseButton"), QStringLiteral("1/x"), 3, 5, [&e] { e.unaryButton(QStringLiteral("Adverse")); });
    layout->addLayout(grid);
    layout->addWidget(new QLabel(QStringLiteral("Ctrl + C  --> para Copiar"), this));
    layout->addWidget(new QLabel(QStringLiteral("Ctrl + V  --> para Colar"), this));

    engine.onBeep = [] { QApplication::beep(); };
    engine.onError = [](const QString &text) { kx::ui::dialogs().message(kx::ui::MessageKind::Error, text); };
    setFixedSize(276, 237 + menu->sizeHint().height());
    Edit1->setFocus();
}

TCalculatorForm::~TCalculatorForm() = default;

QPushButton *TCalculatorForm::button(const QString &objectName) const
{
    return findChild<QPushButton *>(objectName);
}

void TCalculatorForm::refresh()
{
    Display->setText(engine.display());
}

bool TCalculatorForm::teclado(int key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    const bool keypad = modifiers & Qt::KeypadModifier;
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        engine.digit(key - Qt::Key_0);
    } else if (key == Qt::Key_Comma || (keypad && (key == Qt::Key_Period || key == Qt::Key_Comma))) {
        engine.comma();
    } else if (keypad && key == Qt::Key_Plus) {
        engine.operatorKey(QStringLiteral("Plus"));
    } else if (keypad && key == Qt::Key_Minus) {
        engine.operatorKey(QStringLiteral("Minus"));
    } else if (keypad && key == Qt::Key_Asterisk) {
        engine.operatorKey(QStringLiteral("Multiply"));
    } else if (keypad && key == Qt::Key_Slash) {
        engine.operatorKey(QStringLiteral("Divide"));
    } else if (key == Qt::Key_Enter || key == Qt::Key_Return) {
        engine.operatorKey(QStringLiteral("Equal"));
    } else {
        // The entry field takes only these characters as typed.
        const bool allowed = text.isEmpty() || key == Qt::Key_Backspace || key == Qt::Key_Tab
                             || key == Qt::Key_Period || (modifiers & Qt::ControlModifier);
        return !allowed;
    }
    refresh();
    return true;
}

bool TCalculatorForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Edit1 && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (teclado(key->key(), key->modifiers(), key->text()))
            return true;
    }
    return Form::eventFilter(watched, event);
}

void TCalculatorForm::Copiar()
{
    Edit1->setText(engine.display());
    Edit1->selectAll();
    Edit1->copy();
    close();
}

void TCalculatorForm::Colar()
{
    Edit1->paste();
    engine.setDisplay(Edit1->text());
    refresh();
}

void TCalculatorForm::done(int result)
{
    engine.reset();
    Form::done(result);
}

} // namespace kx::app
