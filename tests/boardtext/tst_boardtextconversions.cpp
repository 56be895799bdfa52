// Conversions between display text, board text and serial bytes.

#include "boardtext/ijpkmodule.h"
#include "boardtext/zentohan.h"
#include "testmain.h"
#include "unitlist.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace IJPKModule;

namespace {

// Added to a code, this gives the unit of its glyph form: code 177 becomes 433. With codes from 0
// to 255, units stay below 512, the bound the random tests check.
constexpr int kGlyph = 256;

// The place decides how a control code is held: as itself in code, as its glyph in a string or a
// comment.
enum Place { InCode, InString, InComment };

// The board form of code in a place of a line: printable ASCII stands as
// itself, control codes as themselves in code, everything else as its glyph.
int CanonicalUnit(int code, Place place)
{
    // DEL, 127, falls in this range and stays plain, as does a quote or an apostrophe.
    if (code >= 32 && code < 128)
        return code;
    if (code < 32 && place == InCode)
        return code;
    // Reached by codes from 128 up in every place and by control codes outside code: 200 becomes
    // 456, and 7 in a string becomes 263.
    return code + kGlyph;
}

// A line that puts the code in the place: ?"<code>" or '<code> or X<code>Y.
QList<int> LineWith(int code, Place place)
{
    // The line feed at the end of each form closes the string or comment, so lines can be joined
    // and the next one starts in code again. That also holds when the code itself opens one: X"Y
    // leaves a string open until the line end.
    const int unit = CanonicalUnit(code, place);
    switch (place) {
    case InString: return AsciiUnits("?\"", {unit, '"', '\n'});
    case InComment: return AsciiUnits("'", {unit, '\n'});
    case InCode: break;
    }
    // Letters on both sides show whether the code's neighbours survive the conversion as well.
    return AsciiUnits("X", {unit, 'Y', '\n'});
}

// The generator is taken by reference, so successive calls go on in one sequence and a fixed seed
// repeats the whole run.
QByteArray RandomBytes(QRandomGenerator& random)
{
    // Mostly the bytes that steer the conversion, so that strings, comments
    // and line ends meet in every order.
    static const QByteArray steering = "\"'RrEeMm\r\n\r\n \x07\x80\xA0\xFF";
    QByteArray bytes;
    // bounded(80) yields 0 to 79, so empty input is among the cases.
    const int length = random.bounded(80);
    for (int i = 0; i < length; ++i)
        bytes += random.bounded(2) ? steering[random.bounded(int(steering.size()))]
                                   : char(random.bounded(256));
    return bytes;
}

// Units are drawn singly, so half of the surrogate pair in the steering text, or a random
// surrogate, can stand alone: the conversion has to cope with malformed text.
QString RandomText(QRandomGenerator& random)
{
    static const QString steering = u"\"'RrEeMm\r\n \u0007ｱア\u30FCが¥￥\u0120\u0181\u00A3漢🍓\uFEFF＂"_qs;
    QString text;
    const int length = random.bounded(80);
    for (int i = 0; i < length; ++i)
        text += random.bounded(2) ? steering[random.bounded(int(steering.size()))]
                                  : QChar(char16_t(random.bounded(0x10000)));
    return text;
}

// The serial bytes with every line end made LF, as the board text holds them.
QByteArray LineEndsMadeLF(QByteArray bytes)
{
    // One CR LF anywhere decides for the whole input. "A\rB\r\n" becomes "A\rB\n" with its lone CR
    // kept, while "A\r\rB" becomes "A\n\nB". Without the early return the lone CR would be turned
    // into a line end as well.
    if (bytes.contains("\r\n"))
        return bytes.replace("\r\n", "\n");
    return bytes.replace('\r', '\n');
}

} // namespace

