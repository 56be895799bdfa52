// The picture view on screen: bars, centring, wheel and resize.
#include "controls/canvas.h"
#include "controls/imagecc.h"
#include "testmain.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

namespace {

// Drives a real ImageCC widget and checks it through scroll bar values, control geometry and
// pixels grabbed from the canvas. Test pictures are blue with a red first and a green last pixel,
// so a grab tells where the corners landed. The tests set a picture, then move the bars, send
// wheel events or resize the view, and read the result at once. At its initial size the view has a
// canvas of 285 by 285, which gives most of the expected numbers.
QImage Picture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::blue);
    image.setPixelColor(0, 0, Qt::red);
    image.setPixelColor(width - 1, height - 1, Qt::green);
    return image;
}

// Where on the canvas the picture's top-left red pixel shows, or (-1, -1).
QPoint RedPixel(ImageCC& view)
{
    const QImage shown = view.ImgCV()->grab().toImage();
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixelColor(x, y) == QColor(Qt::red))
                return QPoint(x, y);
    return QPoint(-1, -1);
}

void Wheel(ImageCC& view, const QPoint& angleDelta)
{
    const QPointF at(10, 10);
    // The pixel delta stays empty, so the angle delta is the one distance on offer; sendEvent
    // delivers synchronously, so the bars can be read right after.
    QWheelEvent event(at, view.ImgCV()->mapToGlobal(at), QPoint(), angleDelta, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.ImgCV(), &event);
}

QPoint Values(ImageCC& view)
{
    return QPoint(view.ImgHS()->value(), view.ImgVS()->value());
}

} // namespace

class TestImageCC : public QObject {
    Q_OBJECT
private slots:
    void controlsAtTheirDesignPlaces()
    {
        ImageCC view;
        QCOMPARE(view.ImgCV()->geometry(), QRect(0, 0, 285, 285));
        QCOMPARE(view.ImgVS()->geometry(), QRect(285, 0, 15, 285));
        QCOMPARE(view.ImgHS()->geometry(), QRect(0, 285, 285, 15));
        QCOMPARE(view.ImgVS()->maximum(), 0);
        QVERIFY(!view.ImgVS()->hasTracking());
    }

    void aSmallPictureIsCentred()
    {
        ImageCC view;
        view.show();
        view.SetPicture(Picture(100, 100));
        // (285 - 100) / 2 is 92.5, rounded down to 92.
        QCOMPARE(RedPixel(view), QPoint(92, 92));
    }

    void aLargePictureScrollsToItsFarEdges()
    {
        ImageCC view;
        view.show();
        view.SetPicture(Picture(400, 400));
        QCOMPARE(view.ImgVS()->maximum(), 115);
        QCOMPARE(view.ImgHS()->maximum(), 115);
        view.ImgHS()->setValue(115);
        view.ImgVS()->setValue(115);
        const QImage shown = view.ImgCV()->grab().toImage();
        // At a scroll of 115, picture pixel 399 lands on canvas pixel 284, the last one.
        QCOMPARE(shown.pixelColor(284, 284), QColor(Qt::green));
    }

    void aNewPictureStartsAtTheTopLeft()
    {
        ImageCC view;
        view.SetPicture(Picture(400, 400));
        view.ImgVS()->setValue(60);
        // The new vertical range ends at 15, so merely clamping the old 60 would leave 15; a value
        // of 0 shows that the bars are reset.
        view.SetPicture(Picture(500, 300));
        QCOMPARE(Values(view), QPoint(0, 0));
        QCOMPARE(view.ImgHS()->maximum(), 215);
        QCOMPARE(view.ImgVS()->maximum(), 15);
        view.SetPicture(QImage());
        QCOMPARE(view.ImgHS()->maximum(), 0);
        QCOMPARE(view.ImgVS()->maximum(), 0);
    }

    void wheelScrollsWithinTheRange()
    {
        ImageCC view;
        view.SetPicture(Picture(400, 400));
        Wheel(view, QPoint(0, -240));  // two notches towards the user: down the picture
        // An angle of 240 divided by 8 gives 30 pixels, 15 for a notch.
        QCOMPARE(Values(view), QPoint(0, 30));
        Wheel(view, QPoint(-8000, -8000));
        QCOMPARE(Values(view), QPoint(115, 115));
        Wheel(view, QPoint(8000, 8000));
        QCOMPARE(Values(view), QPoint(0, 0));
    }

    void wheelWithoutAPictureChangesNothing()
    {
        ImageCC view;
        Wheel(view, QPoint(0, -240));
        QCOMPARE(Values(view), QPoint(0, 0));
    }

    void growingPastThePictureCentresIt()
    {
        ImageCC view;
        view.show();
        view.SetPicture(Picture(400, 200));
        view.ImgHS()->setValue(50);
        // The canvas becomes 500 by 285, so the picture now fits: the horizontal maximum drops
        // from 115 to 0, and the origin is (500 - 400) / 2 = 50 across and (285 - 200) / 2 = 42
        // down.
        view.resize(515, 300);
        QCOMPARE(view.ImgHS()->width(), 500);
        QCOMPARE(view.ImgHS()->maximum(), 0);
        QCOMPARE(view.ImgVS()->geometry(), QRect(500, 0, 15, 285));
        QCOMPARE(RedPixel(view), QPoint(50, 42));
    }
};

HALVICK_TEST_MAIN(TestImageCC)
#include "tst_imagecc.moc"
