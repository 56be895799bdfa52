#include "controls/pictureviewgeometry.h"

#include <algorithm>

namespace PictureViewGeometry {

int ScrollMaximum(int pictureExtent, int barLength)
{
    return std::max(0, pictureExtent - barLength);
}

namespace {

// Centred with the odd pixel of the margin after the picture, and truncated
// toward zero when the picture is the larger one.
int Centred(int canvas, int picture)
{
    return int(double(canvas - picture) / 2.0);
}

} // namespace

QPoint PictureOrigin(const QSize& canvas, const QSize& picture, const QPoint& scroll,
                     const QPoint& maxima)
{
    const int x = maxima.x() <= 0 ? Centred(canvas.width(), picture.width()) : -scroll.x();
    const int y = maxima.y() <= 0 ? Centred(canvas.height(), picture.height()) : -scroll.y();
    return QPoint(x, y);
}

QPoint WheelScroll(const QPoint& scroll, const QPoint& wheelDelta)
{
    return QPoint(scroll.x() - wheelDelta.x(), scroll.y() + wheelDelta.y());
}

} // namespace PictureViewGeometry
