#pragma once

// Small helpers shared by the source files of the bookkeeping form.

#include "common/NumberFormat.h"
#include "common/TextRoutines.h"
#include "data/LiteralSearch.h"
#include "platform/db/Dataset.h"
#include "platform/db/Field.h"
#include "platform/ui/DataGrid.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QString>

#include <functional>

namespace kx::bookkeeping::contabil {

inline const QString SaveFailed = QStringLiteral("Houve erro na gravação, favor verifique os dados\re tente novamente");
inline const QString &NothingFound = kx::data::MsgNadaEncontrado;
inline const QString NoAccountForValue =
    QStringLiteral("Informe a conta de débito e/ou a conta de crédito antes do valor.");
inline const QString NegativeValue =
    QStringLiteral("O valor do lançamento deve ser maior que zero: informe-o sem sinal de menos.");

// "###,###,##0.00" right-aligned in 14 characters.
inline QString money14(double value)
{
    return FormatFloat(QStringLiteral("###,###,##0.00"), value).rightJustified(14);
}

// Calls back on one kind of event of one widget. The form itself also filters
// the whole application's events (its keys), so a filter of its own on a
// widget would see each of that widget's events twice.
class EventHook : public QObject
{
public:
    EventHook(QObject *target, QEvent::Type type, std::function<void()> fn)
        : QObject(target)
        , m_type(type)
        , m_fn(std::move(fn))
    {
        target->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == m_type)
            m_fn();
        return false;
    }

private:
    QEvent::Type m_type;
    std::function<void()> m_fn;
};

// Hands the Enter key of a control to the form's handler.
class EnterFilter : public QObject
{
public:
    EnterFilter(QObject *parent, std::function<void()> handler)
        : QObject(parent)
        , m_handler(std::move(handler))
    {
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        m_handler();
        return true;
    }

private:
    std::function<void()> m_handler;
};

inline QPushButton *button(const QString &name, const QString &caption, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

inline QLineEdit *edit(const QString &name, QWidget *parent)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    return e;
}

// Amount columns of a dataset show with two places and thousands dots
// ("250,00", not "250") in every grid, each time the dataset opens.
inline void showAsMoney(QObject *context, Dataset *dataset, const QStringList &columns)
{
    auto apply = [dataset, columns] {
        for (const QString &column : columns)
            if (Field *f = dataset->findField(column); f && f->displayFormat().isEmpty())
                f->setDisplayFormat(QStringLiteral("###,###,##0.00"));
    };
    QObject::connect(dataset, &Dataset::opened, context, apply);
    if (dataset->isOpen())
        apply();
}

// Whether the printer setting of the parameters row folds accented letters.
inline bool printerFoldsAccents()
{
    return TextoImpressora(QStringLiteral("ã")) != QStringLiteral("ã");
}

// A page or copy count that is not a whole number stops a print.
inline QString notAnInteger(const QString &text)
{
    return QStringLiteral("'%1' não é um número inteiro válido.").arg(text.trimmed());
}

// On the chart tab the other tabs go without captions: they are reached
// through the toolbar, and each takes its caption back when shown.
inline void blankOtherTabs(QTabWidget *tabs, QWidget *shown)
{
    // A tab without its caption is hidden, not shown as a blank tab.
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->widget(i) != shown) {
            tabs->setTabText(i, QString());
            tabs->setTabVisible(i, false);
        }
}

} // namespace kx::bookkeeping::contabil
