#pragma once

#include <QStyledItemDelegate>

namespace kx::bookkeeping {

// A lot and day whose debits and credits differ by a cent or more.
bool lotDayUnbalanced(double dif);

// Draws the rows of the consultation's lot/day list red and bold when the
// lot does not balance on that day.
class LotDayDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The option a cell is drawn with.
    QStyleOptionViewItem styleOf(const QModelIndex &index) const;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
};

} // namespace kx::bookkeeping
