#include "controls/canvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace {
// A wheel notch is 120 eighths of a degree; one degree scrolls one pixel.
constexpr int kEighthsPerPixel = 8;
}

Canvas::Canvas(QWidget* parent) : QWidget(parent) {}

void Canvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    emit Paint(&painter);
}

// Touchpads report pixels; wheels only angles. Wheels and touchpads both report
// a positive vertical angle for scrolling up, and a positive horizontal
// angle for scrolling left.
void Canvas::wheelEvent(QWheelEvent* event)
{
    const QPoint delta = event->pixelDelta().isNull() ? event->angleDelta() / kEighthsPerPixel
                                                      : event->pixelDelta();
    emit MouseWheel(delta.x(), -delta.y());
    event->ignore();
}

void Canvas::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    emit MouseDown(at.x(), at.y());
}
