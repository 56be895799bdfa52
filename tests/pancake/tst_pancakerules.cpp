// The small rules around the PanCake editors: where clicks fall on the
// pickers (never outside their ranges), the assistant's stamp data filter,
// codes and captions, the copy check, and the one-colour stamp editor's
// conversions.

#include "pancake/pancakecopycheck.h"
#include "pancake/pancakepickers.h"
#include "pancake/paneditrows.h"
#include "pancake/paneditrules.h"
#include "pancake/stampbwdata.h"
#include "testmain.h"

#include <QtTest>

// Checks the helper functions behind the editors with plain values in and plain values out. Most
// tests come in pairs: Qt Test runs the slot ending in _data first, then calls its partner once
// per row, where QFETCH reads the columns by name and type. Several groups depend on each other,
// because the row lists, the code read from a row and the mapping from pattern to row must agree
// on one order.
class TestPanCakeRules : public QObject {
    Q_OBJECT

private slots:
    void paletteClicksFallOnTheirCells_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("colour");
        QTest::newRow("0") << 0 << 384 << 0;
        QTest::newRow("23") << 23 << 384 << 0;
        QTest::newRow("24") << 24 << 384 << 1;
        QTest::newRow("100") << 100 << 384 << 4;
        QTest::newRow("383") << 383 << 384 << 15;
        // 390 / 16 gives whole cells of 24 pixels, so x 389 would fall in cell 16 and has to be
        // held at 15.
        QTest::newRow("last pixel of an odd width") << 389 << 390 << 15;
        // A cell is at least one pixel wide, so x 9 is colour 9. Scaling x by 16 / 10 instead
        // would give 14.
        QTest::newRow("narrower than 16") << 9 << 10 << 9;
    }
    void paletteClicksFallOnTheirCells()
    {
        QFETCH(int, x);
        QFETCH(int, width);
        QFETCH(int, colour);
        QCOMPARE(PanCakePickers::PaletteIndexAt(x, width), colour);
    }

    void imageClicksFallOnTheirCells_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("image");
        // The 380 by 121 picture splits into four columns of 95 pixels and two rows of 60. (190,
        // 60) is column 2 of row 1, so 4 + 2 = 6.
        QTest::newRow("(0, 0)") << QPoint(0, 0) << 0;
        QTest::newRow("(379, 0)") << QPoint(379, 0) << 3;
        QTest::newRow("(0, 60)") << QPoint(0, 60) << 4;
        QTest::newRow("(379, 119)") << QPoint(379, 119) << 7;
        QTest::newRow("(95, 59)") << QPoint(95, 59) << 1;
        QTest::newRow("(190, 60)") << QPoint(190, 60) << 6;
        // 121 / 2 leaves one pixel row over. 120 / 60 would be row 2, so the row is held at 1 and
        // the answer is 4 + 3 = 7.
        QTest::newRow("the last pixel row") << QPoint(300, 120) << 7;
    }
    void imageClicksFallOnTheirCells()
    {
        QFETCH(QPoint, at);
        QFETCH(int, image);
        QCOMPARE(PanCakePickers::ImageIndexAt(at.x(), at.y(), 380, 121), image);
    }

    void spritePickerClicksStayOnTheSheet_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("sprite");
        QTest::newRow("top left") << QPoint(5, 5) << 0;
        // Cells are 25 pixels apart, 16 to a row: 80 / 25 = 3 and 60 / 25 = 2 give 2 * 16 + 3 =
        // 35.
        QTest::newRow("column 3 of row 2") << QPoint(80, 60) << 35;
        QTest::newRow("bottom right") << QPoint(390, 260) << 175;
        QTest::newRow("a line belongs to the cell after it") << QPoint(25, 50) << 33;
        // 400 / 25 is 16 and 275 / 25 is 11, each one past the end. Each axis is limited by
        // itself, so (400, 10) stays in row 0 as 15 instead of running on to sprite 16, and (10,
        // 275) keeps column 0 as 160.
        QTest::newRow("the last pixel column") << QPoint(400, 10) << 15;
        QTest::newRow("the last pixel row") << QPoint(10, 275) << 160;
        QTest::newRow("the last corner") << QPoint(400, 275) << 175;
    }
    void spritePickerClicksStayOnTheSheet()
    {
        QFETCH(QPoint, at);
        QFETCH(int, sprite);
        QCOMPARE(PanCakePickers::SheetSpriteAt(at.x(), at.y()), sprite);
    }

    void stripAndSwatchClicks()
    {
        // The strip holds two rows of eight cells, 24 pixels each way. For (100, 30), column 4 of
        // row 1 gives 8 + 4 = 12.
        QCOMPARE(PanCakePickers::StripSpriteAt(30, 30), 9);
        QCOMPARE(PanCakePickers::StripSpriteAt(100, 30), 12);
        QCOMPARE(PanCakePickers::StripSpriteAt(191, 47), 15);
        QCOMPARE(PanCakePickers::StripSpriteAt(0, 24), 8);
        QCOMPARE(PanCakePickers::SwatchAt(20, 40), 5);
        QCOMPARE(PanCakePickers::SwatchAt(0, 0), 0);
        // One pixel further out than the next check, yet the same swatch: the border must not give
        // an index past 15.
        QCOMPARE(PanCakePickers::SwatchAt(34, 136), 15);
        QCOMPARE(PanCakePickers::SwatchAt(33, 135), 15);
    }

    // Blanks and line breaks are dropped, but any other byte that is no hex digit becomes the
    // transparent colour's digit, so the digits after it keep their places in the stamp.
    void stampDataIsKeptToHexDigits_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("transparent");
        QTest::addColumn<QString>("clean");
        QTest::newRow("lower case") << "ab" << 0 << "AB";
        QTest::newRow("blanks, a letter and a line break") << "22 8z\n" << 0 << "2280";
        QTest::newRow("around and inside") << "  1 2\r\n3 " << 0 << "123";
        QTest::newRow("sky blue fills") << "1x" << 10 << "1A";
        // The replacement counts UTF-8 bytes, not characters: this letter takes three bytes and
        // becomes three digits.
        QTest::newRow("three bytes, three digits") << "1あ" << 2 << "1222";
        QTest::newRow("clean stays") << "0123456789ABCDEF" << 5 << "0123456789ABCDEF";
    }
    void stampDataIsKeptToHexDigits()
    {
        QFETCH(QString, typed);
        QFETCH(int, transparent);
        QFETCH(QString, clean);
        QCOMPARE(PanEditRules::CleanStampData(typed, transparent), clean);
    }

    void codesAndCaptions()
    {
        // The code is what stands before the colon, or the whole text when there is none.
        QCOMPARE(PanEditRules::RowCode(QStringLiteral("1A: sky blue (水)")), QStringLiteral("1A"));
        QCOMPARE(PanEditRules::RowCode(QStringLiteral("F: Mute")), QStringLiteral("F"));
        QCOMPARE(PanEditRules::RowCode(QStringLiteral("3")), QStringLiteral("3"));
        QCOMPARE(PanEditRules::CaptionCode(QStringLiteral("Clear a")), 10);
        QCOMPARE(PanEditRules::CaptionCode(QStringLiteral("SpriteStart 1F")), 31);
        QCOMPARE(PanEditRules::CaptionCode(QStringLiteral("SpriteStop FF")), 255);
        // A caption without a code reads as 0, so the result alone doesn't tell it from code 0.
        QCOMPARE(PanEditRules::CaptionCode(QStringLiteral("Clear")), 0);
        QCOMPARE(PanEditRules::SpriteStartCaption(QStringLiteral("FF")), QStringLiteral("SpriteStop FF"));
        QCOMPARE(PanEditRules::SpriteStartCaption(QStringLiteral("00")), QStringLiteral("SpriteStart 00"));
        QCOMPARE(PanEditRules::ClearCaption(QStringLiteral("a")), QStringLiteral("Clear a"));
        QCOMPARE(PanEditRules::ImageCaption(QStringLiteral("7")), QStringLiteral("Image 7"));
    }

    // The stamp list starts with FF, then has patterns 0 to 175 shifted down by one, and ends with
    // FD and FE: 1 + 176 + 2 = 179 rows. Patterns without a row give -1.
    void aSpritesPatternHasItsStampRow_data()
    {
        QTest::addColumn<qint64>("pattern");
        QTest::addColumn<int>("row");
        QTest::newRow("none") << qint64(255) << 0;
        QTest::newRow("FD") << qint64(253) << 177;
        QTest::newRow("FE") << qint64(254) << 178;
        QTest::newRow("0") << qint64(0) << 1;
        QTest::newRow("16") << qint64(16) << 17;
        QTest::newRow("175") << qint64(175) << 176;
        QTest::newRow("an empty entry") << qint64(200) << -1;
        QTest::newRow("out of range") << qint64(1000) << -1;
    }
    void aSpritesPatternHasItsStampRow()
    {
        QFETCH(qint64, pattern);
        QFETCH(int, row);
        QCOMPARE(PanEditRules::StampRowOfPattern(pattern), row);
        // Rows of -1 must not be used as an index. For the others the list's own text is compared,
        // so the mapping and the list can't drift apart unnoticed.
        if (row >= 0)
            QCOMPARE(PanEditRows::Stamps()[row], pattern == 255 ? QStringLiteral("FF")
                                                               : QString::number(pattern, 16).toUpper().rightJustified(2, QLatin1Char('0')));
    }

    void theListsHaveTheirRows()
    {
        QCOMPARE(PanEditRows::Commands().size(), 22);
        QCOMPARE(PanEditRows::Stamps().size(), 179);
        QCOMPARE(PanEditRows::Stamps()[176], QStringLiteral("AF"));
        const QStringList backgrounds = PanEditRows::Backgrounds();
        // Eight images, sixteen colours and the stop row. The codes jump from 07 to 10, so row 18
        // holds 1A and a row number can't stand in for a code.
        QCOMPARE(backgrounds.size(), 25);
        QCOMPARE(backgrounds[0], QStringLiteral("00: Opening"));
        QCOMPARE(backgrounds[3], QStringLiteral("03: Grand & Sky"));
        QCOMPARE(backgrounds[8], QStringLiteral("10: black (黒)"));
        QCOMPARE(backgrounds[18], QStringLiteral("1A: sky blue (水)"));
        QCOMPARE(backgrounds[21], QStringLiteral("1D: blue purple (青紫)"));
        QCOMPARE(backgrounds[24], QStringLiteral("FF: Stop (停止)"));
        QCOMPARE(PanEditRows::Pitches(true)[10], QStringLiteral("a"));
        QCOMPARE(PanEditRows::Pitches(false)[11], QStringLiteral("B"));
        QCOMPARE(PanEditRows::Pitches(false)[13], QStringLiteral("F: Mute"));
    }

    void wholeCommandsMayBeCopied_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("clear") << "PC CLEAR 00";
        // The second value is the packet's length, counting every value from #80 on; here there
        // are four.
        QTest::newRow("clear packet") << "CHR$(#80,4,0,#0)";
        QTest::newRow("stamp1") << "PC STAMP1 28 16 00 FF00FF00FF00FF00";
        QTest::newRow("stamp1 packet") << "CHR$(#80,#E,3,#28,#16,#0,#FF,#00,#FF,#00,#FF,#00,#FF,#00)";
        QTest::newRow("reset packet") << "CHR$(#80,3,#D)";
        QTest::newRow("music packet") << "CHR$(#80,#7,#B,#00,#04,#00,#00)";
        QTest::newRow("stamps of eight") << "CHR$(#80,8,#14,#28,#16,#00,01,01)";
        QTest::newRow("anything else") << "Hello";
    }
    void wholeCommandsMayBeCopied()
    {
        QFETCH(QString, line);
        // An empty refusal means the line may be copied. Text that is no command passes too.
        QCOMPARE(PanCakeCopyCheck::Refusal(line), QString());
    }

    void shortStampDataIsRefused_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("stamp1 text") << "PC STAMP1 28 16 00 FF00FF00FF00FF0";
        // The length is right, with 14 values, but the last data byte has one digit. The #0 before
        // the data may be short.
        QTest::newRow("stamp1 packet") << "CHR$(#80,#E,3,#28,#16,#0,#FF,#00,#FF,#00,#FF,#00,#FF,#0)";
        QTest::newRow("stamp text without data") << "PC STAMP 28 16 00 ";
        // #26 is 38, and 6 + 30 + 2 values match it. The last two carry one digit and none, so
        // only 61 of 64 digits are there.
        QTest::newRow("stamp packet, empty pieces") << "CHR$(#80,#26,2,#28,#16,#0," + QString("#22,").repeated(30) + "#2,#)";
        QTest::newRow("sprite user text") << "PC SPRITE USER FD 00 " + QString(63, QLatin1Char('2'));
        QTest::newRow("a lying length") << "CHR$(#80,5,0,#0)";
    }
    void shortStampDataIsRefused()
    {
        QFETCH(QString, line);
        QVERIFY(!PanCakeCopyCheck::Refusal(line).isEmpty());
    }

    void theOneColourStampTurnsIntoGridRowsAndBack()
    {
        QCOMPARE(StampBWData::GridData(QStringLiteral("FF00FF00FF00FF00")),
                 QStringLiteral("#FF,#00,#FF,#00,#FF,#00,#FF,#00"));
        // Missing digits still give eight pieces, and letter case is kept. Short pieces stay short
        // instead of being padded.
        QCOMPARE(StampBWData::GridData(QStringLiteral("ff")), QStringLiteral("#ff,#,#,#,#,#,#,#"));
        QCOMPARE(StampBWData::GridData(QStringLiteral("00000000000000F")), QStringLiteral("#00,#00,#00,#00,#00,#00,#00,#F"));
        QCOMPARE(StampBWData::StampFromRows(QStringLiteral("255,0,255,0,255,0,255,0")), QStringLiteral("FF00FF00FF00FF00"));
        QCOMPARE(StampBWData::StampFromRows(QStringLiteral("128,0,0,0,0,0,0,1")), QStringLiteral("8000000000000001"));
        // Eight values from 0 to 255 are required; otherwise the result holds no stamp.
        QVERIFY(!StampBWData::StampFromRows(QStringLiteral("256,0,0,0,0,0,0,0")));
        QVERIFY(!StampBWData::StampFromRows(QStringLiteral("1,2")));
    }
};

// Qt Test finds the slots through the meta-object, so the moc include below has to stay with a
// Q_OBJECT class defined in a .cpp file.
HALVICK_TEST_APPLESS_MAIN(TestPanCakeRules)
#include "tst_pancakerules.moc"
