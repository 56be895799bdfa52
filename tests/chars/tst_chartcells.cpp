// The character chart's rules and its own picture: the hit test at the cell
// borders and corners, the codes typed keys stand for (keys without text
// give none), the labels, what the terminal and the monitor are handed, and
// frames drawn into the chart's own copy: one yellow frame at first, the old
// cell restored in the grid colour, the board's shared picture untouched.

#include "chars/chartcells.h"
#include "chars/chartpicture.h"
#include "testmain.h"

#include <QtTest>

namespace {
constexpr QRgb kGrid = 0xFF00B6E4;
constexpr QRgb kYellow = 0xFFFFFF00;

QImage Chart()
{
    QImage chart(290, 290, QImage::Format_RGB32);
    chart.fill(kGrid);
    return chart;
}
} // namespace

class TestChartCells : public QObject {
    Q_OBJECT

private slots:
    void hitTest_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("code");
        QTest::newRow("origin") << QPoint(0, 0) << 0;
        QTest::newRow("x = 1, y = 1") << QPoint(1, 1) << 0;
        QTest::newRow("x = 19 is column 0") << QPoint(19, 5) << 0;
        QTest::newRow("x = 20 is column 1") << QPoint(20, 5) << 1;
        QTest::newRow("column 15 starts at 272") << QPoint(272, 5) << 15;
        QTest::newRow("y = 20 is row 1") << QPoint(5, 20) << 16;
        QTest::newRow("bottom-right corner") << QPoint(289, 289) << 255;
        QTest::newRow("A") << QPoint(20, 74) << 65;
        QTest::newRow("outside right") << QPoint(290, 5) << -1;
        QTest::newRow("outside left") << QPoint(-20, 20) << -1;
    }

    void hitTest()
    {
        QFETCH(QPoint, point);
        QFETCH(int, code);
        QCOMPARE(ChartCells::CodeAt(point.x(), point.y()), code);
    }

    void frames()
    {
        QCOMPARE(ChartCells::FrameRect(0), QRect(0, 0, 20, 20));
        QCOMPARE(ChartCells::FrameRect(65), QRect(18, 72, 20, 20));
        QCOMPARE(ChartCells::FrameRect(255), QRect(270, 270, 20, 20));
    }

    void keyCodes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("codes");
        QTest::newRow("a sends the capital") << "a" << QList<int>{65};
        QTest::newRow("A sends the small letter") << "A" << QList<int>{97};
        QTest::newRow("digit 1") << "1" << QList<int>{49};
        QTest::newRow("Enter (CR) sends LF") << "\r" << QList<int>{10};
        QTest::newRow("LF") << "\n" << QList<int>{10};
        QTest::newRow("Esc") << "\x1b" << QList<int>{27};
        QTest::newRow("Latin-1 character") << QString(QChar(0xE9)) << QList<int>{0xE9};
        QTest::newRow("full-width kana") << QStringLiteral("ア") << QList<int>{0xB1};
        QTest::newRow("voiced kana gives two") << QStringLiteral("ガ") << QList<int>{0xB6, 0xDE};
        QTest::newRow("display glyph") << QString(QChar(0x1E0)) << QList<int>{0xE0};
        QTest::newRow("ideograph gives none") << QStringLiteral("漢") << QList<int>{};
        QTest::newRow("no text: Shift, arrows, F-keys") << "" << QList<int>{};
        QTest::newRow("first character decides") << "bc" << QList<int>{66};
    }

    void keyCodes()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, codes);
        QCOMPARE(ChartCells::KeyCodes(text), codes);
    }

    void labels()
    {
        QCOMPARE(ChartCells::DecimalLabel(65), QStringLiteral("65"));
        QCOMPARE(ChartCells::HexLabel(65), QStringLiteral("#41"));
        QCOMPARE(ChartCells::HexLabel(10), QStringLiteral("#A"));
        QCOMPARE(ChartCells::HexLabel(0), QStringLiteral("#0"));
        QCOMPARE(ChartCells::HexLabel(255), QStringLiteral("#FF"));
    }

    void whatTheTargetsAreHanded_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("terminal");
        QTest::addColumn<QString>("monitor");
        QTest::addColumn<QString>("editor");
        QTest::newRow("A") << 65 << "A" << "A" << "A";
        QTest::newRow("LF") << 10 << "\n" << "\n" << "\n";
        QTest::newRow("CR") << 13 << "\r" << "\r" << "\n";
        QTest::newRow("code 3 is an Enter key on the monitor")
            << 3 << QString(QChar(0x103)) << "\x03" << QString(QChar(0x103));
        QTest::newRow("Esc as its glyph") << 27 << QString(QChar(0x11B)) << QString(QChar(0x11B))
                                          << QString(QChar(0x11B));
        QTest::newRow("kana as its glyph, full-width in an editor")
            << 177 << QString(QChar(0x1B1)) << QString(QChar(0x1B1)) << QStringLiteral("ア");
        QTest::newRow("the yen sign") << 160 << QString(QChar(0x1A0)) << QString(QChar(0x1A0)) << QStringLiteral("￥");
        QTest::newRow("the voiced mark without a backspace")
            << 222 << QString(QChar(0x1DE)) << QString(QChar(0x1DE)) << QStringLiteral("゛");
        QTest::newRow("a glyph past the kana") << 224 << QString(QChar(0x1E0)) << QString(QChar(0x1E0))
                                               << QString(QChar(0x1E0));
    }

    void whatTheTargetsAreHanded()
    {
        QFETCH(int, code);
        QFETCH(QString, terminal);
        QFETCH(QString, monitor);
        QFETCH(QString, editor);
        QCOMPARE(ChartCells::TerminalText(code), terminal);
        QCOMPARE(ChartCells::MonitorKeyText(code), monitor);
        QCOMPARE(ChartCells::EditorText(code), editor);
    }

    void theFirstMoveDrawsOneFrame()
    {
        ChartPicture picture;
        QVERIFY(!picture.PointAt(5, 5));  // no picture yet
        const QImage shared = Chart();
        picture.SetChart(shared, QColor(kGrid));
        QCOMPARE(picture.Over(), -1);
        QVERIFY(picture.PointAt(40, 75));  // code 66
        QCOMPARE(picture.Over(), 66);
        const QImage& image = picture.Image();
        QCOMPARE(image.pixel(36, 72), kYellow);
        QCOMPARE(image.pixel(55, 91), kYellow);
        QCOMPARE(image.pixel(38, 74), kGrid);
        QCOMPARE(image.pixel(0, 0), kGrid);
        // The board's picture never shows a chart's frame.
        QCOMPARE(shared.pixel(36, 72), kGrid);
    }

    void movingOnRestoresTheCellLeft()
    {
        ChartPicture picture;
        picture.SetChart(Chart(), QColor(kGrid));
        picture.PointAt(20, 74);  // 65
        QVERIFY(!picture.PointAt(30, 80));  // inside the same cell: nothing
        QVERIFY(picture.PointAt(40, 74));   // 66
        QCOMPARE(picture.Over(), 66);
        QCOMPARE(picture.Image().pixel(18, 80), kGrid);
        QCOMPARE(picture.Image().pixel(37, 80), kYellow);  // shared line, now 66's frame
        QCOMPARE(picture.Image().pixel(55, 80), kYellow);
    }

    void twoChartsKeepTheirOwnFrames()
    {
        const QImage shared = Chart();
        ChartPicture first;
        ChartPicture second;
        first.SetChart(shared, QColor(kGrid));
        second.SetChart(shared, QColor(kGrid));
        first.PointAt(5, 5);
        QCOMPARE(first.Image().pixel(0, 0), kYellow);
        QCOMPARE(second.Image().pixel(0, 0), kGrid);
    }

    void aNewStyleKeepsThePointedCellFramed()
    {
        ChartPicture picture;
        picture.SetChart(Chart(), QColor(kGrid));
        picture.PointAt(5, 5);
        QImage other(290, 290, QImage::Format_RGB32);
        other.fill(Qt::black);
        picture.SetChart(other, QColor(kGrid));
        QCOMPARE(picture.Over(), 0);
        QCOMPARE(picture.Image().pixel(0, 0), kYellow);
        QCOMPARE(picture.Image().pixel(100, 100), 0xFF000000);
    }
};

HALVICK_TEST_MAIN(TestChartCells)
#include "tst_chartcells.moc"