// Tables pin down single cases, the loops over 256 codes cover the places of a line, and seeded
// random input mixes them. Board text is the middle form: the display and serial conversions are
// checked against it and then against each other by going there and back.
class TestBoardTextConversions : public QObject {
    Q_OBJECT

private slots:
    void displayToBoard_data()
    {
        // The expected side is a list of unit numbers, so a plain 7 and its glyph 263 cannot be
        // confused in a row.
        QTest::addColumn<QString>("display");
        QTest::addColumn<QList<int>>("units");
        QTest::newRow("plain line") << u"10 PRINT \"A\"\n"_qs << AsciiUnits("10 PRINT \"A\"\n");
        QTest::newRow("control in code") << u"\u0007"_qs << QList<int>{7};
        QTest::newRow("control in string") << u"\"\u0007\""_qs << QList<int>{'"', 7 + kGlyph, '"'};
        QTest::newRow("control after apostrophe") << u"'\u0007"_qs << QList<int>{'\'', 7 + kGlyph};
        QTest::newRow("rem") << u"rem\u0007"_qs << AsciiUnits("rem", {7 + kGlyph});
        QTest::newRow("REM") << u"REM\u0007"_qs << AsciiUnits("REM", {7 + kGlyph});
        // REM opens a comment even between other letters, so the control code after the Y becomes
        // a glyph.
        QTest::newRow("Rem within a word") << u"XRemY\u0007"_qs << AsciiUnits("XRemY", {7 + kGlyph});
        // Both control codes come out as glyphs; had the quotes opened and closed a string, the
        // second would still have to be a glyph because the comment runs to the line end.
        QTest::newRow("a quote inside a comment leaves it a comment")
            << u"'\"\u0007\"\u0007"_qs << QList<int>{'\'', '"', 7 + kGlyph, '"', 7 + kGlyph};
        QTest::newRow("a quote after REM leaves it a comment")
            << u"REM \"\u0007"_qs << AsciiUnits("REM \"", {7 + kGlyph});
        // The closing quote leads back to code, so the second 7 stays plain; an apostrophe taken
        // as a comment would have made it a glyph.
        QTest::newRow("apostrophe in a string stays in the string")
            << u"\"'\u0007\"\u0007"_qs << QList<int>{'"', '\'', 7 + kGlyph, '"', 7};
        QTest::newRow("REM in a string stays in the string")
            << u"\"REM\"\u0007"_qs << QList<int>{'"', 'R', 'E', 'M', '"', 7};
        // A false IF runs on after the ELSE behind a label statement after
        // THEN and prints the string.
        QTest::newRow("control in a string after the ELSE behind a label statement")
            << u"IF 0 THEN @A ELSE ?\"\u0007\""_qs << AsciiUnits("IF 0 THEN @A ELSE ?\"", {7 + kGlyph, '"'});
        // The string is not closed, yet the 7 after the line end is plain: the line end resets the
        // place.
        QTest::newRow("line end returns to code")
            << u"\"A\n\u0007"_qs << QList<int>{'"', 'A', 10, 7};
        // Half-width, glyph and full-width forms of one kana meet in the same unit, 177 + 256 =
        // 433.
        QTest::newRow("half-width kana") << u"ｱ"_qs << QList<int>{433};
        QTest::newRow("glyph of kana") << u"\u01B1"_qs << QList<int>{433};
        QTest::newRow("full-width kana") << u"ア"_qs << QList<int>{433};
        QTest::newRow("yen") << u"¥"_qs << QList<int>{416};
        QTest::newRow("latin a grave") << u"\u00E0"_qs << QList<int>{480};
        // U+0101 is 1 + 256. It keeps its glyph form even in code, unlike the glyphs of printable
        // codes further down.
        QTest::newRow("glyph of a control in code") << u"\u0101"_qs << QList<int>{257};
        // One character becomes two units, the kana and its voiced mark, so positions in display
        // text and board text can differ.
        QTest::newRow("voiced kana") << u"ガ"_qs << QList<int>{0xB6 + kGlyph, 0xDE + kGlyph};
        QTest::newRow("line ends") << u"A\r\nB\rC\nD"_qs << QList<int>{'A', 10, 'B', 10, 'C', 10, 'D'};
        // The letters count as REM after folding to ASCII, so the control code is in a comment.
        QTest::newRow("full-width rem")
            << u"ＲＥＭ\u0007"_qs << AsciiUnits("REM", {7 + kGlyph});
        QTest::newRow("ideograph dropped") << u"A漢B"_qs << AsciiUnits("AB");
        // Display text holds the glyph of a printable code where board text
        // had that code in glyph form: it reads back as the code, not as "?".
        QTest::newRow("glyph space") << u"A\u0120B"_qs << AsciiUnits("A B");
        QTest::newRow("glyph letter") << u"\u0141"_qs << QList<int>{'A'};
        QTest::newRow("glyph DEL") << u"\u017F"_qs << QList<int>{127};
        QTest::newRow("glyph letter in a string") << u"\"\u0141\""_qs << AsciiUnits("\"A\"");
        // The units read REM, but the glyph letters do not open a comment and the 7 stays plain.
        // The place is therefore not decided from the finished units alone.
        QTest::newRow("glyph letters are no REM")
            << u"\u0152\u0145\u014D\u0007"_qs << AsciiUnits("REM", {7});
        // The board reads OR, E and M here, as renumbering does: code.
        QTest::newRow("letters that run together are no REM")
            << u"IF 1OREM=5\u0007"_qs << AsciiUnits("IF 1OREM=5", {7});
        QTest::newRow("REM with blanks between its letters")
            << u"R E M\u0007"_qs << AsciiUnits("R E M", {7 + kGlyph});
    }

