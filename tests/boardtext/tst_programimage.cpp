// The program image of 1024 bytes and memory-stack files of several images.
#include "boardcases.h"
#include "boardsaves.h"
#include "boardtext/memorystack.h"
#include "boardtext/programimage.h"
#include "machinefiles.h"
#include "testfiles.h"
#include "testmain.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace IJPKModule;

namespace {

// Takes the fill as a char, so an erased byte has to be written as char(0xFF) at the call, while a
// plain 0 converts by itself.
QByteArray Filled(qsizetype size, char byte) { return QByteArray(size, byte); }

// A recognisable image: its first record carries the line number.
QByteArray ImageOf(int lineNumber)
{
    // The number appears twice, in the record's header and in its text, so a listing shows which
    // image was read: ImageOf(10) reads back as "10 PRINT 10". The zero fill that
    // ConvertBasicToMem adds makes the result a whole slot of 1024 bytes, which the stack tests
    // count on when they join images with +.
    return ConvertBasicToMem(QByteArray::number(lineNumber) + " PRINT " + QByteArray::number(lineNumber)).image;
}

// The board's SAVE of "10 PRINT 1" and "20 A": its program area only as far
// as the program goes, no closing line number (from the board's firmware).
const QByteArray kBoardSaved("\x0A\x00\x08PRINT 1\x00\x00\x14\x00\x02" "A\x00\x00", 18);

} // namespace

// Compares typed text, image bytes and listings with expected values, many of them taken from the
// board itself. The first tests turn a program into an image with ConvertBasicToMem, read it back
// with ConvertMemToBasic and judge bytes with CheckMemImage; the later ones put such images into
// MemoryStack files. Slots count from the end of a file, so slot 0 is its last 1024 bytes and a
// stack grows at its front. Qt Test runs a slot once for each row of the table its _data twin
// fills. The class has no fields, so no test depends on another having run.
class TestProgramImage : public QObject {
    Q_OBJECT
private slots:
    void emptyProgram();
    void recordLayout_data();
    void recordLayout();
    void imageTheBoardHolds_data();
    void imageTheBoardHolds();
    void theImageIsWhatTheBoardSaves_data();
    void theImageIsWhatTheBoardSaves();
    void refusedPrograms_data();
    void refusedPrograms();
    void readingStopsInsideTheImage_data();
    void readingStopsInsideTheImage();
    void readingShowsEveryRecord_data();
    void readingShowsEveryRecord();
    void whatASlotHolds_data();
    void whatASlotHolds();
    void theBoardsOwnSavesAreWhatItsLoadTakes();
    void aSlotIsAProgramOrEmptyExactlyWhenTheBoardsLoadTakesIt_data();
    void aSlotIsAProgramOrEmptyExactlyWhenTheBoardsLoadTakesIt();
    void typedLinesTakeWhatTheBoardHoldsAfterTypingThem_data();
    void typedLinesTakeWhatTheBoardHoldsAfterTypingThem();
    void linesTooLongToType_data();
    void linesTooLongToType();
    void linesMadeTooLongToType_data();
    void linesMadeTooLongToType();
    void tooLongToTypeWarningNamesTheLine();
    void slotSelection_data();
    void slotSelection();
    void writeSlot_data();
    void writeSlot();
    void whatIsAStack_data();
    void whatIsAStack();
    void noFileOfThisMachinesKindsIsAStack_data();
    void noFileOfThisMachinesKindsIsAStack();
    void aWriteIntoMovedContentMakesNoCopy();
    void appendOnStacks();
    void insertAndDelete_data();
    void insertAndDelete();
    void insertAndDeleteKeepTheFileRule_data();
    void insertAndDeleteKeepTheFileRule();
    void noSlotInsertsNothing();
    void slotsStayWithinTheLimit();
    void buildStackReversesOrder();
};

void TestProgramImage::emptyProgram()
{
    const ProgramImage image = ConvertBasicToMem({});
    QVERIFY(image.isValid());
    QCOMPARE(image.image, Filled(1024, char(0xFF)));
    QCOMPARE(ConvertMemToBasic(image.image, 0), QByteArray());
}

// A record is the line number in two bytes, low byte first, a length byte, the text, and a closing
// 0. Odd text gets one more 0 that the length counts: "PRINT 1" has 7 bytes, so its length byte is
// 8 and the record takes 3 + 8 + 1 = 12 bytes.
void TestProgramImage::recordLayout_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("record");
    // The size is passed to QByteArray because the bytes hold zeros; without it the array would
    // end at the first one.
    QTest::newRow("odd text is padded") << QByteArray("10 PRINT 1")
                                        << QByteArray("\x0A\x00\x08PRINT 1\x00\x00", 12);
    // "PRINT 12" has 8 bytes already and needs no padding, so it also fills 12 bytes and differs
    // from the row above only in its last text byte.
    QTest::newRow("even text has only the terminator") << QByteArray("10 PRINT 12")
                                                       << QByteArray("\x0A\x00\x08PRINT 12\x00", 12);
    // 300 is 0x012C, stored as 2C 01. The literal is split after \x02 because A is a hex digit and
    // would otherwise be taken into the escape; the other split literals here have the same
    // reason.
    QTest::newRow("high byte of the number") << QByteArray("300 A")
                                             << QByteArray("\x2C\x01\x02" "A\x00\x00", 6);
    // One blank after the number is dropped as the separator and the second stays in the text,
    // which makes " X" an even 2 bytes.
    QTest::newRow("further spaces belong to the text") << QByteArray("5  X")
                                                       << QByteArray("\x05\x00\x02 X\x00", 6);
    // Only LF ends a line here. The CR counts as text, so "A\r" is 2 bytes long and comes back in
    // the listing.
    QTest::newRow("a CR left at the end stays") << QByteArray("7 A\r")
                                                << QByteArray("\x07\x00\x02" "A\r\x00", 6);
}

// Checks the record at the start, then that the remaining bytes are zeros and not the 0xFF of an
// empty program, then the way back. The line must return unchanged, which holds for these rows
// because they put their number first and in plain decimal.
void TestProgramImage::recordLayout()
{
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, record);
    const ProgramImage image = ConvertBasicToMem(line + '\n');
    // The refusal text becomes the failure message, so a rejected line says why before the byte
    // comparisons would report an empty image.
    QVERIFY2(image.isValid(), qPrintable(image.refusal));
    QCOMPARE(image.image.size(), 1024);
    QCOMPARE(image.image.left(record.size()), record);
    QCOMPARE(image.image.mid(record.size()), Filled(1024 - record.size(), 0));
    QCOMPARE(ConvertMemToBasic(image.image, 0), line + '\n');
}

