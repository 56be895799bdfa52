// The decisions of Save and Save As: the file written or the name and types
// the dialog offers, which saves bind the editor to their file, the save-type
// rows, the text written and the window titles.
#include "editor/programsaving.h"
#include "testmain.h"

#include "services/filetypes.h"

#include <QtTest>

using ProgramSaving::Target;

// Lets the type be used as a column of test data. The macro has to stand outside any namespace and
// before the first addColumn or QFETCH that names the type.
Q_DECLARE_METATYPE(std::optional<ProgramSaving::Target>)

namespace {

// The expected result when a save goes straight to a known file: no suggested name and no filter,
// and the editor stays bound to that file.
std::optional<Target> Writes(const QString& file)
{
    return Target{file, QString(), QString(), true};
}

// The expected result when a dialog is needed: the empty file says that no path is settled yet.
// The flag binds tells whether the editor takes over the chosen file.
std::optional<Target> Asks(const QString& name, const QString& filter, bool binds)
{
    return Target{QString(), name, filter, binds};
}

QString Text() { return FileTypes1::TXTBASIC(); }

} // namespace

namespace ProgramSaving {
// Must be in the namespace of Target, because comparing two std::optional values finds it through
// the type of its arguments. All four fields count, so a right name with a wrong filter or binding
// still fails.
bool operator==(const Target& a, const Target& b)
{
    return a.file == b.file && a.suggestedName == b.suggestedName && a.filter == b.filter
           && a.bindsFile == b.bindsFile;
}
} // namespace ProgramSaving

// The functions under test only decide and write nothing, so the paths in the rows need not exist.
// A Target either names the file to write or describes the dialog, and an empty optional means
// that there is no target for the request.
class TestProgramSaving : public QObject {
    Q_OBJECT
private slots:
    // The save type is the number of a row in the save-type list: 0 to 3 are text, 4 is memory, 5
    // is HTML, 6 to 8 are pictures and 9 and 10 are the web emulators.
    void saveTarget_data()
    {
        QTest::addColumn<int>("saveType");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("boardType");
        QTest::addColumn<std::optional<Target>>("target");

        // With no file the suggestion comes from the title, and the two-digit number is left out:
        // "Untitled01 (1)" becomes "Untitled.TXT".
        QTest::newRow("new IchigoJam program, ASCII (LF)")
            << 3 << "" << "Untitled01 (1)" << 1 << Asks("Untitled.TXT", Text(), true);
        QTest::newRow("new IchigoLatte program") << 0 << "" << "Untitled02 (2)" << 2
                                                 << Asks("Untitled.js", FileTypes1::LFILE(), true);
        // All four text types behave alike for an opened text file: they write it again without
        // asking.
        for (int type = 0; type <= 3; ++type)
            QTest::addRow("opened .TXT, text type %d", type)
                << type << "/d/PROG.TXT" << "PROG.TXT (3)" << 1 << Writes("/d/PROG.TXT");
        QTest::newRow("a .txt ending in lower case") << 3 << "/d/prog.txt" << "prog.txt (1)" << 1
                                                     << Writes("/d/prog.txt");
        QTest::newRow("an IchigoLatte .js file") << 2 << "/d/led.js" << "led.js (4)" << 2 << Writes("/d/led.js");
        // Writing text into a memory file would destroy its contents, so the dialog comes up with
        // the same name and a text extension.
        QTest::newRow("a text save of a memory file asks") << 3 << "/d/LIST.bin" << "LIST.bin (2)" << 1
                                                           << Asks("LIST.TXT", Text(), true);
        // Only the part from the last dot on is cut, so "a.b.c" keeps "a.b" and becomes "a.b.TXT".
        QTest::newRow("the title's last dot cuts the name") << 0 << "" << "a.b.c (4)" << 1
                                                           << Asks("a.b.TXT", Text(), true);
        QTest::newRow("a memory file") << 4 << "/d/game.bin" << "game.bin (1)" << 1 << Writes("/d/game.bin");
        QTest::newRow("a .BIN ending counts as .bin") << 4 << "/d/GAME.BIN" << "GAME.BIN (1)" << 1
                                                      << Writes("/d/GAME.BIN");
        // A memory save of anything but a memory file asks for a name, and puts a 0 between the
        // name and the extension: "LIST" becomes "LIST0.bin".
        QTest::newRow("memory save of a text file") << 4 << "/d/LIST.TXT" << "LIST.TXT (2)" << 1
                                                    << Asks("LIST0.bin", FileTypes1::MEMTYPE(), true);
        QTest::newRow("memory save of a new program") << 4 << "" << "Untitled01 (1)" << 1
                                                      << Asks("Untitled0.bin", FileTypes1::MEMTYPE(), true);
        // An export does not bind, so a later Save still goes to A.TXT and not to the HTML file.
        QTest::newRow("HTML export keeps the file") << 5 << "/d/A.TXT" << "A.TXT (1)" << 1
                                                    << Asks("A.html", FileTypes1::TXTHTML(), false);
        QTest::newRow("HTML export of a name without dot") << 5 << "/d/README" << "README (1)" << 1
                                                           << Asks(".html", FileTypes1::TXTHTML(), false);
        QTest::newRow("JPEG") << 6 << "/d/A.TXT" << "A.TXT (1)" << 3 << Asks("A.JPG", FileTypes1::JPEGTYPE(), false);
        QTest::newRow("PNG") << 7 << "" << "Untitled01 (1)" << 2 << Asks("Untitled.PNG", FileTypes1::PNGTYPE(), false);
        QTest::newRow("TIFF") << 8 << "/d/A.TXT" << "A.TXT (1)" << 1 << Asks("A.TIF", FileTypes1::TIFFTYPE(), false);
        // The three shortcut types are offered together in one filter, and the suggested name has
        // no extension because the type is still to be chosen.
        const QString shortcuts = FileTypes1::URLTYPE() + FileTypes1::WEBLOCTYPE() + FileTypes1::IJWEBTXTTYPE();
        QTest::newRow("web emulator") << 9 << "/d/A.TXT" << "A.TXT (1)" << 1 << Asks("A", shortcuts, false);
        QTest::newRow("second web emulator") << 10 << "/d/A.TXT" << "A.TXT (1)" << 1 << Asks("A", shortcuts, false);
        // Types 9 and 10 are rows of board type 1 only, so the same number gives no target on
        // board type 2.
        QTest::newRow("no web emulator rows for IchigoLatte") << 9 << "/d/a.js" << "a.js (1)" << 2
                                                              << std::optional<Target>();
        QTest::newRow("no row selected") << -1 << "/d/A.TXT" << "A.TXT (1)" << 1 << std::optional<Target>();
    }

