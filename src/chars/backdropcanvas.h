#pragma once
// A drawing area that shows a picture at its top-left corner as its backdrop
// and reports the pointer moving over it and the mouse going down on it.

#include <QImage>
#include <QWidget>

class BackdropCanvas : public QWidget {
    Q_OBJECT
public:
    explicit BackdropCanvas(QWidget* parent = nullptr);

    void SetBackdrop(const QImage& picture);
    const QImage& Backdrop() const { return mBackdrop; }

signals:
    // The pointer at (x, y), in the canvas's own coordinates.
    void MouseMove(int x, int y);
    void MouseDown(int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QImage mBackdrop;
};
