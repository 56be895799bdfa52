// Saving programs in every save type, and pictures of programs.
#include "boardtext/charmodule.h"
#include "boardtext/ijpkmodule.h"
#include "boardtext/programfile.h"
#include "boardtext/programimage.h"
#include "boardtext/programsave.h"
#include "boardtext/textpicture.h"
#include "boardtext/webemulator.h"
#include "filesizelimit.h"
#include "hangguard.h"
#include "prefs/preferclass.h"
#include "recordingmessageservice.h"
#include "testenvironment.h"
#include "testfiles.h"
#include "testmain.h"

#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>


using namespace IJPKModule;

namespace {

// The exact text a failed write must show, whether a pipe or a folder stands in the file's place,
// the disk refuses the bytes or the folder is missing.
const QString kNotWriteable = QStringLiteral("This file is not writeable...");

// A character set in which only the letter A is lit, every pixel of it.
QString OnlyALit()
{
    // The set is a list of numbers, one per pixel row: 256 characters of 8 rows make 2048 entries,
    // and a character's rows start at its code times 8. The letter A has code 65, so entries 520
    // to 527 become 255, all eight pixels on.
    QStringList rows(2048, QStringLiteral("0"));
    for (int row = 0; row < 8; ++row)
        rows[65 * 8 + row] = QStringLiteral("255");
    return rows.join(u'\n');
}

// Tells whether a 16 by 16 pixel cell of the picture is lit by sampling the pixel at its middle.
// One pixel is enough only because the set of OnlyALit() has glyphs that are wholly lit or wholly
// blank. It holds for pictures in form 0, where lit means white.
bool CellIsLit(const QImage& picture, int column, int row)
{
    return picture.pixelColor(column * 16 + 8, row * 16 + 8) == QColor(Qt::white);
}

} // namespace

// Most tests save a short program through Save(), then compare the returned path and the bytes on
// disk, or load the file back. Refusals are seen as an empty returned path together with the
// messages and dialogs that a RecordingMessageService collects while it is in scope. The files of
// all tests lie in one folder and stay there, so a test that depends on a file's absence must
// remove it or use a name of its own.
class TestProgramSave : public QObject {
    Q_OBJECT
private slots:
    // Qt Test finds the tests through these slots. A slot whose name ends in _data is not a test
    // itself but fills the rows for the slot of the same name, so the two names must change
    // together.
    void initTestCase();
    void init();
    void textTypes_data();
    void textTypes();
    void everyReadableTypeReadsBack_data();
    void everyReadableTypeReadsBack();
    void memorySlots_data();
    void memorySlots();
    void memoryRefusesAProgramThatDoesNotFit();
    void memoryIsNotSavedIntoAPipe();
    void theLineAnImageWouldChange_data();
    void theLineAnImageWouldChange();
    void theLineAnImageLeavesOut_data();
    void theLineAnImageLeavesOut();
    void htmlPage();
    void htmlEscapesAndFamilies();
    void aReadableSaveReadsBackAsWritten_data();
    void aReadableSaveReadsBackAsWritten();
    void aReadableSaveWritesEachCharacterAsItStands();
    void pictureSizes_data();
    void pictureSizes();
    void pictureCells();
    void pictureForms();
    void pictureTypesSave();
    void pictureWithoutFileAsks();
    void unsupportedPictureFormat();
    void pictureTooTallForJpegSaysSo();
    void webShortcutTypeFromChosenFilter_data();
    void webShortcutTypeFromChosenFilter();
    void webShortcutTypeFromGivenFile_data();
    void webShortcutTypeFromGivenFile();
    void dialogArguments();
    void cancelledDialogWritesNothing();
    void notWriteableFileSaysSo();
    void failedWriteKeepsTheOldFile();
    void missingFolderSaysSo();

private:
    // Saves with the defaults most tests share: slot 0, not the readable form, board type 1. It
    // returns what SaveIJPK returns, which is the path written, or an empty string when the save
    // was refused, cancelled or failed. An empty file name makes the save ask for one through a
    // dialog.
    QString Save(const QString& file, const QString& text, int saveType, qint64 slot = 0, bool readable = false,
                 int boardType = 1) const
    {
        return SaveIJPK(file, text, QStringLiteral("TXTBASIC"), saveType, true, boardType, readable, slot, mPrefs);
    }

    // Deleted with everything in it when the test object is destroyed.
    QTemporaryDir mDir;
    // Handed to each save. A test may change it freely, since init() puts the defaults back before
    // the next one.
    ProgramFilePrefs mPrefs;
    QString path(const char* name) const { return mDir.filePath(QLatin1String(name)); }
};

void TestProgramSave::initTestCase()
{
    TestEnvironment::UseCleanStandardPaths();
    QVERIFY(mDir.isValid());
    // The glyph set stays in force for all the picture tests. They rely on A being the one lit
    // character, to tell from a pixel which character landed in which cell.
    CharModule::InitChar(OnlyALit(), Qt::red);
}

// Qt Test calls this before each test function and each data row, so that a picture form or data
// folder set by one test does not reach the next.
void TestProgramSave::init() { mPrefs = ProgramFilePrefs(); }

