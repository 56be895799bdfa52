/*
 * Paints a stored picture unscaled and passes mouse events on as signals in whole pixels, leaving
 * their meaning to the receiver.
 */
#include "chars/backdropcanvas.h"

#include <QMouseEvent>
#include <QPainter>

BackdropCanvas::BackdropCanvas(QWidget* parent) : QWidget(parent)
{
    // Without tracking, Qt reports moves only while a button is held down.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

void BackdropCanvas::SetBackdrop(const QImage& picture)
{
    mBackdrop = picture;
    update();
}

void BackdropCanvas::paintEvent(QPaintEvent*)
{
    // Before a picture is set there is nothing to draw.
    if (mBackdrop.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, mBackdrop);
}

void BackdropCanvas::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    emit MouseMove(at.x(), at.y());
}

void BackdropCanvas::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    emit MouseDown(at.x(), at.y());
}
