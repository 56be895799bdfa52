/*
 * Draws an oval in the current fill colour and repaints only when that colour changes.
 */
#include "pancake/outoval.h"

#include <QPainter>

OutOval::OutOval(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void OutOval::SetFillColor(const QColor& colour)
{
    if (colour == mFill)
        return;
    mFill = colour;
    update();
}

void OutOval::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(mFill);
    // Half a pixel inwards on each side keeps the 1-pixel border inside the widget.
    painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}