void TestProgramSave::textTypes_data()
{
    QTest::addColumn<int>("saveType");
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("ASCII CR LF") << int(kSaveAsciiCRLF) << QByteArray("10 PRINT 1\r\n");
    QTest::newRow("ASCII LF") << int(kSaveAsciiLF) << QByteArray("10 PRINT 1\n");
    // The length must be given, because the bytes contain zeros at which a plain C string would
    // end: 2 bytes of mark and 11 characters of 2 bytes make 24. The literal is cut into pieces so
    // that a digit is not swallowed by the escape before it, as "\0" followed by 0 would be read
    // as one octal escape.
    QTest::newRow("UTF-16") << int(kSaveUtf16)
                            << QByteArray("\xFF\xFE" "1\0" "0\0 \0P\0R\0I\0N\0T\0 \0" "1\0\n\0", 24);
    QTest::newRow("UTF-8, marked so it reads back as UTF-8") << int(kSaveUtf8) << QByteArray("\xEF\xBB\xBF" "10 PRINT 1\n");
    // A number that is no known save type is not an error: it gives the same bytes as the UTF-16
    // type.
    QTest::newRow("any other number: board text") << 42 << QByteArray("\xFF\xFE" "1\0" "0\0 \0P\0R\0I\0N\0T\0 \0" "1\0\n\0", 24);
}

void TestProgramSave::textTypes()
{
    QFETCH(int, saveType);
    QFETCH(QByteArray, content);
    // All rows write the same file, so each save after the first also has to replace longer or
    // shorter old content completely.
    const QString file = path("text.txt");
    QCOMPARE(Save(file, QStringLiteral("10 PRINT 1\n"), saveType), file);
    QCOMPARE(TestFiles::ReadAll(file), content);
}

void TestProgramSave::everyReadableTypeReadsBack_data()
{
    QTest::addColumn<int>("saveType");
    QTest::addColumn<QString>("name");
    QTest::newRow("ASCII CR LF") << int(kSaveAsciiCRLF) << QStringLiteral("back.txt");
    QTest::newRow("UTF-16") << int(kSaveUtf16) << QStringLiteral("back.txt");
    QTest::newRow("UTF-8") << int(kSaveUtf8) << QStringLiteral("back.txt");
    QTest::newRow("ASCII LF") << int(kSaveAsciiLF) << QStringLiteral("back.txt");
    QTest::newRow("Memory") << int(kSaveMemory) << QStringLiteral("back.bin");
    QTest::newRow("any other number") << 42 << QStringLiteral("back.txt");
}

void TestProgramSave::everyReadableTypeReadsBack()
{
    QFETCH(int, saveType);
    QFETCH(QString, name);
    const QString file = mDir.filePath(name);
    // With the file of an earlier row gone, what is loaded below can only come from this row's
    // save.
    QFile::remove(file);
    // Kana, a graphic glyph in a string and a control code in a comment.
    const QString text = QStringLiteral("10 PRINT \"\u01B1\u0181\"\n20 ' \u0101X\n30 GOTO 10\n");
    // A board character is held as U+0100 plus its code, so U+01B1 is code 177, U+0181 is code 129
    // and U+0101 is the control code 1.
    QCOMPARE(Save(file, text, saveType), file);
    const ProgramLoad load = LoadIJPK(file, 0, false);
    QVERIFY(load.isRead());
    QCOMPARE(U16toU8(load.text, true), text);
}

