// Reading program files of every encoding and memory-stack files.
#include "boardtext/ijpkmodule.h"
#include "boardtext/programfile.h"
#include "prefs/preferclass.h"
#include "buildpaths.h"
#include "hangguard.h"
#include "recordingmessageservice.h"
#include "testenvironment.h"
#include "testfiles.h"
#include "testmain.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace IJPKModule;

// Loads program files through LoadIJPK and checks the text that comes out, whether the bytes
// counted as text or as a memory image, and what the user was asked or told. Contents come from
// fixture files or are written to a temporary directory under a chosen name, so that name and
// bytes can disagree. SerialOf turns each loaded text into board bytes, which lets files of
// different encodings share one expected value. Tests that check messages create a
// RecordingMessageService before the load and queue its answers first, because the load asks while
// it runs.
Q_DECLARE_METATYPE(MessageAnswer)

namespace {

QString Fixture(const char* name) { return BuildPaths::Fixtures() + QStringLiteral("/programfiles/") + QLatin1String(name); }

QByteArray FixtureBytes(const char* name) { return TestFiles::ReadAll(Fixture(name)); }

// Gives one byte for each board character, with LF line ends, so a kana loaded as the unit U+01B1
// compares as the byte B1.
QByteArray SerialOf(const ProgramLoad& load) { return U16toASCII(load.text, false); }

// In loaded text these two bytes are the units U+01B1 and U+0181: the board code is the low byte
// of the unit.
const QByteArray kKanaLine("10 PRINT \"\xB1\x81\"\n");

} // namespace

// Qt Test runs the private slots in the order declared here. A slot whose name ends in _data is
// not a test itself: it fills the table for the slot of the same name, which then runs once for
// each row.
class TestProgramFileRead : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void encodings_data();
    void encodings();
    void utf16KeepsItsUnits();
    void memoryImagesByName_data();
    void memoryImagesByName();
    void basIsTextReadsAStackFileAsText();
    void namedLikeAnImageTheBytesDecide_data();
    void namedLikeAnImageTheBytesDecide();
    void withoutAMarkTheBytesDecide_data();
    void withoutAMarkTheBytesDecide();
    void aPreviewAsksNothing();
    void unreadableIsNotEmpty();
    void emptyFileIsAnEmptyProgram();
    void dialogOffersProgramFiles();
    void givenBytes_data();
    void givenBytes();
    void arrangeEOL_data();
    void arrangeEOL();
    void loadTextFile();
};

// Qt Test calls this once before all other slots, so the paths are set before the first load.
void TestProgramFileRead::initTestCase() { TestEnvironment::UseCleanStandardPaths(); }

// Several rows share one expected program although their files differ in line ends or are memory
// images, so the loader has to bring them all to the same text with LF line ends.
void TestProgramFileRead::encodings_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("serial");
    const QByteArray program("10 PRINT 1\n20 GOTO 10\n");
    QTest::newRow("ASCII CR LF") << Fixture("ascii-crlf.txt") << program;
    QTest::newRow("ASCII LF") << Fixture("ascii-lf.txt") << program;
    QTest::newRow("UTF-8 with mark") << Fixture("utf8-mark.txt") << kKanaLine;
    QTest::newRow("UTF-8 without mark, taken as UTF-8 at the question") << Fixture("utf8-nomark.txt") << kKanaLine;
    QTest::newRow("UTF-16 little-endian") << Fixture("utf16-le.txt") << kKanaLine;
    QTest::newRow("UTF-16 big-endian") << Fixture("utf16-be.txt") << kKanaLine;
    // A leftover byte that makes no whole UTF-16 unit is dropped; the load still succeeds and the
    // line stays complete.
    QTest::newRow("UTF-16 big-endian, odd last byte left out") << Fixture("utf16-be-odd.txt") << kKanaLine;
    QTest::newRow("memory image .bin") << Fixture("image.bin") << program;
    QTest::newRow("memory image, any letter case") << Fixture("image.Bas") << program;
    QTest::newRow("truncated image keeps its lines") << Fixture("truncated.bin") << program;
    QTest::newRow("record of length 0 ends the program") << Fixture("zero-length.bin") << QByteArray("10 PRINT 1\n");
    QTest::newRow("memory image as the board saves it")
        << Fixture("board-saved.bin") << QByteArray("10 PRINT \"HELLO\"\n15 A=1\n20 ?\"\xB2\xC1\"\n30 GOTO 10\n");
    QTest::newRow("record running past the end is cut")
        << Fixture("runs-past.bin") << QByteArray("10 A\n20 BBBBBBBB\n");
}

