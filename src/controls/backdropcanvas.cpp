/*
 * Stores the picture it is given, paints it on request, and turns mouse events into signals with
 * whole-pixel coordinates.
 */
#include "controls/backdropcanvas.h"

#include <QMouseEvent>
#include <QPainter>

BackdropCanvas::BackdropCanvas(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    // Without tracking, Qt reports moves only while a button is held.
    setMouseTracking(true);
}

void BackdropCanvas::SetBackdrop(const QImage& picture)
{
    mBackdrop = picture;
    update();
}

void BackdropCanvas::paintEvent(QPaintEvent*)
{
    // With no picture, nothing is painted.
    if (mBackdrop.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), mBackdrop);
}

void BackdropCanvas::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    emit MouseDown(at.x(), at.y());
    event->ignore();
}

void BackdropCanvas::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    emit MouseMove(at.x(), at.y());
}
