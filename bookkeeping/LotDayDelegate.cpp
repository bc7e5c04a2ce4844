#include "bookkeeping/LotDayDelegate.h"

#include "bookkeeping/Ledger.h"
#include "platform/db/DatasetModel.h"

namespace kx::bookkeeping {

bool lotDayUnbalanced(double dif)
{
    return roundCents(dif) != 0.0;
}

QStyleOptionViewItem LotDayDelegate::styleOf(const QModelIndex &index) const
{
    QStyleOptionViewItem option;
    initStyleOption(&option, index);
    return option;
}

void LotDayDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const auto *model = qobject_cast<const DatasetModel *>(index.model());
    if (!model || !model->dataset())
        return;
    const int column = model->columnOfField(QStringLiteral("DIF"));
    if (column < 0)
        return;
    if (lotDayUnbalanced(amount(model->index(index.row(), column).data(Qt::EditRole)))) {
        option->backgroundBrush = QBrush(Qt::red);
        option->font.setBold(true);
    }
}

} // namespace kx::bookkeeping
