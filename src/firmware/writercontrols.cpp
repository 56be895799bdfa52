/*
 * Builds a label through Make, then sets its text and the caller's horizontal alignment, with
 * vertical centring added in each case.
 */
#include "firmware/writercontrols.h"

#include <QLabel>

namespace WriterControls {

QLabel* MakeLabel(QWidget* parent, LockLayout* layout, const char* name, const QString& text, const QRect& rect,
                  Qt::Alignment alignment)
{
    auto* label = Make<QLabel>(parent, layout, name, rect, LockEdge::Left | LockEdge::Top);
    label->setText(text);
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

} // namespace WriterControls
