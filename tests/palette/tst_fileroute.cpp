// Where an opened file goes (the machine-code window, a web emulator window or
// an editor of the board type its type and first line decide, with the
// IchigonQuest view and the command records made BASIC), and what a new
// editor is told: number, title, text, save type and the look from the
// preferences.

#include "palette/fileroute.h"
#include "quest/questtojam.h"
#include "services/localize.h"
#include "testmain.h"

#include <QtTest>

using FileRoute::Destination;
using FileRoute::QuestForm;

// Checks the FileRoute functions by tables: a slot ending in _data fills rows, and Qt Test runs
// the slot of the same name once for each row. Routing is checked in two steps, first the
// destination from the type name, then, for an editor, the board, form, text and view from the
// type and the text. The later slots start from a route or a look and check the EditorRequest
// built from it. The two enums are declared as metatypes because they serve as column types.
Q_DECLARE_METATYPE(FileRoute::Destination)
Q_DECLARE_METATYPE(FileRoute::QuestForm)

class TestFileRoute : public QObject {
    Q_OBJECT
private slots:
    // Rows that do not lead to an editor fill the last four columns with 0, None and empty text;
    // routing() returns before it reads them.
    void routing_data()
    {
        QTest::addColumn<QString>("typeName");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("toWebEmulator");
        QTest::addColumn<Destination>("destination");
        QTest::addColumn<int>("boardType");
        QTest::addColumn<QuestForm>("form");
        QTest::addColumn<QString>("editorText");
        QTest::addColumn<int>("questView");

        const Destination editor = Destination::Editor;
        const Destination web = Destination::WebEmulator;
        const Destination machine = Destination::MachineCode;
        const QString program = "10 PRINT 1\n";
        // Without an IchigonQuest first line these types all go to board 1 with the text
        // unchanged, even the empty type name.
        QTest::newRow("a BASIC text") << "TXTBASIC" << program << false << editor << 1 << QuestForm::None << program << 1;
        QTest::newRow("a memory image") << "BFILE" << program << false << editor << 1 << QuestForm::None << program << 1;
        QTest::newRow("a file of no known type") << "" << program << false << editor << 1 << QuestForm::None << program << 1;
        QTest::newRow("JavaScript is IchigoLatte") << "LFILE" << program << false << editor << 2 << QuestForm::None << program << 1;
        // The type is decided before the header: an LFILE stays on board 2 and keeps its header
        // line as part of the program.
        QTest::newRow("JavaScript before an IchigonQuest header")
            << "LFILE" << "'IchigonQuest BASIC\n10 A\n" << false << editor << 2 << QuestForm::None
            << "'IchigonQuest BASIC\n10 A\n" << 1;
        // The header line is taken off, so the editor starts at "10 A".
        QTest::newRow("IchigonQuest BASIC")
            << "TXTBASIC" << "'IchigonQuest BASIC\n10 A\n20 B\n" << false << editor << 3 << QuestForm::Basic
            << "10 A\n20 B\n" << 0;
        // With no line end after the header, the whole text is header and nothing is left for the
        // editor.
        QTest::newRow("IchigonQuest BASIC header alone is an empty program")
            << "TXTBASIC" << "'IchigonQuest BASIC" << false << editor << 3 << QuestForm::Basic << "" << 0;
        // The command records become BASIC: LED 1, then GOTO 1.
        const QString led = "0100010000000000";
        // A record is 16 hex digits and becomes one BASIC line, numbered from 1: led followed by
        // jump gives "1 LED1" and "2 GOTO1".
        const QString jump = "0500000000000000";
        QTest::newRow("IchigonQuest HEX in lower case")
            << "TXTBASIC" << "'ichigonquest hex\n" + led + "\n" << false << editor << 3 << QuestForm::Hex
            << "1 LED1\n" << 2;
        QTest::newRow("IchigonQuest HEX ends at its end record")
            << "TXTBASIC" << "'IchigonQuest HEX\n" + led + jump + "FF00000000000000" + led + "\n" << false << editor
            << 3 << QuestForm::Hex << "1 LED1\n2 GOTO1\n" << 2;
        // Only the part between the two [HEX] marks is converted: the jump record after the second
        // mark gives no line, and neither does the journey text before the first. The row also
        // covers CR LF line ends.
        QTest::newRow("IchigonQuest Journey: the HEX part")
            << "TXTBASIC" << "'IchigonQuest JOURNEY\r\n1 LED 1\r\n[HEX]\r\n" + led + "\r\n[HEX]\r\n" + jump + "\r\n"
            << false << editor << 3 << QuestForm::Journey << "1 LED1\n" << 1;
        // With no second mark the part runs to the end of the text. The line end between the
        // records is skipped, and the last record needs none.
        QTest::newRow("IchigonQuest Journey: HEX to the end")
            << "TXTBASIC" << "'IchigonQuest JOURNEY\n1 LED 1\n[HEX]\n" + led + "\n" + jump << false << editor << 3
            << QuestForm::Journey << "1 LED1\n2 GOTO1\n" << 1;
        // The expected text comes from the converter itself, given no records, so this row only
        // demands that a missing HEX part be treated like an empty one.
        QTest::newRow("IchigonQuest Journey without HEX")
            << "TXTBASIC" << "'IchigonQuest JOURNEY\n1 LED 1\n" << false << editor << 3 << QuestForm::Journey
            << QuestModule::ConvHextoJam(QString()) << 1;
        // Only the first line can be a header; here the text reaches board 1 whole.
        QTest::newRow("a header later in the file is a program line")
            << "TXTBASIC" << "10 A\n'IchigonQuest HEX\n" << false << editor << 1 << QuestForm::None
            << "10 A\n'IchigonQuest HEX\n" << 1;
        QTest::newRow("C source") << "CFILE" << program << false << machine << 0 << QuestForm::None << "" << 0;
        // The web emulator flag does not move machine code, while the last row shows that it does
        // move a BASIC program.
        QTest::newRow("hand assembly while the web emulator is asked for")
            << "AFILE" << program << true << machine << 0 << QuestForm::None << "" << 0;
        // These types go to the web emulator by themselves, with the flag off.
        QTest::newRow("an Internet shortcut") << "Url TYPE" << "" << false << web << 0 << QuestForm::None << "" << 0;
        QTest::newRow("a web location") << "Webloc TYPE" << "" << false << web << 0 << QuestForm::None << "" << 0;
        QTest::newRow("web-emulator text") << "RAVarText Type" << "" << false << web << 0 << QuestForm::None << "" << 0;
        QTest::newRow("a type name in other letter case")
            << "url type" << "" << false << web << 0 << QuestForm::None << "" << 0;
        QTest::newRow("a program while the web emulator is asked for")
            << "TXTBASIC" << program << true << web << 0 << QuestForm::None << "" << 0;
    }