    void saveTarget()
    {
        QFETCH(int, saveType);
        QFETCH(QString, file);
        QFETCH(QString, title);
        QFETCH(int, boardType);
        QFETCH(std::optional<Target>, target);
        QCOMPARE(ProgramSaving::SaveTarget(saveType, file, title, boardType, false), target);
    }

    void aTextSaveWritesABasFileOnlyWhileBasFilesAreText_data()
    {
        QTest::addColumn<bool>("basIsText");
        QTest::addColumn<std::optional<Target>>("target");
        QTest::newRow(".BAS files are text") << true << Writes("/d/GAME.BAS");
        QTest::newRow(".BAS files are memory stacks: ask, never overwrite")
            << false << Asks("GAME.TXT", Text(), true);
    }

    void aTextSaveWritesABasFileOnlyWhileBasFilesAreText()
    {
        QFETCH(bool, basIsText);
        QFETCH(std::optional<Target>, target);
        // File, title and save type stay the same in both rows. Only the flag decides whether
        // GAME.BAS is written directly or the dialog offers GAME.TXT instead.
        QCOMPARE(ProgramSaving::SaveTarget(1, "/d/GAME.BAS", "GAME.BAS (1)", 1, basIsText), target);
    }

    // An empty optional means that Save As has no answer of its own and the caller goes on as for
    // Save. That happens without a file and for an export.
    void saveAsTarget_data()
    {
        QTest::addColumn<int>("saveType");
        QTest::addColumn<QString>("file");
        QTest::addColumn<std::optional<Target>>("target");
        // The editor's number goes between name and extension, so the copy offered for PROG.TXT in
        // editor 3 is "PROG 3.TXT" and differs from the original.
        QTest::newRow("PROG.TXT in editor 3") << 3 << "/d/PROG.TXT" << Asks("PROG 3.TXT", Text(), true);
        // The whole extension is cut at the dot, not a fixed number of characters, and the text
        // extension takes its place.
        QTest::newRow("prog.js loses its extension, whatever its length")
            << 0 << "/d/prog.js" << Asks("prog 3.TXT", Text(), true);
        QTest::newRow("a name without extension keeps its name") << 3 << "/d/README" << Asks("README 3.TXT", Text(), true);
        QTest::newRow("memory") << 4 << "/d/game.bin" << Asks("game 3.bin", FileTypes1::MEMTYPE(), true);
        QTest::newRow("no file: as Save") << 3 << "" << std::optional<Target>();
        QTest::newRow("an export: as Save") << 5 << "/d/PROG.TXT" << std::optional<Target>();
    }