// A stack is a row of 1024-byte slots counted from the end of the file: slot 0 is the last 1024
// bytes, slot 1 the ones before. Saving into a slot beyond the front makes the file grow at its
// front. Slot 2 of a 1024-byte file needs 3072 bytes, so 2048 are put before the old ones: the new
// image, then an empty slot 1.
void TestProgramSave::memorySlots_data()
{
    QTest::addColumn<QByteArray>("existing");
    QTest::addColumn<qint64>("slot");
    QTest::addColumn<QByteArray>("expected");
    const QByteArray image = ConvertBasicToMem("10 PRINT 1").image;
    const QByteArray old = ConvertBasicToMem("5 OLD").image;
    const QByteArray older = ConvertBasicToMem("6 OLDER").image;
    // A slot that was never saved into is filled with FF bytes, not zeros.
    const QByteArray empty(1024, char(0xFF));
    QTest::newRow("slot 2 into one image") << old << qint64(2) << image + empty + old;
    QTest::newRow("slot 0 into two images") << older + old << qint64(0) << older + image;
    QTest::newRow("slot 1 into two images") << older + old << qint64(1) << image + old;
    // A null array stands for no file at all, unlike the empty but non-null one further down,
    // which stands for a file of no bytes. With no file there is no stack to keep, so the slot
    // number adds no empty slots.
    QTest::newRow("a new file holds the image alone") << QByteArray() << qint64(3) << image;
    // Bytes that hold no image are no stack: the image replaces them, so
    // that the board's LOAD, which reads from the start of the file, finds it.
    QByteArray text;
    // Numbered lines are added until the text is long enough, then it is cut to exactly 3292
    // bytes. That is three slots and 220 bytes, so it is larger than a slot without being a whole
    // number of them.
    for (int line = 1; text.size() < 3292; ++line)
        text += QByteArray::number(line * 10) + " PRINT \"" + QByteArray(40, char('A' + line % 26)) + "\"\r\n";
    text.truncate(3292);
    QTest::newRow("a text of 3292 bytes is replaced") << text << qint64(0) << image;
    QTest::newRow("a text in a higher slot too") << text << qint64(1) << image;
    QTest::newRow("a short text") << QByteArray("10 PRINT 1\n") << qint64(0) << image;
    // The board saves the empty program as no bytes: a stack whose slot 0 is
    // the empty program.
    QTest::newRow("an empty file, as the board saves the empty program") << QByteArray("") << qint64(2)
                                                                          << image + empty + empty;
    // Nor are bytes the board and this program never write, in front of the
    // slots or in one of them.
    QTest::newRow("bytes in front of slots are replaced")
        << QByteArray("xyz") + older + old << qint64(0) << image;
    // These are 2048 bytes, a size that fits two slots, so the size alone does not make a stack.
    // One slot without an image is enough to give up the whole file, even though slot 0 holds a
    // good one.
    QTest::newRow("a slot that holds no image is replaced with the rest") << text.left(1024) + old << qint64(0)
                                                                        << image;
    // The board saves its program only as far as it goes: it stays at the
    // start of slot 0, where the board's LOAD finds it.
    const QByteArray boardSaved = old.left(8);  // the record of "5 OLD", no closing line number
    // The 8 bytes are filled up with 1016 zeros to a whole slot, so that the slots in front of
    // them stay at multiples of 1024 from the end.
    QTest::newRow("the board's short save, slot 2")
        << boardSaved << qint64(2) << image + empty + boardSaved + QByteArray(1024 - boardSaved.size(), '\0');
    QTest::newRow("the board's short save, slot 1")
        << boardSaved << qint64(1) << image + boardSaved + QByteArray(1024 - boardSaved.size(), '\0');
}

void TestProgramSave::memorySlots()
{
    QFETCH(QByteArray, existing);
    QFETCH(qint64, slot);
    QFETCH(QByteArray, expected);
    const QString file = path("stack.bin");
    // The rows share one file. Without this, the row that expects a new file would save into the
    // stack left by the row before it.
    QFile::remove(file);
    // The check is for null, not for empty: an empty, non-null array must still create a file of
    // no bytes.
    if (!existing.isNull())
        QVERIFY(TestFiles::WriteAll(file, existing));
    QCOMPARE(Save(file, QStringLiteral("10 PRINT 1\n"), kSaveMemory, slot), file);
    QCOMPARE(TestFiles::ReadAll(file), expected);
}

void TestProgramSave::memoryRefusesAProgramThatDoesNotFit()
{
    RecordingMessageService rec;
    const QString file = path("refused.bin");
    const QByteArray old = ConvertBasicToMem("5 OLD").image;
    QVERIFY(TestFiles::WriteAll(file, old));
    QString big;
    for (int line = 1; line <= 100; ++line)
        big += QString::number(line) + QStringLiteral(" PRINT 123\n");
    QCOMPARE(Save(file, big, kSaveMemory), QString());
    QCOMPARE(TestFiles::ReadAll(file), old);
    QCOMPARE(rec.messages.size(), 1);
    QVERIFY(rec.messages[0].message.contains(QStringLiteral("Line 74")));
    // Line number 0 cannot be stored in an image, so this is refused as well, although it would
    // fit easily.
    QCOMPARE(Save(file, QStringLiteral("0 END\n"), kSaveMemory), QString());
    QCOMPARE(TestFiles::ReadAll(file), old);
    // A slot that is none is refused, not reported saved with the old content.
    for (const qint64 slot : {qint64(-1), qint64(1) << 40}) {
        QCOMPARE(Save(file, QStringLiteral("1 A\n"), kSaveMemory, slot), QString());
        QCOMPARE(TestFiles::ReadAll(file), old);
    }
    // One message for the program that is too long, one for line number 0 and one for each of the
    // two slots.
    QCOMPARE(rec.messages.size(), 4);
}

// The memory stack already there is read first, to keep its other slots: a
// pipe in its place is refused at once, not waited on.
void TestProgramSave::memoryIsNotSavedIntoAPipe()
{
    RecordingMessageService rec;
    const QString file = path("pipe.bin");
    QVERIFY(TestFiles::MakeFifo(file));
    {
        // The guard covers the save alone. If the save opened the pipe and waited for a writer,
        // the test would otherwise never end.
        HangGuard guard;
        QCOMPARE(Save(file, QStringLiteral("10 PRINT 1\n"), kSaveMemory), QString());
    }
    // The pipe must not have been replaced by an ordinary file either.
    QVERIFY(!QFileInfo(file).isFile());
    QCOMPARE(rec.messages.size(), 1);
    QCOMPARE(rec.messages[0].message, kNotWriteable);
}