    void displayToBoard()
    {
        QFETCH(QString, display);
        QFETCH(QList<int>, units);
        QCOMPARE(UnitList(U8toIJPK(display)), units);
    }

    // A character without a board code takes one unit, never a pair of
    // stray bytes, so that the characters after it keep their places.
    void characterWithoutBoardCodeTakesOneQuestionMark_data()
    {
        QTest::addColumn<QString>("display");
        QTest::newRow("pound") << u"A\u00A3B"_qs;
        QTest::newRow("A grave") << u"A\u00C0B"_qs;
        QTest::newRow("no-break space") << u"A\u00A0B"_qs;
        QTest::newRow("in a string") << u"A\"\u00A3\"B"_qs;
        // U+00DF closes the range that lacks codes; U+00E0 already maps to 480.
        QTest::newRow("last Latin-1 without a code") << u"A\u00DFB"_qs;
    }

    void characterWithoutBoardCodeTakesOneQuestionMark()
    {
        QFETCH(QString, display);
        QString expected = display;
        // The expected text is made by swapping the unmapped characters for question marks, "A£B"
        // giving "A?B". The yen sign lies inside this range but has a board code, so a row
        // containing it would get a wrong expectation.
        expected.replace(QRegularExpression(u"[\u00A0-\u00DF]"_qs), u"?"_qs);
        QCOMPARE(UnitList(U8toIJPK(display)), AsciiUnits(qPrintable(expected)));
    }

    void glyphSpaceKeptInDisplayTextSendsASpace()
    {
        // 288 is 32 + 256, a space in glyph form.
        const BoardText board = BoardUnits({'"', 288, '"'});
        // Passing false keeps U+0120 in the display text. The way through display text must give
        // the same bytes as the direct one.
        QCOMPARE(U8toASCII(U16toU8(board, false)), U16toASCII(board, false));
    }

