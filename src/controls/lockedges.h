#pragma once
// Where a control sits when its parent changes size: each locked edge keeps
// its distance to the same edge of the parent. With both edges of an axis
// locked the control stretches; with neither it keeps its place.

#include <QFlags>
#include <QRect>
#include <QSize>

enum class LockEdge { Left = 0x1, Top = 0x2, Right = 0x4, Bottom = 0x8 };
Q_DECLARE_FLAGS(LockEdges, LockEdge)
Q_DECLARE_OPERATORS_FOR_FLAGS(LockEdges)

// The rect of a control placed at anchor while its parent was anchorParent,
// once the parent is parent. Sizes may come out zero or negative; the caller
// decides what to do with them.
QRect LockedRect(const QRect& anchor, const QSize& anchorParent, LockEdges locks, const QSize& parent);