void TestProgramFileRead::encodings()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, serial);
    // The second argument picks the image in a memory-stack file, and the third says whether .BAS
    // and .BIN files are to be taken as text.
    const ProgramLoad load = LoadIJPK(file, 0, false);
    QVERIFY(load.isRead());
    QCOMPARE(load.file, file);
    QCOMPARE(SerialOf(load), serial);
}

void TestProgramFileRead::utf16KeepsItsUnits()
{
    // Compares the units themselves, not the serial bytes, so a kana left as its Unicode character
    // U+FF71 instead of the board unit U+01B1 would fail here. Both byte orders must give the same
    // text.
    const BoardText expected(QStringLiteral("10 PRINT \"\u01B1\u0181\"\n"));
    QCOMPARE(LoadIJPK(Fixture("utf16-le.txt"), 0, false).text, expected);
    QCOMPARE(LoadIJPK(Fixture("utf16-be.txt"), 0, false).text, expected);
}

// Slots count back from the end of the file. With three images, slot 0 is the third, slot 1 the
// second, which is empty, and slot 2 the first.
void TestProgramFileRead::memoryImagesByName_data()
{
    QTest::addColumn<qint64>("slot");
    QTest::addColumn<QByteArray>("serial");
    QTest::newRow("slot 0 is the last image") << qint64(0) << QByteArray("100 ?1\n");
    QTest::newRow("an empty slot") << qint64(1) << QByteArray();
    QTest::newRow("slot 2 is the first image") << qint64(2) << QByteArray("300 ?3\n");
    // A slot beyond the images gives an empty program and still counts as read, not as an error.
    QTest::newRow("past the first image") << qint64(3) << QByteArray();
}

void TestProgramFileRead::memoryImagesByName()
{
    QFETCH(qint64, slot);
    QFETCH(QByteArray, serial);
    const ProgramLoad load = LoadIJPK(Fixture("stack.BIN"), slot, false);
    QVERIFY(load.isRead());
    QCOMPARE(SerialOf(load), serial);
}

// While .BAS and .BIN files are taken as text, a text so named reads as
// it is; an image still reads as the program it holds, not as its bytes.
void TestProgramFileRead::basIsTextReadsAStackFileAsText()
{
    // Passing true takes .BAS and .BIN files as text. The image further down is loaded with the
    // same flag and still comes out as a program, so the flag does not override what the bytes
    // hold.
    QCOMPARE(SerialOf(LoadIJPK(Fixture("text-named.bas"), 0, true)), QByteArray("10 PRINT \"HELLO\"\n"));
    QCOMPARE(LoadIJPK(Fixture("text-named.bas"), 0, true).form, ProgramForm::Text);
    const ProgramLoad image = LoadIJPK(Fixture("image.bin"), 0, true);
    QCOMPARE(SerialOf(image), QByteArray("10 PRINT 1\n20 GOTO 10\n"));
    QCOMPARE(image.form, ProgramForm::MemoryImage);
}

