#pragma once
// The image swatch: the eight PanCake background images, four across and two
// down, stretched over the control; a click reports the image under it (0..7).

#include <QWidget>

class pcimgcan : public QWidget {
    Q_OBJECT
public:
    explicit pcimgcan(QWidget* parent = nullptr);

signals:
    void imgclicked(int image);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};