    void routing()
    {
        QFETCH(QString, typeName);
        QFETCH(QString, text);
        QFETCH(bool, toWebEmulator);
        QFETCH(Destination, destination);
        QCOMPARE(FileRoute::DestinationOf(typeName, toWebEmulator), destination);
        // The other destinations have no editor route to compare.
        if (destination != Destination::Editor)
            return;
        const FileRoute::EditorRoute route = FileRoute::EditorFor(typeName, text);
        // QTEST compares with the column of that name in the current row, and the value's type
        // must be the column's own.
        QTEST(route.boardType, "boardType");
        QTEST(route.questForm, "form");
        QTEST(route.text, "editorText");
        QTEST(route.questView, "questView");
    }

    void dropsTakeProgramFilesOnly_data()
    {
        QTest::addColumn<QList<QUrl>>("dropped");
        QTest::addColumn<QStringList>("taken");
        // No file is created at these paths, so the choice has to rest on the URL alone.
        const auto file = [](const char* path) { return QUrl::fromLocalFile(path); };
        // The order of the drop is kept, and the letter case of an ending does not matter: a.TXT
        // is taken with its name unchanged.
        QTest::newRow("programs in order") << QList<QUrl>{file("/p/b.bas"), file("/p/a.TXT"), file("/p/c.js")}
                                           << QStringList{"/p/b.bas", "/p/a.TXT", "/p/c.js"};
        QTest::newRow("a memory image") << QList<QUrl>{file("/p/m.BIN")} << QStringList{"/p/m.BIN"};
        QTest::newRow("shortcuts and C source are no program drop")
            << QList<QUrl>{file("/p/link.url"), file("/p/led.c"), file("/p/page.webloc")} << QStringList();
        // The address ends in .txt like a program, but it is not a local file.
        QTest::newRow("a web address") << QList<QUrl>{QUrl("https://example.org/a.txt")} << QStringList();
    }

