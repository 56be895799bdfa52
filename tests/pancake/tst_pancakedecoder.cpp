// The command line decoder: CLEAR, LINE and CIRCLE read back from packet
// bytes, the text form and the CHR$ form; every other command, and a line
// too short for its command, reads as nothing.

#include "pancake/pancakebuilders.h"
#include "pancake/pancakedecoder.h"
#include "testmain.h"

#include <QtTest>

// Needed for the round-trip test, whose rows hold built commands as QVariants.
Q_DECLARE_METATYPE(PanCakeCommandLine)

namespace {

// Takes ints so that 128 can be written as it is; char(value) keeps its bit pattern. Building byte
// by byte also keeps zero bytes, which a plain C string would end at, and the code of CLEAR is 0.
QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (const int value : values)
        bytes += char(value);
    return bytes;
}

using Command = PanCakeDecoded::Command;

} // namespace

class TestPanCakeDecoder : public QObject {
    Q_OBJECT

private slots:
    // The same LINE appears as raw bytes, as text and as CHR$ in three number bases, so all of
    // these rows share one list of expected values.
    void aCommandReadsBackItsValues_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("command");
        QTest::addColumn<QList<qint64>>("values");
        const QList<qint64> line{20, 5, 60, 40, 12};
        const QList<qint64> circle{40, 22, 20, 2};
        QTest::newRow("clear packet") << Bytes({128, 4, 0, 5}) << int(Command::Clear) << QList<qint64>{5};
        QTest::newRow("line packet") << Bytes({128, 8, 1, 20, 5, 60, 40, 12}) << int(Command::Line) << line;
        // The words of the text form are hex without a mark: 14, 05, 3C, 28, 0C are 20, 5, 60, 40,
        // 12.
        QTest::newRow("line text") << QByteArray("PC LINE 14 05 3C 28 0C") << int(Command::Line) << line;
        // Lower case is accepted in name and digits alike, and so is the long word in place of PC.
        QTest::newRow("line text lower case") << QByteArray("pancake line 14 05 3c 28 0c") << int(Command::Line) << line;
        QTest::newRow("line chr hex") << QByteArray("CHR$(#80,8,1,#14,#5,#3C,#28,#C)") << int(Command::Line) << line;
        QTest::newRow("line chr decimal") << QByteArray("CHR$(128,8,1,20,5,60,40,12)") << int(Command::Line) << line;
        // A backquote marks binary: `10100 is 20.
        QTest::newRow("line chr binary") << QByteArray("CHR$(128,8,1,`10100,5,60,40,12)") << int(Command::Line) << line;
        QTest::newRow("circle chr") << QByteArray("CHR$(#80,7,#E,#28,#16,#14,#2)") << int(Command::Circle) << circle;
        QTest::newRow("circle text") << QByteArray("PC CIRCLE 28 16 14 02") << int(Command::Circle) << circle;
        // Reading stops at the colon, so the LINE after it has no effect on the result.
        QTest::newRow("the first of two") << QByteArray("PC CLEAR 0C:PC LINE 01 02 03 04 05") << int(Command::Clear)
                                          << QList<qint64>{12};
        // With a blank in front, #C is not read as hex and counts as 0 instead of 12; the line
        // still decodes.
        QTest::newRow("a blank before #") << QByteArray("CHR$(#80,4,0, #C)") << int(Command::Clear)
                                          << QList<qint64>{0};
    }
    void aCommandReadsBackItsValues()
    {
        QFETCH(QByteArray, line);
        QFETCH(int, command);
        QFETCH(QList<qint64>, values);
        const std::optional<PanCakeDecoded> decoded = PanCakeDecoder::DecodePanCmd(line);
        // Has to come first: it leaves the test before the empty optional would be dereferenced.
        QVERIFY(decoded);
        QCOMPARE(int(decoded->command), command);
        QCOMPARE(decoded->values, values);
    }

    void otherLinesReadAsNothing_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("empty") << QByteArray();
        // The second byte claims 5 bytes where there are 4.
        QTest::newRow("lying length") << Bytes({128, 5, 0, 5});
        QTest::newRow("printed form") << QByteArray("?CHR$(#80,4,0,#C)");
        QTest::newRow("sound") << QByteArray("PC SOUND 04 00 04 00 04 00 04 00");
        QTest::newRow("stamp") << QByteArray("PC STAMP 28 16 00 22");
        QTest::newRow("sprite move") << QByteArray("PC SPRITE MOVE 00 28 16");
        QTest::newRow("other code") << QByteArray("CHR$(#80,4,4,#7)");
        QTest::newRow("other packet") << Bytes({128, 3, 13});
        // The second blank makes an empty word where the command name should stand.
        QTest::newRow("two blanks") << QByteArray("PC  CLEAR 0C");
        QTest::newRow("PC alone") << QByteArray("PC");
        QTest::newRow("short text line") << QByteArray("PC LINE 14 05");
        QTest::newRow("short chr line") << QByteArray("CHR$(#80,8,1,#14,#5)");
        QTest::newRow("chr without a code") << QByteArray("CHR$(#80,8");
        // Here the length is honest, 4 for 4 bytes, but LINE needs five values and has one.
        QTest::newRow("short packet") << Bytes({128, 4, 1, 20});
        QTest::newRow("sprite alone") << QByteArray("PC SPRITE");
    }
    void otherLinesReadAsNothing()
    {
        QFETCH(QByteArray, line);
        QVERIFY(!PanCakeDecoder::DecodePanCmd(line));
    }

    // Ties the two halves together: what PanCakeBuild writes, in either form, must decode to the
    // numbers it was given.
    void theBuildersLinesReadBackAsTheirValues_data()
    {
        QTest::addColumn<PanCakeCommandLine>("built");
        QTest::addColumn<QList<qint64>>("values");
        QTest::newRow("clear") << PanCakeBuild::Clear(13) << QList<qint64>{13};
        QTest::newRow("line") << PanCakeBuild::Line(0, 45, 80, 1, 15) << QList<qint64>{0, 45, 80, 1, 15};
        QTest::newRow("circle") << PanCakeBuild::Circle(80, 0, 240, 9) << QList<qint64>{80, 0, 240, 9};
    }
    void theBuildersLinesReadBackAsTheirValues()
    {
        QFETCH(PanCakeCommandLine, built);
        QFETCH(QList<qint64>, values);
        // The result is dereferenced without a check, so rows must hold commands the decoder
        // reads: CLEAR, LINE or CIRCLE.
        QCOMPARE(PanCakeDecoder::DecodePanCmd(built.text.toLatin1())->values, values);
        QCOMPARE(PanCakeDecoder::DecodePanCmd(built.packet.toLatin1())->values, values);
    }
};

HALVICK_TEST_APPLESS_MAIN(TestPanCakeDecoder)
#include "tst_pancakedecoder.moc"
