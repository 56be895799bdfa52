#pragma once
// A drawing area that leaves its drawing, its wheel and its clicks to the
// control that holds it.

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
    // A mouse button went down at (x, y), in the canvas's own coordinates.
    void MouseDown(int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};
