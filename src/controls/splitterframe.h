#pragma once
// What a splitter bar's arithmetic needs from the bar on screen: the mouse,
// the bar's own place and the size of the window that holds it.

#include <QPoint>
#include <QSize>

class SplitterFrame {
public:
    virtual ~SplitterFrame() = default;
    // The mouse position in screen coordinates, which stay put as the bar moves.
    virtual QPoint GlobalMouse() const = 0;
    // The bar's Left and Top in the window.
    virtual QPoint BarPosition() const = 0;
    virtual void MoveBar(const QPoint& topLeft) = 0;
    virtual QSize WindowSize() const = 0;
};
