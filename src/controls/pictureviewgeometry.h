#pragma once
// Where the picture view draws its picture: scrolled by its bars along an
// axis where the picture is larger than the drawing area, centred where it fits.

#include <QPoint>
#include <QSize>

namespace PictureViewGeometry {

// A scroll bar's maximum: the largest offset into the picture along its axis.
int ScrollMaximum(int pictureExtent, int barLength);

// The picture's top-left corner in the drawing area. scroll holds the bars'
// values (x horizontal, y vertical), maxima their maxima.
QPoint PictureOrigin(const QSize& canvas, const QSize& picture, const QPoint& scroll,
                     const QPoint& maxima);

// The bars' values a wheel step asks for (before the bars keep them in range):
// a positive vertical delta goes further down the picture, a positive
// horizontal delta further left.
QPoint WheelScroll(const QPoint& scroll, const QPoint& wheelDelta);

} // namespace PictureViewGeometry
