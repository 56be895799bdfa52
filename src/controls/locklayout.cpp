/*
 * A layout that keeps, for each item, an anchor rect, the parent size that rect belongs to and the
 * locked edges. Every setGeometry derives the shown rects afresh from the anchors, not from the
 * rects shown last, so a control squeezed to nothing regains its size when the parent grows back.
 * MoveControl replaces the anchor and its parent size together.
 */
#include "controls/locklayout.h"

#include <QWidget>

#include <algorithm>

LockLayout::LockLayout(const QSize& designSize, QWidget* parent)
    : QLayout(parent), mDesignSize(designSize), mArea(QPoint(0, 0), designSize)
{
    setContentsMargins(0, 0, 0, 0);
}

LockLayout::~LockLayout()
{
    // The layout owns its items until takeAt hands one to the caller. Deleting a QWidgetItem
    // leaves its widget alone.
    for (const Entry& entry : std::as_const(mEntries))
        delete entry.item;
}

void LockLayout::Place(QWidget* control, const QRect& designRect, LockEdges locks)
{
    addChildWidget(control);
    mEntries.append({new QWidgetItem(control), designRect, mDesignSize, locks});
    invalidate();
}

bool LockLayout::MoveControl(QWidget* control, const QRect& rect)
{
    const Entry* found = Find(control);
    if (!found)
        return false;
    // Find returns a read-only pointer; its offset in the list leads to the entry that can be
    // written.
    Entry& entry = mEntries[found - mEntries.constData()];
    // Anchors are relative to the layout's area, and Placed adds the area's corner back. With the
    // present size as anchorParent the growth is 0, so Apply gives exactly rect.
    entry.anchor = rect.translated(-mArea.topLeft());
    entry.anchorParent = mArea.size();
    Apply(entry);
    return true;
}

std::optional<QRect> LockLayout::ControlRect(QWidget* control) const
{
    const Entry* entry = Find(control);
    if (!entry)
        return std::nullopt;
    return Placed(*entry);
}

void LockLayout::addItem(QLayoutItem* item)
{
    // An item added the general Qt way keeps its present rect, held to the top left.
    mEntries.append({item, item->geometry(), mDesignSize, LockEdge::Left | LockEdge::Top});
}

int LockLayout::count() const
{
    return int(mEntries.size());
}

QLayoutItem* LockLayout::itemAt(int index) const
{
    return index >= 0 && index < mEntries.size() ? mEntries[index].item : nullptr;
}

QLayoutItem* LockLayout::takeAt(int index)
{
    if (index < 0 || index >= mEntries.size())
        return nullptr;
    return mEntries.takeAt(index).item;
}

QSize LockLayout::sizeHint() const
{
    return mDesignSize;
}

QSize LockLayout::minimumSize() const
{
    // Lets the parent shrink below the design size.
    return QSize(0, 0);
}

void LockLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    // Must be set before the loop, because Placed reads the area for every entry.
    mArea = rect;
    for (const Entry& entry : std::as_const(mEntries))
        Apply(entry);
}

const LockLayout::Entry* LockLayout::Find(QWidget* control) const
{
    const auto found = std::find_if(mEntries.cbegin(), mEntries.cend(),
                                    [control](const Entry& entry) { return entry.item->widget() == control; });
    return found == mEntries.cend() ? nullptr : &*found;
}

QRect LockLayout::Placed(const Entry& entry) const
{
    return LockedRect(entry.anchor, entry.anchorParent, entry.locks, mArea.size()).translated(mArea.topLeft());
}

// A control cannot be smaller than nothing: it is shown empty while its
// intended rect keeps the size it was given. Controls get their rect as it
// is, whatever their size hints say (a scroll bar keeps its design thickness).
void LockLayout::Apply(const Entry& entry) const
{
    const QRect placed = Placed(entry);
    const QRect shown(placed.topLeft(), QSize(std::max(0, placed.width()), std::max(0, placed.height())));
    if (QWidget* control = entry.item->widget())
        control->setGeometry(shown);
    else
        entry.item->setGeometry(shown);
}