// The records column leaves out the zero fill, which the test adds, so a row shows just what is
// stored. The listing differs from the program wherever lines were sorted, replaced, deleted or
// skipped.
void TestProgramImage::imageTheBoardHolds_data()
{
    // The program as typed, the records the board then holds, and its LIST.
    QTest::addColumn<QByteArray>("program");
    QTest::addColumn<QByteArray>("records");
    QTest::addColumn<QByteArray>("listing");
    QTest::newRow("unordered lines are put in order")
        << QByteArray("20 GOTO 10\n10 PRINT 1\n")
        << QByteArray("\x0A\x00\x08PRINT 1\x00\x00" "\x14\x00\x08GOTO 10\x00\x00", 24)
        << QByteArray("10 PRINT 1\n20 GOTO 10\n");
    QTest::newRow("a repeated number keeps its last line")
        << QByteArray("10 A\n20 B\n10 CC")
        << QByteArray("\x0A\x00\x02" "CC\x00" "\x14\x00\x02" "B\x00\x00", 12)
        << QByteArray("10 CC\n20 B\n");
    QTest::newRow("blanks before the number are skipped")
        << QByteArray(" 20 ?2\n   10 A")
        << QByteArray("\x0A\x00\x02" "A\x00\x00" "\x14\x00\x02?2\x00", 12)
        << QByteArray("10 A\n20 ?2\n");
    // The number ends at the first character that cannot belong to it, and no blank is needed. The
    // listing puts one in, so "20?" comes back as "20 ?".
    QTest::newRow("a number glued to its text")
        << QByteArray("20?\"HI\"\n30GOTO20\n10PRINT 1")
        << QByteArray("\x0A\x00\x08PRINT 1\x00\x00" "\x14\x00\x06?\"HI\"\x00\x00" "\x1E\x00\x06GOTO20\x00", 32)
        << QByteArray("10 PRINT 1\n20 ?\"HI\"\n30 GOTO20\n");
    QTest::newRow("a number alone is skipped")
        << QByteArray("10 A\n20\n 30 \n40 B\n")
        << QByteArray("\x0A\x00\x02" "A\x00\x00" "\x28\x00\x02" "B\x00\x00", 12)
        << QByteArray("10 A\n40 B\n");
    // The CR of a CR LF line end does not count as text when it is the only thing after the
    // number, while the CR after "10 A" is kept as part of that line.
    QTest::newRow("a number alone before a CR is skipped")
        << QByteArray("10 A\r\n20\r\n30 \r\n")
        << QByteArray("\x0A\x00\x02" "A\r\x00", 6) << QByteArray("10 A\r\n");
    QTest::newRow("a number alone deletes the line typed before it")
        << QByteArray("10 A\n20 B\n30 C\n10\n 30 \r\n")
        << QByteArray("\x14\x00\x02" "B\x00\x00", 6) << QByteArray("20 B\n");
    QTest::newRow("a line typed again after its deletion")
        << QByteArray("10 A\n10\n10 BC") << QByteArray("\x0A\x00\x02" "BC\x00", 6) << QByteArray("10 BC\n");
    // With no line kept the expected image is 1024 zeros, not the 0xFF fill that ConvertBasicToMem
    // gives for an empty input.
    QTest::newRow("lines without a number are skipped")
        << QByteArray("NOSPACE\n\nPRINT \n  A=1 B\n") << QByteArray() << QByteArray();
    QTest::newRow("leading zeros")
        << QByteArray("000010 A") << QByteArray("\x0A\x00\x02" "A\x00\x00", 6) << QByteArray("10 A\n");
    // 32767 is 0x7FFF, stored as FF 7F. One more would set the sign bit of the 16-bit number, and
    // refusedPrograms shows it turned away.
    QTest::newRow("the largest line number, 32767")
        << QByteArray("32767 END\n1 A")
        << QByteArray("\x01\x00\x02" "A\x00\x00" "\xFF\x7F\x04" "END\x00\x00", 14)
        << QByteArray("1 A\n32767 END\n");
    // Bytes above 0x7E go into the record as they are, with no change of encoding on the way in or
    // out.
    QTest::newRow("board codes and DEL stay")
        << QByteArray("10 PRINT \"\x81\xB1\"\n30 A=\x7F")
        << QByteArray("\x0A\x00\x0APRINT \"\x81\xB1\"\x00" "\x1E\x00\x04" "A=\x7F\x00\x00", 22)
        << QByteArray("10 PRINT \"\x81\xB1\"\n30 A=\x7F\n");

    // 254 is the longest text a record can hold: the length byte counts the padding, and 255 bytes
    // would be padded to 256, which no longer fits in it.
    const QByteArray longText(254, 'A');
    QTest::newRow("a 254-byte line")
        << "5 " + longText << QByteArray("\x05\x00\xFE", 3) + longText + QByteArray(1, 0) << "5 " + longText + '\n';
    // Three records of 254 text bytes (258 each) and one of 246 (250) fill
    // the 1024 bytes exactly.
    const QByteArray full = "1 " + longText + "\n2 " + longText + "\n3 " + longText + "\n4 " + QByteArray(246, 'B');
    QByteArray fullRecords;
    // The loop gives the low byte of the number; the high byte 0 and the length 0xFE (254) come
    // from the literal.
    for (char number : {1, 2, 3})
        fullRecords += QByteArray(1, number) + QByteArray("\x00\xFE", 2) + longText + QByteArray(1, 0);
    // 0xF6 is 246, so this record takes 3 + 246 + 1 = 250 bytes and the four together 3 * 258 +
    // 250 = 1024.
    fullRecords += QByteArray("\x04\x00\xF6", 3) + QByteArray(246, 'B') + QByteArray(1, 0);
    QTest::newRow("1024 bytes fit exactly") << full << fullRecords << full + '\n';
    QTest::newRow("a replaced line counts once toward the 1024 bytes")
        << "2 B\n" + full << fullRecords << full + '\n';
}

// Compares the whole image, so a stray byte after the last record fails as well as a wrong record.
// The listing is then read from the image just built, not from the expected bytes.
void TestProgramImage::imageTheBoardHolds()
{
    QFETCH(QByteArray, program);
    QFETCH(QByteArray, records);
    QFETCH(QByteArray, listing);
    const ProgramImage image = ConvertBasicToMem(program);
    QVERIFY2(image.isValid(), qPrintable(image.refusal));
    QCOMPARE(image.image, records + Filled(1024 - records.size(), 0));
    QCOMPARE(ConvertMemToBasic(image.image, 0), listing);
}

