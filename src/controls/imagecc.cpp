/*
 * Draws one image on a child canvas and lets two scroll bars choose the part that shows. The bars
 * hold the scroll state: the wheel sets their values, their valueChanged signals repaint the
 * canvas, and the paint handler works out the picture's origin from the bars' values and maxima. A
 * new picture or a new size places the children first, then takes the maxima from the bars'
 * lengths, then repaints.
 */
#include "controls/imagecc.h"

#include "controls/canvas.h"
#include "controls/locklayout.h"
#include "controls/pictureviewgeometry.h"

#include <QPainter>
#include <QScrollBar>

namespace {
constexpr QSize kDesignSize(300, 300);
constexpr int kBarThickness = 15;
constexpr int kPageStep = 20;
}

ImageCC::ImageCC(QWidget* parent) : QWidget(parent)
{
    createControls();
    createConnections();
    resize(kDesignSize);
    PlaceControls();
}

void ImageCC::createControls()
{
    // The design size is square, so one number serves both axes: 300 - 15 = 285. The 15 by 15
    // corner between the bars stays free.
    const int inner = kDesignSize.width() - kBarThickness;
    auto* layout = new LockLayout(kDesignSize, this);

    mImgCV = new Canvas(this);
    mImgCV->setObjectName(QStringLiteral("ImgCV"));
    mImgCV->setFocusPolicy(Qt::NoFocus);
    layout->Place(mImgCV, QRect(0, 0, inner, inner),
                  LockEdge::Left | LockEdge::Top | LockEdge::Right | LockEdge::Bottom);

    mImgVS = new QScrollBar(Qt::Vertical, this);
    mImgVS->setObjectName(QStringLiteral("ImgVS"));
    layout->Place(mImgVS, QRect(inner, 0, kBarThickness, inner),
                  LockEdge::Top | LockEdge::Right | LockEdge::Bottom);

    mImgHS = new QScrollBar(Qt::Horizontal, this);
    mImgHS->setObjectName(QStringLiteral("ImgHS"));
    layout->Place(mImgHS, QRect(0, inner, inner, kBarThickness),
                  LockEdge::Left | LockEdge::Right | LockEdge::Bottom);

    for (QScrollBar* bar : {mImgVS, mImgHS}) {
        bar->setRange(0, 0);
        bar->setSingleStep(1);
        bar->setPageStep(kPageStep);
        // A dragged thumb redraws the picture once, when it is let go.
        bar->setTracking(false);
        bar->setFocusPolicy(Qt::StrongFocus);
    }
    setFocusPolicy(Qt::NoFocus);
}

void ImageCC::createConnections()
{
    connect(mImgCV, &Canvas::Paint, this, &ImageCC::ImgCV_Paint);
    connect(mImgCV, &Canvas::MouseWheel, this, &ImageCC::ImgCV_MouseWheel);
    connect(mImgVS, &QScrollBar::valueChanged, this, &ImageCC::ImgVS_ValueChanged);
    connect(mImgHS, &QScrollBar::valueChanged, this, &ImageCC::ImgHS_ValueChanged);
}

void ImageCC::SetPicture(const QImage& p)
{
    mImg = p;
    mImgVS->setValue(0);
    mImgHS->setValue(0);
    // A null picture gets empty ranges here, because SetMaxima would otherwise work from an image
    // without a size.
    if (mImg.isNull()) {
        mImgVS->setMaximum(0);
        mImgHS->setMaximum(0);
    } else {
        PlaceControls();
        SetMaxima();
    }
    // Bars already at 0 emit nothing when set to 0, so the new picture needs its own repaint.
    mImgCV->repaint();
}

void ImageCC::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    PlaceControls();
    if (!mImg.isNull())
        SetMaxima();
    // A centred picture moves with the size while both bars stay at 0, so their signals cannot be
    // relied on for this repaint.
    mImgCV->repaint();
}

void ImageCC::ImgCV_Paint(QPainter* painter)
{
    if (mImg.isNull())
        return;
    // With a canvas 285 wide, a picture 400 wide has a maximum of 115; at value 115 it starts at x
    // = -115 and its last column meets the canvas's right edge. A picture 100 wide has a maximum
    // of 0 and starts at (285 - 100) / 2, cut to 92.
    const QPoint origin =
        PictureViewGeometry::PictureOrigin(mImgCV->size(), mImg.size(), ScrollValues(), ScrollMaxima());
    painter->drawImage(origin, mImg);
}

void ImageCC::ImgCV_MouseWheel(int deltaX, int deltaY)
{
    // The wanted values may lie outside the range; setValue clamps them, and a bar whose value
    // does not change causes no repaint.
    const QPoint wanted = PictureViewGeometry::WheelScroll(ScrollValues(), QPoint(deltaX, deltaY));
    mImgHS->setValue(wanted.x());
    mImgVS->setValue(wanted.y());
}

void ImageCC::ImgVS_ValueChanged()
{
    mImgCV->repaint();
}

void ImageCC::ImgHS_ValueChanged()
{
    mImgCV->repaint();
}

// The bars' lengths must follow the view's size before the maxima are taken
// from them; a layout lays out by itself only once the view has been shown.
void ImageCC::PlaceControls()
{
    layout()->setGeometry(rect());
}

void ImageCC::SetMaxima()
{
    // Each bar is as long as the canvas along its axis, so its length stands for the visible
    // extent. Lowering a maximum also pulls the bar's value down to it.
    mImgVS->setMaximum(PictureViewGeometry::ScrollMaximum(mImg.height(), mImgVS->height()));
    mImgHS->setMaximum(PictureViewGeometry::ScrollMaximum(mImg.width(), mImgHS->width()));
}

QPoint ImageCC::ScrollValues() const
{
    return QPoint(mImgHS->value(), mImgVS->value());
}

QPoint ImageCC::ScrollMaxima() const
{
    return QPoint(mImgHS->maximum(), mImgVS->maximum());
}