// The one check every road that builds an image asks or refuses by: the
// board ends its line at a code 0 (its line is a C string), the image ends
// one at a 10 and reads one back ended at a 13.
void TestProgramSave::theLineAnImageWouldChange_data()
{
    // The expected line is the position in the text counted from 1, not the BASIC line number, and
    // -1 means that no line would change. The codes appear as U+0100 plus the code, so U+010A is
    // code 10, except where QChar(0) gives code 0 directly.
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("line");
    QTest::addColumn<int>("code");
    QTest::newRow("the glyph of code 0") << u"10 CLS\n20 ?\"A\u0100B\"\n30 END\n"_qs << qsizetype(2) << 0;
    QTest::newRow("code 0 as a board-code file gives it")
        << QStringLiteral("10 ?\"A") + QChar(0) + QStringLiteral("B\"\n20 PRINT 2\n") << qsizetype(1) << 0;
    QTest::newRow("code 0 at the end of a line") << QStringLiteral("10 ?1\n20 A") + QChar(0) << qsizetype(2) << 0;
    QTest::newRow("code 10") << u"10 CLS\n20 'A\u010ANEW\n"_qs << qsizetype(2) << 10;
    QTest::newRow("code 13") << u"10 ?\"A\u010DB\"\n"_qs << qsizetype(1) << 13;
    QTest::newRow("the first of them") << u"10 ?\"\u010D\"\n20 ?\"\u0100\"\n"_qs << qsizetype(1) << 13;
    // These are codes 1, 9, 11, 12, 16, 127 and 255, among them the neighbours of 10 and 13. The
    // code is 0 here simply because nothing was found, so only the line tells this apart from a
    // code 0 that was.
    QTest::newRow("every other code stays")
        << u"10 ?\"\u0101\u0109\u010B\u010C\u0110\u017F\u01FF\"\n"_qs << qsizetype(-1) << 0;
}

void TestProgramSave::theLineAnImageWouldChange()
{
    QFETCH(QString, text);
    QFETCH(qsizetype, line);
    QFETCH(int, code);
    const RbtModule::CodeInLine found = FirstLineChangedByImage(text);
    QCOMPARE(found.line, line);
    QCOMPARE(found.code, code);
    // OpensLineForLine() must agree with the search: for a memory image it is true exactly when no
    // line would change.
    QCOMPARE(OpensLineForLine(text, kSaveMemory), line < 0);
    // The search over bytes has to give the same answer, except for code 10. Once the text is
    // turned into board codes, that glyph is the same byte as a line end and can no longer be told
    // from one.
    if (code != 10) {
        const RbtModule::CodeInLine inBytes = FirstLineChangedByImageInBytes(U8toASCII(text));
        QCOMPARE(inBytes.line, line);
        QCOMPARE(inBytes.code, code);
    }
}

// A line without a line number, which the board takes for a command and
// stores nothing of: the image leaves it out. A blank line loses nothing, a
// word and a blank where the number should stand are refused instead, and a
// line held as the board holds it is kept.
void TestProgramSave::theLineAnImageLeavesOut_data()
{
    // Lines are counted from 1 by their place in the text, and -1 means that nothing is left out.
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("line");
    QTest::newRow("a word") << u"10 REM A\nBC\n20 END\n"_qs << qsizetype(2);
    QTest::newRow("a command at the end") << u"10 ?1\nRUN"_qs << qsizetype(2);
    QTest::newRow("a blank before it") << u"10 ?1\n  REM X\n"_qs << qsizetype(2);
    QTest::newRow("ending at its first blank") << u"10 ?1\nEND \n"_qs << qsizetype(2);
    QTest::newRow("blank lines") << u"10 ?1\n\n  \n\t\n20 END\n"_qs << qsizetype(-1);
    QTest::newRow("a blank line's CR LF") << u"10 ?1\r\n\r\n20 END\r\n"_qs << qsizetype(-1);
    QTest::newRow("a number alone deletes its line") << u"10 ?1\n10\n"_qs << qsizetype(-1);
    QTest::newRow("a line after a blank before its number") << u" 10 ?1\n"_qs << qsizetype(-1);
}

void TestProgramSave::theLineAnImageLeavesOut()
{
    QFETCH(QString, text);
    QFETCH(qsizetype, line);
    QCOMPARE(FirstLineLeftOutOfImage(text), line);
    // Leaving out a line is no refusal: the image is built from the remaining lines, and finding
    // the lost line is up to FirstLineLeftOutOfImage().
    const ProgramImage image = MemoryImage(text);
    QVERIFY2(image.isValid(), qPrintable(image.refusal));
}