// A file named .BAS or .BIN is read by what its bytes hold; where they say
// otherwise than the name and the preferences, or hold a damaged image, the
// user is told once.
void TestProgramFileRead::namedLikeAnImageTheBytesDecide_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("basIsText");
    QTest::addColumn<QByteArray>("serial");
    QTest::addColumn<bool>("image");
    QTest::addColumn<QString>("told");  // a part of the one message; empty: none
    const QByteArray program("10 PRINT 1\n20 GOTO 10\n");
    const QString noImage = QStringLiteral("holds no memory image");
    const QByteArray hello = FixtureBytes("text-named.bas");
    QTest::newRow("a text named .bas") << "text-named.bas" << hello << false << QByteArray("10 PRINT \"HELLO\"\n")
                                       << false << noImage;
    const QByteArray longProgram = FixtureBytes("text-named-2k.BAS");
    // Stops the table here if the fixture has changed, because the row below means something only
    // for a text longer than 2048 bytes.
    QVERIFY(longProgram.size() > 2048 && longProgram.startsWith("10 PRINT"));
    QTest::newRow("a text of 2 KB named .BAS") << "text-named-2k.BAS" << longProgram << false
                                               << QByteArray(longProgram).replace("\r\n", "\n") << false << noImage;
    // The bytes come from a .txt fixture but are written under a .bin name, so only the name
    // suggests an image.
    QTest::newRow("a text with a mark named .bin") << "marked.bin" << FixtureBytes("utf8-mark.txt") << false
                                                   << kKanaLine << false << noImage;
    // The same bytes as in the first row, but the preference now agrees with them, so no message
    // is expected.
    QTest::newRow("a text named .bas read as text") << "text-named.bas" << hello << true
                                                    << QByteArray("10 PRINT \"HELLO\"\n") << false << QString();
    QTest::newRow("an image, .bas read as images") << "image.Bas" << FixtureBytes("image.Bas") << false << program
                                                   << true << QString();
    // The reverse disagreement: the preference says text, the bytes hold an image. The image wins,
    // and the user is told.
    QTest::newRow("an image while .bas is text") << "image.Bas" << FixtureBytes("image.Bas") << true << program
                                                 << true << QStringLiteral("holds a memory image");
    QTest::newRow("as the board saves it, while .bas is text")
        << "0.bas" << FixtureBytes("board-saved.bin") << true
        << QByteArray("10 PRINT \"HELLO\"\n15 A=1\n20 ?\"\xB2\xC1\"\n30 GOTO 10\n") << true
        << QStringLiteral("holds a memory image");
    QTest::newRow("a damaged image") << "runs-past.bin" << FixtureBytes("runs-past.bin") << false
                                     << QByteArray("10 A\n20 BBBBBBBB\n") << true
                                     << QStringLiteral("damaged after line 10");
    // With no bytes to contradict the name, an empty .bin counts as an image and nothing is said.
    QTest::newRow("an empty file") << "empty.bin" << QByteArray() << false << QByteArray() << true << QString();
    // Its first "record" holds together (line "10" as the word 0x0031, 48
    // bytes, a 0 where the terminator stands), but it is no program.
    const QByteArray listing("10 PRINT 1\n20 GOTO 10\n30 END\n");
    // Each ASCII character is followed by a zero byte, which is UTF-16 little-endian without a
    // mark. The 29 characters become 58 bytes, enough to contain the 48-byte record described
    // above.
    QByteArray utf16;
    for (const char c : listing)
        utf16 += QByteArray(1, c) + '\0';
    QTest::newRow("UTF-16 without a mark named .bas") << "utf16.bas" << utf16 << false << listing << false << noImage;
}

void TestProgramFileRead::namedLikeAnImageTheBytesDecide()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(bool, basIsText);
    QFETCH(bool, image);
    QFETCH(QString, told);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    QVERIFY(TestFiles::WriteAll(path, content));
    RecordingMessageService messages;
    const ProgramLoad load = LoadIJPK(path, 0, basIsText);
    QVERIFY(load.isRead());
    // QTEST compares with the row's serial column directly, which is why that column is not
    // fetched above.
    QTEST(SerialOf(load), "serial");
    QCOMPARE(load.form == ProgramForm::MemoryImage, image);
    // The note in the result and the message to the user go together: both are present or neither
    // is.
    QCOMPARE(load.note.isEmpty(), told.isEmpty());
    QCOMPARE(messages.messages.size(), told.isEmpty() ? 0 : 1);
    if (!told.isEmpty()) {
        const QString message = messages.messages[0].message;
        QVERIFY2(message.contains(told) && message.contains(name), qPrintable(message));
    }
}

