/*
 * Turns mouse movement into bar positions and carries the neighbours along by the same offset.
 * Open picks the axis, Press records the mouse, and MoveSplitter measures from that record, checks
 * the range, moves the bar and then adjusts the four neighbour lists. Dock goes through the
 * caller's mover and sets the docked state afterwards; the next accepted move clears it. The two
 * edge queries change nothing and only tell the caller where to dock.
 */
#include "controls/splittermodel.h"

SplitterModel::SplitterModel(SplitterFrame& frame, QObject* parent)
    : QObject(parent), mFrame(frame)
{
}

void SplitterModel::Open(const QSize& barSize)
{
    mIsHorizontal = barSize.height() < barSize.width();
    mIsDockedPosition = imSplitterIs::NotDocked;
}

void SplitterModel::AddControl(std::unique_ptr<SplitterNeighbour> neighbour, bool before)
{
    (before ? CtrlArrayBefore : CtrlArrayAfter).push_back(std::move(neighbour));
}

void SplitterModel::AddControlNoResize(std::unique_ptr<SplitterNeighbour> neighbour, bool before)
{
    (before ? CtrlArrayBeforeNoResize : CtrlArrayAfterNoResize).push_back(std::move(neighbour));
}

void SplitterModel::MoveSplitter(qint64 dx, qint64 dy)
{
    const QPoint mouse = mFrame.GlobalMouse();
    // Each zero is replaced on its own, so a caller that gives one axis still gets the mouse's
    // movement on the other; AxisOffset later drops the one the bar does not use.
    if (dx == 0)
        dx = mouse.x() - lastX;
    if (dy == 0)
        dy = mouse.y() - lastY;
    if (dx == 0 && dy == 0)
        return;
    const qint64 place = BarPlace() + AxisOffset(dx, dy);
    // Both limits are allowed places: with a window extent of 400 and a MinAfterArea of 100, place
    // 300 is accepted and 301 refused. A refusal leaves lastX and lastY alone, so the next step
    // includes the refused distance and the bar catches up with the mouse.
    if (place < Settings.MinBeforeArea || place > WindowExtent() - Settings.MinAfterArea)
        return;
    const QPoint bar = mFrame.BarPosition();
    const QPoint moved = mIsHorizontal ? QPoint(bar.x(), int(place)) : QPoint(int(place), bar.y());
    mFrame.MoveBar(moved);
    emit SplitterMoved(moved.x(), moved.y());
    RememberMouse();
    // The state is cleared before Undocked goes out, so a slot that asks IsDocked already gets
    // false; the old edge is saved first for the signal.
    if (mIsDocked) {
        mIsDocked = false;
        const bool wasBefore = mIsDockedPosition == imSplitterIs::DockedBefore;
        mIsDockedPosition = imSplitterIs::NotDocked;
        emit Undocked(wasBefore);
    }
    AdjustControlsBefore(dx, dy);
    AdjustControlsBeforeNoResize(dx, dy);
    AdjustControlsAfter(dx, dy);
    AdjustControlsAfterNoResize(dx, dy);
}

void SplitterModel::Dock(bool before, const Mover& move)
{
    if (mIsDocked)
        return;
    const qint64 target = before ? Settings.MinBeforeArea : WindowExtent() - Settings.MinAfterArea;
    const qint64 offset = target - BarPlace();
    if (offset != 0) {
        if (mIsHorizontal)
            move(0, offset);
        else
            move(offset, 0);
    }
    // Set only after the move, because MoveSplitter would take a bar already marked as docked for
    // one being dragged away and undock it.
    mIsDocked = true;
    mIsDockedPosition = before ? imSplitterIs::DockedBefore : imSplitterIs::DockedAfter;
    emit Docked(before);
}

void SplitterModel::Press()
{
    RememberMouse();
}

std::optional<bool> SplitterModel::ReleaseDockEdge() const
{
    if (mIsDocked)
        return std::nullopt;
    const qint64 place = BarPlace();
    // The comparison is strict: with a DockBeforeSize of 40, place 39 is in the zone and 40 is
    // not. Where the two zones overlap the before zone decides, even when DockBefore is off.
    if (place < Settings.DockBeforeSize)
        return Settings.DockBefore ? std::optional<bool>(true) : std::nullopt;
    if (place > WindowExtent() - Settings.DockAfterSize)
        return Settings.DockAfter ? std::optional<bool>(false) : std::nullopt;
    return std::nullopt;
}

std::optional<bool> SplitterModel::DoubleClickDockEdge() const
{
    if (mIsDocked)
        return std::nullopt;
    if (Settings.DoubleClickAction == 1)
        return true;
    if (Settings.DoubleClickAction == 2)
        return false;
    return std::nullopt;
}

void SplitterModel::RememberMouse()
{
    const QPoint mouse = mFrame.GlobalMouse();
    lastX = mouse.x();
    lastY = mouse.y();
}

qint64 SplitterModel::BarPlace() const
{
    const QPoint bar = mFrame.BarPosition();
    return mIsHorizontal ? bar.y() : bar.x();
}

qint64 SplitterModel::WindowExtent() const
{
    const QSize window = mFrame.WindowSize();
    return mIsHorizontal ? window.height() : window.width();
}

// Walks by index, reading the size anew at each step: a window may register
// more neighbours while one of them is being resized.
template <typename Adjust>
void SplitterModel::ForEachNeighbour(Neighbours& list, Adjust adjust)
{
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The reference is to the neighbour itself, not to its slot in the vector, so it stays
        // valid if the list grows and reallocates during SetGeometry.
        SplitterNeighbour& neighbour = *list[i];
        neighbour.SetGeometry(adjust(neighbour.Geometry()));
    }
}

// Before neighbours keep their top (left) edge; their far edge follows the bar.
void SplitterModel::AdjustControlsBefore(qint64 dx, qint64 dy)
{
    const int offset = int(AxisOffset(dx, dy));
    ForEachNeighbour(CtrlArrayBefore, [&](QRect rect) {
        // Not clamped at zero: a height of 100 with an offset of -120 becomes -20, and moving back
        // by 120 restores 100.
        if (mIsHorizontal)
            rect.setHeight(rect.height() + offset);
        else
            rect.setWidth(rect.width() + offset);
        return rect;
    });
}

void SplitterModel::AdjustControlsBeforeNoResize(qint64 dx, qint64 dy)
{
    const int offset = int(AxisOffset(dx, dy));
    ForEachNeighbour(CtrlArrayBeforeNoResize, [&](const QRect& rect) {
        return mIsHorizontal ? rect.translated(0, offset) : rect.translated(offset, 0);
    });
}

// After neighbours keep their bottom (right) edge; their near edge follows the bar.
void SplitterModel::AdjustControlsAfter(qint64 dx, qint64 dy)
{
    const int offset = int(AxisOffset(dx, dy));
    ForEachNeighbour(CtrlArrayAfter, [&](const QRect& rect) {
        // Position and size change by opposite amounts: top 200 and height 100 with an offset of
        // 30 give 230 and 70, so the bottom stays at 300.
        if (mIsHorizontal)
            return QRect(rect.x(), rect.y() + offset, rect.width(), rect.height() - offset);
        return QRect(rect.x() + offset, rect.y(), rect.width() - offset, rect.height());
    });
}

void SplitterModel::AdjustControlsAfterNoResize(qint64 dx, qint64 dy)
{
    const int offset = int(AxisOffset(dx, dy));
    ForEachNeighbour(CtrlArrayAfterNoResize, [&](const QRect& rect) {
        return mIsHorizontal ? rect.translated(0, offset) : rect.translated(offset, 0);
    });
}