void TestProgramSave::htmlPage()
{
    const QString file = path("page.html");
    QCOMPARE(Save(file, QStringLiteral("10 PRINT 1\n20 GOTO 10\n"), kSaveHtml), file);
    const QString page = QString::fromUtf8(TestFiles::ReadAll(file));
    const QStringList lines = page.split(u'\n');
    // The page of this two-line program has 31 lines. The checks below go by line index, so a
    // program with more lines would move everything after index 19.
    QCOMPARE(lines.size(), 26 - 1 + 5 + 1);
    QCOMPARE(lines[0], QStringLiteral("<html>"));
    QCOMPARE(lines[3], QStringLiteral("\t<style type=\"text/css\">  "));
    QCOMPARE(lines[5], QStringLiteral("\t\t\tfont-family: 'IchigoJam-per-Kesmit';"));
    // Only the start and the end of the address are compared, which leaves the part before the
    // font's path open.
    QVERIFY(lines[6].startsWith(QStringLiteral("\t\t\tsrc: url('")));
    QVERIFY(lines[6].endsWith(QStringLiteral("/ij/font/IchigoJam-per-Kesmit-1.4.ttf') format('truetype'),")));
    QVERIFY(lines[7].startsWith(QStringLiteral("\t\t\t\t url('")));
    QCOMPARE(lines[10], QStringLiteral("\t\t\tfont-family: IchigoJam-per-Kesmit;"));
    QCOMPARE(lines[16], QStringLiteral("<body>"));
    QCOMPARE(lines.mid(17, 7), (QStringList{QStringLiteral("<p class=\"ijpk\">"), QStringLiteral("10 PRINT 1<BR />"),
                                            QStringLiteral("20 GOTO 10<BR />"), QStringLiteral("</p>"),
                                            QStringLiteral("<BR />"), QString(), QString()}));
    QVERIFY(lines[24].contains(QStringLiteral(">Font download...</a><BR />")));
    QCOMPARE(lines[25], QStringLiteral("--------------<BR />"));
    QCOMPARE(lines.last(), QStringLiteral("</html>"));
    // A final line feed would also make the split yield an empty last entry.
    QVERIFY(!page.endsWith(u'\n'));
}

void TestProgramSave::htmlEscapesAndFamilies()
{
    const QString file = path("escape.html");
    QCOMPARE(Save(file, QStringLiteral("10 IF A<B ?1 & C>D\n"), kSaveHtml), file);
    // Each character is escaped once. If & were replaced after <, the "&lt;" already written would
    // turn into "&amp;lt;".
    QVERIFY(TestFiles::ReadAll(file).contains("10 IF A&lt;B ?1 &amp; C&gt;D<BR />\n"));
    // Board types 0 and 1 share a font family, and an unknown type such as 7 falls back to it.
    const QList<QPair<int, QByteArray>> families = {
        {0, "IchigoJam-per-Kesmit;"}, {1, "IchigoJam-per-Kesmit;"}, {2, "IchigoLatte-per-Kesmit;"},
        {3, "IchigonQuest-per-Kesmit;"}, {7, "IchigoJam-per-Kesmit;"}};
    for (const auto& [boardType, family] : families) {
        QCOMPARE(Save(file, QStringLiteral("1 A\n"), kSaveHtml, 0, false, boardType), file);
        QVERIFY2(TestFiles::ReadAll(file).contains("\t\t\tfont-family: " + family), family.constData());
    }
}

void TestProgramSave::aReadableSaveReadsBackAsWritten_data()
{
    QTest::addColumn<int>("saveType");
    QTest::newRow("ASCII CR LF") << int(kSaveAsciiCRLF);
    QTest::newRow("UTF-16") << int(kSaveUtf16);
    QTest::newRow("UTF-8") << int(kSaveUtf8);
    QTest::newRow("ASCII LF") << int(kSaveAsciiLF);
}

// A readable listing with kana, glyphs (those of codes 128 to 137 among
// them, which a program prints as its own characters) and plain line
// numbers: read back, it is the listing as written, nothing garbled.
void TestProgramSave::aReadableSaveReadsBackAsWritten()
{
    QFETCH(int, saveType);
    const QString file = path("readback.txt");
    // The text has no final line feed and ends in lines without line numbers. Both must survive,
    // since the comparison is exact.
    const QString text =
        QStringLiteral("'IchigonQuest JOURNEY\n1 \u01B1\u0181 '\u0101\u0180\u0189\n[HEX]\nFF00000000000000");
    QCOMPARE(Save(file, text, saveType, 0, true), file);
    const ProgramLoad load = LoadIJPK(file, 0, false);
    QVERIFY(load.isRead());
    QCOMPARE(U16toU8(load.text, false), text);
}

// The readable form writes each character as it stands: a glyph of codes
// 128 to 137 is no digit.
void TestProgramSave::aReadableSaveWritesEachCharacterAsItStands()
{
    const QString text = QStringLiteral("1 \u0180\u0181\u0189 \u0101\n");
    const QString file = path("readable.txt");
    QCOMPARE(Save(file, text, kSaveUtf8, 0, true), file);
    QCOMPARE(TestFiles::ReadAll(file), (QStringLiteral("\uFEFF") + text).toUtf8());
    // In the readable form even the ASCII type writes UTF-8 with a mark, because ASCII has no
    // place for the glyphs. Of the ASCII type only the CR LF line ends remain.
    QCOMPARE(Save(file, text, kSaveAsciiCRLF, 0, true), file);
    QCOMPARE(TestFiles::ReadAll(file), QStringLiteral("\uFEFF" "1 \u0180\u0181\u0189 \u0101\r\n").toUtf8());
    // The memory image keeps the board's own codes.
    const QString image = path("readable.bin");
    QCOMPARE(Save(image, text, kSaveMemory, 0, true), image);
    // In the image U+0180 becomes the byte 80 hex and U+0101 the byte 01, so asking for the
    // readable form makes no difference there.
    QCOMPARE(ConvertMemToBasic(TestFiles::ReadAll(image), 0), QByteArray("1 \x80\x81\x89 \x01\n"));
}

