#include "platform/ui/Form.h"
#include "platform/ui/ScrollWhole.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QPointer>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace kx::ui {

namespace {

ModalHandler &modalHandler()
{
    static ModalHandler handler;
    return handler;
}

// The controls in which Enter means "next field"; buttons keep Enter for a
// click, multi-line editors for a new line, grids for their own use.
bool entersNext(QWidget *w)
{
    for (; w; w = w->parentWidget()) {
        if (qobject_cast<QAbstractItemView *>(w))
            return false;
        if (qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w) || qobject_cast<QAbstractSpinBox *>(w)
            || qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w))
            return true;
        if (w->isWindow())
            break;
    }
    return false;
}

int combined(const QKeyEvent *event)
{
    return (event->keyCombination().toCombined()) & ~int(Qt::KeypadModifier);
}

// A row of buttons (labels and spacers aside), as a layout or a panel, a
// toolbar, a button box or a title label: what stays in view while the rest
// of a long form scrolls.
bool staysInView(QLayoutItem *item)
{
    QLayout *l = item->layout();
    if (QWidget *w = item->widget()) {
        if (qobject_cast<QToolBar *>(w) || qobject_cast<QDialogButtonBox *>(w) || qobject_cast<QLabel *>(w)
            || qobject_cast<QAbstractButton *>(w))
            return true;
        l = w->layout();
    }
    if (!l)
        return false;
    bool buttons = false;
    for (int i = 0; i < l->count(); ++i) {
        QLayoutItem *child = l->itemAt(i);
        if (child->spacerItem() || qobject_cast<QLabel *>(child->widget()))
            continue;
        if (!qobject_cast<QAbstractButton *>(child->widget()))
            return false;
        buttons = true;
    }
    return buttons;
}

QBoxLayout *columnOf(QWidget *w)
{
    auto *box = qobject_cast<QBoxLayout *>(w->layout());
    return box && (box->direction() == QBoxLayout::TopToBottom || box->direction() == QBoxLayout::BottomToTop)
        ? box
        : nullptr;
}

QScrollArea *newScrollArea(QWidget *parent, QWidget **content)
{
    auto *area = new QScrollArea(parent);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    *content = new QWidget;
    area->setWidget(*content);
    return area;
}

// Moves an item taken out of one box layout into another.
void moveInto(QBoxLayout *to, QLayoutItem *item, int stretch)
{
    if (QWidget *w = item->widget()) {
        to->addWidget(w, stretch, item->alignment());
        delete item;
    } else if (QLayout *l = item->layout()) {
        to->addLayout(l, stretch);
    } else if (stretch > 0) {
        to->addStretch(stretch);
        delete item;
    } else {
        to->addItem(item);
    }
}

// The whole of a layout that is not a column moves into the scroll area,
// each item at its place.
void moveLayoutInto(QLayout *from, QWidget *content)
{
    if (auto *grid = qobject_cast<QGridLayout *>(from)) {
        auto *to = new QGridLayout(content);
        to->setContentsMargins(0, 0, 0, 0);
        for (int r = 0; r < grid->rowCount(); ++r)
            to->setRowStretch(r, grid->rowStretch(r));
        for (int c = 0; c < grid->columnCount(); ++c)
            to->setColumnStretch(c, grid->columnStretch(c));
        while (grid->count() > 0) {
            int r = 0, c = 0, rs = 1, cs = 1;
            grid->getItemPosition(0, &r, &c, &rs, &cs);
            QLayoutItem *item = grid->takeAt(0);
            if (QWidget *w = item->widget()) {
                to->addWidget(w, r, c, rs, cs, item->alignment());
                delete item;
            } else if (QLayout *l = item->layout()) {
                to->addLayout(l, r, c, rs, cs, item->alignment());
            } else {
                to->addItem(item, r, c, rs, cs, item->alignment());
            }
        }
        return;
    }
    if (auto *form = qobject_cast<QFormLayout *>(from)) {
        auto *to = new QFormLayout(content);
        to->setContentsMargins(0, 0, 0, 0);
        struct Placed { int row; QFormLayout::ItemRole role; QLayoutItem *item; };
        QList<Placed> placed;
        while (form->count() > 0) {
            int row = 0;
            QFormLayout::ItemRole role = QFormLayout::FieldRole;
            form->getItemPosition(0, &row, &role);
            placed.append({row, role, form->takeAt(0)});
        }
        for (const Placed &p : std::as_const(placed)) {
            if (QWidget *w = p.item->widget()) {
                to->setWidget(p.row, p.role, w);
                delete p.item;
            } else if (QLayout *l = p.item->layout()) {
                to->setLayout(p.row, p.role, l);
            } else {
                to->setItem(p.row, p.role, p.item);
            }
        }
        return;
    }
    auto *box = qobject_cast<QBoxLayout *>(from);
    auto *to = new QBoxLayout(box ? box->direction() : QBoxLayout::TopToBottom, content);
    to->setContentsMargins(0, 0, 0, 0);
    while (from->count() > 0) {
        const int stretch = box ? box->stretch(0) : 0;
        moveInto(to, from->takeAt(0), stretch);
    }
}