void TestProgramImage::theImageIsWhatTheBoardSaves_data()
{
    // The lines typed into the board's own BASIC, and the file its SAVE then
    // wrote: the records only, as far as its program goes.
    QTest::addColumn<QByteArray>("program");
    QTest::addColumn<QByteArray>("saved");
    // The number is read across the blank: 119 is 0x77, and the text starts at the question mark,
    // 4 bytes long.
    QTest::newRow("blanks between digits: 11 9 is line 119")
        << QByteArray("11 9?\"X\"") << QByteArray::fromHex("7700043f22582200");
    QTest::newRow("1 0 is line 10") << QByteArray("1 0 PRINT 5") << QByteArray::fromHex("0a00085052494e5420350000");
    // A # starts a hexadecimal number, so #14 is 1 * 16 + 4 = 20, stored as 14 00.
    QTest::newRow("#14 is line 20") << QByteArray("#14 ?7") << QByteArray::fromHex("1400023f3700");
    // The number is kept modulo 65536: 65556 - 65536 = 20.
    QTest::newRow("16 bits: 65556 is line 20") << QByteArray("65556 ?8") << QByteArray::fromHex("1400023f3800");
    QTest::newRow("the four together, 65556 replacing #14")
        << QByteArray("11 9?\"X\"\n1 0 PRINT 5\n#14 ?7\n65556 ?8")
        << QByteArray::fromHex("0a00085052494e54203500001400023f38007700043f22582200");
    // Colons and blanks in front of the number are passed over, and 2 0 again reads as 20.
    QTest::newRow("colons and blanks before the number")
        << QByteArray(": :10 PRINT 1\n  2 0 ?2") << QByteArray::fromHex("0a00085052494e54203100001400023f3200");
    QTest::newRow("hex gives its last digit back before L or N")
        << QByteArray("#1EELSE ?1\n#1AND 1\n#14L") << QByteArray::fromHex("010002344c001e0008454c5345203f310000");
    // 70000 - 65536 = 4464, which is 0x1170. The long number leaves 16383 (0x3FFF) modulo 65536.
    // Both are below 32768 and so count as valid line numbers, however large the typed digits are.
    QTest::newRow("16 bits: 70000 is 4464, 99999999999999 is 16383")
        << QByteArray("70000 ?1\n99999999999999 END") << QByteArray::fromHex("7011023f3100ff3f04454e440000");
    QTest::newRow("binary with blanks") << QByteArray("` 1 0 ?1\n`1010 ?1")
                                        << QByteArray::fromHex("0200023f31000a00023f3100");
    QTest::newRow("a fraction's point begins the text; two blanks keep one")
        << QByteArray("10  \n1.5 ?1") << QByteArray::fromHex("0100062e35203f3100000a0002200000");
    QTest::newRow("3 0 replaces line 30") << QByteArray("30 A\n3 0 B") << QByteArray::fromHex("1e0002420000");
    // The board's line is a C string: a typed line ends at its first code 0.
    QTest::newRow("a code 0 ends the line, the rest is lost")
        << QByteArray("10 ?\"A\x00" "B\"\n20 PRINT 2\n", 21)
        << QByteArray::fromHex("0a00043f224100001400085052494e5420320000");
    // The typed 0 is not stored as text: AB is 2 bytes long and the 0 after it in the expected
    // bytes is the record's own terminator.
    QTest::newRow("odd text ending in code 0") << QByteArray("10 AB\x00", 6) << QByteArray::fromHex("0a0002414200");
    // The text ends before the typed 0 and is the single A, which is padded as usual. The record
    // looks the same as one typed without the 0.
    QTest::newRow("even text ending in code 0")
        << QByteArray("5 X\n10 A\x00\n", 10) << QByteArray::fromHex("0500025800000a0002410000");
    QTest::newRow("a code 0 leaving a number alone, or no number, stores nothing")
        << QByteArray("10 \x00" "AB\n30\x00 ?3\n40 ?4\x00\n", 21) << QByteArray::fromHex("2800023f3400");
}

// The saved bytes stop after the last record, so they are filled with zeros to a full slot before
// the comparison.
void TestProgramImage::theImageIsWhatTheBoardSaves()
{
    QFETCH(QByteArray, program);
    QFETCH(QByteArray, saved);
    const ProgramImage image = ConvertBasicToMem(program);
    QVERIFY2(image.isValid(), qPrintable(image.refusal));
    // Compared as hex so that a failure prints readable bytes instead of control characters.
    QCOMPARE(image.image.toHex(), (saved + Filled(1024 - saved.size(), 0)).toHex());
    // The reader takes it for the image it is.
    QCOMPARE(CheckMemImage(image.image, 0).shape, ImageShape::Whole);
}

void TestProgramImage::refusedPrograms_data()
{
    QTest::addColumn<QByteArray>("program");
    QTest::addColumn<QString>("named");
    QTest::newRow("not a number") << QByteArray("10 PRINT\nA=1 B") << QStringLiteral("Line 2: \"A=1\"");
    QTest::newRow("line 0") << QByteArray("0 END") << QStringLiteral("Line 1: \"0\"");
    // 32768 is the first number whose top bit is set, so in 16 signed bits it is negative and no
    // line number.
    QTest::newRow("32768 is past the largest") << QByteArray("10 A\n32768 END") << QStringLiteral("Line 2: \"32768\"");
    QTest::newRow("32768 glued to its text") << QByteArray("32768?1") << QStringLiteral("Line 1: \"32768\"");
    QTest::newRow("65535") << QByteArray("65535 END") << QStringLiteral("Line 1: \"65535\"");
    // 65536 leaves 0 in 16 bits, and line number 0 is what ends a program in the image.
    QTest::newRow("65536 would wrap to 0") << QByteArray("65536 END") << QStringLiteral("Line 1");
    QTest::newRow("negative") << QByteArray("-5 END") << QStringLiteral("Line 1: \"-5\"");
    // The digits join to 100000, which leaves 34464 in 16 bits. That is above 32767 and thus
    // negative as a signed number, while 70000 in the table of saved images wraps to a valid one.
    QTest::newRow("blanks between digits: 1 0 0 0 0 0 is negative in 16 bits")
        << QByteArray("10 A\n1 0 0 0 0 0 END") << QStringLiteral("Line 2: \"1 0 0 0 0 0\"");
    QTest::newRow("#FFFF is negative in 16 bits") << QByteArray("#FFFF END") << QStringLiteral("Line 1: \"#FFFF\"");
    // 255 bytes would be padded to 256, one more than the length byte can express. The image as a
    // whole would have had room for the record.
    QTest::newRow("too long for the length byte") << QByteArray("10 ") + QByteArray(255, 'A')
                                                  << QStringLiteral("Line 1");
    // Each text here is 9 bytes, padded to 10, plus 4 for the rest of the record. 73 records take
    // 1022 bytes and the 74th would end at 1036.
    QByteArray tooMany;
    for (int line = 1; line <= 100; ++line)
        tooMany += QByteArray::number(line) + " PRINT 123\n";  // 14 bytes a record: 73 lines fit
    QTest::newRow("does not fit in 1024 bytes") << tooMany << QStringLiteral("Line 74");
    const QByteArray longText(254, 'A');
    // The last text has 247 bytes and is padded to 248, so its record takes 252 and the program
    // 774 + 252 = 1026. Records have even sizes, so this is the smallest step past 1024.
    QTest::newRow("1025 bytes do not fit")
        << "1 " + longText + "\n2 " + longText + "\n3 " + longText + "\n4 " + QByteArray(247, 'B')
        << QStringLiteral("Line 4");
    QTest::newRow("out of memory at the line that outgrows it, though a later one would shrink it")
        << "1 " + longText + "\n2 " + longText + "\n3 " + longText + "\n4 " + longText + "\n1 A"
        << QStringLiteral("Line 4");
}

// A refusal comes with an empty image, so nothing half built can be written by a caller that skips
// the check. Only the start of the message is compared, which leaves the wording after it free.
void TestProgramImage::refusedPrograms()
{
    QFETCH(QByteArray, program);
    QFETCH(QString, named);
    const ProgramImage image = ConvertBasicToMem(program);
    QVERIFY(!image.isValid());
    QVERIFY(image.image.isEmpty());
    QVERIFY2(image.refusal.startsWith(named), qPrintable(image.refusal));
}

void TestProgramImage::readingStopsInsideTheImage_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<QByteArray>("program");
    const QByteArray first("\x0A\x00\x02" "AB\x00", 6);
    // The bytes after the zero line number, with the length 2 and the text XY, would make a
    // record. They must not be listed, since number 0 ends the program.
    QTest::newRow("line number 0 ends") << first + QByteArray("\x00\x00\x02XY\x00", 6) + QByteArray(1012, '\x01')
                                        << QByteArray("10 AB\n");
    QTest::newRow("record length 0 ends") << first + QByteArray("\x14\x00\x00", 3) + QByteArray(1015, '\x01')
                                          << QByteArray("10 AB\n");
    // Three full records (774 bytes), then one whose 254 bytes of text run
    // 7 bytes past the image.
    const QByteArray longLines = "1 " + QByteArray(254, 'A') + "\n2 " + QByteArray(254, 'A') + "\n3 " + QByteArray(254, 'A');
    const QByteArray runsPast = ConvertBasicToMem(longLines).image.left(774) + QByteArray("\x28\x00\xFE", 3)
        + QByteArray(247, 'B');
    QTest::newRow("text running past the end is cut there") << runsPast
                                                           << longLines + "\n40 " + QByteArray(247, 'B') + '\n';
}

