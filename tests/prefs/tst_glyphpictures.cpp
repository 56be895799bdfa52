// Glyph pictures built from a character-set text: pixel rows, the two forms,
// the character matrix and the framed chart, and what counts as a number.

#include "boardtext/charmodule.h"
#include "prefs/builtincharsets.h"
#include "prefs/charsetfile.h"
#include "prefs/preferclass.h"
#include "hangguard.h"
#include "noreadaccess.h"
#include "recordingmessageservice.h"
#include "services/messageservice.h"
#include "testenvironment.h"
#include "testfiles.h"
#include "testmain.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

namespace {

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlack = qRgb(0, 0, 0);
// QColor takes this number as opaque, so rgb() returns it with full alpha and can be compared
// directly with pixel().
const QColor kFrame(0x00B6E4);

// A character-set text whose glyph of code holds the given eight rows.
QString textWithGlyph(int code, const QStringList& rows, const QString& lineEnd = "\n")
{
    QStringList lines(2048, "0");
    for (int r = 0; r < rows.size(); ++r)
        lines[code * 8 + r] = rows[r];
    return lines.join(lineEnd);
}

// Every picture of every form, as one comparable list of images.
QList<QImage> allPictures()
{
    // The list holds its own images, so it keeps the pictures of one InitChar call while the next
    // one draws new ones.
    QList<QImage> pictures;
    for (int form = 0; form < CharModule::kFormCount; ++form) {
        for (const QImage& glyph : CharModule::gCPic[form])
            pictures << glyph;
        pictures << CharModule::gCMtrx[form] << CharModule::gCSel[form];
    }
    return pictures;
}

// Compares every pixel, alpha included. An image without pixels would pass, which is why the tests
// check sizes separately.
bool isSolid(const QImage& image, QRgb colour)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != colour)
                return false;
        }
    }
    return true;
}

} // namespace

