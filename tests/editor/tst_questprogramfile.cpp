// An IchigonQuest program as a file: the text saved for each pane shown, and
// what opening it gives back (the pane and the BASIC text, made from the
// records for Journey and HEX files, never from the readable listing).
#include "editor/questprogramfile.h"
#include "testmain.h"

#include "quest/questtojam.h"

#include <QtTest>

using QuestProgramFile::Panes;

namespace {

// Checks the round trip between the panes of a quest program and its file text. SaveText turns a
// Panes value into text plus a readable flag; Read turns text back into a pane number and BASIC,
// or into an empty optional when the text is no such program. The three constants stand for one
// program in three forms, and Program() puts them behind a pane number. The records below are
// three runs of 16 hex digits without line ends, the form the reading tests compare against.
const QString kHex = QStringLiteral("0100010000000000" "0500000000000000" "FF00000000000000");
const QString kBasic = QStringLiteral("1 LED 1\n2 END\n");
const QString kListing = QStringLiteral(u" \u0181 light on\n \u0182 end\n\n");

// The values follow the member order of Panes: pane number, BASIC, listing, records. Swapping two
// strings would still compile.
Panes Program(int editType)
{
    return Panes{editType, kBasic, kListing, kHex};
}

} // namespace

class TestQuestProgramFile : public QObject {
    Q_OBJECT
private slots:
    void eachPaneSavesItsOwnForm_data()
    {
        QTest::addColumn<int>("editType");
        QTest::addColumn<bool>("exporting");
        QTest::addColumn<bool>("readableChecked");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("readable");
        // "+" binds tighter than "<<", so header and body reach the table as one cell.
        QTest::newRow("BASIC") << 0 << false << true << "'IchigonQuest BASIC\n" + kBasic << false;
        QTest::newRow("Journey") << 1 << false << false
                                 << "'IchigonQuest JOURNEY\n" + kListing + "\n[HEX]\n" + kHex << false;
        QTest::newRow("Journey, readable") << 1 << false << true
                                           << "'IchigonQuest JOURNEY\n" + kListing + "\n[HEX]\n" + kHex << true;
        // Exporting drops both the header and the [HEX] part, leaving the listing alone, which
        // Read then refuses. The HEX pane saves the same text either way.
        QTest::newRow("Journey exported") << 1 << true << true << kListing << true;
        QTest::newRow("HEX") << 2 << false << true << "'IchigonQuest HEX\n" + kHex << false;
        QTest::newRow("HEX exported") << 2 << true << false << "'IchigonQuest HEX\n" + kHex << false;
        // A pane number other than 0, 1 and 2 falls back to the BASIC text without a header.
        QTest::newRow("any other pane") << 3 << false << true << kBasic << false;
    }
    void eachPaneSavesItsOwnForm()
    {
        QFETCH(int, editType);
        QFETCH(bool, exporting);
        QFETCH(bool, readableChecked);
        const QuestProgramFile::Written written =
            QuestProgramFile::SaveText(Program(editType), exporting, readableChecked);
        // QTEST fetches the expected column by its name, so text and readable need no QFETCH.
        QTEST(written.text, "text");
        QTEST(written.readable, "readable");
    }

    void aSavedProgramOpensInThePaneItWasSavedFrom_data()
    {
        QTest::addColumn<int>("editType");
        QTest::newRow("BASIC") << 0;
        QTest::newRow("Journey") << 1;
        QTest::newRow("HEX") << 2;
    }
    void aSavedProgramOpensInThePaneItWasSavedFrom()
    {
        QFETCH(int, editType);
        const QString saved = QuestProgramFile::SaveText(Program(editType), false, false).text;
        const std::optional<QuestProgramFile::Opened> opened = QuestProgramFile::Read(saved);
        // QVERIFY leaves the function on failure, so an empty optional is not dereferenced below.
        QVERIFY(opened);
        QCOMPARE(opened->editType, editType);
        // BASIC comes back as it was saved; panes 1 and 2 get theirs by converting the records.
        QCOMPARE(opened->basic, editType == 0 ? kBasic : QuestModule::ConvHextoJam(kHex));
    }

    void aJourneyFileIsReadFromItsRecordsNotItsListing()
    {
        // The listing contradicts the records, and a second [HEX] line with text follows them.
        // Neither may reach the result, and CRLF line ends must not disturb the digits.
        const QString edited = QStringLiteral("'IchigonQuest JOURNEY\r\n 1 edited by hand\r\n\r\n[HEX]\r\n") + kHex
                               + QStringLiteral("\r\n[HEX]\r\nwhatever follows\r\n");
        const std::optional<QuestProgramFile::Opened> opened = QuestProgramFile::Read(edited);
        QVERIFY(opened);
        QCOMPARE(opened->basic, QuestModule::ConvHextoJam(kHex));
        QCOMPARE(opened->basic.count(u'\n'), 2);
    }

    void recordsBrokenOverLinesReadAsOneRun_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("HEX, a record per line")
            << QStringLiteral("'IchigonQuest HEX\r\n0100010000000000\r\n0500000000000000\r\nFF00000000000000\r\n");
        // Blanks, a tab and a line end split the 48 digits unevenly: 8, 8, then 32. Without them
        // the run equals kHex.
        QTest::newRow("HEX, indented halves") << QStringLiteral("'IchigonQuest HEX\n  01000100 00000000\n\t0500000000000000FF00000000000000");
        QTest::newRow("Journey, a record per line")
            << QStringLiteral("'IchigonQuest JOURNEY\n 1 light\n[HEX]\n0100010000000000\n0500000000000000\nFF00000000000000\n");
    }
    void recordsBrokenOverLinesReadAsOneRun()
    {
        QFETCH(QString, text);
        const std::optional<QuestProgramFile::Opened> opened = QuestProgramFile::Read(text);
        QVERIFY(opened);
        QCOMPARE(opened->basic, QuestModule::ConvHextoJam(kHex));
    }

    void otherTextsAreNoIchigonQuestProgram_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("BASIC") << QStringLiteral("10 CLS\n");
        QTest::newRow("an exported listing") << kListing;
        // The header counts on the first line only; further down it is ordinary text.
        QTest::newRow("the header later on") << QStringLiteral("10 CLS\n'IchigonQuest BASIC\n");
        QTest::newRow("empty") << QString();
    }
    void otherTextsAreNoIchigonQuestProgram()
    {
        QFETCH(QString, text);
        QVERIFY(!QuestProgramFile::Read(text));
    }

    void theHeaderIsReadWithoutLetterCase()
    {
        const std::optional<QuestProgramFile::Opened> opened =
            QuestProgramFile::Read(QStringLiteral("'ichigonquest hex\n") + kHex);
        QVERIFY(opened);
        QCOMPARE(opened->editType, 2);
    }
};

// The .moc include below is needed because the Q_OBJECT class is defined in a .cpp file.
HALVICK_TEST_GUILESS_MAIN(TestQuestProgramFile)
#include "tst_questprogramfile.moc"
