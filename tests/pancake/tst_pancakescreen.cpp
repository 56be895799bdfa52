// The emulated PanCake screen, pixel by pixel against our own sheets: the
// state after opening, clearing, images, lines, circles, stamps, sprite mode
// and its sprites, blanking, the OUT lines and the failures that change
// nothing.

#include "pancaketestsheets.h"
#include "testmain.h"

#include <QSignalSpy>
#include <QtTest>

using namespace PanCakeTestSheets;

namespace {

// Blanking is compared with this picture too, so colour 0 must equal the black that a blanked
// screen shows.
QImage Black()
{
    return Filled(Colour(0));
}

QList<bool> Bits(std::initializer_list<int> set)
{
    QList<bool> bits(8, false);
    for (const int i : set)
        bits[i] = true;
    return bits;
}

} // namespace

// Drives a real PanCakeScreen and compares whole pictures with ones built from the test sheets.
// Each test, and each data row, starts from a freshly opened screen made in init(), so none
// depends on what another drew. Composed() is the picture as shown, with sprites and blanking
// applied, while Picture() is the background alone. Signal spies record the OUT lines and the
// repaint requests, and a call that must change nothing is often checked for both an equal picture
// and no repaint.
class TestPanCakeScreen : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Use(); }

    // The order matters: the OUT spy is attached before Open() to catch the signal that opening
    // raises, and the repaint spy after it so that opening isn't counted. Tests that draw before
    // the step they check clear the spy again.
    void init()
    {
        pancakemodule::pcinit();
        mScreen = std::make_unique<PanCakeScreen>();
        mOut = std::make_unique<QSignalSpy>(mScreen.get(), &PanCakeScreen::Out);
        mScreen->Open();
        mRepaints = std::make_unique<QSignalSpy>(mScreen.get(), &PanCakeScreen::repaintNeeded);
    }

    void anOpenedScreenShowsImageZeroWithItsSpritesHidden()
    {
        QCOMPARE(mScreen->Composed(), Image(0));
        QVERIFY(!mScreen->mNowSpritting);
        QVERIFY(!mScreen->mHide);
        QCOMPARE(mScreen->mBackType, 0);
        for (const MySprite& sprite : mScreen->mSprite)
            QVERIFY(!sprite.Visible());
        // The single signal comes from Open() itself. The first at(0) picks the signal, the second
        // its argument.
        QCOMPARE(mOut->size(), 1);
        QCOMPARE(mOut->at(0).at(0).value<QList<bool>>(), Bits({}));
    }

    void anImageComesFromItsCellOfTheSheet_data()
    {
        QTest::addColumn<int>("n");
        for (int n = 0; n < 8; ++n)
            QTest::addRow("image %d", n) << n;
    }
    void anImageComesFromItsCellOfTheSheet()
    {
        QFETCH(int, n);
        mScreen->DrawImage(n);
        QCOMPARE(mScreen->Composed(), Image(n));
    }

    void anImageTheSheetLacksDrawsNothing()
    {
        // Opening already shows image 0, so a plain colour is put there first. Otherwise a wrong
        // fallback to image 0 would look like nothing drawn. The repaint spy is cleared afterwards
        // because clearing the screen asks for a repaint itself.
        mScreen->DoClear(4);
        mRepaints->clear();
        mScreen->DrawImage(8);
        mScreen->DrawImage(-1);
        QCOMPARE(mScreen->Composed(), Filled(Colour(4)));
        QCOMPARE(mRepaints->size(), 0);
    }

    void clearFillsTheScreenWithAPaletteColour()
    {
        mScreen->DoClear(12);
        QCOMPARE(mScreen->Composed(), Filled(Colour(12)));
        QVERIFY(mRepaints->size() > 0);
    }

    // The palette has colours 0 to 15. The rows try values just outside both ends, 16 and -1, and
    // one far away, 99. Such a colour must neither be wrapped into range nor cause a repaint.
    void aColourTheBoardLacksChangesNothing_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::newRow("clear 16") << "clear";
        QTest::newRow("line -1") << "line";
        QTest::newRow("circle 99") << "circle";
        QTest::newRow("one-colour stamp 16") << "stamp1";
    }
    void aColourTheBoardLacksChangesNothing()
    {
        QFETCH(QString, operation);
        const QImage before = mScreen->Composed();
        mRepaints->clear();
        if (operation == QLatin1String("clear"))
            mScreen->DoClear(16);
        else if (operation == QLatin1String("line"))
            mScreen->DrawLine(0, 0, 10, 10, -1);
        else if (operation == QLatin1String("circle"))
            mScreen->DrawCircle(40, 22, 5, 99);
        else
            mScreen->DrawStamp1(0, 0, 16, "FF00FF00FF00FF00");
        QCOMPARE(mScreen->Composed(), before);
        QCOMPARE(mRepaints->size(), 0);
    }

    // The screen is 80 by 45 pixels, so the last column is 79 and the last row 44. Each expected
    // list includes both end points: the line from x 20 back to x 10 has 11 pixels, and a line
    // whose ends coincide still sets one.
    void linesSetTheirPixelsBothEndsIncluded_data()
    {
        QTest::addColumn<QList<int>>("ends");
        QTest::addColumn<QList<QPoint>>("pixels");
        QList<QPoint> top;
        for (int x = 0; x < 80; ++x)
            top << QPoint(x, 0);
        QList<QPoint> left;
        for (int y = 0; y < 45; ++y)
            left << QPoint(0, y);
        QList<QPoint> diagonal;
        for (int i = 0; i <= 44; ++i)
            diagonal << QPoint(i, i);
        QList<QPoint> backwards;
        for (int x = 10; x <= 20; ++x)
            backwards << QPoint(x, 30);
        QTest::newRow("top row") << QList<int>{0, 0, 79, 0} << top;
        QTest::newRow("left column") << QList<int>{0, 0, 0, 44} << left;
        QTest::newRow("diagonal") << QList<int>{0, 0, 44, 44} << diagonal;
        QTest::newRow("right to left") << QList<int>{20, 30, 10, 30} << backwards;
        QTest::newRow("one point") << QList<int>{5, 6, 5, 6} << QList<QPoint>{QPoint(5, 6)};
    }
    void linesSetTheirPixelsBothEndsIncluded()
    {
        QFETCH(QList<int>, ends);
        QFETCH(QList<QPoint>, pixels);
        mScreen->DoClear(0);
        // The four numbers are x and y of the start, then x and y of the end.
        mScreen->DrawLine(ends[0], ends[1], ends[2], ends[3], 1);
        QImage expected = Black();
        for (const QPoint& pixel : pixels)
            expected.setPixel(pixel, Colour(1));
        QCOMPARE(mScreen->Composed(), expected);
    }

    void aLinePartlyOffTheScreenDrawsItsVisiblePart()
    {
        mScreen->DoClear(0);
        // Both ends lie outside the screen, yet all 80 pixels of row 3 between them must be set. A
        // line can't be dropped just because its ends are off the screen.
        mScreen->DrawLine(-10, 3, 200, 3, 2);
        QImage expected = Black();
        for (int x = 0; x < 80; ++x)
            expected.setPixel(x, 3, Colour(2));
        QCOMPARE(mScreen->Composed(), expected);
    }

    void aCircleIsASymmetricOutlineThroughItsFourExtremes()
    {
        mScreen->DoClear(0);
        mScreen->DrawCircle(40, 22, 10, 5);
        const QImage picture = mScreen->Composed();
        const QRgb lit = Colour(5);
        QCOMPARE(picture.pixel(50, 22), lit);
        QCOMPARE(picture.pixel(30, 22), lit);
        QCOMPARE(picture.pixel(40, 32), lit);
        QCOMPARE(picture.pixel(40, 12), lit);
        // The centre stays dark because only the outline is drawn, and x 51 is one pixel beyond
        // the radius.
        QCOMPARE(picture.pixel(40, 22), Colour(0));
        QCOMPARE(picture.pixel(51, 22), Colour(0));
        // Compares each pixel with its mirror image left to right and top to bottom. The square
        // spans x 30 to 50 and y 12 to 32, well inside the screen, so every pixel read is valid.
        for (int dy = -10; dy <= 10; ++dy) {
            for (int dx = -10; dx <= 10; ++dx) {
                QCOMPARE(picture.pixel(40 + dx, 22 + dy) == lit, picture.pixel(40 - dx, 22 + dy) == lit);
                QCOMPARE(picture.pixel(40 + dx, 22 + dy) == lit, picture.pixel(40 + dx, 22 - dy) == lit);
            }
        }
    }

    // Stepping through such distances pixel by pixel would practically never end, and adding a
    // radius to a centre at the edge of qint64 would overflow. The first line starts on a visible
    // pixel and still draws nothing, so coordinates this large are turned away as a whole, unlike
    // the moderately long line that gets clipped.
    void wildCoordinatesDrawNothingAndReturnAtOnce()
    {
        mScreen->DoClear(0);
        mScreen->DrawLine(0, 0, std::numeric_limits<qint64>::max(), 5, 1);
        mScreen->DrawCircle(0, 0, std::numeric_limits<qint64>::max(), 1);
        mScreen->DrawCircle(std::numeric_limits<qint64>::min(), 0, 3, 1);
        QCOMPARE(mScreen->Composed(), Black());
    }

    void inSpriteModeLinesAndCirclesChangeNothing()
    {
        // Code 16 paints the background black, so the picture to be kept is known. The spy is
        // cleared next, as only the two drawing calls are to be counted.
        mScreen->SpriteStart(16);
        mRepaints->clear();
        mScreen->DrawLine(0, 0, 79, 44, 1);
        mScreen->DrawCircle(40, 22, 10, 1);
        QCOMPARE(mScreen->Composed(), Black());
        QCOMPARE(mRepaints->size(), 0);
    }

    // Clearing and stamping still change the background in sprite mode, unlike lines and circles.
    // The stamp's first byte, FF, is its top row, so (0, 0) to (7, 0) take colour 1; the zero
    // bytes leave the other rows in colour 2.
    void inSpriteModeOtherDrawingGoesUnderTheSprites()
    {
        mScreen->SpriteStart(16);
        mScreen->DoClear(2);
        mScreen->DrawStamp1(0, 0, 1, "FF00000000000000");
        QImage expected = Filled(Colour(2));
        for (int x = 0; x < 8; ++x)
            expected.setPixel(x, 0, Colour(1));
        QCOMPARE(mScreen->Composed(), expected);
    }

    void aOneColourStampDrawsItsSetBits()
    {
        mScreen->DoClear(0);
        // Sixteen digits make a one-colour stamp even through DrawStamp: each pair is a row, and
        // the 2 is the colour of its set bits. FF and 00 alternate, so rows 0, 2, 4 and 6 are
        // drawn.
        mScreen->DrawStamp(10, 5, 2, "FF00FF00FF00FF00");
        QImage expected = Black();
        for (int y = 0; y < 8; y += 2) {
            for (int x = 0; x < 8; ++x)
                expected.setPixel(10 + x, 5 + y, Colour(2));
        }
        QCOMPARE(mScreen->Composed(), expected);
    }

    void aColourStampDrawsAllButItsTransparentColour()
    {
        mScreen->DoClear(4);
        // With 64 digits each one is a pixel's colour, row by row, and the colour argument becomes
        // the one left out. Index 9 is row 1, column 1, so the A lands at (71, 41) as colour 10.
        // This goes through DrawStamp1, so the length of the data decides its kind, not the method
        // called.
        QByteArray data(64, '2');
        data[0] = '3';
        data[9] = 'A';
        data[63] = '5';  // at (77, 47), below the screen
        mScreen->DrawStamp1(70, 40, 2, data);
        QImage expected = Filled(Colour(4));
        expected.setPixel(70, 40, Colour(3));
        expected.setPixel(71, 41, Colour(10));
        QCOMPARE(mScreen->Composed(), expected);
    }

    // Each row is one digit short of a valid length, 16 or 64. Such data is turned away whole
    // rather than drawn as far as it goes.
    void stampDataOfAnotherLengthDrawsNothing_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("15 digits") << QByteArray(15, 'F');
        QTest::newRow("63 digits") << QByteArray(63, '1');
    }
    void stampDataOfAnotherLengthDrawsNothing()
    {
        QFETCH(QByteArray, data);
        const QImage before = mScreen->Composed();
        mRepaints->clear();
        mScreen->DrawStamp(0, 0, 1, data);
        QCOMPARE(mScreen->Composed(), before);
        QCOMPARE(mRepaints->size(), 0);
    }

    void aStampPartlyOffTheScreenShowsItsVisiblePart()
    {
        mScreen->DoClear(0);
        // The eight set pixels would run from x -4 to 3, so only the right half of the top row
        // remains.
        mScreen->DrawStamp1(-4, 0, 1, "FF00000000000000");
        QImage expected = Black();
        for (int x = 0; x < 4; ++x)
            expected.setPixel(x, 0, Colour(1));
        QCOMPARE(mScreen->Composed(), expected);
    }

    void aStampOfASpritePatternLeavesItsBackgroundOut()
    {
        mScreen->DoClear(2);
        mScreen->DrawStamps(3, 4, 17, 0, 0);
        QCOMPARE(mScreen->Composed(), WithTile(Filled(Colour(2)), 17, 3, 4));
    }

    void aStampOfASpritePatternCanBeFlippedAndTurned()
    {
        mScreen->DoClear(2);
        mScreen->DrawStamps(0, 0, 17, 1, 0);
        const QImage flipped = mScreen->Composed();
        // Makes sure the tile isn't symmetrical, as the flip couldn't be seen on it otherwise.
        QVERIFY(flipped != WithTile(Filled(Colour(2)), 17, 0, 0));
        // The tile's figure always holds its top-left inner pixel.
        QCOMPARE(flipped.pixel(6, 1), PanCakeSheets::TilePixel(17, 1, 1));
        // The flipped stamp has to go first, because stamps leave their background pixels
        // untouched and would show it through. Turn code 2 is a half turn: pixel (1, 1) moves to
        // (6, 6).
        mScreen->DoClear(2);
        mScreen->DrawStamps(0, 0, 17, 0, 2);
        QCOMPARE(mScreen->Composed().pixel(6, 6), PanCakeSheets::TilePixel(17, 1, 1));
    }

    void aStampOfAPatternTheStoreLacksDrawsNothing()
    {
        mScreen->DoClear(2);
        mRepaints->clear();
        mScreen->DrawStamps(0, 0, 256, 0, 0);
        // 256 is beyond the store, while 200 is a number within it whose entry is empty. Both must
        // leave the picture alone.
        mScreen->DrawStamps(0, 0, 200, 0, 0);
        QCOMPARE(mScreen->Composed(), Filled(Colour(2)));
    }

    void blankingShowsBlackWhileDrawingGoesOn()
    {
        mScreen->SetVideo(0);
        mScreen->DoClear(1);
        mScreen->DrawLine(0, 0, 79, 0, 2);
        QCOMPARE(mScreen->Composed(), Black());
        // Reset doesn't lift the blanking. The picture is drawn anew after it, so what SetVideo(1)
        // brings back was drawn entirely while the screen was black.
        mScreen->Reset();
        QCOMPARE(mScreen->Composed(), Black());
        mScreen->DoClear(1);
        mScreen->DrawLine(0, 0, 79, 0, 2);
        mScreen->SetVideo(1);
        QImage expected = Filled(Colour(1));
        for (int x = 0; x < 80; ++x)
            expected.setPixel(x, 0, Colour(2));
        QCOMPARE(mScreen->Composed(), expected);
    }

    void outRaisesTheEightBits_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QList<bool>>("bits");
        QTest::newRow("5") << 5 << Bits({0, 2});
        QTest::newRow("255") << 255 << Bits({0, 1, 2, 3, 4, 5, 6, 7});
        QTest::newRow("0x81") << 0x81 << Bits({0, 7});
        QTest::newRow("0") << 0 << Bits({});
    }
    void outRaisesTheEightBits()
    {
        QFETCH(int, value);
        QFETCH(QList<bool>, bits);
        mOut->clear();
        mScreen->SetOut(quint8(value));
        QCOMPARE(mOut->size(), 1);
        QCOMPARE(mOut->at(0).at(0).value<QList<bool>>(), bits);
    }

    void resetRaisesOutWithAllLinesOff()
    {
        mOut->clear();
        mScreen->Reset();
        QCOMPARE(mOut->size(), 1);
        QCOMPARE(mOut->at(0).at(0).value<QList<bool>>(), Bits({}));
    }

    // Codes 0 to 7 choose an image and 16 to 31 a palette colour, code minus 16: 26 gives colour
    // 10, 31 gives 15.
    void spriteStartDrawsItsBackground_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QImage>("shown");
        QTest::newRow("16 black") << 16 << Black();
        QTest::newRow("31 gray") << 31 << Filled(Colour(15));
        QTest::newRow("26 sky blue") << 26 << Filled(Colour(10));
        QTest::newRow("7 image") << 7 << Image(7);
        QTest::newRow("0 image") << 0 << Image(0);
    }
    void spriteStartDrawsItsBackground()
    {
        QFETCH(int, code);
        QFETCH(QImage, shown);
        // Without this the row for image 0 would pass even if nothing were drawn, since opening
        // already shows that image.
        mScreen->DoClear(3);
        mScreen->SpriteStart(code);
        QVERIFY(mScreen->mNowSpritting);
        QCOMPARE(mScreen->mBackType, code);
        QCOMPARE(mScreen->Composed(), shown);
    }

    void spriteStartAbove32EndsSpriteModeAndKeepsThePicture_data()
    {
        QTest::addColumn<int>("code");
        QTest::newRow("33") << 33;
        QTest::newRow("255") << 255;
    }
    void spriteStartAbove32EndsSpriteModeAndKeepsThePicture()
    {
        QFETCH(int, code);
        mScreen->SpriteStart(18);
        mScreen->SpriteCreate(0, 1);
        // Leaving sprite mode hides the sprite made above but keeps the background, here colour 2
        // from code 18. mBackType stays at 18, so it names the last background started and not the
        // code that ended the mode.
        mScreen->SpriteStart(code);
        QVERIFY(!mScreen->mNowSpritting);
        QCOMPARE(mScreen->mBackType, 18);
        QCOMPARE(mScreen->Composed(), Filled(Colour(2)));
    }

    // These codes lie between and just after the valid groups; 32 - 16 would be colour 16, which
    // the palette lacks. Sprite mode starts all the same, so 32 still belongs to the starting
    // codes and only larger ones end it.
    void aBackgroundCodeWithoutColourKeepsThePicture_data()
    {
        QTest::addColumn<int>("code");
        QTest::newRow("8") << 8;
        QTest::newRow("15") << 15;
        QTest::newRow("32") << 32;
    }
    void aBackgroundCodeWithoutColourKeepsThePicture()
    {
        QFETCH(int, code);
        mScreen->DoClear(6);
        mScreen->SpriteStart(code);
        QVERIFY(mScreen->mNowSpritting);
        QCOMPARE(mScreen->Composed(), Filled(Colour(6)));
    }

    void aSpriteShowsItsPatternOverTheBackground()
    {
        mScreen->SpriteStart(16);
        mScreen->SpriteCreate(4, 0);
        QCOMPARE(mScreen->Composed(), WithTile(Black(), 0, 0, 0));
        mScreen->SpriteMove(4, 30, 20);
        QCOMPARE(mScreen->Composed(), WithTile(Black(), 0, 30, 20));
        // Sprites are laid over the picture when it is composed and never painted into it. That is
        // why moving one leaves no trace at its old place.
        QCOMPARE(mScreen->Picture(), Black());
    }

    void noSpriteIsDrawnOutsideSpriteMode()
    {
        mScreen->DoClear(0);
        mScreen->SpriteCreate(4, 0);
        QCOMPARE(mScreen->Composed(), Black());
    }

    void aHigherSpriteCoversALowerOneWhereItIsOpaque()
    {
        mScreen->SpriteStart(16);
        mScreen->SpriteCreate(2, 20);
        mScreen->SpriteCreate(3, 33);
        mScreen->SpriteMove(2, 10, 10);
        mScreen->SpriteMove(3, 10, 10);
        // The inner tile is laid down first, so sprite 3 with pattern 33 ends up on top, and
        // pattern 20 shows wherever 33 has background pixels.
        QCOMPARE(mScreen->Composed(), WithTile(WithTile(Black(), 20, 10, 10), 33, 10, 10));
    }

    void aSpritePartlyOffTheScreenShowsItsVisiblePart()
    {
        mScreen->SpriteStart(16);
        mScreen->SpriteCreate(0, 5);
        mScreen->SpriteMove(0, -4, 0);
        QCOMPARE(mScreen->Composed(), WithTile(Black(), 5, -4, 0));
        // x 80 is the first column past the right edge. The sprite isn't seen there but still
        // counts as visible, since that flag doesn't depend on its place.
        mScreen->SpriteMove(0, 80, 0);
        QVERIFY(mScreen->mSprite[0].Visible());
        QCOMPARE(mScreen->Composed(), Black());
    }

    void aSpriteKeepsItsPlaceAcrossResetAndCreate()
    {
        // The sprite is moved before it has a pattern, and outside sprite mode. The place must be
        // stored anyway and survive both the creation and Reset, which only hides the sprite.
        mScreen->SpriteMove(1, 12, 7);
        mScreen->SpriteCreate(1, 5);
        mScreen->Reset();
        QVERIFY(!mScreen->mSprite[1].Visible());
        mScreen->SpriteStart(16);
        mScreen->SpriteCreate(1, 5);
        QCOMPARE(mScreen->Composed(), WithTile(Black(), 5, 12, 7));
    }

    void pattern255HidesASpriteAndANewPatternShowsItAgain()
    {
        mScreen->SpriteStart(16);
        mScreen->SpriteCreate(1, 5);
        mScreen->SpriteMove(1, 12, 7);
        mScreen->SpriteCreate(1, 255);
        QVERIFY(!mScreen->mSprite[1].Visible());
        QCOMPARE(mScreen->Composed(), Black());
        // Showing a sprite that has no pattern has no effect; only a new pattern brings it back,
        // at the place it had.
        mScreen->mSprite[1].SetVisible(true);
        QVERIFY(!mScreen->mSprite[1].Visible());
        mScreen->SpriteCreate(1, 6);
        QCOMPARE(mScreen->Composed(), WithTile(Black(), 6, 12, 7));
    }

    // Flips and turns don't add up, because each starts again from the stored pattern. After a
    // flip and a half turn, pixel (1, 1) is at (6, 6); were the turn applied to the flipped
    // picture, it would be at (1, 6). For the same reason flip 0 restores the plain pattern, and
    // flip 2 looks the same as flip 1.
    void flipsAndTurnsStartFromTheStoredPattern()
    {
        mScreen->SpriteStart(16);
        mScreen->SpriteCreate(0, 17);
        mScreen->SpriteFlip(0, 1);
        mScreen->SpriteRotate(0, 2);
        QImage turned = mScreen->Composed();
        QCOMPARE(turned.pixel(6, 6), PanCakeSheets::TilePixel(17, 1, 1));
        mScreen->SpriteFlip(0, 1);
        mScreen->SpriteFlip(0, 0);
        QCOMPARE(mScreen->Composed(), WithTile(Black(), 17, 0, 0));
        mScreen->SpriteFlip(0, 2);
        const QImage flipTwo = mScreen->Composed();
        mScreen->SpriteFlip(0, 1);
        QCOMPARE(mScreen->Composed(), flipTwo);
    }

    void turnCode4LeavesAVisibleSpriteWithoutPixels()
    {
        mScreen->SpriteStart(16);
        mScreen->SpriteCreate(0, 17);
        // Code 4 isn't wrapped round to an unturned pattern. The sprite keeps its visible flag but
        // adds no pixels, so the flag alone doesn't tell whether anything is drawn.
        mScreen->SpriteRotate(0, 4);
        QVERIFY(mScreen->mSprite[0].Visible());
        QCOMPARE(mScreen->Composed(), Black());
    }

    void aRedefinedPatternReachesASpriteWhenItIsMadeAgain()
    {
        mScreen->SpriteStart(16);
        mScreen->SpriteCreate(3, 5);
        const QImage old = mScreen->Composed();
        const QByteArray white(64, '1');
        // Every digit is 1 and the colour left out is 0, so all 64 pixels are opaque. Sprite 3
        // holds its own copy of the old pattern and doesn't change yet.
        mScreen->SpriteUser(5, 0, white);
        QCOMPARE(mScreen->Composed(), old);
        mScreen->SpriteCreate(4, 5);
        mScreen->SpriteMove(4, 20, 0);
        QImage expected = old;
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x)
                expected.setPixel(20 + x, y, Colour(1));
        }
        QCOMPARE(mScreen->Composed(), expected);
        // Even flip 0 fetches the pattern from the store again, so the older sprite now takes on
        // the new definition too.
        mScreen->SpriteFlip(3, 0);
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x)
                expected.setPixel(x, y, Colour(1));
        }
        QCOMPARE(mScreen->Composed(), expected);
    }

    // Covers three ways to have no pattern: an empty entry, a number beyond the store, and a
    // sprite that was never created but is flipped and turned.
    void aSpriteOnAnEmptyStoreEntryIsNotDrawn()
    {
        mScreen->SpriteStart(16);
        mScreen->SpriteCreate(0, 200);
        mScreen->SpriteCreate(1, 1000);
        mScreen->SpriteFlip(2, 1);
        mScreen->SpriteRotate(2, 3);
        QCOMPARE(mScreen->Composed(), Black());
    }

    void aSpriteTheScreenLacksChangesNothing()
    {
        mRepaints->clear();
        mScreen->SpriteCreate(16, 0);
        mScreen->SpriteMove(-1, 3, 3);
        mScreen->SpriteFlip(99, 1);
        mScreen->SpriteRotate(16, 1);
        QCOMPARE(mRepaints->size(), 0);
        // Looks at all the sprites, in case a wrong number was wrapped or limited to a valid one.
        // The move to 3, 3 would then show up in some mX.
        for (const MySprite& sprite : mScreen->mSprite) {
            QVERIFY(!sprite.Visible());
            QCOMPARE(sprite.mX, 0);
        }
    }

    void aSpritesPreviewPictureIsItsStoredPatternEnlarged()
    {
        MySprite sprite;
        QImage blank(24, 24, QImage::Format_RGB32);
        blank.fill(Qt::black);
        QCOMPARE(sprite.GetPicture(24), blank);
        sprite.Create(17);
        // The preview ignores the flip and shows the pattern as stored. At 24 pixels each pattern
        // pixel becomes a 3 by 3 block, so (4, 0) shows pattern pixel (1, 0).
        sprite.Flip(1);
        const QImage picture = sprite.GetPicture(24);
        for (int y = 0; y < 24; ++y) {
            for (int x = 0; x < 24; ++x)
                QCOMPARE(picture.pixel(x, y), PanCakeSheets::TilePixel(17, x / 3, y / 3));
        }
        sprite.Create(200);
        QCOMPARE(sprite.GetPicture(24), blank);
    }

private:
    // The spies are declared after the screen they watch, so they are destroyed before it.
    std::unique_ptr<PanCakeScreen> mScreen;
    std::unique_ptr<QSignalSpy> mOut;
    std::unique_ptr<QSignalSpy> mRepaints;
};

HALVICK_TEST_MAIN(TestPanCakeScreen)
#include "tst_pancakescreen.moc"
