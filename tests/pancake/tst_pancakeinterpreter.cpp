// The PanCake command interpreter: each line in text, packet or CHR$ form
// does exactly what the screen operations of its command do (compared on
// two screens, pixel for pixel), and every other line, or a line too short
// for its command, does nothing.

#include "pancaketestsheets.h"
#include "screenops.h"
#include "testmain.h"

#include <QtTest>

namespace {

QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (const int value : values)
        bytes += char(value);
    return bytes;
}

// 64 hex digits, one colour for each pixel of an 8 by 8 picture, row by row; the top row is 2 2 8
// 2 8 2 8 2.
const QByteArray kColourData = "2282828222288822222282222202222020222022222202222202222022222022";

// The colour data as 32 bytes, and as 32 CHR$ fields.
QByteArray DataBytes()
{
    // Two pixels share a byte, the left one in the high half: "2282" becomes 0x22, 0x82.
    return QByteArray::fromHex(kColourData);
}

// Builds the fields in the board's # hex notation without leading zeros, so a byte 0x02 becomes
// "#2" and the parser must accept fields of one digit as well as two.
QByteArray DataFields()
{
    QByteArrayList fields;
    for (const char byte : DataBytes())
        fields << "#" + QByteArray::number(uchar(byte), 16).toUpper();
    return fields.join(',');
}

} // namespace

