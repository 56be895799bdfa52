// The PanCake palette and picture store: the palette, the hex writer, stamps
// from hex text, user sprites, the sheet's tiles and masks, flips and turns.

#include "pancaketestsheets.h"
#include "testmain.h"

#include <QtTest>

using namespace PanCakeTestSheets;

namespace {

// A picture whose every pixel has a colour of its own.
QImage Distinct()
{
    // Red follows x and green follows y in steps of 30, at most 210, so a moved pixel tells where
    // it came from: (7, 0) is (210, 0, 100).
    QImage picture(8, 8, QImage::Format_RGB32);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x)
            picture.setPixel(x, y, qRgb(x * 30, y * 30, 100));
    }
    return picture;
}

bool Opaque(const QImage& picture, int x, int y)
{
    // Tells drawn stamp pixels from left-out ones by their alpha, whatever colour a transparent
    // pixel may hold.
    return qAlpha(picture.pixel(x, y)) == 255;
}

// Makes stamp data of an exact length, so that the tests can hit the accepted 16 and 64 digits or
// miss them by one.
QByteArray Digits(char fill, qsizetype count)
{
    return QByteArray(count, fill);
}

} // namespace

class TestPanCakeModule : public QObject {
    Q_OBJECT

private slots:
    void init() { Use(); }

    void thePaletteHoldsTheBoardsColours()
    {
        QCOMPARE(pancakemodule::pcpal[0], QRgb(0xFF000000));
        QCOMPARE(pancakemodule::pcpal[2], QRgb(0xFFE31B29));
        QCOMPARE(pancakemodule::pcpal[10], QRgb(0xFF43AFD7));
        QCOMPARE(pancakemodule::pcpal[15], QRgb(0xFFCCCCCC));
        // Numbers on either side of 0 to 15 give an empty result. It cannot be mistaken for black,
        // which is a colour with full alpha.
        QVERIFY(!pancakemodule::PaletteColour(16));
        QVERIFY(!pancakemodule::PaletteColour(-1));
    }

    void hexTextHasAtLeastTwoDigits_data()
    {
        QTest::addColumn<qint64>("number");
        QTest::addColumn<QString>("hex");
        QTest::newRow("0") << qint64(0) << "00";
        QTest::newRow("9") << qint64(9) << "09";
        QTest::newRow("15") << qint64(15) << "0F";
        QTest::newRow("16") << qint64(16) << "10";
        QTest::newRow("255") << qint64(255) << "FF";
        // Two digits are a minimum, not a fixed width: 256 keeps its third digit.
        QTest::newRow("256") << qint64(256) << "100";
    }
    void hexTextHasAtLeastTwoDigits()
    {
        QFETCH(qint64, number);
        QFETCH(QString, hex);
        QCOMPARE(pancakemodule::toHexStr(number), hex);
    }