// A text without a mark is read by what its bytes hold. Valid UTF-8 beyond
// ASCII may also be board codes (C6 BC are the board's "ﾆｼ"), so the user is
// asked, shown the line as UTF-8 and how many board characters it would make.
void TestProgramFileRead::withoutAMarkTheBytesDecide_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<MessageAnswer>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QByteArray>("serial");  // empty: cancelled
    QTest::addColumn<QString>("told");
    // The board bytes B2 C1 are the kana U+FF72 and U+FF81. In UTF-8 they take three bytes each,
    // EF BD B2 and EF BE 81, so the same file taken as board codes gives six characters instead of
    // two.
    const QByteArray kana("10 ?\"\xB2\xC1\"\n");
    const QByteArray utf8Kana = FixtureBytes("utf8-kana-nomark.txt");
    QTest::newRow("UTF-8 kana, taken as UTF-8") << utf8Kana << MessageAnswer::Action << true << kana << QString();
    QTest::newRow("UTF-8 kana, taken as board codes")
        << utf8Kana << MessageAnswer::Alternate << true << QByteArray("10 ?\"\xEF\xBD\xB2\xEF\xBE\x81\"\n")
        << QString();
    QTest::newRow("UTF-8 kana, cancelled") << utf8Kana << MessageAnswer::Cancel << true << QByteArray() << QString();
    QTest::newRow("board codes that form UTF-8, taken as board codes")
        << FixtureBytes("board-codes-like-utf8.txt") << MessageAnswer::Alternate << true
        << QByteArray("10 ?\"\xC6\xBC\"\n") << QString();
    // B2 cannot begin a UTF-8 sequence, so only one reading is left and no question comes; the
    // queued answer stays unused.
    QTest::newRow("board codes that are no UTF-8") << kana << MessageAnswer::Action << false << kana << QString();
    QTest::newRow("ASCII") << FixtureBytes("ascii-lf.txt") << MessageAnswer::Action << false
                           << QByteArray("10 PRINT 1\n20 GOTO 10\n") << QString();
    // The UTF-16 rows ask nothing but do tell: asked is false while told is set, which makes one
    // message.
    QTest::newRow("UTF-16 little-endian without a mark")
        << FixtureBytes("utf16-le-nomark.txt") << MessageAnswer::Action << false
        << QByteArray("10 PRINT \"\xB1\"\n") << QStringLiteral("UTF-16");
    QTest::newRow("UTF-16 big-endian without a mark")
        << FixtureBytes("utf16-be-nomark.txt") << MessageAnswer::Action << false
        << QByteArray("10 PRINT \"\xB1\"\n") << QStringLiteral("UTF-16");
}

void TestProgramFileRead::withoutAMarkTheBytesDecide()
{
    QFETCH(QByteArray, content);
    QFETCH(MessageAnswer, answer);
    QFETCH(bool, asked);
    QFETCH(QByteArray, serial);
    QFETCH(QString, told);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("prog.txt"));
    QVERIFY(TestFiles::WriteAll(path, content));
    RecordingMessageService messages;
    // Must be queued before the load, which takes the answer while it runs.
    messages.answers.enqueue(answer);
    const ProgramLoad load = LoadIJPK(path, 0, false);
    // An empty serial stands for a cancelled load, so this table cannot hold a row that expects an
    // empty program to be read.
    QCOMPARE(load.status, serial.isEmpty() ? LoadStatus::Cancelled : LoadStatus::Read);
    QCOMPARE(SerialOf(load), serial);
    QCOMPARE(load.form, ProgramForm::Text);
    // The condition groups as (asked || told) ? 1 : 0. A failed comparison leaves the slot, so the
    // message at index 0 exists wherever it is used below.
    QCOMPARE(messages.messages.size(), asked || !told.isEmpty() ? 1 : 0);
    if (asked) {
        const MessageRequest& question = messages.messages[0];
        QCOMPARE(question.icon, MessageIcon::Question);
        QVERIFY2(question.message.contains(QStringLiteral("prog.txt")), qPrintable(question.message));
        QVERIFY2(question.explanation.contains(QStringLiteral("line 1 is:\n10 ?\"")), qPrintable(question.explanation));
        // Both captions must be set, since the user needs three ways out: UTF-8, board codes or
        // cancelling.
        QVERIFY(!question.alternateCaption.isEmpty() && !question.cancelCaption.isEmpty());
    }
    if (!told.isEmpty())
        QVERIFY2(messages.messages[0].message.contains(told), qPrintable(messages.messages[0].message));
}

