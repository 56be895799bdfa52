/*
 * Draws the image sheet stretched to the widget and turns a mouse press into an image index scaled
 * by the same width and height, so picture and hit test agree at whatever size the control has.
 */
#include "pancake/pcimgcan.h"

#include "pancake/pancakemodule.h"
#include "pancake/pancakepickers.h"

#include <QMouseEvent>
#include <QPainter>

pcimgcan::pcimgcan(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
}

void pcimgcan::paintEvent(QPaintEvent*)
{
    const QImage sheet = pancakemodule::Sheet(QStringLiteral("pcimage"));
    if (sheet.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(rect(), sheet);
}

void pcimgcan::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    emit imgclicked(PanCakePickers::ImageIndexAt(at.x(), at.y(), width(), height()));
    // Ignoring the press lets Qt pass it on to the parent widget.
    event->ignore();
}
