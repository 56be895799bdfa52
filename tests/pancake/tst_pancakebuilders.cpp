// The command assistant's builders against the worked examples: every
// command in its text form and its packet form, from the values its page's
// controls hold.

#include "pancake/pancakebuilders.h"
#include "testmain.h"

#include <QtTest>

// QtTest keeps the values of a data row as QVariants, so the struct has to be a known metatype
// before addColumn and QFETCH can use it.
Q_DECLARE_METATYPE(PanCakeCommandLine)

namespace {

// 64 hex digits, one for each cell of an 8 by 8 stamp, which makes 32 bytes in a packet.
const QString kData = QStringLiteral("2282828222288822222282222202222020222022222202222202222022222022");
// The same digits cut in pairs as the packet writes them. Keep the two in step by hand: a change
// to kData needs the same change here. Each piece with its comma is four characters long, which
// the 61-digit row relies on.
const QString kDataPieces = QStringLiteral(
    "#22,#82,#82,#82,#22,#28,#88,#22,#22,#22,#82,#22,#22,#02,#22,#20,#20,#22,#20,#22,#22,#22,#02,#22,#22,#02,#22,"
    "#20,#22,#22,#20,#22");

// Tone and pitch are one hex digit each and are joined into one byte, after the octave: Channel(5,
// "2", "B") is written "05 2B".
PanCakeBuild::SoundChannel Channel(int octave, const char* tone, const char* pitch)
{
    return {octave, QString::fromLatin1(tone), QString::fromLatin1(pitch)};
}

// Written as "04 00"; it fills the channels a row is not about.
const PanCakeBuild::SoundChannel kQuiet = Channel(4, "0", "0");

} // namespace