// The size check guards the rows themselves: with another size, slot 0 would start elsewhere and
// the reader would see different bytes.
void TestProgramImage::readingStopsInsideTheImage()
{
    QFETCH(QByteArray, image);
    QFETCH(QByteArray, program);
    QCOMPARE(image.size(), 1024);
    QCOMPARE(ConvertMemToBasic(image, 0), program);
}

void TestProgramImage::readingShowsEveryRecord_data()
{
    // Images the board would not load: read anyway, record by record, so a
    // damaged file can be mended by hand.
    QTest::addColumn<QByteArray>("records");
    QTest::addColumn<QByteArray>("program");
    QTest::newRow("out of order") << QByteArray("\x14\x00\x02GO\x00\x0A\x00\x02OK\x00", 12)
                                  << QByteArray("20 GO\n10 OK\n");
    QTest::newRow("repeated") << QByteArray("\x0A\x00\x02GO\x00\x0A\x00\x02OK\x00", 12)
                              << QByteArray("10 GO\n10 OK\n");
    // The reader takes the number as unsigned: 00 80 is 32768 and FF FF is 65535.
    // ConvertBasicToMem refuses such numbers, so this listing cannot be stored again until they
    // are changed.
    QTest::newRow("past 32767") << QByteArray("\x01\x00\x02GO\x00\x00\x80\x02OK\x00\xFF\xFF\x02" "AB\x00", 18)
                                << QByteArray("1 GO\n32768 OK\n65535 AB\n");
}

// The zero fill gives the reader the line number 0 at which it stops.
void TestProgramImage::readingShowsEveryRecord()
{
    QFETCH(QByteArray, records);
    QFETCH(QByteArray, program);
    QCOMPARE(ConvertMemToBasic(records + Filled(1024 - records.size(), 0), 0), program);
}

// Whether the bytes of a slot hold a program image, judged by its records.
void TestProgramImage::whatASlotHolds_data()
{
    // The columns sort bytes into five shapes. Nothing means the slot has no bytes, NoImage that
    // even the first record fails, and Damaged that at least one record held before something went
    // wrong; lastLine then names the last good line and is 0 for the other shapes.
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<qint64>("slot");
    QTest::addColumn<int>("shape");
    QTest::addColumn<int>("lastLine");
    const QByteArray line10("\x0A\x00\x08PRINT 1\x00\x00", 12);
    const QByteArray line20("\x14\x00\x02" "A\x00\x00", 6);
    // The board's SAVE writes its program area only as far as it is used
    // (from the board's firmware: "10 PRINT 1" then "20 A", no closing 0).
    QTest::newRow("as the board saves it, no closing line number") << line10 + line20 << qint64(0)
                                                                   << int(ImageShape::Whole) << 0;
    QTest::newRow("as this program saves it, zero fill") << ImageOf(10) << qint64(0) << int(ImageShape::Whole) << 0;
    // The board's LOAD reads a lone byte after the last record, with the
    // zero after it, as line number 7: not above 10, so it loads nothing.
    QTest::newRow("one byte after the last record") << line10 + '\x07' << qint64(0) << int(ImageShape::Damaged)
                                                    << 10;
    // LOAD takes a program only while each line number is above the one
    // before: older images that kept the order of the text load nothing.
    QTest::newRow("numbers out of order, as older images kept them")
        << line20 + line10 << qint64(0) << int(ImageShape::Damaged) << 20;
    QTest::newRow("a number past 32767, below every line to the board")
        << line10 + QByteArray("\x00\x80\x02" "A\x00\x00", 6) << qint64(0) << int(ImageShape::Damaged) << 10;
    // "10 PRINT \"HI\"", "20 END", "30 REM 0123456789" with its "1" and
    // "2" POKEd to 0 (machine code in a REM), as the board's SAVE wrote it.
    QTest::newRow("machine code with code 0 in a REM, as the board saves it")
        << QByteArray::fromHex("0a000a5052494e542022484922001400" "04454e4400001e000e52454d20300000"
                               "3334353637383900")
        << qint64(0) << int(ImageShape::Whole) << 0;
    QTest::newRow("the empty program") << Filled(1024, char(0xFF)) << qint64(0) << int(ImageShape::Empty) << 0;
    QTest::newRow("all zero") << Filled(1024, 0) << qint64(0) << int(ImageShape::Empty) << 0;
    // BuildStack takes slot 0 first, so the erased image given second is slot 1 and lies in front
    // of ImageOf(10) in the file.
    QTest::newRow("an empty slot of a stack")
        << MemoryStack::BuildStack({ImageOf(10), Filled(1024, char(0xFF))}) << qint64(1) << int(ImageShape::Empty)
        << 0;
    QTest::newRow("no bytes") << QByteArray() << qint64(0) << int(ImageShape::Nothing) << 0;
    // The file has just slot 0, and slot 1 would lie before its first byte.
    QTest::newRow("a slot before the start") << ImageOf(10) << qint64(1) << int(ImageShape::Nothing) << 0;
    QTest::newRow("one byte") << QByteArray("1") << qint64(0) << int(ImageShape::NoImage) << 0;
    // The characters 1 and 0 read as the line number 0x3031 and the blank as a length of 32. That
    // record would need 36 bytes and the text has 17, so the first record already fails.
    QTest::newRow("a text program") << QByteArray("10 PRINT \"HELLO\"\n") << qint64(0) << int(ImageShape::NoImage)
                                    << 0;
    // The slot begins in the middle of a line. Plain text holds no code 0, so no record found in
    // it can have its terminator, wherever the slot happens to start.
    QTest::newRow("a long text program, its last 1024 bytes")
        << QByteArray("10 PRINT \"HELLO\"\n").repeated(150) << qint64(0) << int(ImageShape::NoImage) << 0;
    QByteArray utf16;
    for (const char c : QByteArray("10 PRINT 1\r\n20 GOTO 10\r\n"))
        utf16 += QByteArray(1, c) + '\0';
    QTest::newRow("UTF-16 text without a mark") << utf16 << qint64(0) << int(ImageShape::NoImage) << 0;
    // The bytes are complete, with 7 of text and a terminator, but stored lengths include the
    // padding and are therefore even.
    QTest::newRow("an odd length") << QByteArray("\x0A\x00\x07PRINT 1\x00", 11) << qint64(0)
                                   << int(ImageShape::NoImage) << 0;
    QTest::newRow("a length of 0") << QByteArray("\x0A\x00\x00\x00", 4) << qint64(0) << int(ImageShape::NoImage)
                                   << 0;
    QTest::newRow("no terminator") << QByteArray("\x0A\x00\x02" "AB\x01", 6) << qint64(0)
                                   << int(ImageShape::NoImage) << 0;
    // The length byte decides where the text ends, not the first 0 in it, so a 0 within the 4
    // bytes is content and the record holds.
    QTest::newRow("a 0 inside the text, POKEd there") << QByteArray("\x0A\x00\x04" "A\x00" "B\x00\x00", 8) << qint64(0)
                                                      << int(ImageShape::Whole) << 0;
    QTest::newRow("a second record of length 0")
        << line10 + QByteArray("\x14\x00\x00", 3) + Filled(64, 0) << qint64(0) << int(ImageShape::Damaged) << 10;
    QTest::newRow("a second record running past the end")
        << line10 + line20 + QByteArray("\x1E\x00\xFE" "BBB", 6) << qint64(0) << int(ImageShape::Damaged) << 20;
}

