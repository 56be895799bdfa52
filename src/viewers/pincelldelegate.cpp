/*
 * Paints a cell in two layers: first the shapes PinFile gives for the column, then the standard
 * item with its text on top. The shapes are drawn relative to the cell's corner, while the base
 * class works in the view's coordinates, so the painter is restored in between.
 */
#include "viewers/pincelldelegate.h"

#include "viewers/pinfile.h"

#include <QFontMetrics>
#include <QPainter>

void PinCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const int column = index.column();
    const QRect cell = option.rect;
    painter->save();
    painter->translate(cell.topLeft());
    painter->setRenderHint(QPainter::Antialiasing);
    switch (PinFile::LookOf(column)) {
    case PinFile::CellLook::Grey:
        painter->fillRect(QRect(QPoint(0, 0), cell.size()), QColor::fromRgb(PinFile::kGrey));
        break;
    case PinFile::CellLook::PinLine: {
        painter->fillRect(PinFile::PinLineRect(cell.width()), QColor::fromRgb(PinFile::kPinLine));
        const QString text = index.data(Qt::DisplayRole).toString();
        if (!text.isEmpty()) {
            // The view's font is right for measuring, as PinWin makes only columns 5 and 6 bold
            // and those get no highlight.
            const int width = QFontMetrics(option.font).horizontalAdvance(text);
            painter->setPen(Qt::NoPen);
            painter->setBrush(PinFile::Highlight(text));
            // Drawn after the pin line, so the label covers it.
            painter->drawRoundedRect(PinFile::HighlightRect(column, cell.width(), cell.height(), width), 3, 3);
        }
        break;
    }
    case PinFile::CellLook::Plain:
        break;
    }
    painter->restore();
    QStyleOptionViewItem textOption = option;
    textOption.backgroundBrush = Qt::NoBrush;
    QStyledItemDelegate::paint(painter, textOption, index);
}
