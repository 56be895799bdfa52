// The monitor's screen picture: glyphs land on the right pixels in each
// screen size's colours, one repaint a chunk covers everything written, and
// reset, size changes and a new character set do what the window shows.
#include "boardtext/charmodule.h"
#include "monscreentext.h"
#include "monitor/monscreen.h"
#include "monitor/monscreensize.h"
#include "testmain.h"

#include <QSignalSpy>
#include <QtTest>

using MonScreenText::Rows;

namespace {

// The glyph of 'A' used throughout: a frame with a dot in the middle.
const QStringList kGlyphA{"255", "129", "129", "153", "153", "129", "129", "255"};

// A character-set text whose code holds the given eight rows, others blank.
QString CharsetWith(int code, const QStringList& rows)
{
    QStringList lines(2048, "0");
    for (int r = 0; r < rows.size(); ++r)
        lines[code * 8 + r] = rows[r];
    return lines.join('\n');
}

bool Lit(const QStringList& glyph, int x, int y)
{
    // The high bit is the leftmost pixel: 129 is 0x81 and lights x = 0 and x = 7, while 153 is
    // 0x99 and lights 0, 3, 4 and 7.
    return glyph[y].toInt() & (0x80 >> x);
}

// Whether the 8 x 8 square at (left, top) of picture shows glyph in the
// colours lit and ground.
bool ShowsGlyph(const QImage& picture, int left, int top, const QStringList& glyph, QRgb lit, QRgb ground)
{
    // Each pixel must be exactly one of the two colours, so a shade in between fails as well. The
    // square has to lie inside the picture, as nothing here checks the bounds.
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            if (picture.pixel(left + x, top + y) != (Lit(glyph, x, y) ? lit : ground))
                return false;
        }
    }
    return true;
}

bool IsSolid(const QImage& picture, QRgb colour)
{
    // A picture without pixels passes, so a test that relies on this has to check the size
    // separately.
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y) != colour)
                return false;
        }
    }
    return true;
}