// The builders are called as free functions with plain values, so no row depends on another, and
// new commands can be added as rows at will.
class TestPanCakeBuilders : public QObject {
    Q_OBJECT

private slots:
    // A packet is #80, its length, the command code and the values. The length counts all bytes,
    // itself and #80 included: CLEAR has #80, 4, 0 and the colour, which is 4. When adding a row,
    // count the same way.
    void eachCommandIsWrittenInBothForms_data()
    {
        QTest::addColumn<PanCakeCommandLine>("built");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("packet");

        // The text form pads numbers to two hex digits, while the packet form writes a value given
        // as an int without padding: 10 is 0A in one and #A in the other.
        QTest::newRow("CLEAR sky blue") << PanCakeBuild::Clear(10) << "PC CLEAR 0A" << "CHR$(#80,4,0,#A)";
        QTest::newRow("CLEAR black") << PanCakeBuild::Clear(0) << "PC CLEAR 00" << "CHR$(#80,4,0,#0)";
        // The arguments are decimal and the output is hex: 20, 60 and 40 become 14, 3C and 28.
        QTest::newRow("LINE") << PanCakeBuild::Line(20, 5, 60, 40, 0) << "PC LINE 14 05 3C 28 00"
                              << "CHR$(#80,8,1,#14,#5,#3C,#28,#0)";
        // 15 and 16 stand on either side of the step from one hex digit to two in the packet, and
        // 255 is the largest value that fits a byte.
        QTest::newRow("LINE 15 16 255") << PanCakeBuild::Line(15, 16, 255, 0, 15) << "PC LINE 0F 10 FF 00 0F"
                                        << "CHR$(#80,8,1,#F,#10,#FF,#0,#F)";
        QTest::newRow("CIRCLE") << PanCakeBuild::Circle(40, 22, 20, 0) << "PC CIRCLE 28 16 14 00"
                                << "CHR$(#80,7,#E,#28,#16,#14,#0)";
        // Six bytes come before the picture and 32 make it up: 38, or #26.
        QTest::newRow("STAMP") << PanCakeBuild::Stamp(40, 22, 0, kData) << "PC STAMP 28 16 00 " + kData
                               << "CHR$(#80,#26,2,#28,#16,#0," + kDataPieces + ")";
        // With 61 digits the packet still has 32 pieces and length #26. left(30 * 4 - 1) takes the
        // 30 whole pairs without the last comma; the 61st digit stands alone as #2, and the last
        // piece is a bare #. The text form just stops after the last digit.
        QTest::newRow("STAMP of 61 digits") << PanCakeBuild::Stamp(40, 22, 0, kData.left(61))
                                            << "PC STAMP 28 16 00 " + kData.left(61)
                                            << "CHR$(#80,#26,2,#28,#16,#0," + kDataPieces.left(30 * 4 - 1) + ",#" +
                                                   kData.mid(60, 1) + ",#)";
        // A one-colour stamp takes a bit for each cell, so 16 digits are 8 bytes, and 6 + 8 gives
        // the length #E.
        QTest::newRow("STAMP1") << PanCakeBuild::Stamp1(40, 22, 0, QStringLiteral("FF00FF00FF00FF00"))
                                << "PC STAMP1 28 16 00 FF00FF00FF00FF00"
                                << "CHR$(#80,#E,3,#28,#16,#0,#FF,#00,#FF,#00,#FF,#00,#FF,#00)";
        // With neither flip nor rotation both values are left out, and the packet is 6 bytes long.
        // The sprite number comes as text and keeps its two digits, unlike the coordinates beside
        // it.
        QTest::newRow("STAMPS") << PanCakeBuild::Stamps(40, 22, QStringLiteral("00"), 0, 0) << "PC STAMPS 28 16 00"
                                << "CHR$(#80,6,#14,#28,#16,#00)";
        // One value that is not 0 is enough to bring both in, which raises the length from 6 to 8.
        QTest::newRow("STAMPS flipped, -90") << PanCakeBuild::Stamps(40, 22, QStringLiteral("00"), 1, 1)
                                             << "PC STAMPS 28 16 00 01 01" << "CHR$(#80,8,#14,#28,#16,#00,01,01)";
        // Flip is on and rotation is 0, yet the 00 is written. The row also fixes the order: flip
        // first, rotation second.
        QTest::newRow("STAMPS flipped only") << PanCakeBuild::Stamps(40, 22, QStringLiteral("FF"), 1, 0)
                                             << "PC STAMPS 28 16 FF 01 00" << "CHR$(#80,8,#14,#28,#16,#FF,01,00)";
        QTest::newRow("IMAGE 7") << PanCakeBuild::Image(7) << "PC IMAGE 07" << "CHR$(#80,4,4,#7)";
        QTest::newRow("VIDEO ON") << PanCakeBuild::Video(1) << "PC VIDEO 01" << "CHR$(#80,4,5,#1)";
        // The argument is text, so #00 keeps both digits where IMAGE above writes its int 7 as #7.
        QTest::newRow("SPRITE START 00") << PanCakeBuild::SpriteStart(QStringLiteral("00")) << "PC SPRITE START 00"
                                         << "CHR$(#80,4,6,#00)";
        QTest::newRow("SPRITE START FF") << PanCakeBuild::SpriteStart(QStringLiteral("FF")) << "PC SPRITE START FF"
                                         << "CHR$(#80,4,6,#FF)";
        QTest::newRow("SPRITE START 1A") << PanCakeBuild::SpriteStart(QStringLiteral("1A")) << "PC SPRITE START 1A"
                                         << "CHR$(#80,4,6,#1A)";
        // Both kinds in one command: the int 3 is written #3, the text FF is copied.
        QTest::newRow("SPRITE CREATE") << PanCakeBuild::SpriteCreate(3, QStringLiteral("FF"))
                                       << "PC SPRITE CREATE 03 FF" << "CHR$(#80,5,7,#3,#FF)";
        QTest::newRow("SPRITE MOVE") << PanCakeBuild::SpriteMove(0, 40, 22) << "PC SPRITE MOVE 00 28 16"
                                     << "CHR$(#80,6,8,#0,#28,#16)";
        QTest::newRow("SPRITE FLIP") << PanCakeBuild::SpriteFlip(12, 1) << "PC SPRITE FLIP 0C 01"
                                     << "CHR$(#80,5,#10,#C,#1)";
        QTest::newRow("SPRITE FLIP off") << PanCakeBuild::SpriteFlip(0, 0) << "PC SPRITE FLIP 00 00"
                                         << "CHR$(#80,5,#10,#0,#0)";
        // The value is a code, not an angle: 3 goes with 90 here, as 1 goes with -90 in STAMPS
        // above.
        QTest::newRow("SPRITE ROTATE 90") << PanCakeBuild::SpriteRotate(15, 3) << "PC SPRITE ROTATE 0F 03"
                                          << "CHR$(#80,5,#11,#F,#3)";
        // One byte shorter than STAMP, since the picture follows 5 bytes instead of 6: 5 + 32 is
        // 37, or #25.
        QTest::newRow("SPRITE USER") << PanCakeBuild::SpriteUser(QStringLiteral("FD"), 0, kData)
                                     << "PC SPRITE USER FD 00 " + kData
                                     << "CHR$(#80,#25,#12,#FD,#0," + kDataPieces + ")";
        // Four channels of two bytes after the first three give 11, or #B. Here the numbers are
        // padded in the packet too.
        QTest::newRow("SOUND") << PanCakeBuild::Sound({kQuiet, kQuiet, kQuiet, kQuiet})
                               << "PC SOUND 04 00 04 00 04 00 04 00"
                               << "CHR$(#80,#B,9,#04,#00,#04,#00,#04,#00,#04,#00)";
        // The second channel is the muted one: F for tone and F for pitch make FF. The fourth
        // shows that the octave is taken per channel.
        QTest::newRow("SOUND muted, octave 5") << PanCakeBuild::Sound({kQuiet, Channel(4, "F", "F"), kQuiet,
                                                                       Channel(5, "2", "B")})
                                               << "PC SOUND 04 00 04 FF 04 00 05 2B"
                                               << "CHR$(#80,#B,9,#04,#00,#04,#FF,#04,#00,#05,#2B)";
        QTest::newRow("SOUND1") << PanCakeBuild::Sound1(0, kQuiet) << "PC SOUND1 00 04 00" << "CHR$(#80,6,#A,#00,#04,#00)";
        // Digits given as text keep their case, so the a stays small in both forms.
        QTest::newRow("SOUND1 pitch a") << PanCakeBuild::Sound1(0, Channel(4, "0", "a")) << "PC SOUND1 00 04 0a"
                                        << "CHR$(#80,6,#A,#00,#04,#0a)";
        // The notes are written as the hex of their character codes: $ is 24, C is 43, > is 3E.
        // Ten characters after 7 leading bytes give 17, or #11.
        QTest::newRow("MUSIC SCORE")
            << PanCakeBuild::MusicScore(0, 4, 0, QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("$CDEFGAB>C"))
            << "PC MUSIC SCORE 00 04 00 00 24 43 44 45 46 47 41 42 3E 43"
            << "CHR$(#80,#11,#B,#00,#04,#00,#00,#24,#43,#44,#45,#46,#47,#41,#42,#3E,#43)";
        // Without notes the length is 7, and neither form may end in a stray blank or comma.
        QTest::newRow("MUSIC SCORE empty")
            << PanCakeBuild::MusicScore(0, 4, 0, QStringLiteral("0"), QStringLiteral("0"), QString())
            << "PC MUSIC SCORE 00 04 00 00" << "CHR$(#80,#7,#B,#00,#04,#00,#00)";
        // Tempo and tone share one byte, A and F giving AF. The é is written as its two UTF-8
        // bytes, C3 A9, so the length is 7 + 2 and not 7 + 1.
        QTest::newRow("MUSIC SCORE tempo A, tone muted")
            << PanCakeBuild::MusicScore(2, 4, 1, QStringLiteral("A"), QStringLiteral("F"), QStringLiteral("é"))
            << "PC MUSIC SCORE 02 04 01 AF C3 A9" << "CHR$(#80,#9,#B,#02,#04,#01,#AF,#C3,#A9)";
        QTest::newRow("MUSIC PLAY") << PanCakeBuild::MusicPlay(0, 0) << "PC MUSIC PLAY 00 00" << "CHR$(#80,5,#C,#00,#00)";
        QTest::newRow("MUSIC PLAY start 2") << PanCakeBuild::MusicPlay(1, 2) << "PC MUSIC PLAY 01 02"
                                            << "CHR$(#80,5,#C,#01,#02)";
        // A single digit given as text is padded to two in both forms; the next row shows that two
        // digits stay as they are.
        QTest::newRow("MUSIC LOAD") << PanCakeBuild::MusicLoad(0, QStringLiteral("0")) << "PC MUSIC LOAD 00 00"
                                    << "CHR$(#80,5,#15,#00,#00)";
        QTest::newRow("MUSIC LOAD FF") << PanCakeBuild::MusicLoad(1, QStringLiteral("FF")) << "PC MUSIC LOAD 01 FF"
                                       << "CHR$(#80,5,#15,#01,#FF)";
        // The shortest packet: #80, the length 3 and the code, with no value.
        QTest::newRow("RESET") << PanCakeBuild::Reset() << "PC RESET" << "CHR$(#80,3,#D)";
        QTest::newRow("OUT") << PanCakeBuild::Out(0) << "PC OUT 00" << "CHR$(#80,4,#F,#0)";
        // Output k is bit k - 1: 0x81 has bits 0 and 7 set, which are outputs 1 and 8. In the next
        // row 0x10 is bit 4, output 5.
        QTest::newRow("OUT 1 and 8") << PanCakeBuild::Out(0x81) << "PC OUT 81" << "CHR$(#80,4,#F,#81)";
        QTest::newRow("OUT 5") << PanCakeBuild::Out(0x10) << "PC OUT 10" << "CHR$(#80,4,#F,#10)";
        // 300 is #012C. The text writes the high byte first, the packet the low byte first.
        QTest::newRow("BPS 300") << PanCakeBuild::Bps(QStringLiteral("300")) << "PC BPS 012C"
                                 << "CHR$(#80,5,#13,#2C,#01)";
        // Text that is no number counts as 0 and still gives a complete command.
        QTest::newRow("BPS abc") << PanCakeBuild::Bps(QStringLiteral("abc")) << "PC BPS 0000"
                                 << "CHR$(#80,5,#13,#00,#00)";
    }
    void eachCommandIsWrittenInBothForms()
    {
        QFETCH(PanCakeCommandLine, built);
        QFETCH(QString, text);
        QFETCH(QString, packet);
        QCOMPARE(built.text, text);
        QCOMPARE(built.packet, packet);
    }

