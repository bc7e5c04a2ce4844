#pragma once

// Small helpers shared by the source files of the bookkeeping form.

#include "common/NumberFormat.h"

#include <QLineEdit>
#include <QPushButton>
#include <QString>

namespace kx::bookkeeping::contabil {

inline const QString SaveFailed = QStringLiteral("Houve erro na gravação, favor verifique os dados\re tente novamente");
inline const QString NothingFound = QStringLiteral("Nada foi encontrado para esta condição de pesquisa.");

// "###,###,##0.00" right-aligned in 14 characters.
inline QString money14(double value)
{
    return FormatFloat(QStringLiteral("###,###,##0.00"), value).rightJustified(14);
}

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

} // namespace kx::bookkeeping::contabil
