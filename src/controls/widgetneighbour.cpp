/*
 * Keeps the rectangle asked for apart from the one shown, so sizes below zero survive the trip
 * through a widget.
 */
#include "controls/widgetneighbour.h"

#include "controls/locklayout.h"

#include <algorithm>

namespace {

LockLayout* PlacingLayout(QWidget* control)
{
    QWidget* parent = control->parentWidget();
    return parent ? qobject_cast<LockLayout*>(parent->layout()) : nullptr;
}

} // namespace

WidgetNeighbour::WidgetNeighbour(QWidget* control) : mControl(control) {}

QRect WidgetNeighbour::Geometry() const
{
    if (!mControl)
        return mIntended;
    if (LockLayout* layout = PlacingLayout(mControl)) {
        if (const std::optional<QRect> placed = layout->ControlRect(mControl))
            return *placed;
    }
    // If the control still shows what SetGeometry left, the remembered rectangle counts; if
    // something else has moved it since, its real geometry does.
    return mControl->geometry() == mShown ? mIntended : mControl->geometry();
}

void WidgetNeighbour::SetGeometry(const QRect& rect)
{
    mIntended = rect;
    if (!mControl)
        return;
    LockLayout* layout = PlacingLayout(mControl);
    if (!layout || !layout->MoveControl(mControl, rect))
        mControl->setGeometry(rect.x(), rect.y(), std::max(0, rect.width()), std::max(0, rect.height()));
    // Read back, since the widget may not have taken the exact rectangle.
    mShown = mControl->geometry();
}