    void bytesToBoard_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QList<int>>("units");
        QTest::newRow("every CR a line end without CR LF")
            << QByteArray("A\r\rB") << QList<int>{'A', 10, 10, 'B'};
        // The CR LF at the end makes CR LF the line end of the whole input, so the CR before B
        // stays code 13.
        QTest::newRow("lone CR stays in CR LF input")
            << QByteArray("A\rB\r\n") << QList<int>{'A', 13, 'B', 10};
        QTest::newRow("lone LF stays in CR LF input")
            << QByteArray("A\nB\r\n") << QList<int>{'A', 10, 'B', 10};
        // Being no line end here, the CR leaves the string open and becomes the glyph 269; the
        // quote after it closes the string.
        QTest::newRow("lone CR in a string of CR LF input")
            << QByteArray("\"\r\"\r\n") << QList<int>{'"', 13 + kGlyph, '"', 10};
        QTest::newRow("upper code") << QByteArray("\xC8") << QList<int>{200 + kGlyph};
        QTest::newRow("control in a string")
            << QByteArray("\"\x07\"") << QList<int>{'"', 7 + kGlyph, '"'};
        QTest::newRow("control in code") << QByteArray("\x07") << QList<int>{7};
        QTest::newRow("rem in bytes") << QByteArray("rEm\x07") << AsciiUnits("rEm", {7 + kGlyph});
        QTest::newRow("a quote inside a comment in bytes")
            << QByteArray("' \"\x07") << AsciiUnits("' \"", {7 + kGlyph});
        QTest::newRow("REM in a string in bytes")
            << QByteArray("\"REM\"\x07") << AsciiUnits("\"REM\"", {7});
        QTest::newRow("letters that run together are no REM in bytes")
            << QByteArray("A=A OREM\x07") << AsciiUnits("A=A OREM", {7});
        QTest::newRow("space stays plain") << QByteArray(" ") << QList<int>{32};
        QTest::newRow("empty") << QByteArray() << QList<int>{};
    }

    void bytesToBoard()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QList<int>, units);
        // The rows are expected to hold for both values of the second argument.
        QCOMPARE(UnitList(ASCIItoIJPK(bytes, false)), units);
        QCOMPARE(UnitList(ASCIItoIJPK(bytes, true)), units);
    }

    void boardToBytes()
    {
        // With true a plain line feed goes out as CR LF, with false as LF.
        QCOMPARE(U16toASCII(BoardUnits({10}), true), QByteArray("\r\n"));
        QCOMPARE(U16toASCII(BoardUnits({10}), false), QByteArray("\n"));
        // A line feed in glyph form is a character, not a line end, so it gains no CR even with
        // true. The whole-program round trip relies on this.
        QCOMPARE(U16toASCII(BoardUnits({10 + kGlyph}), true), QByteArray("\n"));
        // Plain 65 and glyph 321 both send an A: bytes do not carry the form, and reading them
        // back has to derive it from the place.
        QCOMPARE(U16toASCII(BoardUnits({65, 65 + kGlyph, 433, 7}), false), QByteArray("AA\xB1\x07"));
        QCOMPARE(U16toASCII(BoardText(), true), QByteArray());
    }

    void boardToDisplay_data()
    {
        QTest::addColumn<QList<int>>("units");
        QTest::addColumn<bool>("spaceFix");
        QTest::addColumn<QString>("display");
        QTest::newRow("glyph space fixed") << QList<int>{288} << true << u" "_qs;
        QTest::newRow("glyph space kept") << QList<int>{288} << false << u"\u0120"_qs;
        QTest::newRow("CR LF") << QList<int>{'A', 13, 10, 'B'} << false << u"A\nB"_qs;
        QTest::newRow("lone CR") << QList<int>{'A', 13, 'B'} << false << u"A\nB"_qs;
        // The first CR stands alone and the second pairs with the LF, which makes two line ends,
        // not three.
        QTest::newRow("CR CR LF") << QList<int>{13, 13, 10} << false << u"\n\n"_qs;
        QTest::newRow("glyph CR is no line end") << QList<int>{13 + kGlyph, 10} << false << u"\u010D\n"_qs;
        QTest::newRow("byte-order marks removed") << QList<int>{'A', 0xFEFF, 'B'} << false << u"AB"_qs;
        // The mark must not split the pair: CR and LF still count as one line end once it is gone.
        QTest::newRow("mark inside CR LF") << QList<int>{13, 0xFEFF, 10} << false << u"\n"_qs;
        QTest::newRow("kana glyph") << QList<int>{433} << false << u"\u01B1"_qs;
    }

    void boardToDisplay()
    {
        QFETCH(QList<int>, units);
        QFETCH(bool, spaceFix);
        QFETCH(QString, display);
        QCOMPARE(U16toU8(BoardUnits(units), spaceFix), display);
    }

    void glyphSpacesMadePlain()
    {
        // The A shows that other units are left as they are.
        QCOMPARE(UnitList(toASCspace(BoardUnits({288, 'A', 288}))), QList<int>({' ', 'A', ' '}));
    }

    void typedTextToBytes()
    {
        QCOMPARE(U8toASCII(u"10 PRINT \"ｱ\"\r\n"_qs), QByteArray("10 PRINT \"\xB1\"\n"));
        // Full-width letters and the ideographic space fold to ASCII, and the voiced kana sends
        // two bytes.
        QCOMPARE(U8toASCII(u"ＰＲＩＮＴ　ガ"_qs), QByteArray("PRINT \xB6\xDE"));
    }

    void fileForm()
    {
        const BoardText text = BoardUnits({'A', 433, 10});
        // The length is given because the data holds zero bytes, and the literal is split so that
        // the A is not read as another hex digit of \xFE. After the two-byte mark each unit takes
        // two bytes, low one first: 433 is 0x01B1, written B1 01.
        const QByteArray file("\xFF\xFE" "A\0\xB1\x01\n\0", 8);
        QCOMPARE(text.toFileBytes(), file);
        QCOMPARE(BoardText::fromFileBytes(file), text);
        // The mark is optional when reading.
        QCOMPARE(BoardText::fromFileBytes(file.mid(2)), text);
        // An odd byte at the end is dropped instead of forming a unit.
        QCOMPARE(BoardText::fromFileBytes(file + 'x'), text);
        QCOMPARE(BoardText().toFileBytes(), QByteArray("\xFF\xFE"));
    }

    // Every board code survives display -> board -> display, in code, in a
    // string and in a comment.
    void everyCodeRoundTripsThroughDisplayText()
    {
        for (Place place : {InCode, InString, InComment}) {
            for (int code = 0; code < 256; ++code) {
                // In a string or comment these two codes are glyphs and do take part.
                if (place == InCode && (code == 10 || code == 13))
                    continue;  // line ends, covered below
                const BoardText board = BoardUnits(LineWith(code, place));
                const QString display = U16toU8(board, false);
                QCOMPARE(UnitList(U8toIJPK(display)), UnitList(board));
                // The first comparison starts from board text, this one from display text, so
                // neither direction may settle on a different spelling.
                QCOMPARE(U16toU8(U8toIJPK(display), false), display);
            }
        }
    }

    void everyCodeRoundTripsThroughSerialBytes()
    {
        for (Place place : {InCode, InString, InComment}) {
            for (int code = 0; code < 256; ++code) {
                // Skipped in strings and comments too, unlike in the display test: glyph 266 goes
                // out as a bare LF byte, which reads back as a line end when the lines end in LF.
                if (code == 10 || code == 13)
                    continue;  // line ends on the serial line
                const BoardText board = BoardUnits(LineWith(code, place));
                QCOMPARE(UnitList(ASCIItoIJPK(U16toASCII(board, false), false)), UnitList(board));
                // Both line end styles must read back to the same units.
                QCOMPARE(UnitList(ASCIItoIJPK(U16toASCII(board, true), false)), UnitList(board));
            }
        }
    }

    void codeCarriageReturnBecomesALineEnd()
    {
        // In code a CR is shown as a line end and returns as 10, which is why the round trip
        // through display text leaves out 13 there.
        const BoardText board = BoardUnits({'A', 13, 'B'});
        QCOMPARE(UnitList(U8toIJPK(U16toU8(board, false))), QList<int>({'A', 10, 'B'}));
    }

    void wholeProgramRoundTrips()
    {
        QList<int> units;
        for (Place place : {InCode, InString, InComment}) {
            for (int code = 0; code < 256; ++code) {
                // Glyph CR and LF in strings and comments stay in, since this program is sent with
                // CR LF line ends and they can be told apart.
                if (place != InCode || (code != 10 && code != 13))
                    units += LineWith(code, place);
            }
        }
        const BoardText board = BoardUnits(units);
        // The space fix loses nothing here: CanonicalUnit gives a space as 32, so there is no 288
        // to change.
        const QString display = U16toU8(board, true);
        QCOMPARE(U8toIJPK(display), board);
        // With CR LF line ends a lone CR or LF inside a string is no line end.
        QCOMPARE(ASCIItoIJPK(U16toASCII(board, true), false), board);
    }

    void anyBytesConvertAndKeepTheirCodes()
    {
        // A fixed seed makes a failing round come back on the next run.
        QRandomGenerator random(20261213);
        for (int round = 0; round < 3000; ++round) {
            const QByteArray bytes = RandomBytes(random);
            const BoardText board = ASCIItoIJPK(bytes, true);
            // Bytes to board text and out again must lose nothing but the style of the line ends.
            QCOMPARE(U16toASCII(board, false), LineEndsMadeLF(bytes));
            for (QChar unit : board.units())
                QVERIFY(unit.unicode() < 512);
            // Through display text and back only a code CR changes: it is a
            // line end there, together with a line end right after it.
            const QList<int> units = UnitList(board);
            // The expected units turn 13 into 10 and swallow a 10 right behind it. Bytes "\r\r\n"
            // read as 13, 10, and display text brings that back as a single 10. A glyph CR, 269,
            // is left alone.
            QList<int> expected;
            for (qsizetype i = 0; i < units.size(); ++i) {
                expected << (units[i] == 13 ? 10 : units[i]);
                if (units[i] == 13 && i + 1 < units.size() && units[i + 1] == 10)
                    ++i;
            }
            QCOMPARE(UnitList(U8toIJPK(U16toU8(board, true))), expected);
            const QString display = U16toU8(board, false);
            QVERIFY(!display.contains(u'\r'));
            QVERIFY(!display.contains(QChar(0xFEFF)));
        }
    }

    void anyTextConvertsAndSettles()
    {
        QRandomGenerator random(1213);
        for (int round = 0; round < 3000; ++round) {
            const QString text = RandomText(random);
            const BoardText board = U8toIJPK(text);
            for (QChar unit : board.units())
                QVERIFY(unit.unicode() < 512);
            // With LF line ends each unit sends exactly one byte, so positions in board text and
            // serial bytes agree.
            QCOMPARE(U16toASCII(board, false).size(), board.size());
            // The first conversion may drop or replace characters; after it, a trip through
            // display text must change nothing more.
            QCOMPARE(U8toIJPK(U16toU8(board, false)), board);
            // The terminal folds pasted text once more before it converts it
            // (its line ends are LF by then).
            const QString lfText = QString(text).remove(u'\r');
            QCOMPARE(U8toIJPK(ZenToHanIJ(lfText)), U8toIJPK(lfText));
        }
    }
};

HALVICK_TEST_MAIN(TestBoardTextConversions)
#include "tst_boardtextconversions.moc"
