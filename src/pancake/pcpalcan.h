#pragma once
// The palette swatch: the sixteen PanCake colours side by side, stretched
// over the control; a click reports the colour under it (0..15).

#include <QWidget>

class pcpalcan : public QWidget {
    Q_OBJECT
public:
    explicit pcpalcan(QWidget* parent = nullptr);

signals:
    void palclicked(int colour);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};