    void saveAsTarget()
    {
        QFETCH(int, saveType);
        QFETCH(QString, file);
        QFETCH(std::optional<Target>, target);
        QCOMPARE(ProgramSaving::SaveAsTarget(saveType, file, 3), target);
    }

    // The position of a row is the save type itself, so the order must stay as it is. Board type 1
    // adds its two rows after the nine common ones, which keeps the common numbers the same on
    // every board tested here.
    void theSaveTypeRowsPerBoard()
    {
        const QStringList common{"ASCII (CRLF)", "UTF-16", "UTF-8", "ASCII (LF)", "Memory", "HTML", "JPEG", "PNG", "TIFF"};
        QCOMPARE(ProgramSaving::SaveTypeRows(2), common);
        QCOMPARE(ProgramSaving::SaveTypeRows(3), common);
        QCOMPARE(ProgramSaving::SaveTypeRows(1).size(), 11);
        QCOMPARE(ProgramSaving::SaveTypeRows(1).mid(0, 9), common);
        // The two constants are compared with the real positions, so inserting or moving a row
        // without adjusting them fails here.
        QCOMPARE(ProgramSaving::SaveTypeRows(1).indexOf("HTML"), ProgramSaving::kFirstExportRow);
        QCOMPARE(ProgramSaving::SaveTypeRows(1).indexOf("Memory"), ProgramSaving::kMemoryRow);
    }

    void memoryStackFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("basIsText");
        QTest::addColumn<bool>("memory");
        QTest::newRow(".bas") << "/d/demo.bas" << false << true;
        QTest::newRow(".BIN") << "/d/DEMO.BIN" << false << true;
        // With the flag set the same .bas file is no longer a memory file, so the answer depends
        // on the setting as well as the extension.
        QTest::newRow(".bas taken as text") << "/d/demo.bas" << true << false;
        QTest::newRow(".txt") << "/d/demo.txt" << false << false;
    }

    void memoryStackFiles()
    {
        QFETCH(QString, file);
        QFETCH(bool, basIsText);
        QFETCH(bool, memory);
        QCOMPARE(ProgramSaving::IsMemoryStackFile(file, basIsText), memory);
    }

    // Only board type 3 gets the extra first line. The texts of types 1 and 2 must come out
    // unchanged.
    void anIchigonQuestProgramIsWrittenWithItsHeaderLine()
    {
        QCOMPARE(ProgramSaving::SaveText(3, "10 CLS\n"), QString("'IchigonQuest BASIC\n10 CLS\n"));
        QCOMPARE(ProgramSaving::SaveText(1, "10 CLS\n"), QString("10 CLS\n"));
        QCOMPARE(ProgramSaving::SaveText(2, "led(1)\n"), QString("led(1)\n"));
    }

    void titles()
    {
        // The number is padded to at least two digits in the name but not in the brackets, and
        // longer numbers are not cut: 1 gives "01 (1)" and 100 gives "100 (100)".
        QCOMPARE(ProgramSaving::NewTitle(1), QString("Untitled01 (1)"));
        QCOMPARE(ProgramSaving::NewTitle(12), QString("Untitled12 (12)"));
        QCOMPARE(ProgramSaving::NewTitle(100), QString("Untitled100 (100)"));
        QCOMPARE(ProgramSaving::FileTitle("/home/u/prog.txt", 3), QString("prog.txt (3)"));
    }

    void theWriterIsToldHtmlForHtmlAndTextOtherwise()
    {
        QCOMPARE(ProgramSaving::FileTypeName(5), FileTypes1::TXTHTML().Name);
        // Memory, picture and web emulator rows get the text name as well, so this name alone does
        // not tell what kind of file is being saved.
        for (int type : {0, 3, 4, 6, 9})
            QCOMPARE(ProgramSaving::FileTypeName(type), FileTypes1::TXTBASIC().Name);
    }
};

HALVICK_TEST_GUILESS_MAIN(TestProgramSaving)
#include "tst_programsaving.moc"
