#pragma once
// A control registered beside a splitter bar: its place and size in the
// coordinates of the window that holds the bar, read and set by the bar.

#include <QRect>

class SplitterNeighbour {
public:
    virtual ~SplitterNeighbour() = default;
    virtual QRect Geometry() const = 0;
    // Sizes may be zero or negative: a neighbour keeps what it was given, so
    // its far edge is where it was when the bar moves back.
    virtual void SetGeometry(const QRect& rect) = 0;
};
