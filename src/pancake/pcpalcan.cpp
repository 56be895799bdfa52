/*
 * Paints the colour strip over the whole widget and turns a press into a colour index from its x
 * and the current width; the height plays no part in the choice.
 */
#include "pancake/pcpalcan.h"

#include "pancake/pancakemodule.h"
#include "pancake/pancakepickers.h"

#include <QMouseEvent>
#include <QPainter>

pcpalcan::pcpalcan(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
}

void pcpalcan::paintEvent(QPaintEvent*)
{
    const QImage strip = pancakemodule::Sheet(QStringLiteral("pcpallete"));
    // With no strip nothing is painted, but presses still report colours.
    if (strip.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(rect(), strip);
}

void pcpalcan::mousePressEvent(QMouseEvent* event)
{
    emit palclicked(PanCakePickers::PaletteIndexAt(event->position().toPoint().x(), width()));
    event->ignore();
}
