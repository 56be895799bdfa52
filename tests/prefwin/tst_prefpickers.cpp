// The Select buttons of the preferences window's Folders and Utilities
// pages: their dialogs' texts, where each starts, and which choices are taken.

#include "prefwin/prefpickers.h"
#include "recordingmessageservice.h"
#include "services/filetypes.h"
#include "testfiles.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using PrefPickers::Picker;

namespace {

// A folder standing for the home, the current folder, the program's folder
// and PATH, made empty for each test.
struct Machine {
    // The folder and all in it are deleted when the Machine goes out of scope. It is declared
    // before places, so it already exists when the constructor builds paths from it.
    QTemporaryDir root;
    PrefPickers::Places places;

    // Builds an empty machine: the four folders exist but hold no tool, so a search succeeds only
    // for what a test then adds with make() or folder().
    Machine()
    {
        for (const char* folder : {"home", "current", "app", "path"})
            QDir(root.path()).mkdir(folder);
        // The order is home, current folder, program's folder. The tables below name the same
        // folders by the relative prefixes home/, current/ and app/.
        places = {path("home"), path("current"), path("app")};
        // PATH belongs to the whole process, so each Machine points it at its own folder. With
        // only that one folder in it, a tool installed on the computer running the tests cannot be
        // found through PATH.
        qputenv("PATH", path("path").toLocal8Bit());
    }
    // Only builds the name and creates nothing. Tests rely on this to name files and folders that
    // do not exist, such as "gone/lpc21isp".
    QString path(const QString& relative) const { return QDir(root.path()).filePath(relative); }
    // Creates a small script at a path relative to the root and returns its full path. The
    // executable flag matters for files that stand for programs.
    QString make(const QString& relative, bool executable = false) const
    {
        const QString file = path(relative);
        // Writing a file does not create its folders, and the rows name deep ones such as
        // current/lpc21isp/Win/lpc21isp.
        QDir().mkpath(QFileInfo(file).path());
        TestFiles::WriteAll(file, "#!/bin/sh\n");
        // The owner's execute bit is added to the permissions already there, so reading and
        // writing stay possible.
        if (executable)
            QFile::setPermissions(file, QFile::permissions(file) | QFileDevice::ExeOwner);
        return file;
    }
    // Unlike path(), this makes the folder, with its parents, before returning its full name.
    // Calling it for a folder that exists does no harm.
    QString folder(const QString& relative) const
    {
        QDir().mkpath(path(relative));
        return path(relative);
    }
};

} // namespace

// Lets dialogs_data() keep a Picker in a table column as itself. The later tables store it as an
// int and cast it back.
Q_DECLARE_METATYPE(Picker)

class TestPrefPickers : public QObject {
    Q_OBJECT
private slots:
    // One row for each picker under test. The folder column tells a folder dialog from a file
    // dialog, and the texts are compared exactly, down to the capital R that sets the HTML row's
    // title apart from the command reference's.
    void dialogs_data()
    {
        QTest::addColumn<Picker>("picker");
        QTest::addColumn<bool>("folder");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("prompt");
        QTest::newRow("pin") << Picker::Pin << true << "Select PIN Assign folder"
                             << "PINアサイン用ファイルを保存するフォルダを選択して下さい...";
        QTest::newRow("command reference") << Picker::Basic << true << "Select references folder"
                                           << "コマンドファイルを保存するフォルダを選択して下さい...";
        QTest::newRow("HTML reference") << Picker::Html << true << "Select References folder"
                                        << "リファレンス用のフォルダを選択して下さい...";
        QTest::newRow("program list") << Picker::Data << true << "Select Program List folder"
                                      << "プログラムリストファイルを保存するフォルダを選択して下さい...";
        QTest::newRow("ROM list") << Picker::Rom << true << "Select ROM List folder"
                                  << "ROM Listファイルを保存するフォルダを選択して下さい...";
        QTest::newRow("lpc21isp") << Picker::Lpc21isp << false << "Select lpc21isp file" << "Select lpc21isp file...";
        QTest::newRow("stm32flash") << Picker::Stm32Flash << false << "Select stm32flash file"
                                    << "Select stm32flash file...";
        QTest::newRow("esptool") << Picker::EspTool << false << "Select esptool file" << "Select esptool file...";
        QTest::newRow("bin2poke") << Picker::Bin2Poke << true << "bin2poke.py folder..."
                                  << "Select the folder containing bin2poke.py...";
        QTest::newRow("compiler") << Picker::ArmBin << true << "arm-none-eabi-gcc folder..."
                                  << "Select the bin folder containing arm-none-eabi-gcc...";
        QTest::newRow("emulator application") << Picker::IJAp << false << "Select IchigoJam Ap file"
                                              << "Select IchigoJam Ap file...";
        QTest::newRow("python") << Picker::Python << true << "python.exe folder..."
                                << "Select the folder containing python.exe...";
    }
    // Nothing is queued in the recorder, so each dialog is answered as cancelled. The request is
    // still recorded, and that is what the test examines.
    void dialogs()
    {
        QFETCH(Picker, picker);
        QFETCH(bool, folder);
        QFETCH(QString, title);
        QFETCH(QString, prompt);
        Machine machine;
        RecordingMessageService rec;
        QVERIFY(!PrefPickers::Pick(picker, QString(), machine.places));
        QCOMPARE(PrefPickers::ChoosesFolder(picker), folder);
        // This must come before the indexing below: a failed comparison leaves the test, so
        // fileDialogs[0] is not read from an empty list.
        QCOMPARE(rec.fileDialogs.size(), 1);
        QCOMPARE(rec.fileDialogs[0].title, title);
        QCOMPARE(rec.fileDialogs[0].prompt, prompt);
        // Only the esptool picker passes name filters, those of any file type. The other pickers
        // must pass an empty list.
        QCOMPARE(rec.fileDialogs[0].filters,
                 picker == Picker::EspTool ? FileTypes1::NameFilters(FileTypes1::AnyType()) : QStringList());
    }

