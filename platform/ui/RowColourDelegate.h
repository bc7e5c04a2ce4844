#pragma once

#include <QColor>
#include <QStyledItemDelegate>

#include <functional>

namespace kx::ui {

// Draws every cell of a grid row in the colour its form gives the row (the
// charts colour their accounts by level); the focused cell on white, in the
// same colour.
class RowColourDelegate : public QStyledItemDelegate
{
public:
    RowColourDelegate(std::function<QColor(int row)> colour, QObject *parent)
        : QStyledItemDelegate(parent), m_colour(std::move(colour))
    {
    }

    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const QColor colour = m_colour(index.row());
        option->palette.setColor(QPalette::Text, colour);
        option->palette.setColor(QPalette::HighlightedText, colour);
        option->palette.setColor(QPalette::Highlight, Qt::white);
    }

private:
    std::function<QColor(int row)> m_colour;
};

} // namespace kx::ui