// The list viewer's preview shows the likely reading and asks nothing.
void TestProgramFileRead::aPreviewAsksNothing()
{
    // Nothing is queued here; the recorder only has to show at the end that neither load sent a
    // message. With Doubts::TakeLikely the doubt is reported in the note alone.
    RecordingMessageService messages;
    const ProgramLoad utf8 = LoadIJPK(Fixture("utf8-kana-nomark.txt"), 0, false, Doubts::TakeLikely);
    QCOMPARE(SerialOf(utf8), QByteArray("10 ?\"\xB2\xC1\"\n"));
    QVERIFY2(utf8.note.contains(QStringLiteral("UTF-8")), qPrintable(utf8.note));
    const ProgramLoad text = LoadIJPK(Fixture("text-named.bas"), 0, false, Doubts::TakeLikely);
    QCOMPARE(SerialOf(text), QByteArray("10 PRINT \"HELLO\"\n"));
    QVERIFY(!text.note.isEmpty());
    QVERIFY(messages.messages.isEmpty());
}

// A path that cannot be read must give the status Unreadable and an error saying why, so that a
// caller can tell it from an empty program.
void TestProgramFileRead::unreadableIsNotEmpty()
{
    QTemporaryDir dir;
    const ProgramLoad missing = LoadIJPK(dir.filePath(QStringLiteral("missing.txt")), 0, false);
    QCOMPARE(missing.status, LoadStatus::Unreadable);
    QVERIFY(!missing.isRead());
    QVERIFY2(missing.error.contains("missing.txt"), qPrintable(missing.error));
    const ProgramLoad folder = LoadIJPK(dir.path(), 0, false);
    QCOMPARE(folder.status, LoadStatus::Unreadable);
    QVERIFY2(folder.error.contains("folder"), qPrintable(folder.error));

    // A pipe would hold the program up for ever if it were opened plainly.
    const QString pipe = dir.filePath(QStringLiteral("pipe.BAS"));
    QVERIFY(TestFiles::MakeFifo(pipe));
    {
        // Covers both loads of the pipe and ends with this block. Opening a pipe for reading
        // normally waits until something opens it for writing, and nothing here does.
        HangGuard guard;
        const ProgramLoad piped = LoadIJPK(pipe, 0, false);
        QCOMPARE(piped.status, LoadStatus::Unreadable);
        QVERIFY2(piped.error.contains("not a regular file"), qPrintable(piped.error));
        QVERIFY(!LoadTextFile(pipe).has_value());
    }

    // An empty path brings up the open dialog. No choice is queued, so the dialog counts as
    // cancelled, which is a status of its own and not an error.
    RecordingMessageService rec;
    const ProgramLoad cancelled = LoadIJPK(QString(), 0, false);
    QCOMPARE(cancelled.status, LoadStatus::Cancelled);
    QVERIFY(cancelled.file.isEmpty());
}

void TestProgramFileRead::emptyFileIsAnEmptyProgram()
{
    QTemporaryDir dir;
    for (const char* name : {"empty.txt", "empty.bin"}) {
        const QString path = dir.filePath(QLatin1String(name));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Opening for writing and closing again leaves a file of zero bytes.
        file.close();
        const ProgramLoad load = LoadIJPK(path, 0, false);
        QCOMPARE(load.status, LoadStatus::Read);
        QVERIFY(load.text.isEmpty());
        // Written back, an empty program is not zero bytes: it is the UTF-16 little-endian mark FF
        // FE alone.
        QCOMPARE(load.text.toFileBytes(), QByteArray("\xFF\xFE"));
    }
}