    void dropsTakeProgramFilesOnly()
    {
        QFETCH(QList<QUrl>, dropped);
        QTEST(FileRoute::DroppedPrograms(dropped), "taken");
    }

    void titles_data()
    {
        QTest::addColumn<qint64>("number");
        QTest::addColumn<QString>("untitled");
        QTest::addColumn<QString>("opened");
        // The number after "Untitled" is padded to two digits, the one in brackets is not: 1 gives
        // "Untitled01 (1)", and 100 keeps its three digits.
        QTest::newRow("first") << qint64(1) << "Untitled01 (1)" << "prog.txt (1)";
        QTest::newRow("twelfth") << qint64(12) << "Untitled12 (12)" << "prog.txt (12)";
        QTest::newRow("hundredth") << qint64(100) << "Untitled100 (100)" << "prog.txt (100)";
    }

    void titles()
    {
        QFETCH(qint64, number);
        // The expected titles are spelled out with this word, so a different localized word shows
        // up here first.
        QCOMPARE(Localize::kUntitled(), QString("Untitled"));
        QTEST(FileRoute::UntitledTitle(number), "untitled");
        QTEST(FileRoute::FileTitle("/home/user/games/prog.txt", number), "opened");
    }

    void anOpenedProgramLosesOneFinalLineEnd_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("editorText");
        QTest::newRow("one line end") << "10 A\n" << "10 A";
        // Just one line end goes, so a blank last line of the program survives.
        QTest::newRow("two line ends keep one") << "10 A\n\n" << "10 A\n";
        QTest::newRow("no line end") << "10 A" << "10 A";
        QTest::newRow("empty") << "" << "";
    }

    void anOpenedProgramLosesOneFinalLineEnd()
    {
        QFETCH(QString, text);
        FileRoute::EditorRoute route;
        route.text = text;
        const EditorRequest request = FileRoute::OpenedEditor(route, "/tmp/a.txt", 4, {});
        QTEST(request.text, "editorText");
        // This holds for the empty row too: an opened empty file still counts as having text,
        // unlike a new editor.
        QVERIFY(request.hasText);
        QCOMPARE(request.filePath, QString("/tmp/a.txt"));
        QCOMPARE(request.number, qint64(4));
        QCOMPARE(request.title, QString("a.txt (4)"));
    }

    // What the file was read as, not its name, makes the editor save it as
    // a memory image.
    void memoryImagesSaveAsMemory_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("memoryImage");
        // This row and the next share one path and expect opposite results, so an answer drawn
        // from the file's ending would fail one of them.
        QTest::newRow("demo.bas read as an image") << "/p/demo.bas" << true;
        QTest::newRow("demo.bas read as text") << "/p/demo.bas" << false;
        QTest::newRow("demo.txt") << "/p/demo.txt" << false;
    }

    void memoryImagesSaveAsMemory()
    {
        QFETCH(QString, path);
        QFETCH(bool, memoryImage);
        FileRoute::EditorRoute route;
        route.memoryImage = memoryImage;
        QCOMPARE(FileRoute::OpenedEditor(route, path, 1, {}).memorySaveType, memoryImage);
        // A new editor has no route to take the setting from and starts with it off.
        QVERIFY(!FileRoute::NewEditor(1, 1, {}).memorySaveType);
    }

    void newEditorsTakeTheLookAndNoFile()
    {
        FileRoute::EditorLook look;
        look.blackBackground = true;
        look.syntaxColor = true;
        const EditorRequest request = FileRoute::NewEditor(3, 7, look);
        QCOMPARE(request.boardType, 3);
        QCOMPARE(request.number, qint64(7));
        QCOMPARE(request.title, QString("Untitled07 (7)"));
        QVERIFY(request.blackBackground);
        QVERIFY(request.syntaxColor);
        // No text and no path are what set this request apart from that of an opened file.
        QVERIFY(!request.hasText);
        QVERIFY(request.filePath.isEmpty());
        // A default look leaves the background flag off, so the true value above came from the
        // look passed in.
        QVERIFY(!FileRoute::NewEditor(1, 1, {}).blackBackground);
    }
};

HALVICK_TEST_GUILESS_MAIN(TestFileRoute)
#include "tst_fileroute.moc"