    void theSpeedKeepsItsLastFourHexDigits_data()
    {
        // The rate has 16 bits in the command, so larger rates lose their upper digits: 115200 is
        // #1C200 and goes out as C200. The bytes column holds the same four digits with the low
        // byte first.
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("rrrr");
        QTest::addColumn<QString>("bytes");
        QTest::newRow("2400") << "2400" << "0960" << "#60,#09";
        QTest::newRow("4800") << "4800" << "12C0" << "#C0,#12";
        QTest::newRow("7200") << "7200" << "1C20" << "#20,#1C";
        QTest::newRow("9600") << "9600" << "2580" << "#80,#25";
        QTest::newRow("14400") << "14400" << "3840" << "#40,#38";
        QTest::newRow("19200") << "19200" << "4B00" << "#00,#4B";
        QTest::newRow("28800") << "28800" << "7080" << "#80,#70";
        QTest::newRow("38400") << "38400" << "9600" << "#00,#96";
        // The last rate here that fits 16 bits whole; those below it are cut, 76800 from #12C00 to
        // 2C00.
        QTest::newRow("57600") << "57600" << "E100" << "#00,#E1";
        QTest::newRow("76800") << "76800" << "2C00" << "#00,#2C";
        QTest::newRow("115200") << "115200" << "C200" << "#00,#C2";
        QTest::newRow("230400") << "230400" << "8400" << "#00,#84";
        QTest::newRow("460800") << "460800" << "0800" << "#00,#08";
        QTest::newRow("921600") << "921600" << "1000" << "#00,#10";
    }
    void theSpeedKeepsItsLastFourHexDigits()
    {
        QFETCH(QString, rate);
        QFETCH(QString, rrrr);
        QFETCH(QString, bytes);
        const PanCakeCommandLine built = PanCakeBuild::Bps(rate);
        QCOMPARE(built.text, "PC BPS " + rrrr);
        QCOMPARE(built.packet, "CHR$(#80,5,#13," + bytes + ")");
    }

