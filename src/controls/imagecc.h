#pragma once
// Shows one picture at its own size, with a vertical and a horizontal scroll
// bar. Along an axis where the picture is larger than the drawing area the
// bar or the wheel scrolls it; along an axis where it fits it is centred.

#include <QImage>
#include <QWidget>

class Canvas;
class QScrollBar;

class ImageCC : public QWidget {
    Q_OBJECT
public:
    explicit ImageCC(QWidget* parent = nullptr);

    // Shows p from its top-left corner; a null image empties the view.
    void SetPicture(const QImage& p);

    Canvas* ImgCV() const { return mImgCV; }
    QScrollBar* ImgVS() const { return mImgVS; }
    QScrollBar* ImgHS() const { return mImgHS; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void ImgCV_Paint(QPainter* painter);
    void ImgCV_MouseWheel(int deltaX, int deltaY);
    void ImgVS_ValueChanged();
    void ImgHS_ValueChanged();

private:
    void createControls();
    void createConnections();
    void PlaceControls();
    void SetMaxima();
    QPoint ScrollValues() const;
    QPoint ScrollMaxima() const;

    QImage mImg;
    Canvas* mImgCV = nullptr;
    QScrollBar* mImgVS = nullptr;
    QScrollBar* mImgHS = nullptr;
};