// The shape is cast to int to match the column type; QTEST then compares with the column of that
// name in the current row.
void TestProgramImage::whatASlotHolds()
{
    QFETCH(QByteArray, data);
    QFETCH(qint64, slot);
    const ImageCheck check = CheckMemImage(data, slot);
    QTEST(int(check.shape), "shape");
    QTEST(check.lastLine, "lastLine");
}

// Every file the board's SAVE wrote (random programs of every length it
// saves, machine code and code 0 in REMs and strings among them) is a whole
// image and a stack exactly when the board's LOAD took it; those whose line
// numbers were POKEd out of order it refused, and they are neither.
void TestProgramImage::theBoardsOwnSavesAreWhatItsLoadTakes()
{
    // Each save carries the file and whether LOAD took it, and the shape, the stack test and the
    // board must agree on it.
    const QList<BoardSave> saves = BoardSaves();
    QCOMPARE(saves.size(), 511);  // 0, and 6 to 1024 bytes in steps of 2
    int refused = 0;
    for (const BoardSave& save : saves) {
        // The whole file goes into the failure message as hex, since the loop has no row names to
        // tell which save failed.
        const QByteArray name = QByteArray::number(save.file.size()) + " bytes: " + save.file.toHex();
        const ImageShape shape = CheckMemImage(save.file, 0).shape;
        if (save.file.isEmpty())
            QVERIFY2(shape == ImageShape::Nothing, name.constData());
        else if (save.loaded)
            QVERIFY2(shape == ImageShape::Whole, name.constData());
        else
            QVERIFY2(shape == ImageShape::NoImage || shape == ImageShape::Damaged, name.constData());
        // Also holds for the empty save: its shape is Nothing and not Whole, yet no bytes count as
        // a stack, the way the board saves an empty program.
        QVERIFY2(MemoryStack::IsStack(save.file) == save.loaded, name.constData());
        refused += save.loaded ? 0 : 1;
    }
    // Without at least one refused save the branch for NoImage and Damaged would not have been
    // tried, and a check that accepts everything could pass.
    QVERIFY(refused > 0);
    // Stacked in whole slots, each with the zeros LOAD reads after the file:
    // a stack exactly when LOAD takes every slot.
    for (qsizetype first = 0; first + 3 <= saves.size(); first += 3) {
        QList<QByteArray> images;
        bool loaded = true;
        for (const BoardSave& save : saves.mid(first, 3)) {
            // Padding behind the records keeps them at the start of their slot, where reading
            // begins. A save of 0 bytes becomes a slot of zeros, which counts as empty and not as
            // Nothing.
            images.append(save.file.leftJustified(kProgramImageSize, '\0'));
            loaded = loaded && save.loaded;
        }
        QVERIFY2(MemoryStack::IsStack(MemoryStack::BuildStack(images)) == loaded, qPrintable(QString::number(first)));
    }
}

// Programs as the board's firmware keeps them, and files given to its LOAD
// (tools/make_board_cases.py): a slot is a program, or the empty program, and
// a file a stack, exactly where LOAD takes it. An erased slot is empty; one
// that begins 0xFF 0xFF otherwise (a line number POKEd to #FFFF, then
// saved) LOAD refuses. A program counts the bytes LOAD says it loaded.
void TestProgramImage::aSlotIsAProgramOrEmptyExactlyWhenTheBoardsLoadTakesIt_data()
{
    QTest::addColumn<QString>("name");
    for (const QString& name : BoardCaseNames())
        QTest::newRow(qPrintable(name)) << name;
    // An empty list would add no rows, and nothing would then be compared with the board.
    QVERIFY(!BoardCaseNames().isEmpty());
}

void TestProgramImage::aSlotIsAProgramOrEmptyExactlyWhenTheBoardsLoadTakesIt()
{
    QFETCH(QString, name);
    const BoardCase board = BoardCaseNamed(name);
    // An empty file would make the next checks contradict each other: its shape is Nothing,
    // neither Whole nor Empty, but IsStack takes it.
    QVERIFY(!board.file.isEmpty());
    const ImageShape shape = CheckMemImage(board.file, 0).shape;
    QCOMPARE(shape == ImageShape::Whole || shape == ImageShape::Empty, board.loaded);
    QCOMPARE(MemoryStack::IsStack(board.file), board.loaded);
    // The same file as slot 1 of a larger stack, with a sound image as slot 0 behind it. It has to
    // be padded to a full slot first, or its bytes would be a partial slot in front and rule out a
    // stack for that reason alone.
    QCOMPARE(MemoryStack::IsStack(board.file.leftJustified(kProgramImageSize, '\0') + ImageOf(10)), board.loaded);
    if (!board.loaded)
        return;
    int loaded = 0;
    for (const LineRecord& record : ImageRecords(board.file, 0))
        loaded += int(record.text.size() + record.text.size() % 2) + 4;
    QCOMPARE(loaded, board.loadedBytes);
}

