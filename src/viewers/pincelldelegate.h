#pragma once
// Paints a pin-table cell's background before its text: the grey middle
// columns, the pin line through the label cells and the coloured highlight
// behind a label, as PinFile describes them.

#include <QStyledItemDelegate>

class PinCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
