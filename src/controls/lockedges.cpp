/*
 * Works out a control's rect for a new parent size by applying one rule to each axis separately.
 */
#include "controls/lockedges.h"

namespace {

struct Span {
    int start;
    int length;
};

Span LockedSpan(Span anchor, int anchorParent, bool nearLocked, bool farLocked, int parent)
{
    // For a control at 285 with length 15, a parent growing from 300 to 400 gives a growth of 100.
    // Far edge locked: it moves to 385. Both locked: it stays at 285 with length 115.
    const int growth = parent - anchorParent;
    if (nearLocked && farLocked)
        return {anchor.start, anchor.length + growth};
    if (farLocked)
        return {anchor.start + growth, anchor.length};
    return anchor;
}

} // namespace

QRect LockedRect(const QRect& anchor, const QSize& anchorParent, LockEdges locks, const QSize& parent)
{
    const Span across = LockedSpan({anchor.x(), anchor.width()}, anchorParent.width(),
                                   locks.testFlag(LockEdge::Left), locks.testFlag(LockEdge::Right),
                                   parent.width());
    const Span down = LockedSpan({anchor.y(), anchor.height()}, anchorParent.height(),
                                 locks.testFlag(LockEdge::Top), locks.testFlag(LockEdge::Bottom),
                                 parent.height());
    return QRect(across.start, down.start, across.length, down.length);
}