void TestProgramFileRead::dialogOffersProgramFiles()
{
    RecordingMessageService rec;
    rec.openChoices.enqueue({Fixture("ascii-lf.txt"), {}});
    const ProgramLoad load = LoadIJPK(QString(), 0, false);
    QVERIFY(load.isRead());
    QCOMPARE(load.file, Fixture("ascii-lf.txt"));
    QCOMPARE(rec.fileDialogs.size(), 1);
    // The filter names each extension in both letter cases. It does not offer .bin, though
    // LoadIJPK reads such a file when given its path.
    QCOMPARE(rec.fileDialogs[0].filters, QStringList{QStringLiteral("TXTBASIC (*.txt *.TXT *.bas *.BAS)")});
}

// These rows use the overload that takes bytes alone, so there is no file name to hint at the
// form.
void TestProgramFileRead::givenBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("units");
    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("one byte") << QByteArray("A") << QStringLiteral("A");
    // The literal is split before A because A is a hex digit and would otherwise be read as part
    // of the escape \xBB.
    QTest::newRow("EF BB without BF still goes to UTF-8") << QByteArray("\xEF\xBB" "A") << QStringLiteral("A");
    QTest::newRow("FF FE returned as it is") << QByteArray("\xFF\xFE\x01\x01", 4) << QStringLiteral("\u0101");
    QTest::newRow("FE FF swapped") << QByteArray("\xFE\xFF\x01\x01", 4) << QStringLiteral("\u0101");
    // Windows Notepad's "Unicode": characters, not board units.
    QTest::newRow("UTF-16 holding characters beyond board units")
        << QByteArray("\xFF\xFE" "1\0 \0" "\x71\xFF", 8) << QStringLiteral("1 \u01B1");
    // The length 8 is needed because the bytes contain zeros, at which a plain C string would end.
    // The split after \0 keeps the digit 1 out of the octal escape. U+FF71 becomes the board unit
    // U+01B1.
    QTest::newRow("big-endian UTF-16 holding characters beyond board units")
        << QByteArray("\xFE\xFF" "\0" "1\0 " "\xFF\x71", 8) << QStringLiteral("1 \u01B1");
    QTest::newRow("last CR LF is a line end") << QByteArray("1 A\r\n2 B\r\n") << QStringLiteral("1 A\n2 B\n");
}

void TestProgramFileRead::givenBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, units);
    QCOMPARE(LoadIJPK(bytes).units(), units);
}

// A run of CR and LF characters in any mix becomes one line end, so empty lines vanish: the four
// characters between A and B in the first row shrink to one. A run at the start or end of the text
// is kept as one line end, not trimmed.
void TestProgramFileRead::arrangeEOL_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("arranged");
    QTest::newRow("CR LF pairs and empty lines") << QStringLiteral("A\r\n\r\nB") << QStringLiteral("A\nB");
    QTest::newRow("lone CR") << QStringLiteral("A\rB\r") << QStringLiteral("A\nB\n");
    QTest::newRow("leading line end stays once") << QStringLiteral("\n\n\rA") << QStringLiteral("\nA");
    QTest::newRow("no line end") << QStringLiteral("A") << QStringLiteral("A");
}

void TestProgramFileRead::arrangeEOL()
{
    QFETCH(QString, text);
    QFETCH(QString, arranged);
    QCOMPARE(ArrangeEOL(text, QStringLiteral("\n")), arranged);
}

// Unlike LoadIJPK, LoadTextFile leaves the kana as its Unicode character U+FF71. When there is
// nothing to read, it returns no value rather than an empty string.
void TestProgramFileRead::loadTextFile()
{
    QCOMPARE(LoadTextFile(Fixture("utf8-nomark.txt")), std::optional<QString>(QStringLiteral("10 PRINT \"\uff71\u0181\"\n")));
    QCOMPARE(LoadTextFile(QString()), std::nullopt);
    QCOMPARE(LoadTextFile(Fixture("no-such-file.txt")), std::nullopt);
}

HALVICK_TEST_MAIN(TestProgramFileRead)
#include "tst_programfileread.moc"