// CharModule keeps its pictures in static arrays: gCPic for single glyphs, gCMtrx for the plain
// matrix and gCSel for the framed chart, each in two forms. InitChar redraws them from a text, so
// a test that looks at pictures calls it first and does not depend on what ran before. The later
// tests go through LoadCharData instead, with queued file choices, and check what it does to the
// preferences, the pictures, the refresh callback and the messages.
class TestGlyphPictures : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this once, before all other slots.
    void initTestCase() { TestEnvironment::UseCleanStandardPaths(); }

    void emptyTextGivesBlankCharacters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        // A text that is too short is filled up with blank rows: one number is given here, and all
        // 256 glyphs come out blank.
        QTest::newRow("single 0") << "0";
    }

    void emptyTextGivesBlankCharacters()
    {
        QFETCH(QString, text);
        CharModule::InitChar(text, kFrame);
        for (int code = 0; code < 256; ++code) {
            QCOMPARE(CharModule::gCPic[0][code].size(), QSize(8, 8));
            QVERIFY(isSolid(CharModule::gCPic[0][code], kBlack));
            // Form 1 is form 0 with black and white exchanged, so a blank glyph is solid white
            // there.
            QVERIFY(isSolid(CharModule::gCPic[1][code], kWhite));
        }
        QVERIFY(isSolid(CharModule::gCMtrx[0], kBlack));
        const QImage& chart = CharModule::gCSel[0];
        // 16 cells of 16 pixels and 17 frame lines of 2 pixels make 256 + 34 = 290. Cell n starts
        // at 2 + 18 * n, so the first covers 2 to 17, the frame follows at 18 and 19, and the last
        // cell ends at 287.
        QCOMPARE(chart.size(), QSize(290, 290));
        QCOMPARE(chart.pixel(2, 2), kBlack);
        QCOMPARE(chart.pixel(17, 17), kBlack);
        QCOMPARE(chart.pixel(18, 18), kFrame.rgb());
        QCOMPARE(chart.pixel(287, 287), kBlack);
    }

    void solidBlockInEveryPicture()
    {
        CharModule::InitChar(textWithGlyph(1, QStringList(8, "255")), kFrame);
        QVERIFY(isSolid(CharModule::gCPic[0][1], kWhite));
        QVERIFY(isSolid(CharModule::gCPic[1][1], kBlack));
        const QImage& matrix = CharModule::gCMtrx[0];
        QCOMPARE(matrix.size(), QSize(128, 128));
        // The matrix has 16 glyphs of 8 pixels to a row and no frame, so code 1 covers x 8 to 15.
        // The three pixels below lie just left of it, right of it and under it, and show that it
        // does not spill over.
        QVERIFY(isSolid(matrix.copy(8, 0, 8, 8), kWhite));
        QCOMPARE(matrix.pixel(7, 0), kBlack);
        QCOMPARE(matrix.pixel(16, 0), kBlack);
        QCOMPARE(matrix.pixel(8, 8), kBlack);
        // Code 1 is doubled into the second chart cell, sharp and framed.
        QVERIFY(isSolid(CharModule::gCSel[0].copy(20, 2, 16, 16), kWhite));
        // The second chart cell covers x 20 to 35, so 19 and 36 are the frame pixels on either
        // side.
        QCOMPARE(CharModule::gCSel[0].pixel(19, 2), kFrame.rgb());
        QCOMPARE(CharModule::gCSel[0].pixel(36, 2), kFrame.rgb());
        QVERIFY(isSolid(CharModule::gCSel[1].copy(20, 2, 16, 16), kBlack));
    }

    void rowBitsAndTheirLowEightBits_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("pixels");  // "#" lit, "." dark, leftmost first
        QTest::newRow("128 leftmost") << "128" << "#.......";
        QTest::newRow("1 rightmost") << "1" << ".......#";
        QTest::newRow("165") << "165" << "#.#..#.#";
        // Only the low eight bits count: 256 has none of them set, while -1 and 511 have them all.
        QTest::newRow("256 blank") << "256" << "........";
        QTest::newRow("-1 full") << "-1" << "########";
        QTest::newRow("511 full") << "511" << "########";
        // The fraction is cut off, not rounded: 12 is 00001100, whereas 13 would light the last
        // pixel too.
        QTest::newRow("12.9 as 12") << "12.9" << "....##..";
        QTest::newRow("no number") << "abc" << "........";
        // Reading stops where the number ends, so this row is 3, or 00000011.
        QTest::newRow("number then text") << "3 rows" << "......##";
    }

    void rowBitsAndTheirLowEightBits()
    {
        QFETCH(QString, row);
        QFETCH(QString, pixels);
        CharModule::InitChar(textWithGlyph(65, {row}), kFrame);
        for (int x = 0; x < 8; ++x) {
            const bool lit = pixels[x] == '#';
            QCOMPARE(CharModule::gCPic[0][65].pixel(x, 0), lit ? kWhite : kBlack);
            QCOMPARE(CharModule::gCPic[1][65].pixel(x, 0), lit ? kBlack : kWhite);
        }
        // Only row 0 was given, so rows 1 to 7 must stay dark.
        QVERIFY(isSolid(CharModule::gCPic[0][65].copy(0, 1, 8, 7), kBlack));
    }

    void lineEndsAndPaddingGiveTheSamePictures()
    {
        const QStringList rows{"56", "68", "68", "68", "124", "68", "68", "0"};
        // Glyph 255 uses the last eight lines, so a line end counted twice or missed anywhere
        // before them would move its rows and change the pictures.
        CharModule::InitChar(textWithGlyph(255, rows, "\n"), kFrame);
        const QList<QImage> lf = allPictures();
        CharModule::InitChar(textWithGlyph(255, rows, "\r"), kFrame);
        QCOMPARE(allPictures(), lf);
        CharModule::InitChar(textWithGlyph(255, rows, "\r\n"), kFrame);
        QCOMPARE(allPictures(), lf);
        QString mixed = textWithGlyph(255, rows, "\n");
        // The line ends take turns: the first stays LF, the second becomes CR, the third CR LF,
        // and so on. After the insertion at++ steps onto the LF that was moved along, so the next
        // search starts behind it and does not count it again.
        for (qsizetype at = mixed.indexOf('\n'), count = 0; at >= 0; at = mixed.indexOf('\n', at + 1), ++count) {
            if (count % 3 == 1)
                mixed[at] = '\r';
            else if (count % 3 == 2)
                mixed.insert(at++, '\r');
        }
        // Makes sure the mixed text really has both CR LF pairs and CRs standing alone; otherwise
        // the comparison would prove little.
        QVERIFY(mixed.contains("\r\n") && mixed.contains(QRegularExpression("\r[^\n]")));
        CharModule::InitChar(mixed, kFrame);
        QCOMPARE(allPictures(), lf);
        CharModule::InitChar(textWithGlyph(255, rows, "\n") + "\n", kFrame);
        QCOMPARE(allPictures(), lf);
        // Rows after the 2048th are ignored, even when they hold lit pixels.
        CharModule::InitChar(textWithGlyph(255, rows, "\n") + "\n255\n255", kFrame);
        QCOMPARE(allPictures(), lf);
        // The comparisons above would also hold if all the pictures were blank, so one lit pixel
        // is checked: 56 is 00111000, whose first lit pixel is at x 2.
        QCOMPARE(CharModule::gCPic[0][255].pixel(2, 0), kWhite);
        // The last cell starts at 2 + 15 * 18 = 272, and the doubled pixel 2 lies at offset 4
        // within it.
        QCOMPARE(CharModule::gCSel[0].pixel(272 + 4, 272), kWhite);
    }

    void crAndLfBuiltInSetsAgree()
    {
        CharModule::InitChar(BuiltinCharsets::kChrIJMN12(), kFrame);
        const QList<QImage> cr = allPictures();
        // The accessor returns a reference to the shared set, so the replacement is done on a
        // copy.
        CharModule::InitChar(QString(BuiltinCharsets::kChrIJMN12()).replace('\r', '\n'), kFrame);
        QCOMPARE(allPictures(), cr);
    }

    void chartFrameColour()
    {
        const QColor red(Qt::red);
        CharModule::InitChar(textWithGlyph(0, {"128"}), red);
        const QImage& chart = CharModule::gCSel[0];
        // Both pixels of the outer frame at the top left, the line between the first two cells,
        // and the last pixel of the chart.
        for (const QPoint point : {QPoint(0, 0), QPoint(1, 1), QPoint(18, 5), QPoint(289, 289)})
            QCOMPARE(chart.pixel(point), red.rgb());
        // 128 lights only the leftmost pixel, which doubles to the square from (2, 2) to (3, 3); x
        // 4 already belongs to the dark pixel beside it.
        QCOMPARE(chart.pixel(2, 2), kWhite);
        QCOMPARE(chart.pixel(3, 3), kWhite);
        QCOMPARE(chart.pixel(4, 2), kBlack);
    }

    void picturesFetchedBeforeKeepTheOldSet()
    {
        CharModule::InitChar(textWithGlyph(2, QStringList(8, "255")), kFrame);
        const QImage before = CharModule::gCPic[0][2];
        const QImage chartBefore = CharModule::gCSel[0];
        CharModule::InitChar(QString(), kFrame);
        QVERIFY(isSolid(before, kWhite));
        // Code 2 sits in the third cell, which starts at 2 + 2 * 18 = 38.
        QCOMPARE(chartBefore.pixel(38, 2), kWhite);
        QVERIFY(isSolid(CharModule::gCPic[0][2], kBlack));
    }

    void loadingACharacterSetFile()
    {
        QTemporaryDir folder;
        QFile file(folder.filePath("set.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(textWithGlyph(3, QStringList(8, "255")).toLatin1());
        file.close();
        RecordingMessageService rec;
        rec.openChoices.enqueue(FileChoice{file.fileName(), QString()});
        PreferClass pref;
        CharModule::InitChar(QString(), kFrame);
        QVERIFY(CharModule::LoadCharData(1, pref));
        QCOMPARE(pref.mChrBit[1], textWithGlyph(3, QStringList(8, "255")));
        // Slot 1 only stores the text: the pictures follow slot 0, so glyph 3 is still blank.
        // Loading the same file into slot 0 below turns it white.
        QVERIFY(isSolid(CharModule::gCPic[0][3], kBlack));

        rec.openChoices.enqueue(FileChoice{file.fileName(), QString()});
        QVERIFY(CharModule::LoadCharData(0, pref));
        QVERIFY(isSolid(CharModule::gCPic[0][3], kWhite));

        const QString before = pref.mChrBit[0];
        // Both queued choices are used up, and an empty queue acts as a cancelled dialog.
        // Cancelling is no error, so no message may appear.
        QVERIFY(!CharModule::LoadCharData(0, pref));  // the dialog is cancelled
        QCOMPARE(pref.mChrBit[0], before);
        QVERIFY(rec.messages.isEmpty());
    }

    // The screen monitor keeps copies of the glyphs: every set that loads, in
    // any slot, refreshes them once; a load that fails leaves them alone.
    void aLoadedSetRefreshesTheMonitorsGlyphs()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("set.txt");
        QVERIFY(TestFiles::WriteAll(path, textWithGlyph(3, QStringList(8, "255")).toLatin1()));
        int refreshes = 0;
        CharModule::SetGlyphRefresh([&refreshes] { ++refreshes; });
        RecordingMessageService rec;
        PreferClass pref;
        // Slot 1 is included because its set refreshes the glyphs too, although it does not redraw
        // the pictures.
        for (const int slot : {0, 1}) {
            rec.openChoices.enqueue(FileChoice{path, QString()});
            QVERIFY(CharModule::LoadCharData(slot, pref));
        }
        QVERIFY(!CharModule::LoadCharData(0, pref));  // the dialog is cancelled
        rec.openChoices.enqueue(FileChoice{folder.filePath("gone.txt"), QString()});
        QVERIFY(!CharModule::LoadCharData(0, pref));
        // The callback refers to the local counter, so it is replaced by an empty one before the
        // counter goes out of scope.
        CharModule::SetGlyphRefresh({});
        // One refresh for each of the two slots; the cancelled dialog and the missing file add
        // none.
        QCOMPARE(refreshes, 2);
    }

    // A pipe chosen as the file would hold the program up for ever if opened plainly.
    void aCharacterSetThatIsNoFileChangesNothingAndIsTold()
    {
        QTemporaryDir folder;
        const QString pipe = folder.filePath("set.txt");
        QVERIFY(TestFiles::MakeFifo(pipe));
        RecordingMessageService rec;
        rec.openChoices.enqueue(FileChoice{pipe, QString()});
        PreferClass pref;
        const QString before = pref.mChrBit[0];
        {
            // The guard lives only in this block, so it watches the load and not the checks after
            // it.
            HangGuard guard;
            QVERIFY(!CharModule::LoadCharData(0, pref));
        }
        QCOMPARE(pref.mChrBit[0], before);
        QCOMPARE(rec.messages.size(), 1);
        QVERIFY2(rec.messages[0].explanation.contains("not a regular file"), qPrintable(rec.messages[0].explanation));
    }

    // The user learns that the set was not loaded, and why.
    void aCharacterSetThatCannotBeReadSaysWhy_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a folder") << "folder" << "is a folder";
        QTest::newRow("no permission") << "unreadable" << "cannot be read";
        // Nothing is created for this kind, so the path in the fresh folder leads nowhere.
        QTest::newRow("gone") << "missing" << "does not exist";
    }

    void aCharacterSetThatCannotBeReadSaysWhy()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        const QString path = folder.filePath("set.txt");
        if (kind == "folder")
            QVERIFY(QDir(folder.path()).mkdir("set.txt"));
        if (kind == "unreadable")
            QVERIFY(TestFiles::WriteAll(path, textWithGlyph(3, QStringList(8, "255")).toLatin1()));
        RecordingMessageService rec;
        rec.openChoices.enqueue(FileChoice{path, QString()});
        PreferClass pref;
        const QString before = pref.mChrBit[0];
        {
            // The optional stays empty for the other kinds. For the unreadable file it ends with
            // this block, before the folder is removed.
            std::optional<NoReadAccess> noRead;
            if (kind == "unreadable") {
                noRead.emplace(path);
                // If the permission could not be taken away, the test stops here and not at the
                // load, where the cause would be harder to see.
                QVERIFY(noRead->isSet());
            }
            QVERIFY(!CharModule::LoadCharData(0, pref));
        }
        QCOMPARE(pref.mChrBit[0], before);
        QCOMPARE(rec.messages.size(), 1);
        // The message is the same for every kind; the reason and the file's name are in the
        // explanation.
        QCOMPARE(rec.messages[0].message, QString("The character set could not be loaded."));
        QVERIFY2(rec.messages[0].explanation.contains(reason), qPrintable(rec.messages[0].explanation));
        QVERIFY(rec.messages[0].explanation.contains("set.txt"));
    }
};

HALVICK_TEST_MAIN(TestGlyphPictures)
#include "tst_glyphpictures.moc"
