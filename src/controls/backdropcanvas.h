#pragma once
// A canvas that shows a picture given to it (its backdrop) from its top-left
// corner at the picture's own size, and reports mouse presses and, while the
// pointer is over it, its moves. A press is not kept for a drag: it goes on
// to the control that holds the canvas as well.

#include <QImage>
#include <QWidget>

class BackdropCanvas : public QWidget {
    Q_OBJECT
public:
    explicit BackdropCanvas(QWidget* parent = nullptr);

    const QImage& Backdrop() const { return mBackdrop; }
    void SetBackdrop(const QImage& picture);

signals:
    // The pointer at (x, y), in the canvas's own coordinates.
    void MouseDown(int x, int y);
    void MouseMove(int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QImage mBackdrop;
};