// The expected side never goes through the parser: it runs the operations named in the table
// directly, so a difference between the screens points to how the line was read or dispatched.
class TestPanCakeInterpreter : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { PanCakeTestSheets::Use(); }

    // "before" is run on both screens, "line" only on the tested one and "operations" only on the
    // expected one. Empty operations mean that the line must change nothing.
    void aLineDoesWhatItsOperationsDo_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("operations");

        QTest::newRow("text clear") << "" << QByteArray("PC CLEAR 0C") << "DoClear 12";
        QTest::newRow("PANCAKE clear") << "" << QByteArray("PANCAKE CLEAR 0C") << "DoClear 12";
        QTest::newRow("lower case") << "" << QByteArray("pc clear 0c") << "DoClear 12";
        // Blanks are not collapsed: the second one keeps CLEAR from being found as the word after
        // PC.
        QTest::newRow("two blanks") << "" << QByteArray("PC  CLEAR 0C") << "";
        QTest::newRow("sound") << "" << QByteArray("PC SOUND 03 3C 03 3C 03 3C 03 3C") << "";
        QTest::newRow("not a command") << "" << QByteArray("Hello PanCake") << "";
        QTest::newRow("two commands: the first") << "" << QByteArray("PC CLEAR 0C:PC LINE 00 00 4F 2C 01")
                                                 << "DoClear 12";
        QTest::newRow("packet clear") << "" << Bytes({0x80, 4, 0, 0x0C}) << "DoClear 12";
        // The length byte has to agree with the command and with the bytes present. Here it says 5
        // for a 4-byte clear; in the next row it says 4 but five bytes come.
        QTest::newRow("packet with a lying length") << "" << Bytes({0x80, 5, 0, 0x0C}) << "";
        QTest::newRow("packet with a byte more") << "" << Bytes({0x80, 4, 0, 0x0C, 1}) << "";
        QTest::newRow("lead byte alone") << "" << Bytes({0x80}) << "";
        QTest::newRow("chr clear") << "" << QByteArray("CHR$(#80,4,0,#C)") << "DoClear 12";
        QTest::newRow("chr decimal") << "" << QByteArray("CHR$(128,4,0,12)") << "DoClear 12";
        QTest::newRow("chr binary") << "" << QByteArray("CHR$(#80,4,0,`1100)") << "DoClear 12";
        QTest::newRow("chr lower case") << "" << QByteArray("chr$(#80,4,0,#c)") << "DoClear 12";
        // Unlike in the packet form, the length field is not checked here: 9 is accepted for a
        // clear, whose packet length is 4.
        QTest::newRow("chr length ignored") << "" << QByteArray("CHR$(#80,9,0,#C)") << "DoClear 12";
        // The line has to begin with CHR$; a print sign in front makes it ordinary text.
        QTest::newRow("chr printed") << "" << QByteArray("?CHR$(#80,4,0,#C)") << "";
        QTest::newRow("chr code not whole") << "" << QByteArray("CHR$(#80,4,0.5,#C)") << "";
        QTest::newRow("text line") << "" << QByteArray("PC LINE 00 00 4F 2C 01") << "DrawLine 0 0 79 44 1";
        QTest::newRow("packet line") << "" << Bytes({0x80, 8, 1, 0, 0, 79, 44, 1}) << "DrawLine 0 0 79 44 1";
        // The coordinates equal LF and CR, so the interpreter must not trim or split the packet at
        // them.
        QTest::newRow("packet line with 10 and 13") << "" << Bytes({0x80, 8, 1, 10, 13, 13, 10, 2})
                                                    << "DrawLine 10 13 13 10 2";
        QTest::newRow("chr line") << "" << QByteArray("CHR$(#80,8,1,#0,#0,#4F,#2C,#1)") << "DrawLine 0 0 79 44 1";
        QTest::newRow("text circle") << "" << QByteArray("PC CIRCLE 28 16 0A 02") << "DrawCircle 40 22 10 2";
        QTest::newRow("packet circle") << "" << Bytes({0x80, 7, 14, 40, 22, 10, 2}) << "DrawCircle 40 22 10 2";
        QTest::newRow("text stamp1") << "" << QByteArray("PC STAMP1 0A 05 02 FF00FF00FF00FF00")
                                     << "DrawStamp1 10 5 2 FF00FF00FF00FF00";
        // 14 is the six bytes up to the colour plus eight data bytes, one for each row of the
        // stamp.
        QTest::newRow("packet stamp1") << "" << Bytes({0x80, 14, 3, 10, 5, 2, 0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0})
                                       << "DrawStamp1 10 5 2 FF00FF00FF00FF00";
        QTest::newRow("text stamp") << "" << QByteArray("PC STAMP 0A 05 02 ") + kColourData
                                    << "DrawStamp 10 5 2 " + QString::fromLatin1(kColourData);
        // 38 is the six leading bytes plus the 32 data bytes; the CHR$ row below writes the same
        // length as #26.
        QTest::newRow("packet stamp") << "" << Bytes({0x80, 38, 2, 10, 5, 2}) + DataBytes()
                                      << "DrawStamp 10 5 2 " + QString::fromLatin1(kColourData);
        QTest::newRow("chr stamp") << "" << "CHR$(#80,#26,2,#A,#5,#2," + DataFields() + ")"
                                   << "DrawStamp 10 5 2 " + QString::fromLatin1(kColourData);
        // Only three or five values are accepted. With three, the last two count as 0; four do
        // nothing, neither as text nor as a packet of 7.
        QTest::newRow("stamps of three") << "" << QByteArray("PC STAMPS 05 06 11") << "DrawStamps 5 6 17 0 0";
        QTest::newRow("stamps of five") << "" << QByteArray("PC STAMPS 05 06 11 01 03") << "DrawStamps 5 6 17 1 3";
        QTest::newRow("stamps of four") << "" << QByteArray("PC STAMPS 05 06 11 01") << "";
        // The trailing blank adds an empty fourth value, so the line is refused like the one with
        // four.
        QTest::newRow("stamps with a trailing blank") << "" << QByteArray("PC STAMPS 05 06 11 ") << "";
        QTest::newRow("stamps packet of 6") << "" << Bytes({0x80, 6, 20, 5, 6, 17}) << "DrawStamps 5 6 17 0 0";
        QTest::newRow("stamps packet of 8") << "" << Bytes({0x80, 8, 20, 5, 6, 17, 1, 3}) << "DrawStamps 5 6 17 1 3";
        QTest::newRow("stamps packet of 7") << "" << Bytes({0x80, 7, 20, 5, 6, 17, 1}) << "";
        QTest::newRow("image") << "" << QByteArray("PC IMAGE 03") << "DrawImage 3";
        QTest::newRow("video") << "" << QByteArray("PC VIDEO 00") << "SetVideo 0";
        QTest::newRow("sprite start") << "" << QByteArray("PC SPRITE START 10") << "SpriteStart 16";
        // Numbers in text lines are hex, while the operations are written in decimal: sprite 03
        // with picture 11 is "3 17".
        QTest::newRow("sprite create") << "SpriteStart 16" << QByteArray("PC SPRITE CREATE 03 11")
                                       << "SpriteCreate 3 17";
        QTest::newRow("sprite move") << "SpriteStart 16; SpriteCreate 3 17" << QByteArray("PC SPRITE MOVE 03 28 10")
                                     << "SpriteMove 3 40 16";
        // A surplus word is ignored here, whereas a fourth value makes STAMPS do nothing.
        QTest::newRow("sprite move, a word more") << "SpriteStart 16; SpriteCreate 3 17"
                                                  << QByteArray("PC SPRITE MOVE 03 28 10 FF") << "SpriteMove 3 40 16";
        QTest::newRow("packet sprite move") << "SpriteStart 16; SpriteCreate 3 17" << Bytes({0x80, 6, 8, 3, 40, 16})
                                            << "SpriteMove 3 40 16";
        QTest::newRow("sprite flip") << "SpriteStart 16; SpriteCreate 3 17" << QByteArray("PC SPRITE FLIP 03 01")
                                     << "SpriteFlip 3 1";
        QTest::newRow("sprite rotate") << "SpriteStart 16; SpriteCreate 3 17" << QByteArray("PC SPRITE ROTATE 03 02")
                                       << "SpriteRotate 3 2";
        QTest::newRow("sprite nothing") << "" << QByteArray("PC SPRITE JUMP 03") << "";
        // The clear and the OUT value before it give the reset something to undo; on a fresh
        // screen a reset that did nothing could pass unnoticed.
        QTest::newRow("reset") << "DoClear 3; SetOut 5" << QByteArray("PC RESET") << "Reset";
        QTest::newRow("reset packet") << "DoClear 3" << Bytes({0x80, 3, 13}) << "Reset";
        QTest::newRow("chr reset") << "DoClear 3" << QByteArray("CHR$(#80,3,#D)") << "Reset";
        // 0x105 is 261; its low byte is 5.
        QTest::newRow("out takes the low byte") << "" << QByteArray("PC OUT 105") << "SetOut 5";
        QTest::newRow("bps") << "" << QByteArray("PC BPS C200") << "SetBps 49664";
        QTest::newRow("PC alone") << "" << QByteArray("PC") << "";
        QTest::newRow("short text line") << "" << QByteArray("PC LINE 01 02") << "";
        QTest::newRow("short packet") << "" << Bytes({0x80, 4, 1, 5}) << "";
        QTest::newRow("short chr") << "" << QByteArray("CHR$(#80,8,1,#14)") << "";
        QTest::newRow("chr without a code") << "" << QByteArray("CHR$(#80,8") << "";
        QTest::newRow("short stamp") << "" << QByteArray("PC STAMP 0A 05") << "";
        QTest::newRow("sprite without its word") << "" << QByteArray("PC SPRITE") << "";
        // The number has 22 hex digits and does not fit in 64 bits. The line must be dropped, not
        // drawn with a wrapped or clamped coordinate; clearing to colour 0 first lets a stray line
        // in colour 1 show.
        QTest::newRow("a wild number") << "DoClear 0" << QByteArray("PC LINE 00 00 FFFFFFFFFFFFFFFFFFFFFF 05 01") << "";
        // Hex 10 is colour 16, one past the last palette entry, 15, so the screen keeps its colour
        // 0.
        QTest::newRow("a colour the board lacks") << "DoClear 0" << QByteArray("PC CLEAR 10") << "";
        QTest::newRow("a sprite the screen lacks") << "" << QByteArray("PC SPRITE MOVE 10 00 00") << "";
    }
    void aLineDoesWhatItsOperationsDo()
    {
        QFETCH(QString, before);
        QFETCH(QByteArray, line);
        QFETCH(QString, operations);
        PanCakeScreen actual;
        PanCakeScreen expected;
        actual.Open();
        expected.Open();
        ScreenOps::Apply(actual, before);
        ScreenOps::Apply(expected, before);
        // Both watchers are set up after the common preparation and before the line or its
        // operations run, so the two sides are observed from the same point.
        ScreenOps::Watched actualState(actual);
        ScreenOps::Watched expectedState(expected);
        actual.Execute(line);
        ScreenOps::Apply(expected, operations);
        QCOMPARE(actualState.Snapshot(), expectedState.Snapshot());
    }

    // This command changes the picture store shared by all screens and not the screen itself, so
    // comparing two screens would not show it; the entry is read directly. FD is entry 253, and 02
    // the transparent colour.
    void spriteUserDefinesTheStoreEntry_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("text") << "PC SPRITE USER FD 02 " + kColourData;
        // 37 is five leading bytes plus 32 data bytes: this packet carries an entry and a
        // transparent colour, but no position.
        QTest::newRow("packet") << Bytes({0x80, 37, 18, 0xFD, 2}) + DataBytes();
        QTest::newRow("chr") << "CHR$(#80,#25,#12,#FD,#2," + DataFields() + ")";
    }
    void spriteUserDefinesTheStoreEntry()
    {
        QFETCH(QByteArray, line);
        // Rebuilding the store drops the sprite defined by the previous row, so each form has to
        // define entry 253 itself.
        pancakemodule::pcinit();
        PanCakeScreen screen;
        screen.Open();
        screen.Execute(line);
        const QImage picture = pancakemodule::gSpritePic[253];
        const QImage mask = pancakemodule::gSpriteMsk[253];
        // Digit k belongs to column k % 8 and row k / 8: k = 2 is the 8 at (2, 0), and k = 10 lies
        // below it at (2, 1).
        for (int k = 0; k < 64; ++k) {
            const int digit = QByteArray(1, kColourData[k]).toInt(nullptr, 16);
            QCOMPARE(picture.pixel(k % 8, k / 8), PanCakeTestSheets::Colour(digit));
            // Transparency is kept only in the mask, which is white where the digit is the
            // transparent colour 2 and black elsewhere. The picture still holds colour 2 at those
            // pixels.
            QCOMPARE(mask.pixel(k % 8, k / 8), digit == 2 ? QRgb(0xFFFFFFFF) : QRgb(0xFF000000));
        }
    }
};

HALVICK_TEST_MAIN(TestPanCakeInterpreter)
#include "tst_pancakeinterpreter.moc"