// Lines typed into the board's firmware, and what its SAVE and FREE() then
// gave: the image holds what the board holds (a tab typed as two blanks, a
// number typed alone deleting its line, a later line of a number replacing
// the first, lines in the order of their numbers, a line without a number
// left out), a send hears of no line it would
// not keep, and the program takes the bytes FREE() does not give.
void TestProgramImage::typedLinesTakeWhatTheBoardHoldsAfterTypingThem_data()
{
    QTest::addColumn<QString>("name");
    // Names of recorded cases that come with typed lines; the test fails on a name whose case has
    // none or was not loaded.
    for (const char* name : {"numbers-alone-delete", "tabbed-lines", "tab-in-string", "tabs-in-rem",
                             "tabs-in-comment", "tabs-in-code-and-string", "number-given-twice-typed",
                             "number-given-twice-alike-typed", "number-out-of-order-typed",
                             "code10-in-rem-typed-as-text"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestProgramImage::typedLinesTakeWhatTheBoardHoldsAfterTypingThem()
{
    QFETCH(QString, name);
    const BoardCase board = BoardCaseNamed(name);
    QVERIFY(board.loaded && !board.typed.isEmpty());
    // Works on a copy, since replace() changes the array in place. The tabs become blanks before
    // the conversion because ConvertBasicToMem is given the text as the board would have received
    // it.
    const QByteArray typed = QByteArray(board.typed).replace('\t', "  ");
    const ProgramImage image = ConvertBasicToMem(typed);
    QVERIFY2(image.isValid(), qPrintable(image.refusal));
    QCOMPARE(image.image.toHex(), board.file.leftJustified(kProgramImageSize, '\0').toHex());
    // These programs contain repeated numbers, bare numbers and lines out of order, and the
    // warning must stay empty for them: the board ends up holding what the typed text means.
    QCOMPARE(NotStoredWarning(typed), QString());
    // The board reports free bytes, so the program's share is what is missing from 1024.
    QCOMPARE(TypedProgramBytes(typed), qsizetype(kProgramImageSize - board.free));
}

// The result is the line's position in the text, counted from 1, or -1 when the board can take
// them all. The limit of 200 characters covers the number and the blank after it too.
void TestProgramImage::linesTooLongToType_data()
{
    QTest::addColumn<QByteArray>("program");
    QTest::addColumn<qsizetype>("line");
    const QByteArray typable = "10 " + QByteArray(197, 'A');  // 200 characters
    QTest::newRow("empty program") << QByteArray() << qsizetype(-1);
    QTest::newRow("200 characters can be typed") << typable + '\n' + typable << qsizetype(-1);
    QTest::newRow("201 characters cannot") << "5 A\n" + typable + "A\n" + typable + "AB" << qsizetype(2);
    QTest::newRow("a CR ending the line is not counted") << typable + "\r\n20 B\r" << qsizetype(-1);
    // The blank in front brings 200 characters to 201. It is not stored in the image, but it has
    // to be typed.
    QTest::newRow("blanks before the number count") << ' ' + typable << qsizetype(1);
    // An image can hold lines that cannot be typed: with its number and blank this one has 256
    // characters, while its 254 bytes of text still fit the length byte.
    const QByteArray listed = ConvertMemToBasic(ConvertBasicToMem("1 A\n2 " + QByteArray(254, 'B')).image, 0);
    QTest::newRow("a 254-byte line read back from an image") << listed << qsizetype(2);
}

void TestProgramImage::linesTooLongToType()
{
    QFETCH(QByteArray, program);
    QFETCH(qsizetype, line);
    QCOMPARE(FirstLineTooLongToType(program), line);
}

// The reported line must be too long after the change and must not have been there in the same
// form before, so a program that came with long lines does not warn again for each edit elsewhere.
void TestProgramImage::linesMadeTooLongToType_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<qsizetype>("line");
    const QByteArray tooLong = "10 " + QByteArray(198, 'A');
    // The text is the same in both; the longer number 100 takes the line from 200 characters to
    // 201.
    QTest::newRow("a line grown past 200 characters")
        << "5 A\n10 " + QByteArray(197, 'A') << "50 A\n100 " + QByteArray(197, 'A') << qsizetype(2);
    // The line moves from the second place to the first and is not reported, so lines are matched
    // by content and not by position.
    QTest::newRow("a line too long before, moved") << "5 A\n" + tooLong << tooLong + "\n50 A" << qsizetype(-1);
    QTest::newRow("a line too long before, changed") << tooLong << tooLong + 'B' << qsizetype(1);
}

void TestProgramImage::linesMadeTooLongToType()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QFETCH(qsizetype, line);
    QCOMPARE(FirstLineMadeTooLongToType(before, after), line);
}

// Checks the three facts the user needs, the line, the limit and the board's message, and leaves
// the rest of the wording free.
void TestProgramImage::tooLongToTypeWarningNamesTheLine()
{
    const QString warning = TooLongToTypeWarning(12);
    QVERIFY2(warning.startsWith(QStringLiteral("Line 12 ")), qPrintable(warning));
    QVERIFY2(warning.contains(QStringLiteral("(200 characters)")), qPrintable(warning));
    QVERIFY2(warning.contains(QStringLiteral("\"Too long\"")), qPrintable(warning));
}

void TestProgramImage::slotSelection_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<qint64>("slot");
    QTest::addColumn<QByteArray>("program");
    for (int slotCount = 1; slotCount <= 4; ++slotCount) {
        QList<QByteArray> images;
        for (int i = 0; i < slotCount; ++i)
            images.append(ImageOf(100 + i));
        const QByteArray stack = MemoryStack::BuildStack(images);
        for (int slot = 0; slot < slotCount; ++slot)
            QTest::addRow("%d slots, slot %d", slotCount, slot)
                << stack << qint64(slot) << QByteArray::number(100 + slot) + " PRINT " + QByteArray::number(100 + slot) + '\n';
        QTest::addRow("%d slots, slot past the start", slotCount) << stack << qint64(slotCount) << QByteArray();
        // The 6 bytes in front are too few for a slot but are still read, as the slot above the
        // highest whole one.
        QTest::addRow("%d slots, bytes in front are read as a partial slot", slotCount)
            << QByteArray("\x07\x00\x02OK\x00", 6) + stack << qint64(slotCount) << QByteArray("7 OK\n");
    }
    QTest::newRow("a line number without its length byte") << QByteArray("\x05\x00", 2) << qint64(0) << QByteArray();
    QTest::newRow("a short file is read from the bytes it has")
        << QByteArray("\x0A\x00\x02OK\x00", 6) << qint64(0) << QByteArray("10 OK\n");
    QTest::newRow("an image longer than its slot reads its last 1024 bytes")
        << QByteArray(1024, 0).prepend(QByteArray("\x01\x00\x02" "AB\x00", 6)) << qint64(0) << QByteArray();
    QTest::newRow("negative slot") << ImageOf(1) << qint64(-1) << QByteArray();
    // A byte offset for this slot does not fit in a qint64, so the slot has to be rejected before
    // it is multiplied by 1024.
    QTest::newRow("huge slot") << ImageOf(1) << std::numeric_limits<qint64>::max() << QByteArray();
    QTest::newRow("empty data") << QByteArray() << qint64(0) << QByteArray();
}

void TestProgramImage::slotSelection()
{
    QFETCH(QByteArray, data);
    QFETCH(qint64, slot);
    QFETCH(QByteArray, program);
    QCOMPARE(ConvertMemToBasic(data, slot), program);
}

void TestProgramImage::writeSlot_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<qint64>("slot");
    QTest::addColumn<QByteArray>("expected");
    const QByteArray oldImage = ImageOf(1);
    const QByteArray newImage = ImageOf(2);
    const QByteArray empty = Filled(1024, char(0xFF));
    // Slot 1 has to exist between the old image and the new one and is created erased. The old
    // image keeps its place at the end and stays slot 0.
    QTest::newRow("slot 2 into one image grows in front") << oldImage << qint64(2) << newImage + empty + oldImage;
    QTest::newRow("slot 0 of two replaces the last") << ImageOf(3) + oldImage << qint64(0) << ImageOf(3) + newImage;
    QTest::newRow("slot 1 of two replaces the first") << ImageOf(3) + oldImage << qint64(1) << newImage + oldImage;
    QTest::newRow("empty content") << QByteArray() << qint64(1) << newImage + empty;
    QTest::newRow("bytes in front stay") << QByteArray("xyz") + oldImage << qint64(0) << QByteArray("xyz") + newImage;
    // The three bytes belong to slot 1, so the write replaces them together with the fill; slot 0
    // is left alone.
    QTest::newRow("a partial slot is filled in front") << QByteArray("xyz") + oldImage << qint64(1)
                                                      << newImage + oldImage;
    // Filled in front, the board's short save would no longer begin its slot.
    QTest::newRow("the board's short save stays at the start of slot 0")
        << kBoardSaved << qint64(2) << newImage + empty + kBoardSaved + Filled(1024 - kBoardSaved.size(), 0);
    // The 18 bytes are slot 0 and are replaced as a whole, which makes the file longer: 1024
    // bytes.
    QTest::newRow("the board's short save replaced as slot 0") << kBoardSaved << qint64(0) << newImage;
    // Unlike InsertSlot, WriteSlot has no refusal to return, and the unchanged content is the
    // answer to a slot that cannot exist.
    QTest::newRow("a negative slot changes nothing") << oldImage << qint64(-1) << oldImage;
    QTest::newRow("a slot past the limit changes nothing") << oldImage << MemoryStack::kSlotLimit << oldImage;
    // Grows from nothing to the largest size, kSlotLimit * 1024 bytes, with the new image in front
    // and erased slots behind it.
    QTest::newRow("the highest slot") << QByteArray() << MemoryStack::kSlotLimit - 1
                                      << newImage + QByteArray((MemoryStack::kSlotLimit - 1) * 1024, char(0xFF));
}