// Runs of a column's items that do not stay in view go into scroll areas.
void scrollColumn(QWidget *owner, QBoxLayout *box)
{
    struct Taken { QLayoutItem *item; int stretch; };
    QList<Taken> items;
    while (box->count() > 0) {
        const int stretch = box->stretch(0);
        items.append({box->takeAt(0), stretch});
    }
    QBoxLayout *open = nullptr;
    for (const Taken &t : std::as_const(items)) {
        if (staysInView(t.item)) {
            open = nullptr;
            moveInto(box, t.item, t.stretch);
            continue;
        }
        if (!open) {
            QWidget *content = nullptr;
            box->addWidget(newScrollArea(owner, &content), 1);
            open = new QVBoxLayout(content);
            open->setContentsMargins(0, 0, 0, 0);
        }
        moveInto(open, t.item, t.stretch);
    }
}

bool fits(QWidget *form, const QSize &room)
{
    QLayout *top = form->layout();
    if (top)
        top->activate();
    QSize least = form->minimumSize();
    if (top)
        least = least.expandedTo(top->totalMinimumSize());
    return least.width() <= room.width() && least.height() <= room.height();
}

// A page being hidden with the focus inside gives the focus up at once, so
// that it goes straight to the page shown next instead of passing through
// the first field outside the pages (and running that field's exit handler).
class PageFocus : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Hide && watched->isWidgetType()) {
            auto *page = static_cast<QWidget *>(watched);
            QWidget *focus = QApplication::focusWidget();
            if (focus && page->isAncestorOf(focus))
                focus->clearFocus();
        }
        return false;
    }
};

void watchPages(QWidget *form)
{
    auto *watcher = new PageFocus(form);
    for (QStackedWidget *stack : form->findChildren<QStackedWidget *>())
        for (int i = 0; i < stack->count(); ++i)
            stack->widget(i)->installEventFilter(watcher);
}

} // namespace

QSize roomOnScreen(const QWidget *window)
{
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    // The frame is not known before the window is first shown: room for a
    // title bar and borders.
    return screen->availableGeometry().size() - QSize(16, 40);
}

void scrollWhole(QWidget *w)
{
    QLayout *top = w->layout();
    if (!top)
        return;
    QWidget *content = nullptr;
    QScrollArea *area = newScrollArea(w, &content);
    const QMargins margins = top->contentsMargins();
    moveLayoutInto(top, content);
    delete top;
    auto *outer = new QVBoxLayout(w);
    outer->setContentsMargins(margins);
    outer->addWidget(area);
}

QMenu *hiddenButtonsMenu(QToolBar *toolBar, QWidget *parent)
{
    auto *menu = new QMenu(parent);
    for (QAction *action : toolBar->actions()) {
        QWidget *w = toolBar->widgetForAction(action);
        if (!w || !w->isHidden() || !action->isVisible())
            continue;
        auto *button = qobject_cast<QAbstractButton *>(w);
        if (auto *tool = qobject_cast<QToolButton *>(w); tool && tool->defaultAction()) {
            menu->addAction(tool->defaultAction());
        } else if (button) {
            QAction *item = menu->addAction(button->text());
            item->setEnabled(button->isEnabled());
            QObject::connect(item, &QAction::triggered, button, [button] { button->click(); });
        }
    }
    return menu;
}

namespace {

// Outside a main window the toolbar's own arrow lists its hidden items as
// widget actions, which a menu cannot show: the arrow opens our menu instead.
class OverflowArrow : public QObject
{
public:
    OverflowArrow(QToolBar *toolBar, QToolButton *arrow)
        : QObject(arrow)
        , m_toolBar(toolBar)
        , m_arrow(arrow)
    {
        arrow->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        bool open = event->type() == QEvent::MouseButtonPress
            && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            open = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down;
        }
        if (!open)
            return false;
        QMenu *menu = hiddenButtonsMenu(m_toolBar, m_arrow);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(m_arrow->mapToGlobal(QPoint(0, m_arrow->height())));
        return true;
    }

private:
    QToolBar *m_toolBar;
    QToolButton *m_arrow;
};

} // namespace