// A picture row holds 32 characters, and a line of n characters takes n / 32 + 1 rows, rounded
// down before adding. So 10 characters take one row, 40 take two, and exactly 32 also take two,
// because the line end falls into the next row. A line feed at the very end of the text opens no
// further row.
void TestProgramSave::pictureSizes_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("rows");
    QTest::newRow("lines of 10 and 40 bytes") << QByteArray(10, 'x') + '\n' + QByteArray(40, 'y') + '\n' << 3;
    QTest::newRow("32 bytes take two rows") << QByteArray(32, 'x') + "\nEND\n" << 3;
    QTest::newRow("an empty line takes a row") << QByteArray("A\n\nB\n") << 3;
    QTest::newRow("no final LF") << QByteArray("A\nB") << 2;
    QTest::newRow("CR is a glyph") << QByteArray("A\r\nB\r\n") << 2;
    QTest::newRow("empty program: one empty row") << QByteArray() << 1;
}

void TestProgramSave::pictureSizes()
{
    QFETCH(QByteArray, text);
    QFETCH(int, rows);
    const QImage picture = CharModule::DrawTextPic(text, 0);
    // The width is fixed at 32 cells of 16 pixels, however short the lines are.
    QCOMPARE(picture.size(), QSize(512, 16 * rows));
}

void TestProgramSave::pictureCells()
{
    const QString file = path("cells.png");
    // This lays out three rows: the x line, then 32 dots that fill the second row, then the eight
    // A that wrap into the third. Of the cells probed, only the first eight of the third row may
    // be lit.
    const QString text = QString(10, u'x') + u'\n' + QString(32, u'.') + QStringLiteral("AAAAAAAA\n");
    QCOMPARE(Save(file, text, kSavePng), file);
    const QImage picture(file);
    QCOMPARE(picture.size(), QSize(512, 48));
    for (int column = 0; column < 8; ++column)
        QVERIFY(CellIsLit(picture, column, 2));
    QVERIFY(!CellIsLit(picture, 8, 2));
    QVERIFY(!CellIsLit(picture, 0, 1));

    // The 32 dots fill row 0 and their line end uses up row 1, which stays blank, so the A after
    // it lands in row 2 rather than row 1.
    const QImage endRow = CharModule::DrawTextPic(QByteArray(32, '.') + "\nAAA", 0);
    QCOMPARE(endRow.height(), 48);
    QVERIFY(CellIsLit(endRow, 0, 2));
    QVERIFY(!CellIsLit(endRow, 0, 1));
}

void TestProgramSave::pictureForms()
{
    // With cells 16 pixels wide, x = 4 lies in the cell of the A and x = 20 in that of the dot.
    // Form 1 swaps black and white for both.
    const QImage normal = CharModule::DrawTextPic("A.", 0);
    QCOMPARE(normal.pixelColor(4, 4), QColor(Qt::white));
    QCOMPARE(normal.pixelColor(20, 4), QColor(Qt::black));
    const QImage inverted = CharModule::DrawTextPic("A.", 1);
    QCOMPARE(inverted.pixelColor(4, 4), QColor(Qt::black));
    QCOMPARE(inverted.pixelColor(20, 4), QColor(Qt::white));

    // The same through a save, where the form comes from the preferences instead of an argument.
    mPrefs.pictureForm = 1;
    const QString file = path("inverted.png");
    QCOMPARE(Save(file, QStringLiteral("A.\n"), kSavePng), file);
    QCOMPARE(QImage(file).pixelColor(4, 4), QColor(Qt::black));
    QCOMPARE(QImage(file).pixelColor(20, 4), QColor(Qt::white));
}

void TestProgramSave::pictureTypesSave()
{
    const QString jpeg = path("list.jpg");
    QCOMPARE(Save(jpeg, QStringLiteral("10 PRINT 1\n"), kSaveJpeg), jpeg);
    QCOMPARE(QImageReader(jpeg).format(), QByteArray("jpeg"));
    QCOMPARE(QImage(jpeg).size(), QSize(512, 16));
    const QString png = path("list.png");
    // An empty program still gives a picture, of one blank row, instead of a refusal.
    QCOMPARE(Save(png, QString(), kSavePng), png);
    QCOMPARE(QImage(png).size(), QSize(512, 16));
}

void TestProgramSave::pictureWithoutFileAsks()
{
    RecordingMessageService rec;
    // No answer is queued, so the dialog counts as cancelled and nothing is written. The suggested
    // name is built from LIST, the number and the extension of the format.
    QCOMPARE(CharModule::MakeTextPic("10 A\n", QString(), QStringLiteral("007"), QStringLiteral("JPEG"), 0), QString());
    QCOMPARE(rec.fileDialogs.size(), 1);
    QCOMPARE(rec.fileDialogs[0].suggestedName, QStringLiteral("LIST007.JPG"));
    QCOMPARE(rec.fileDialogs[0].filters, QStringList{QStringLiteral("JPEGTYPE (*.jpg *.JPG)")});

    const QString file = path("LIST007.PNG");
    // An answer must be queued before the call that opens the dialog. It holds the chosen file and
    // the chosen filter.
    rec.saveChoices.enqueue({file, QStringLiteral("PNGTYPE (*.png *.PNG)")});
    QCOMPARE(CharModule::MakeTextPic("10 A\n", QString(), QStringLiteral("007"), QStringLiteral("PNGf"), 0), file);
    QCOMPARE(rec.fileDialogs[1].suggestedName, QStringLiteral("LIST007.PNG"));
    QCOMPARE(QImage(file).size(), QSize(512, 16));
}

