/*
 * Colours a list's alternating rows through its own palette.
 */
#include "viewers/zebrarows.h"

#include <QAbstractItemView>
#include <QColor>
#include <QPalette>

namespace ZebraRows {

void Apply(QAbstractItemView* list)
{
    QPalette palette = list->palette();
    // fromRgb ignores the alpha byte, so 0xF1F5FE, whose top byte is zero, still paints opaque.
    palette.setColor(QPalette::Base, QColor::fromRgb(kEvenRow));
    palette.setColor(QPalette::AlternateBase, QColor::fromRgb(kOddRow));
    list->setPalette(palette);
    list->setAlternatingRowColors(true);
}

} // namespace ZebraRows