    // These five pickers ignore the folder already chosen: the request names no folder, and
    // startFolder() then falls back to the user's documents folder.
    void theFoldersPageStartsInTheDocumentsFolder()
    {
        Machine machine;
        // The folder really exists, so an empty request.folder below cannot be put down to a
        // missing folder.
        const QString chosen = machine.folder("refs");
        for (Picker picker : {Picker::Pin, Picker::Basic, Picker::Html, Picker::Data, Picker::Rom}) {
            const FileDialogRequest request = PrefPickers::Request(picker, chosen, machine.places);
            QCOMPARE(request.folder, QString());
            QCOMPARE(request.startFolder(), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
        }
    }

    // The rows follow the order of the search: the chosen program, the one beside the application,
    // the one on PATH, then the tool folder under the current folder.
    void toolStarts_data()
    {
        QTest::addColumn<QStringList>("files");       // made first, beside the machine's root
        QTest::addColumn<QString>("chosen");          // the working copy
        QTest::addColumn<QString>("start");           // expected, beside the machine's root; "" for none
        // No file is made here, yet the start is the chosen path itself. A chosen program is not
        // checked for existence and not replaced by a search.
        QTest::newRow("the chosen program, gone or not") << QStringList{} << "gone/lpc21isp" << "gone/lpc21isp";
        // The program lies in both places, which shows that the application's folder comes before
        // PATH.
        QTest::newRow("the program beside the application")
            << QStringList{"app/lpc21isp/lpc21isp", "path/lpc21isp"} << "" << "app/lpc21isp/lpc21isp";
        QTest::newRow("where PATH finds it") << QStringList{"path/lpc21isp"} << "" << "path/lpc21isp";
        QTest::newRow("the tool folder's innermost program")
            << QStringList{"current/lpc21isp/Win/lpc21isp"} << "" << "current/lpc21isp/Win/lpc21isp";
        // Win exists here but holds no program, and the request names no start. In the next row
        // Win itself is absent, and the start is the path where it would be.
        QTest::newRow("a tool folder without the program in Win") << QStringList{"current/lpc21isp/Win/readme"} << ""
                                                                  << "";
        QTest::newRow("a tool folder without Win") << QStringList{"current/lpc21isp/readme"} << ""
                                                   << "current/lpc21isp/Win";
        QTest::newRow("no tool folder") << QStringList{} << "" << "current/lpc21isp";
    }
    // Files are made before the request, because Request() looks at the disk when called. Each of
    // them is made executable, the readme files too.
    void toolStarts()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, chosen);
        QFETCH(QString, start);
        Machine machine;
        for (const QString& file : files)
            machine.make(file, true);
        // Empty must stay empty: machine.path("") would name the root folder and pass for a chosen
        // program.
        const QString working = chosen.isEmpty() ? QString() : machine.path(chosen);
        const FileDialogRequest request = PrefPickers::Request(Picker::Lpc21isp, working, machine.places);
        QCOMPARE(request.folder, start.isEmpty() ? QString() : machine.path(start));
    }

    // For these pickers a chosen folder counts only while it exists. After that comes a default in
    // the home folder, where the picker has one, and then no start at all.
    void folderStarts_data()
    {
        QTest::addColumn<int>("picker");
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("start");
        const int bin2poke = int(Picker::Bin2Poke);
        const int compiler = int(Picker::ArmBin);
        const int python = int(Picker::Python);
        // Both folders exist, so this row shows that the chosen one goes before the home default.
        QTest::newRow("bin2poke, the chosen folder") << bin2poke << QStringList{"mine", "home/IchigoJam_bin2poke-master"}
                                                     << "mine" << "mine";
        QTest::newRow("bin2poke, deleted: the home default")
            << bin2poke << QStringList{"home/IchigoJam_bin2poke-master"} << "deleted"
            << "home/IchigoJam_bin2poke-master";
        QTest::newRow("bin2poke, nothing there") << bin2poke << QStringList{} << "deleted" << "";
        QTest::newRow("compiler, the home default") << compiler << QStringList{"home/arm-cs-tools/bin"} << ""
                                                    << "home/arm-cs-tools/bin";
        QTest::newRow("python, none chosen") << python << QStringList{} << "" << "";
        QTest::newRow("python, the chosen folder") << python << QStringList{"py"} << "py" << "py";
    }
    // A chosen name that is absent from the folders list, such as "deleted", is never created and
    // so stands for a folder removed since it was chosen.
    void folderStarts()
    {
        QFETCH(int, picker);
        QFETCH(QStringList, folders);
        QFETCH(QString, chosen);
        QFETCH(QString, start);
        Machine machine;
        for (const QString& folder : folders)
            machine.folder(folder);
        const QString working = chosen.isEmpty() ? QString() : machine.path(chosen);
        QCOMPARE(PrefPickers::Request(Picker(picker), working, machine.places).folder,
                 start.isEmpty() ? QString() : machine.path(start));
    }

    // "gone.app" is never made, yet it is the start, as with the chosen lpc21isp program. With
    // nothing chosen there is no default place.
    void theEmulatorApplicationStartsAtTheChosenFile()
    {
        Machine machine;
        QCOMPARE(PrefPickers::Request(Picker::IJAp, machine.path("gone.app"), machine.places).folder,
                 machine.path("gone.app"));
        QCOMPARE(PrefPickers::Request(Picker::IJAp, QString(), machine.places).folder, QString());
    }

    // Whether a missing item is taken depends on the picker: Rom refuses it, while Bin2Poke and
    // EspTool take it.
    void choices_data()
    {
        QTest::addColumn<int>("picker");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<bool>("taken");
        QTest::newRow("a folder that exists") << int(Picker::Pin) << true << true;
        QTest::newRow("the Folders page refuses a folder that does not exist") << int(Picker::Rom) << false << false;
        QTest::newRow("the Utilities page takes a folder that does not exist") << int(Picker::Bin2Poke) << false
                                                                               << true;
        QTest::newRow("a program that does not exist") << int(Picker::EspTool) << false << true;
    }
    void choices()
    {
        QFETCH(int, picker);
        QFETCH(bool, exists);
        QFETCH(bool, taken);
        Machine machine;
        const QString item = exists ? machine.folder("item") : machine.path("item");
        RecordingMessageService rec;
        // The same item waits in both queues, because a folder picker draws on folderChoices and a
        // file picker on openChoices. The row need not say which kind its picker is.
        rec.folderChoices.enqueue(item);
        rec.openChoices.enqueue(FileChoice{item, QString()});
        const std::optional<QString> chosen = PrefPickers::Pick(Picker(picker), QString(), machine.places);
        QCOMPARE(chosen.has_value(), taken);
        // The choice comes back with the platform's separators, so the expected text is converted
        // too. On Windows "C:/a" would become "C:\a".
        if (taken)
            QCOMPARE(*chosen, QDir::toNativeSeparators(item));
        // A refused folder is dropped silently: the row that is not taken must give neither a
        // message nor a beep.
        QVERIFY(rec.messages.isEmpty());
        QCOMPARE(rec.beeps, 0);
    }

    // One folder picker and one file picker are cancelled. The path passed in as the current
    // choice must not come back as the result, and the count of two shows that both dialogs really
    // opened.
    void aCancelledDialogChoosesNothing()
    {
        Machine machine;
        RecordingMessageService rec;
        QVERIFY(!PrefPickers::Pick(Picker::Data, machine.path("x"), machine.places));
        QVERIFY(!PrefPickers::Pick(Picker::Stm32Flash, machine.path("x"), machine.places));
        QCOMPARE(rec.fileDialogs.size(), 2);
    }
};

HALVICK_TEST_MAIN(TestPrefPickers)
#include "tst_prefpickers.moc"