void TestProgramSave::unsupportedPictureFormat()
{
    RecordingMessageService rec;
    // An unsupported format is turned down before a dialog opens, so the user is not asked for a
    // name in vain.
    QCOMPARE(CharModule::MakeTextPic("10 A\n", QString(), QStringLiteral("1"), QStringLiteral("GIF"), 0), QString());
    QVERIFY(rec.fileDialogs.isEmpty());
    const QString tiff = path("list.tif");
    const QString written = Save(tiff, QStringLiteral("10 A\n"), kSaveTiff);
    // TIFF comes with Qt's image-format plugins, which the build installs.
    QCOMPARE(written, tiff);
    QCOMPARE(QImage(tiff).size(), QSize(512, 16));
    QVERIFY(rec.messages.isEmpty());
}

void TestProgramSave::pictureTooTallForJpegSaysSo()
{
    // JPEG holds at most 65500 pixel rows: 4096 rows of 16 pixels are just
    // too many. Empty lines draw no glyph, so the picture costs no more than
    // its memory.
    RecordingMessageService rec;
    // Each line feed makes a row, so the picture is 65536 pixels high; 4093 rows, 65488 pixels,
    // would be the most that fit.
    const QString text(4096, u'\n');
    const QString jpeg = path("tall.jpg");
    QCOMPARE(Save(jpeg, text, kSaveJpeg), QString());
    // The failure must not leave an empty or partial file behind.
    QVERIFY(!QFileInfo::exists(jpeg));
    QCOMPARE(rec.messages.size(), 1);
    QCOMPARE(rec.messages[0].message, QStringLiteral("The picture could not be made."));
}

void TestProgramSave::webShortcutTypeFromChosenFilter_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QByteArray>("start");
    QTest::newRow("Internet shortcut") << QStringLiteral("web.url") << QStringLiteral("Url TYPE (*.url *.URL)")
                                       << QByteArray("[InternetShortcut]\nURL=https://");
    QTest::newRow("property list") << QStringLiteral("web.webloc")
                                   << QStringLiteral("Webloc TYPE (*.webloc *.WEBLOC)") << QByteArray("<?xml");
    QTest::newRow("bare address in a .txt") << QStringLiteral("web.txt")
                                            << QStringLiteral("RAVarText Type (*.txt *.TXT)") << QByteArray("https://");
    // The name ends in .txt, but the filter asks for an Internet shortcut, and its header must be
    // in the file.
    QTest::newRow("the chosen filter wins over the extension")
        << QStringLiteral("web2.txt") << QStringLiteral("Url TYPE (*.url *.URL)") << QByteArray("[InternetShortcut]");
}

void TestProgramSave::webShortcutTypeFromChosenFilter()
{
    QFETCH(QString, name);
    QFETCH(QString, filter);
    QFETCH(QByteArray, start);
    RecordingMessageService rec;
    const QString file = mDir.filePath(name);
    rec.saveChoices.enqueue({file, filter});
    // The type names are separated by semicolons, and each becomes a filter of its own in the
    // dialog, hence the count of three below.
    const QString webFilter = QStringLiteral("Url TYPE;Webloc TYPE;RAVarText Type");
    QCOMPARE(SaveIJPK(QString(), QStringLiteral("10 PRINT 1\n"), webFilter, kSaveWebEmulator1, true, 1, false, 0,
                      mPrefs),
             file);
    QCOMPARE(rec.fileDialogs[0].filters.size(), 3);
    const QByteArray content = TestFiles::ReadAll(file);
    QVERIFY2(content.startsWith(start), content.constData());
    // The program travels in the part after the #, percent-encoded: a blank becomes %20 and the
    // line feed %0A. This holds for all three file types.
    QVERIFY(content.contains(RAVarBaseURL(1).toLatin1() + "/#10%20PRINT%201%0A"));
}

void TestProgramSave::webShortcutTypeFromGivenFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typeName");
    QTest::newRow(".url") << QStringLiteral("given.url") << QStringLiteral("Url TYPE");
    QTest::newRow(".webloc") << QStringLiteral("given.webloc") << QStringLiteral("Webloc TYPE");
    // The extension is matched without regard to case.
    QTest::newRow(".TXT") << QStringLiteral("given.TXT") << QStringLiteral("RAVarText Type");
}

