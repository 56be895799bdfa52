// What counts as a character set, and a file that is none refused by the
// character-set loading before it replaces the set in use.

#include "boardtext/charmodule.h"
#include "prefs/builtincharsets.h"
#include "prefs/charsetfile.h"
#include "prefs/charsettext.h"
#include "prefs/preferclass.h"
#include "recordingmessageservice.h"
#include "testfiles.h"
#include "testmain.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Joins count copies of row with line ends between them only, so rows(2048) holds 2047 line ends
// and none after the last row. The rows that test endings add theirs by hand.
QByteArray rows(int count, const QByteArray& row = "0", const QByteArray& lineEnd = "\n")
{
    return QList<QByteArray>(count, row).join(lineEnd);
}

} // namespace

// The first two tests call CharSetText::IsCharacterSet directly, with texts made by rows() and
// with the built-in sets. The last goes through CharModule::LoadCharData with a file that is a
// program, to show that a refused text reaches neither the preferences nor the pictures.
class TestCharSetText : public QObject {
    Q_OBJECT
private slots:
    void isCharacterSet_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("2048 rows, LF") << rows(2048) << true;
        QTest::newRow("CR between rows") << rows(2048, "255", "\r") << true;
        // CR LF has to count as one line end; taken as two, it would put an empty row after each
        // number.
        QTest::newRow("CR LF between rows") << rows(2048, "7", "\r\n") << true;
        QTest::newRow("one line end after the last, as the board export writes")
            << rows(2048) + "\n" << true;
        QTest::newRow("blanks around numbers") << rows(2048, " 12\t") << true;
        QTest::newRow("2047 rows") << rows(2047) << false;
        QTest::newRow("2049 rows") << rows(2049) << false;
        // One line end after the last row is accepted, but a second leaves an empty row 2049.
        QTest::newRow("an empty line at the end") << rows(2048) + "\n\n" << false;
        // 2047 good rows and one bad one make 2048, so in this row and the four after it the count
        // is right and only the value can be the cause.
        QTest::newRow("a row above 255") << rows(2047) + "\n256" << false;
        QTest::newRow("a negative row") << "-1\n" + rows(2047) << false;
        QTest::newRow("a fraction") << rows(2047) + "\n1.5" << false;
        QTest::newRow("a word") << "A\n" + rows(2047) << false;
        QTest::newRow("an empty line") << "\n" + rows(2047) << false;
        QTest::newRow("a program") << QByteArray("10 PRINT \"HELLO\"\n20 GOTO 10\n") << false;
        QTest::newRow("nothing") << QByteArray() << false;
    }
    void isCharacterSet()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, accepted);
        QCOMPARE(CharSetText::IsCharacterSet(text), accepted);
    }

    void everyBuiltInSetIsACharacterSet()
    {
        for (int set = 0; set < BuiltinCharsets::kCount; ++set)
            QVERIFY2(CharSetText::IsCharacterSet(BuiltinCharsets::SetAt(set).toLatin1()), qPrintable(QString::number(set)));
    }

    void loadingAFileThatIsNoCharacterSetChangesNothingAndSaysSo()
    {
        QTemporaryDir folder;
        const QString program = folder.filePath("program.txt");
        QVERIFY(TestFiles::WriteAll(program, "10 PRINT \"HELLO\"\n"));
        RecordingMessageService rec;
        // The queued choice takes the place of the user's answer in the open dialog.
        rec.openChoices.enqueue(FileChoice{program, QString()});
        PreferClass pref;
        // The pictures are static, so they are drawn from slot 0 first; the comparison below then
        // has a known chart to hold against.
        CharModule::InitChar(pref.mChrBit[0], pref.mChrSelFrm);
        const QString before = pref.mChrBit[0];
        const QImage chartBefore = CharModule::gCMtrx[0];
        QVERIFY(!CharModule::LoadCharData(0, pref));
        QCOMPARE(pref.mChrBit[0], before);
        QCOMPARE(CharModule::gCMtrx[0], chartBefore);
        QCOMPARE(rec.messages.size(), 1);
        QVERIFY(rec.messages[0].message.contains("program.txt"));
    }
};

HALVICK_TEST_MAIN(TestCharSetText)
#include "tst_charsettext.moc"
