/*
 * Paints the emulated screen stretched over the whole widget and repaints when the screen asks for
 * it.
 */
#include "pancake/pancakecan.h"

#include <QPainter>

PanCakeCan::PanCakeCan(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    // Connected before Open, so a repaint request made while opening is not lost; qOverload<>()
    // picks the update() without arguments.
    connect(&mScreen, &PanCakeScreen::repaintNeeded, this, qOverload<>(&QWidget::update));
    mScreen.Open();
}

void PanCakeCan::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (mScreen.mHide) {
        painter.fillRect(rect(), Qt::black);
        return;
    }
    const QImage shown = mScreen.Composed();
    if (shown.isNull())
        return;
    // Smoothing would blur the edges of the enlarged pixels.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(rect(), shown);
}