void overflowToMenu(QToolBar *toolBar)
{
    auto *arrow = toolBar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
    if (arrow && !arrow->property("kxOverflowMenu").toBool()) {
        arrow->setProperty("kxOverflowMenu", true);
        new OverflowArrow(toolBar, arrow);
    }
}

ModalHandler setModalHandler(ModalHandler handler)
{
    ModalHandler previous = std::move(modalHandler());
    modalHandler() = std::move(handler);
    return previous;
}

int execModal(QDialog *dialog)
{
    if (const ModalHandler handler = modalHandler()) {
        // A handler that throws must not leave the form waiting for a click
        // nobody makes: the form closes and the error goes on as any other.
        QTimer::singleShot(0, dialog, [dialog, handler] {
            QPointer<QDialog> guarded(dialog);
            try {
                handler(dialog);
            } catch (...) {
                if (guarded)
                    guarded->reject();
                throw;
            }
        });
    }
    return dialog->exec();
}

Form::Form(QWidget *parent)
    : QDialog(parent)
{
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && now->window() == this)
            dropIdleDefault();
    });
}

// Enter in a field moves on instead of pressing a button, so no button may
// look like the one Enter would press: only a button with the focus takes
// Enter. The dialog marks one as default on showing and after a button
// loses the focus; that mark goes.
void Form::dropIdleDefault()
{
    const QWidget *focus = QApplication::focusWidget();
    const QList<QPushButton *> buttons = findChildren<QPushButton *>();
    for (QPushButton *button : buttons)
        if (button != focus && button->isDefault() && button->window() == this)
            button->setDefault(false);
}

Form::~Form()
{
    if (!m_keys.isEmpty())
        qApp->removeEventFilter(this);
}

void Form::setVisible(bool visible)
{
    if (visible && !m_fitted && !isVisible()) {
        m_fitted = true;
        fitToScreen();
        watchPages(this);
    }
    QDialog::setVisible(visible);
    if (visible)
        dropIdleDefault();
}

void Form::fitToScreen()
{
    const QSize room = roomOnScreen(this);
    if (!room.isValid())
        return;
    ensurePolished();
    const bool sized = testAttribute(Qt::WA_Resized);
    const QSize wanted = sized ? size() : sizeHint();
    if (!fits(this, room)) {
        // Too long for the screen even squeezed: the fields scroll, the
        // buttons stay where they can be reached. Pages of a tab widget
        // scroll each on its own, keeping their own buttons; failing that,
        // the form's column, or the whole form.
        if (QBoxLayout *box = columnOf(this)) {
            for (int i = 0; i < box->count(); ++i)
                if (auto *tabs = qobject_cast<QTabWidget *>(box->itemAt(i)->widget()))
                    for (int p = 0; p < tabs->count(); ++p)
                        if (QBoxLayout *page = columnOf(tabs->widget(p)))
                            scrollColumn(tabs->widget(p), page);
            if (!fits(this, room))
                scrollColumn(this, box);
        } else {
            scrollWhole(this);
        }
        setMinimumSize(minimumSize().boundedTo(room));
        if (layout())
            layout()->activate();
    }
    if (sized || wanted.width() > room.width() || wanted.height() > room.height())
        resize(wanted.boundedTo(room));
}

int Form::showModal()
{
    return execModal(this);
}

void Form::onKey(int keyWithModifiers, std::function<void()> handler)
{
    if (m_keys.isEmpty())
        qApp->installEventFilter(this);
    m_keys.insert(keyWithModifiers, std::move(handler));
}

bool Form::handleKey(QWidget *target, QKeyEvent *event)
{
    if (!target || target->window() != this)
        return false;
    const auto it = m_keys.constFind(combined(event));
    if (it == m_keys.constEnd())
        return false;
    event->accept();
    if (event->type() == QEvent::KeyPress && *it)
        (*it)();
    return true;
}

bool Form::eventFilter(QObject *watched, QEvent *event)
{
    // Seen before the control with the focus, so that a form key wins over
    // what the control would do with it.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
        if (watched->isWidgetType() && handleKey(static_cast<QWidget *>(watched), static_cast<QKeyEvent *>(event)))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void Form::keyPressEvent(QKeyEvent *event)
{
    // Enter and Escape reach here when the control did not use them. Enter
    // moves on instead of pressing a default button; Escape closes the form
    // the way its "Fechar" does.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_enterMovesFocus && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier
            && entersNext(QApplication::focusWidget())) {
            focusNextChild();
            event->accept();
            return;
        }
        event->ignore();
        return;
    case Qt::Key_Escape:
        event->accept();
        if (m_closeButton && m_closeButton->isEnabled() && m_closeButton->window() == this)
            m_closeButton->click();
        else
            close();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

} // namespace kx::ui
