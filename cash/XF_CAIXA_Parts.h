#pragma once

#include "platform/db/Dataset.h"

#include <QPushButton>
#include <QString>
#include <QVariant>

// Small helpers shared by the source files of the cash form.
namespace kx::cash::form {

inline QPushButton *namedButton(const char *name, const QString &caption, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

// The column of the dataset's current row; null when it has none.
inline QVariant currentValue(Dataset *ds, const QString &column)
{
    return ds->isOpen() && ds->hasCurrentRow() ? ds->value(column) : QVariant();
}

} // namespace kx::cash::form