    void musicTakesAtMost64Bytes()
    {
        // 63 letters and the two bytes of é make 65, one too many. The cut counts bytes, not
        // characters, so it falls inside the é and leaves its first byte, C3, at the end.
        const QString music = QString(63, QLatin1Char('A')) + QStringLiteral("é");
        const PanCakeCommandLine built =
            PanCakeBuild::MusicScore(0, 4, 0, QStringLiteral("0"), QStringLiteral("0"), music);
        // #47 is 71: the 7 leading bytes and 64 of music.
        QVERIFY(built.packet.startsWith(QStringLiteral("CHR$(#80,#47,#B,")));
        QVERIFY(built.text.endsWith(QStringLiteral(" 41 C3")));
        // Three words of command name, four values and 64 bytes of music, split at blanks.
        QCOMPARE(built.text.split(QLatin1Char(' ')).size(), 3 + 4 + 64);
    }

    void musicOfOneToEightBytesHasAOneDigitLength()
    {
        // The length is 7 plus the number of bytes and is written without padding: 1 byte gives
        // #8, while 9 bytes give 16, the first length with two digits, #10.
        QVERIFY(PanCakeBuild::MusicScore(0, 4, 0, QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("A"))
                    .packet.startsWith(QStringLiteral("CHR$(#80,#8,")));
        QVERIFY(PanCakeBuild::MusicScore(0, 4, 0, QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("ABCDEFGAB"))
                    .packet.startsWith(QStringLiteral("CHR$(#80,#10,")));
    }
};

HALVICK_TEST_APPLESS_MAIN(TestPanCakeBuilders)
#include "tst_pancakebuilders.moc"
