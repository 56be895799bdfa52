#pragma once
// A drawing area that leaves its drawing and its wheel to the control that
// holds it.

#include <QWidget>

class Canvas : public QWidget {
    Q_OBJECT
public:
    explicit Canvas(QWidget* parent = nullptr);

signals:
    void Paint(QPainter* painter);
    // Wheel deltas in pixels, a positive vertical delta going down and a
    // positive horizontal delta going left.
    void MouseWheel(int deltaX, int deltaY);

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};