void TestProgramImage::writeSlot()
{
    QFETCH(QByteArray, content);
    QFETCH(qint64, slot);
    QFETCH(QByteArray, expected);
    // ImageOf(2) is the newImage of the table; the two have to be kept alike.
    QCOMPARE(MemoryStack::WriteSlot(content, slot, ImageOf(2)), expected);
}

// A slot is written into a stack, which is what the board or this program
// writes: whole slots (or the board's short save) each holding a program
// whose records hold together or an empty program. A slot that holds
// anything else, a damaged image too, and bytes in front of the slots make
// no stack: erased bytes beside bytes that hold no image, as at the end of
// a firmware file, make none either.
void TestProgramImage::whatIsAStack_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("stack");
    const QByteArray image = ImageOf(1);
    const QByteArray empty = Filled(1024, char(0xFF));
    QByteArray text;
    // Builds numbered text lines until there are enough bytes, then cuts to 3292 = 3 * 1024 + 220,
    // so the text fills three slots and part of a fourth.
    for (int line = 1; text.size() < 3292; ++line)
        text += QByteArray::number(line * 10) + " PRINT \"" + QByteArray(30, 'A' + line % 26) + "\"\r\n";
    text.truncate(3292);
    QTest::newRow("a text of three slots and more") << text << false;
    QTest::newRow("a text shorter than a slot") << QByteArray("10 PRINT 1\n") << false;
    QTest::newRow("no bytes, as the board saves the empty program") << QByteArray() << true;
    // The literals are written apart so that the digit 0 after \\0 is not read as part of an octal
    // escape.
    QTest::newRow("a UTF-16 text") << QByteArray("\xFF\xFE" "1\0" "0\0" " \0" "A\0", 10) << false;
    QTest::newRow("one image") << image << true;
    QTest::newRow("the empty program") << empty << true;
    QTest::newRow("the board's own SAVE, as far as the program goes")
        << QByteArray::fromHex("0a00085052494e5420310000") << true;
    QTest::newRow("the board's short save of a program") << kBoardSaved << true;
    QTest::newRow("a stack with bytes in front") << QByteArray("xyz") + image + empty << false;
    // The second record has the odd length 3. The 12 + 6 + 1006 bytes make a full slot, so it is
    // the broken record and not the size that rules the file out.
    QTest::newRow("a damaged image") << image.left(12) + QByteArray("\x14\x00\x03" "ABC", 6) + Filled(1006, 0)
                                     << false;
    // The first and the last slot are fine on their own; the text in the middle one is enough to
    // refuse the file.
    QTest::newRow("a stack with one slot that holds no image") << image + text.left(1024) + empty << false;
    QTest::newRow("a program and then bytes that hold together in part")
        << image + image.left(12) + QByteArray("\x14\x00\x03" "ABC", 6) + Filled(1006, 0) << false;
    QTest::newRow("a program between empty slots") << empty + image + empty << true;
    QTest::newRow("empty programs alone") << empty + empty + empty << true;
    QTest::newRow("a text and then erased bytes") << text + Filled(3 * 1024, char(0xFF)) << false;
    QByteArray binary(20000, Qt::Uninitialized);
    // The fixed seed gives the same 20000 bytes in each run, written as 5000 numbers of 4 bytes.
    // With the 0xFF fill the size is 64 whole slots, so the contents have to decide.
    QRandomGenerator(66).fillRange(reinterpret_cast<quint32*>(binary.data()), binary.size() / 4);
    QTest::newRow("a binary of 64 KiB ending in erased pages")
        << binary + Filled(65536 - binary.size(), char(0xFF)) << false;
}

void TestProgramImage::whatIsAStack()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, stack);
    QCOMPARE(MemoryStack::IsStack(content), stack);
}

// Files this machine holds of kinds a user may pick by mistake, many of
// whose slots begin with bytes that hold together as records for a while:
// none is what the board or this program writes.
void TestProgramImage::noFileOfThisMachinesKindsIsAStack_data()
{
    QTest::addColumn<QStringList>("files");
    for (const MachineFiles::Kind& kind : MachineFiles::Kinds())
        QTest::newRow(qPrintable(kind.name)) << MachineFiles::Sample(kind, 300, 4 * 1024 * 1024);
}

// Needs at least 20 files of the kind, and fails rather than passes where there are fewer. The
// names of wrongly accepted files are gathered first, so one failure lists them all.
void TestProgramImage::noFileOfThisMachinesKindsIsAStack()
{
    QFETCH(QStringList, files);
    QVERIFY2(files.size() >= 20, "this machine holds too few files of the kind");
    QStringList stacks;
    for (const QString& file : std::as_const(files)) {
        if (MemoryStack::IsStack(TestFiles::ReadAll(file)))
            stacks.append(file);
    }
    QVERIFY2(stacks.isEmpty(), qPrintable(stacks.join(u'\n')));
}

void TestProgramImage::appendOnStacks()
{
    // Appending is writing the slot above the highest: it goes in front.
    for (int slotCount = 1; slotCount <= 4; ++slotCount) {
        QList<QByteArray> images;
        for (int i = 0; i < slotCount; ++i)
            images.append(ImageOf(10 + i));
        const QByteArray stack = MemoryStack::BuildStack(images);
        // With slots 0 to slotCount - 1 in use, slotCount is the first free number. The old stack
        // must follow the new image byte for byte.
        const QByteArray appended = MemoryStack::WriteSlot(stack, slotCount, ImageOf(99));
        QCOMPARE(MemoryStack::SlotCount(appended), slotCount + 1);
        QCOMPARE(appended, ImageOf(99) + stack);
        QCOMPARE(ConvertMemToBasic(appended, slotCount), QByteArray("99 PRINT 99\n"));
    }
}

void TestProgramImage::insertAndDelete_data()
{
    QTest::addColumn<int>("slotCount");
    QTest::addColumn<qint64>("slot");
    for (int slotCount = 1; slotCount <= 4; ++slotCount) {
        // Goes one past the highest slot, to cover an insert that has to grow the stack first and
        // a delete that finds nothing.
        for (int slot = 0; slot <= slotCount; ++slot)
            QTest::addRow("%d slots at %d", slotCount, slot) << slotCount << qint64(slot);
    }
}

void TestProgramImage::insertAndDelete()
{
    QFETCH(int, slotCount);
    QFETCH(qint64, slot);
    QList<QByteArray> images;
    for (int i = 0; i < slotCount; ++i)
        images.append(ImageOf(10 + i));
    const QByteArray stack = MemoryStack::BuildStack(images);
    QCOMPARE(MemoryStack::SlotCount(stack), slotCount);

    const MemoryStack::StackChange insert = MemoryStack::InsertSlot(stack, slot);
    QVERIFY2(insert.isValid(), qPrintable(insert.refusal));
    const QByteArray& inserted = insert.content;
    // With 2 slots, an insert at 1 gives 3. An insert at 2 first grows the stack to 3 so that the
    // slot exists, then adds one, which gives 4.
    QCOMPARE(MemoryStack::SlotCount(inserted), qMax<qint64>(slotCount, slot + 1) + 1);
    QCOMPARE(ConvertMemToBasic(inserted, slot), QByteArray());
    for (int i = 0; i < slotCount; ++i) {
        // Slots below the inserted one keep their numbers, the others move up by one: they lie
        // further to the front, and numbers count from the end.
        const qint64 now = i < slot ? i : i + 1;
        QCOMPARE(ConvertMemToBasic(inserted, now), ConvertMemToBasic(stack, i));
    }
    // Deleting the inserted slot gives back the stack (grown to the slot).
    QCOMPARE(MemoryStack::DeleteSlot(inserted, slot), MemoryStack::GrowToSlot(stack, slot));

    const QByteArray deleted = MemoryStack::DeleteSlot(stack, slot);
    // Nothing to delete at slotCount, so the content must come back unchanged.
    if (slot >= slotCount) {
        QCOMPARE(deleted, stack);
        return;
    }
    QCOMPARE(MemoryStack::SlotCount(deleted), slotCount - 1);
    // The reverse of the insert: slots above the deleted one move down by one. With a single slot
    // nothing is left and the loop does not run.
    for (int i = 0; i < slotCount - 1; ++i)
        QCOMPARE(ConvertMemToBasic(deleted, i), ConvertMemToBasic(stack, i < slot ? i : i + 1));
}