void TestProgramSave::webShortcutTypeFromGivenFile()
{
    QFETCH(QString, name);
    QFETCH(QString, typeName);
    const QString file = mDir.filePath(name);
    const QString text = QStringLiteral("10 PRINT 1\n");
    // Save() passes TXTBASIC as the type name and no dialog is opened, so the shortcut type has to
    // come from the file's extension. The emulator follows from the save type: number 0 is
    // expected here although the board type is 1.
    QCOMPARE(Save(file, text, kSaveWebEmulator0), file);
    QCOMPARE(TestFiles::ReadAll(file), MakeRAVarData(text, 0, typeName));
    // The shortcut leads back to the program.
    const std::optional<QString> url = RAVarURLInShortcut(TestFiles::ReadAll(file), typeName);
    QVERIFY(url);
    // Decoding needs the same base address that the shortcut was built with, number 0.
    QCOMPARE(MakeRAVarToAsc(*url, RAVarBaseURL(0)), QByteArray("10 PRINT 1\n"));
}

void TestProgramSave::dialogArguments()
{
    RecordingMessageService rec;
    mPrefs.dataFolder = mDir.path();
    const QString file = path("chosen.txt");
    rec.saveChoices.enqueue({file, QStringLiteral("TXTBASIC (*.txt *.TXT *.bas *.BAS)")});
    QCOMPARE(Save(QString(), QStringLiteral("1 A\n"), kSaveAsciiLF), file);
    QCOMPARE(TestFiles::ReadAll(file), QByteArray("1 A\n"));
    // This reference points into the recorder's list, so no further dialog may be opened while it
    // is in use.
    const FileDialogRequest& request = rec.fileDialogs[0];
    QCOMPARE(request.folder, mDir.path());
    QCOMPARE(request.prompt, QStringLiteral("Please select save directory and file name..."));
    QCOMPARE(request.suggestedName, QStringLiteral("Sample.TXT"));
    QCOMPARE(request.title, QStringLiteral("Save"));
}

void TestProgramSave::cancelledDialogWritesNothing()
{
    RecordingMessageService rec;
    // The folder already holds files of earlier tests, so the check is that the list stays the
    // same, not that it is empty.
    const QStringList before = QDir(mDir.path()).entryList(QDir::Files);
    // With no answer queued, each dialog is cancelled. A cancelled save returns an empty path and,
    // unlike a failed one, shows no message.
    for (int saveType = 0; saveType <= 10; ++saveType)
        QCOMPARE(Save(QString(), QStringLiteral("1 A\n"), saveType), QString());
    QCOMPARE(QDir(mDir.path()).entryList(QDir::Files), before);
    QVERIFY(rec.messages.isEmpty());
}

void TestProgramSave::notWriteableFileSaysSo()
{
    // A folder in the file's place cannot be replaced by a file (unlike a
    // read-only file, this holds for every user, root too).
    RecordingMessageService rec;
    const QString file = path("taken.txt");
    QVERIFY(QDir().mkpath(file));
    QVERIFY(QDir().mkpath(file + QStringLiteral("/inside")));
    // Text, memory image, picture and web shortcut must all fail in the same way, with one message
    // each and the folder and its content left alone.
    for (int saveType : {int(kSaveAsciiLF), int(kSaveMemory), int(kSavePng), int(kSaveWebEmulator0)}) {
        QCOMPARE(Save(file, QStringLiteral("1 A\n"), saveType), QString());
        QVERIFY(QFileInfo(file + QStringLiteral("/inside")).isDir());
    }
    QCOMPARE(rec.messages.size(), 4);
    for (const MessageRequest& message : rec.messages)
        QCOMPARE(message.message, kNotWriteable);
}

void TestProgramSave::failedWriteKeepsTheOldFile()
{
    RecordingMessageService rec;
    const QString file = path("limited.txt");
    QVERIFY(TestFiles::WriteAll(file, "1 OLD\n"));
    QString written;
    {
        // The program is 100 times 11 bytes, 1100 in all, so the write breaks off at the limit of
        // 512. The limit ends with the block, and the comparisons run without it.
        FileSizeLimit limit(512);
        QVERIFY(limit.isSet());
        written = Save(file, QStringLiteral("10 PRINT 1\n").repeated(100), kSaveAsciiLF);
    }
    QCOMPARE(written, QString());
    // The old content must be whole, so a write that breaks off may not already have emptied or
    // shortened the file.
    QCOMPARE(TestFiles::ReadAll(file), QByteArray("1 OLD\n"));
    QCOMPARE(rec.messages.size(), 1);
    QCOMPARE(rec.messages[0].message, kNotWriteable);
}

void TestProgramSave::missingFolderSaysSo()
{
    RecordingMessageService rec;
    // The missing folder is not created on the way; the save fails and says so.
    QCOMPARE(Save(path("no-folder/new.txt"), QStringLiteral("1 A\n"), kSaveAsciiLF), QString());
    QCOMPARE(rec.messages.size(), 1);
    QCOMPARE(rec.messages[0].message, kNotWriteable);
    // A file that does not exist yet in a folder that exists is written.
    QCOMPARE(Save(path("brand-new.txt"), QStringLiteral("1 A\n"), kSaveAsciiLF), path("brand-new.txt"));
}

// The class with Q_OBJECT is declared in a .cpp file, so the code that moc generates for it has to
// be included at the end of this same file.
HALVICK_TEST_MAIN(TestProgramSave)
#include "tst_programsave.moc"