    void hexTextOfADecimalTextCutsTowardZero_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("hex");
        QTest::newRow("12") << "12" << "0C";
        // The text is read as a decimal number and its fraction cut off, not rounded: 12.9 gives
        // 12, which is 0C. Empty text counts as 0.
        QTest::newRow("12.9") << "12.9" << "0C";
        QTest::newRow("empty") << "" << "00";
        QTest::newRow("20") << "20" << "14";
    }
    void hexTextOfADecimalTextCutsTowardZero()
    {
        QFETCH(QString, text);
        QFETCH(QString, hex);
        QCOMPARE(pancakemodule::toHexStr(text), hex);
    }

    void aOneColourStampSetsItsBitsInTheColour()
    {
        // 16 digits are eight bytes, one for each row from the top. FF fills the even rows with
        // colour 2, and 00 leaves the odd rows transparent.
        const QImage stamp = pancakemodule::MakeStamp(2, "FF00FF00FF00FF00");
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                if (y % 2 == 0)
                    QCOMPARE(stamp.pixel(x, y), Colour(2));
                else
                    QVERIFY(!Opaque(stamp, x, y));
            }
        }
    }

    void aOneColourStampPutsBit7OnTheLeft()
    {
        // The first byte, 80, has only bit 7 set and marks (0, 0); the second, 01, has only bit 0
        // set and marks (7, 1). A reversed bit order would swap the two columns.
        const QImage stamp = pancakemodule::MakeStamp(1, "8001000000000000");
        QVERIFY(Opaque(stamp, 0, 0));
        QVERIFY(!Opaque(stamp, 1, 0));
        QVERIFY(Opaque(stamp, 7, 1));
        QVERIFY(!Opaque(stamp, 0, 1));
    }

    void stampDataOfAnotherLengthMakesNothing_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("15") << Digits('F', 15);
        QTest::newRow("17") << Digits('F', 17);
        QTest::newRow("63") << Digits('1', 63);
        QTest::newRow("65") << Digits('1', 65);
        // The length is the accepted 16, so this row fails only because Z is not a hex digit.
        QTest::newRow("not hex") << QByteArray("FF00FF00FF00FFZZ");
    }
    void stampDataOfAnotherLengthMakesNothing()
    {
        QFETCH(QByteArray, data);
        QVERIFY(pancakemodule::MakeStamp(1, data).isNull());
    }

    void aOneColourStampInAColourTheBoardLacksMakesNothing()
    {
        // For one-colour data the first argument is the drawing colour, so a number without a
        // palette entry leaves nothing to draw with.
        QVERIFY(pancakemodule::MakeStamp(16, "FF00FF00FF00FF00").isNull());
    }

    void aColourStampLeavesItsTransparentColourOut()
    {
        // For 64-digit data the first argument is the colour to leave out. The first digit is the
        // top left pixel and the last one the bottom right, so just one pixel is opaque in each
        // stamp.
        const QImage first = pancakemodule::MakeStamp(0, "1" + Digits('0', 63));
        QCOMPARE(first.pixel(0, 0), Colour(1));
        const QImage last = pancakemodule::MakeStamp(0, Digits('0', 63) + "2");
        QCOMPARE(last.pixel(7, 7), Colour(2));
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                QCOMPARE(Opaque(first, x, y), x == 0 && y == 0);
                QCOMPARE(Opaque(last, x, y), x == 7 && y == 7);
            }
        }
    }

    void aColourStampWithAColourOutsideThePaletteIsOpaque()
    {
        // No digit can equal 16, so nothing is left out. The same number that spoils a one-colour
        // stamp is therefore valid here.
        const QImage stamp = pancakemodule::MakeStamp(16, Digits('3', 64));
        QVERIFY(Opaque(stamp, 4, 4));
        QCOMPARE(stamp.pixel(4, 4), Colour(3));
    }

    void aUserSpriteReplacesItsEntry()
    {
        QVERIFY(pancakemodule::MakeUserSprite(5, 0, "1" + Digits('0', 63)));
        const QImage picture = pancakemodule::GetSprite(5);
        QCOMPARE(picture.pixel(0, 0), Colour(1));
        // The picture keeps colour 0 even though it is the transparent one; only the mask, white
        // at (1, 0), marks the pixel as not drawn.
        QCOMPARE(picture.pixel(1, 0), Colour(0));
        const QImage mask = pancakemodule::GetSpriteMsk(5);
        QCOMPARE(mask.pixel(0, 0), QRgb(0xFF000000));
        QCOMPARE(mask.pixel(1, 0), QRgb(0xFFFFFFFF));
    }

    void aUserSpriteThatCannotBeMadeLeavesTheStore_data()
    {
        QTest::addColumn<qint64>("entry");
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("short data") << qint64(5) << Digits('1', 63);
        // 16 digits are enough for MakeStamp, but a user sprite needs all 64.
        QTest::newRow("one-colour data") << qint64(5) << Digits('1', 16);
        // The store's entries run from 0 to 255; this row and the next lie just outside either
        // end.
        QTest::newRow("entry 256") << qint64(256) << Digits('1', 64);
        QTest::newRow("entry -1") << qint64(-1) << Digits('1', 64);
    }
    void aUserSpriteThatCannotBeMadeLeavesTheStore()
    {
        QFETCH(qint64, entry);
        QFETCH(QByteArray, data);
        const auto before = pancakemodule::gSpritePic;
        QVERIFY(!pancakemodule::MakeUserSprite(entry, 0, data));
        QVERIFY(pancakemodule::gSpritePic == before);
    }

    void theStoreCutsTheSheetsTiles_data()
    {
        QTest::addColumn<int>("n");
        QTest::newRow("0 at (0, 0)") << 0;
        // The sheet holds 16 tiles in a row, 12 pixels apart across and 21 down. Tile 17 is column
        // 1 of row 1, at (12, 21); tile 175 is column 15 of row 10, at (180, 210).
        QTest::newRow("17 at (12, 21)") << 17;
        QTest::newRow("175 at (180, 210)") << 175;
    }
    void theStoreCutsTheSheetsTiles()
    {
        QFETCH(int, n);
        const QImage picture = pancakemodule::GetSprite(n);
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x)
                QCOMPARE(picture.pixel(x, y), PanCakeSheets::TilePixel(n, x, y));
        }
    }

    void aTilesMaskIsWhiteOnItsBackgroundAndItsSecondShade()
    {
        for (int n = 0; n < PanCakePalette::kSheetTiles; ++n) {
            const QImage mask = pancakemodule::GetSpriteMsk(n);
            for (int y = 0; y < 8; ++y) {
                for (int x = 0; x < 8; ++x) {
                    const QRgb expected = TileTransparent(n, x, y) ? 0xFFFFFFFF : 0xFF000000;
                    // With 64 pixels checked in every tile, the message names the tile and pixel,
                    // which a plain comparison would not show.
                    QVERIFY2(mask.pixel(x, y) == expected, qPrintable(QStringLiteral("tile %1 (%2, %3)").arg(n).arg(x).arg(y)));
                }
            }
        }
    }

    void theStoreHasEmptyAndBlankEntries()
    {
        QVERIFY(pancakemodule::gPcInited);
        for (int n = 176; n <= 255; ++n) {
            // Above the sheet's 176 tiles only 253 and 254 have a picture and a mask from the
            // start; the others stay null until a user sprite fills them.
            const bool blank = n == 253 || n == 254;
            QCOMPARE(pancakemodule::gSpritePic[size_t(n)].isNull(), !blank);
            QCOMPARE(pancakemodule::gSpriteMsk[size_t(n)].isNull(), !blank);
        }
        // Numbers past the end of the store give a null image, the same answer as an empty entry
        // such as 200.
        QVERIFY(pancakemodule::GetSprite(256).isNull());
        QVERIFY(pancakemodule::GetSpriteMsk(300).isNull());
        QVERIFY(pancakemodule::GetSpriteMsk(200).isNull());
    }

    void flipCodeZeroCopiesAndAnyOtherMirrors()
    {
        const QImage picture = Distinct();
        QCOMPARE(pancakemodule::FlipSpritePic(picture, 0), picture);
        const QImage mirrored = pancakemodule::FlipSpritePic(picture, 1);
        // Any code but 0 mirrors, so -1 must give the same picture as 1.
        QCOMPARE(pancakemodule::FlipSpritePic(picture, -1), mirrored);
        // Mirroring is left to right: column x moves to 7 - x and the row stays, so (0, 2) lands
        // on (7, 2).
        QCOMPARE(mirrored.pixel(7, 2), picture.pixel(0, 2));
        QCOMPARE(pancakemodule::FlipSpritePic(mirrored, 1), picture);
    }

    void theTurnsMoveThePixelsByTheirCodes()
    {
        const QImage picture = Distinct();
        // Code 2 is a half turn: (x, y) moves to (7 - x, 7 - y), so doing it twice restores the
        // picture.
        const QImage half = pancakemodule::RotateSpritePic(picture, 2);
        QCOMPARE(pancakemodule::RotateSpritePic(half, 2), picture);
        QCOMPARE(half.pixel(7, 7), picture.pixel(0, 0));
        // Code 3 is a quarter turn to the left: the top right corner moves to the top left, and
        // the top left to the bottom left.
        const QImage quarter = pancakemodule::RotateSpritePic(picture, 3);
        QCOMPARE(quarter.pixel(0, 0), picture.pixel(7, 0));
        QCOMPARE(quarter.pixel(0, 7), picture.pixel(0, 0));
        // Code 1 is not the opposite quarter turn, which would bring the top left corner to the
        // top right. Here that corner goes to the bottom right while the top right stays put, as
        // in a mirroring across the diagonal.
        const QImage diagonal = pancakemodule::RotateSpritePic(picture, 1);
        QCOMPARE(diagonal.pixel(7, 7), picture.pixel(0, 0));
        QCOMPARE(diagonal.pixel(7, 0), picture.pixel(7, 0));
        QCOMPARE(pancakemodule::RotateSpritePic(picture, 0), picture);
        // A code outside 0 to 3 gives a white picture of full size, neither a null image nor a
        // copy.
        const QImage none = pancakemodule::RotateSpritePic(picture, 4);
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x)
                QCOMPARE(none.pixel(x, y), QRgb(0xFFFFFFFF));
        }
    }

    void buildingTheStoreAgainForgetsUserSprites()
    {
        // Entry 200 is empty in a fresh store, so finding it null after the rebuild shows that the
        // user sprite is gone.
        QVERIFY(pancakemodule::MakeUserSprite(200, 0, Digits('1', 64)));
        pancakemodule::pcinit();
        QVERIFY(pancakemodule::gSpritePic[200].isNull());
    }
};

HALVICK_TEST_GUILESS_MAIN(TestPanCakeModule)
#include "tst_pancakemodule.moc"