void TestProgramImage::insertAndDeleteKeepTheFileRule_data()
{
    // Bytes in front of the highest whole slot stay in front; growing puts
    // empty bytes in front until the slot exists, after making the board's
    // short save a whole slot 0.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("insert");
    QTest::addColumn<qint64>("slot");
    QTest::addColumn<QByteArray>("expected");
    const QByteArray a = ImageOf(1);
    const QByteArray b = ImageOf(2);
    const QByteArray empty = Filled(1024, char(0xFF));
    const QByteArray front("xyz");
    QTest::newRow("insert at 0") << front + b + a << true << qint64(0) << front + b + a + empty;
    QTest::newRow("insert at 1") << front + b + a << true << qint64(1) << front + b + empty + a;
    // Growing fills the 3 bytes to a slot with 1021 bytes of 0xFF in front of them. That slot was
    // number 2 and becomes 3 when the erased one is put in behind it.
    QTest::newRow("insert at the partial slot grows over the bytes in front")
        << front + b + a << true << qint64(2) << Filled(1021, char(0xFF)) + front + empty + b + a;
    // The growth makes slot 1 from the 3 bytes and an erased slot 2. The insert then adds another
    // erased slot at 2, hence two of them in front.
    QTest::newRow("insert past the highest slot grows first")
        << front + a << true << qint64(2) << empty + empty + Filled(1021, char(0xFF)) + front + a;
    QTest::newRow("insert at 0 before the board's short save keeps it at its slot's start")
        << kBoardSaved << true << qint64(0) << kBoardSaved + Filled(1024 - kBoardSaved.size(), 0) + empty;
    QTest::newRow("delete slot 0") << front + b + a << false << qint64(0) << front + b;
    QTest::newRow("delete slot 1") << front + b + a << false << qint64(1) << front + a;
    // The three bytes would be slot 2 if filled up, but a delete does not grow the file, so they
    // stay.
    QTest::newRow("delete past the highest slot") << front + b + a << false << qint64(2) << front + b + a;
}

void TestProgramImage::insertAndDeleteKeepTheFileRule()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, insert);
    QFETCH(qint64, slot);
    QFETCH(QByteArray, expected);
    if (insert) {
        const MemoryStack::StackChange change = MemoryStack::InsertSlot(content, slot);
        QVERIFY2(change.isValid(), qPrintable(change.refusal));
        QCOMPARE(change.content, expected);
    } else {
        QCOMPARE(MemoryStack::DeleteSlot(content, slot), expected);
    }
}

void TestProgramImage::aWriteIntoMovedContentMakesNoCopy()
{
    // Not const, so that it can be moved from: moving a const array only shares its data, and
    // writing to shared QByteArray data makes a copy first.
    QByteArray stack = MemoryStack::BuildStack({ImageOf(1), ImageOf(2), ImageOf(3)});
    const char* const bytes = stack.constData();
    const QByteArray written = MemoryStack::WriteSlot(std::move(stack), 1, ImageOf(9));
    QCOMPARE(written.constData(), bytes);
    QCOMPARE(written, MemoryStack::BuildStack({ImageOf(1), ImageOf(9), ImageOf(3)}));
}

void TestProgramImage::noSlotInsertsNothing()
{
    const QByteArray stack = ImageOf(1);
    // The slot just below the range, the first one above it, and one whose byte offset would
    // overflow.
    for (const qint64 slot : {qint64(-1), MemoryStack::kSlotLimit, std::numeric_limits<qint64>::max()}) {
        const MemoryStack::StackChange change = MemoryStack::InsertSlot(stack, slot);
        QVERIFY(!change.isValid());
        QVERIFY(change.content.isEmpty());
        QCOMPARE(change.refusal, QStringLiteral("There is no memory slot %1.").arg(slot));
    }
    // GrowToSlot and DeleteSlot return plain content without a refusal, so a slot out of range
    // gives the stack back as it was.
    QCOMPARE(MemoryStack::GrowToSlot(stack, std::numeric_limits<qint64>::max()), stack);
    QCOMPARE(MemoryStack::DeleteSlot(stack, std::numeric_limits<qint64>::max()), stack);
}

void TestProgramImage::slotsStayWithinTheLimit()
{
    const qint64 last = MemoryStack::kSlotLimit - 1;
    const QByteArray full = MemoryStack::WriteSlot(ImageOf(1), last, ImageOf(2));
    QCOMPARE(MemoryStack::SlotCount(full), MemoryStack::kSlotLimit);
    QCOMPARE(ConvertMemToBasic(full, last), QByteArray("2 PRINT 2\n"));
    QCOMPARE(ConvertMemToBasic(full, 0), QByteArray("1 PRINT 1\n"));

    // Inserting at the last slot, or into a full stack, would push a slot out.
    const QString pushedOut = QStringLiteral("would push slot 65535");
    // The first pair has a single image, but an insert at the last slot needs that slot to exist
    // and then moves it up by one. The cast to qint64 gives both pairs one type, which the braced
    // list requires.
    for (const auto& [content, slot] : {std::pair{ImageOf(1), last}, std::pair{full, qint64(0)}}) {
        const MemoryStack::StackChange change = MemoryStack::InsertSlot(content, slot);
        QVERIFY(!change.isValid());
        QVERIFY(change.content.isEmpty());
        QVERIFY2(change.refusal.contains(pushedOut), qPrintable(change.refusal));
    }

    // The slot below the last can still be inserted; the stack is then full.
    const MemoryStack::StackChange grown = MemoryStack::InsertSlot(ImageOf(1), last - 1);
    QVERIFY2(grown.isValid(), qPrintable(grown.refusal));
    QCOMPARE(MemoryStack::SlotCount(grown.content), MemoryStack::kSlotLimit);
    QCOMPARE(ConvertMemToBasic(grown.content, 0), QByteArray("1 PRINT 1\n"));
    QVERIFY(!MemoryStack::InsertSlot(grown.content, 0).isValid());

    const QByteArray deleted = MemoryStack::DeleteSlot(full, 0);
    QCOMPARE(MemoryStack::SlotCount(deleted), last);
    // The image from the highest slot has moved down by one, because slot 0 behind it was taken
    // out.
    QCOMPARE(ConvertMemToBasic(deleted, last - 1), QByteArray("2 PRINT 2\n"));
}

// The list is given from slot 0 upwards and the file is written from the highest slot down, so the
// first image of the list ends the file.
void TestProgramImage::buildStackReversesOrder()
{
    const QByteArray stack = MemoryStack::BuildStack({ImageOf(1), ImageOf(2), ImageOf(3)});
    QCOMPARE(stack.size(), 3072);
    QCOMPARE(stack.right(1024), ImageOf(1));
    QCOMPARE(stack.left(1024), ImageOf(3));
}

HALVICK_TEST_GUILESS_MAIN(TestProgramImage)
#include "tst_programimage.moc"
