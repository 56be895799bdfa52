#pragma once
// One lamp of the PanCake monitor's OUT row: an oval with a black border,
// filled in its colour.

#include <QColor>
#include <QWidget>

class OutOval : public QWidget {
    Q_OBJECT
public:
    explicit OutOval(QWidget* parent = nullptr);

    QColor FillColor() const { return mFill; }
    void SetFillColor(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor mFill = Qt::white;
};