// qRgb() gives fully opaque values, which matters because the helpers compare whole QRgb values,
// alpha included.
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kGreyGreen = qRgb(0x6D, 0x85, 0x50);

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for its
// namesake. Each test builds its own MonScreen, but the glyphs belong to CharModule and are
// shared.
class TestMonScreen : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test and each data row. It puts back the glyphs that the tests below
    // replace or blank out, so the order of tests does not matter. The blue given here never
    // appears in the expected pixels, which use the screen size's own colours.
    void init() { CharModule::InitChar(CharsetWith('A', kGlyphA), Qt::blue); }

    void aNewScreenIsTheBlankStandardScreen()
    {
        MonScreen screen;
        QCOMPARE(screen.Vram().Columns(), 32);
        QCOMPARE(screen.Vram().Rows(), 24);
        QVERIFY(screen.Vram().Shift());
        QVERIFY(screen.Cursor());
        QVERIFY(!screen.Insert());
        QCOMPARE(screen.Pic().size(), QSize(256, 192));
        QVERIFY(IsSolid(screen.Pic(), kBlack));
    }

    void aCharacterIsDrawnAtItsCell()
    {
        MonScreen screen;
        // \x15 takes a column and then a row, each offset by 0x20: 0x23 is column 3 and 0x22 is
        // row 2, hence pixel (24, 16). The literal is split because A is a hex digit and would
        // otherwise be read as part of \x22.
        screen.DrawString("\x15\x23\x22" "A");
        QVERIFY(ShowsGlyph(screen.Pic(), 24, 16, kGlyphA, kWhite, kBlack));
        QVERIFY(IsSolid(screen.Pic().copy(0, 0, 256, 16), kBlack));
        QVERIFY(IsSolid(screen.Pic().copy(32, 16, 224, 8), kBlack));
    }

    void eachSizeDrawsInItsColours_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QRgb>("lit");
        QTest::addColumn<QRgb>("ground");
        QTest::addColumn<QRgb>("cursorLit");
        QTest::addColumn<QRgb>("cursorGround");
        // The cursor colours are the size's two colours swapped.
        QTest::newRow("standard: white on black") << 0 << kWhite << kBlack << kBlack << kWhite;
        QTest::newRow("inverted: black on white") << 1 << kBlack << kWhite << kWhite << kBlack;
        QTest::newRow("small LCD: black on grey-green") << 6 << kBlack << kGreyGreen << kGreyGreen << kBlack;
        QTest::newRow("character LCD 20x4: white on black") << 3 << kWhite << kBlack << kBlack << kWhite;
    }
    void eachSizeDrawsInItsColours()
    {
        QFETCH(int, row);
        QFETCH(QRgb, lit);
        QFETCH(QRgb, ground);
        QFETCH(QRgb, cursorLit);
        QFETCH(QRgb, cursorGround);
        MonScreen screen;
        screen.SetScreenSize(row);
        QVERIFY(IsSolid(screen.Pic(), ground));
        // \x13 sends the cursor back to the top left, onto the A just written, so the cursor
        // picture has a glyph to show.
        screen.DrawString("A\x13");
        QVERIFY(ShowsGlyph(screen.Pic(), 0, 0, kGlyphA, lit, ground));
        // The top row of the glyph is lit across its full width, so a glyph drawn too wide would
        // show at x = 8.
        QCOMPARE(screen.Pic().pixel(8, 0), ground);
        const QImage cursor = screen.CursorPicture();
        QCOMPARE(cursor.size(), QSize(4, 8));
        for (int y = 0; y < 8; ++y) {
            // The cursor picture is the left half of the glyph under it, four pixels wide, in
            // swapped colours.
            for (int x = 0; x < 4; ++x)
                QCOMPARE(cursor.pixel(x, y), Lit(kGlyphA, x, y) ? cursorLit : cursorGround);
        }
    }

    void everySizeGivesItsGridAndPicture_data()
    {
        QTest::addColumn<int>("row");
        // The rows come from the size table itself, so a size added there is tested without a
        // change here.
        for (int row = 0; row < int(MonScreenSize::All().size()); ++row)
            QTest::newRow(qPrintable(MonScreenSize::All()[size_t(row)].caption)) << row;
    }
    void everySizeGivesItsGridAndPicture()
    {
        QFETCH(int, row);
        const MonScreenSize& size = *MonScreenSize::At(row);
        MonScreen screen;
        // Leaves text on two rows and the cursor away from the origin, so the checks for an empty
        // grid and a cursor at (0, 0) show that the size change did it.
        screen.DrawString("AB\nCD");
        QSignalSpy changed(&screen, &MonScreen::pictureChanged);
        screen.SetScreenSize(row);
        QCOMPARE(screen.SizeRow(), row);
        QCOMPARE(screen.Vram().Columns(), size.columns);
        QCOMPARE(screen.Vram().Rows(), size.rows);
        QCOMPARE(screen.Vram().Shift(), size.shift);
        QCOMPARE(screen.BackColor(), size.backColor);
        QCOMPARE(screen.Pic().size(), QSize(8 * size.columns, 8 * size.rows));
        QCOMPARE(Rows(screen.Vram()), QStringList{});
        QCOMPARE(QPoint(screen.Vram().Xcp(), screen.Vram().Ycp()), QPoint(0, 0));
        QCOMPARE(changed.size(), 1);
        // The last column and the last row of the new grid are drawn where
        // the picture ends.
        const QRgb lit = size.fontBW ? kWhite : kBlack;
        // 0xff asks for position 255 - 32 = 223, and the expected pixels show it limited to the
        // last column or row. Both glyphs are placed by absolute address, so where the first one
        // leaves the cursor has no effect on the second.
        screen.DrawString(QByteArray("\x15\xff\x20") + "A" + QByteArray("\x15\x20\xff") + "A");
        QVERIFY(ShowsGlyph(screen.Pic(), 8 * size.columns - 8, 0, kGlyphA, lit, size.backColor.rgb()));
        QVERIFY(ShowsGlyph(screen.Pic(), 0, 8 * size.rows - 8, kGlyphA, lit, size.backColor.rgb()));
    }

    void aRowOutsideThePopupKeepsTheSize()
    {
        MonScreen screen;
        screen.SetScreenSize(7);
        screen.DrawString("AB");
        // A row outside the table keeps the current size but still empties the screen: the AB
        // written before is gone.
        screen.SetScreenSize(-1);
        QCOMPARE(screen.SizeRow(), 7);
        QCOMPARE(screen.Vram().Columns(), 16);
        QVERIFY(!screen.Vram().Shift());
        QCOMPARE(Rows(screen.Vram()), QStringList{});
        screen.SetScreenSize(13);
        QCOMPARE(screen.Vram().Rows(), 2);
    }

    void aChunkRepaintsOnceWhatItWrote()
    {
        MonScreen screen;
        QSignalSpy changed(&screen, &MonScreen::pictureChanged);
        screen.DrawString("ABC");
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(0).toRect(), QRect(0, 0, 24, 8));
        // Neither an empty chunk nor one that only moves the cursor writes a cell, so the count
        // stays at the one signal from ABC.
        screen.DrawString(QByteArray());
        screen.DrawString("\x13\x1d\x1c");
        QCOMPARE(changed.size(), 1);
    }

    void aScrollRepaintsTheWholeScreenWithTheTextAfterIt()
    {
        MonScreen screen;
        screen.DrawString("\x14" "A");
        QSignalSpy changed(&screen, &MonScreen::pictureChanged);
        screen.DrawString("\nA");
        QCOMPARE(changed.size(), 1);
        // A scroll moves every row, so the rectangle is the whole 256 x 192 picture. The A written
        // after it is covered by the same signal: the old A has moved up to y = 176 and the new
        // one is at y = 184.
        QCOMPARE(changed.at(0).at(0).toRect(), QRect(0, 0, 256, 192));
        QVERIFY(ShowsGlyph(screen.Pic(), 0, 176, kGlyphA, kWhite, kBlack));
        QVERIFY(ShowsGlyph(screen.Pic(), 0, 184, kGlyphA, kWhite, kBlack));
    }

    void aCharacterBeforeACodeThatWritesNothingIsStillRepainted()
    {
        MonScreen screen;
        screen.DrawString("\nXY\x13");
        QSignalSpy changed(&screen, &MonScreen::pictureChanged);
        screen.DrawString("A\x0f");
        QCOMPARE(changed.size(), 1);
        // Only containment is asked for, so a larger repaint is accepted as long as it includes
        // the cell of the A.
        QVERIFY(changed.at(0).at(0).toRect().contains(QRect(0, 0, 8, 8)));
        QVERIFY(ShowsGlyph(screen.Pic(), 0, 0, kGlyphA, kWhite, kBlack));
    }

    void aLineSplitOnAScreenWithoutScrollingIsShown()
    {
        MonScreen screen;
        screen.SetScreenSize(7);
        // The cursor goes home onto the A, so the split pushes the A down to the second row, at y
        // = 8, and the cell it left must be cleared.
        screen.DrawString("A\x13");
        // A line split, then a view scroll that this screen ignores.
        screen.DrawString("\x10\x15\x1c");
        QCOMPARE(Rows(screen.Vram()), (QStringList{"", "A"}));
        QVERIFY(ShowsGlyph(screen.Pic(), 0, 8, kGlyphA, kBlack, kGreyGreen));
        QVERIFY(IsSolid(screen.Pic().copy(0, 0, 8, 8), kGreyGreen));
    }

    void resetEmptiesTheScreenAndKeepsAHeldSequence()
    {
        MonScreen screen;
        // Both settings are the opposite of a new screen's, so a reset that restored the defaults
        // would be noticed.
        screen.SetInsert(true);
        screen.SetCursor(false);
        // The chunk ends inside a cursor address: \x15 still waits for its column and row.
        screen.DrawString("AAAA\nB\x15");
        QSignalSpy changed(&screen, &MonScreen::pictureChanged);
        screen.ResetDisplay();
        QCOMPARE(changed.size(), 1);
        QCOMPARE(Rows(screen.Vram()), QStringList{});
        QCOMPARE(QPoint(screen.Vram().Xcp(), screen.Vram().Ycp()), QPoint(0, 0));
        QVERIFY(IsSolid(screen.Pic(), kBlack));
        QVERIFY(screen.Insert());
        QVERIFY(!screen.Cursor());
        // These two bytes complete the address begun before the reset: 0x25 - 0x20 = 5 and 0x23 -
        // 0x20 = 3. Had the reset dropped the held \x15, they would be printed as characters.
        screen.DrawString("\x25\x23");
        QCOMPARE(QPoint(screen.Vram().Xcp(), screen.Vram().Ycp()), QPoint(5, 3));
    }

    // A program's own OK printed above the screen is taken back by what the
    // program prints next: the screen is repainted whole, as it was.
    void anOkTakenBackRepaintsTheScreen()
    {
        MonScreen screen;
        // 0x1f is one below the offset 0x20, so the row is -1, above the screen. The OK is shown
        // on the top row all the same, from column 3, with the dots standing for the blank cells
        // between.
        screen.DrawString("A\x15\x23\x1fOK\n");
        QCOMPARE(Rows(screen.Vram()), QStringList{"A..OK"});
        QSignalSpy changed(&screen, &MonScreen::pictureChanged);
        screen.DrawString("A");
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(0).toRect(), QRect(0, 0, 256, 192));
        QCOMPARE(Rows(screen.Vram()), QStringList{"A"});
        // Columns 3 and 4, where the OK stood, are x = 24 to 39.
        QVERIFY(IsSolid(screen.Pic().copy(24, 0, 16, 8), kBlack));
    }

    // What the screen showed before a reset or a new size is never brought
    // back by taking back a message shown before it.
    void anEmptiedScreenTakesNothingBack_data()
    {
        QTest::addColumn<bool>("newSize");
        QTest::newRow("reset") << false;
        QTest::newRow("the same size chosen again") << true;
    }
    void anEmptiedScreenTakesNothingBack()
    {
        QFETCH(bool, newSize);
        MonScreen screen;
        // Leaves an OK that the next print would take back, so the reset or size change comes
        // between the message and that print.
        screen.DrawString("A\x15\x23\x1fOK\n");
        if (newSize)
            screen.SetScreenSize(screen.SizeRow());
        else
            screen.ResetDisplay();
        screen.DrawString("B");
        QCOMPARE(Rows(screen.Vram()), QStringList{"B"});
    }

    void aNewCharacterSetRedrawsTheScreen()
    {
        MonScreen screen;
        screen.DrawString("AA");
        const QStringList bar{"0", "0", "0", "255", "255", "0", "0", "0"};
        // Replaces the shared glyphs without telling the screen; SetPCG() then makes it redraw the
        // text it holds. The spy is attached in between, so the one signal counted comes from
        // SetPCG().
        CharModule::InitChar(CharsetWith('A', bar), Qt::blue);
        QSignalSpy changed(&screen, &MonScreen::pictureChanged);
        screen.SetPCG();
        QCOMPARE(changed.size(), 1);
        QVERIFY(ShowsGlyph(screen.Pic(), 0, 0, bar, kWhite, kBlack));
        QVERIFY(ShowsGlyph(screen.Pic(), 8, 0, bar, kWhite, kBlack));
    }

    void missingGlyphsDrawBlank()
    {
        // Null images stand in for every glyph in every form. The screen must then draw plain
        // ground, and the cursor picture must keep its 4 x 8 size.
        for (auto& form : CharModule::gCPic)
            form.fill(QImage());
        MonScreen screen;
        screen.DrawString("A");
        QVERIFY(IsSolid(screen.Pic(), kBlack));
        QCOMPARE(screen.CursorPicture().size(), QSize(4, 8));
    }

    void theCursorPictureFollowsTheCodeUnderTheCursor()
    {
        MonScreen screen;
        // \x1c steps left, back onto the A, whose top left pixel is lit and so black in the
        // swapped colours. \x1d then steps right onto a blank cell, where the same pixel shows the
        // cursor's white ground.
        screen.DrawString("A\x1c");
        QCOMPARE(screen.CursorPicture().pixel(0, 0), kBlack);
        screen.DrawString("\x1d");
        QCOMPARE(screen.CursorPicture().pixel(0, 0), kWhite);
    }
};

// The class uses Q_OBJECT inside a .cpp file, so the moc output has to be included after it for
// the test to link.
HALVICK_TEST_GUILESS_MAIN(TestMonScreen)
#include "tst_monscreen.moc"
