// Where the picture view puts its picture: centred where it fits, scrolled where it does not.
#include "controls/pictureviewgeometry.h"
#include "testmain.h"

#include <QTest>

using namespace PictureViewGeometry;

namespace {
// Checks the picture view's arithmetic without any widgets, mostly on a canvas of 285 by 285.
// ScrollMaximum gives how far a picture reaches past its canvas, and 0 when it fits. PictureOrigin
// takes these maxima and treats the axes separately, centring where the maximum is 0 and otherwise
// shifting by the negated scroll value. WheelScroll turns a scroll position and a step into a new
// position.
const QSize kCanvas(285, 285);
}

class TestPictureViewGeometry : public QObject {
    Q_OBJECT
private slots:
    void origin_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QPoint>("scroll");
        QTest::addColumn<QPoint>("origin");
        QTest::newRow("small picture centred, odd pixel right and below")
            << QSize(100, 100) << QPoint(0, 0) << QPoint(92, 92);
        QTest::newRow("picture as large as the canvas") << QSize(285, 285) << QPoint(0, 0) << QPoint(0, 0);
        // Across, 400 - 285 = 115 leaves room to scroll and the origin is -30; down, the maximum
        // is 0 and (285 - 100) / 2 gives 92.
        QTest::newRow("wide picture scrolls across, centred down")
            << QSize(400, 100) << QPoint(30, 0) << QPoint(-30, 92);
        QTest::newRow("large picture scrolled to its far corner")
            << QSize(400, 400) << QPoint(115, 115) << QPoint(-115, -115);
    }
    void origin()
    {
        QFETCH(QSize, picture);
        QFETCH(QPoint, scroll);
        QFETCH(QPoint, origin);
        const QPoint maxima(ScrollMaximum(picture.width(), kCanvas.width()),
                            ScrollMaximum(picture.height(), kCanvas.height()));
        QCOMPARE(PictureOrigin(kCanvas, picture, scroll, maxima), origin);
    }

    void maximum_data()
    {
        QTest::addColumn<int>("picture");
        QTest::addColumn<int>("bar");
        QTest::addColumn<int>("maximum");
        QTest::newRow("fits") << 100 << 285 << 0;
        QTest::newRow("exactly") << 285 << 285 << 0;
        QTest::newRow("larger") << 400 << 285 << 115;
        QTest::newRow("bar shrunk to nothing") << 400 << 0 << 400;
    }
    void maximum()
    {
        QFETCH(int, picture);
        QFETCH(int, bar);
        QFETCH(int, maximum);
        QCOMPARE(ScrollMaximum(picture, bar), maximum);
    }

    // (100 - 151) / 2 is -25.5, and the expected -25 needs rounding towards zero; rounding down
    // would give -26.
    void aCanvasSmallerThanAPictureWithoutScrollingCentresNegatively()
    {
        // Before a resize catches up the maximum can still be 0: the picture is
        // centred, hanging over both edges by the same amount.
        QCOMPARE(PictureOrigin(QSize(100, 100), QSize(151, 151), QPoint(0, 0), QPoint(0, 0)),
                 QPoint(-25, -25));
    }

    void wheel()
    {
        // The axes take opposite signs: a step of 10 lowers x from 50 to 40 and raises y from 50
        // to 60.
        QCOMPARE(WheelScroll(QPoint(50, 50), QPoint(10, 10)), QPoint(40, 60));
        QCOMPARE(WheelScroll(QPoint(50, 50), QPoint(-10, -10)), QPoint(60, 40));
    }
};

HALVICK_TEST_GUILESS_MAIN(TestPictureViewGeometry)
#include "tst_pictureviewgeometry.moc"
