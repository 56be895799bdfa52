// What the board writer's choices do besides setting its selection: chip
// and file-mode switches resetting the option field and the stm32flash
// rows, the file dialog of each mode and the folder it opens in, firmware
// files adjusting lpc21isp's options or refused, write files refused when
// the blocks cannot hold them, and cancelled dialogs.

#include "firmware/ispchoices.h"
#include "firmware/ispoptions.h"
#include "prefs/preferclass.h"
#include "services/installedfonts.h"
#include "testenvironment.h"
#include "testfiles.h"
#include "testmain.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// Drives IspChoices as the writer's window would, without a window: choose a chip, then a mode
// row, then a file, and look at what each step hands back. A switch returns a Reset and a file a
// Verdict, whose optional parts say which fields to refill; an absent part means the field stays
// as it is. The selection behind them is read through selection() to see that it moved, or did
// not. Each row starts with a new IspChoices, so no choice carries over.
Q_DECLARE_METATYPE(IspSelection::Chip)

namespace {

// Block rows follow one another, so kRead0 + 7 is the read that starts at block 7 and kWrite0 + 2
// the write that starts at block 2. Row 0 is the firmware row and row 1 a separator.
constexpr int kRead0 = IspSelection::kFirstReadRow;
constexpr int kWrite0 = IspSelection::kFirstWriteRow;
using Chip = IspSelection::Chip;

} // namespace

class TestIspChoices : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Once is enough here: the tests set folders on a PreferClass of their own and do not look
        // at the saved file.
        TestEnvironment::UseCleanStandardPaths();
        // The preferences ask for the installed fonts, which a test without a GUI cannot.
        InstalledFonts::SetSource([] { return QStringList(); });
    }

    // The firmRows column tells whether the stm32flash rows must be handed back too, not only the
    // options.
    void chipSwitchesResetTheOptions_data()
    {
        QTest::addColumn<Chip>("from");
        QTest::addColumn<int>("fromRow");
        QTest::addColumn<Chip>("to");
        QTest::addColumn<QString>("options");
        QTest::addColumn<bool>("firmRows");
        QTest::newRow("LPC to RISC-V: stm32flash's firmware options")
            << Chip::LPC << 0 << Chip::RiscV << IspOptions::RiscVFirmOptions() << false;
        QTest::newRow("RISC-V to LPC: no options") << Chip::RiscV << 0 << Chip::LPC << QString() << false;
        // Choosing the chip already set still counts as a switch. It leaves the block mode for
        // firmware, and since the block rows were showing, the firmware rows have to be sent
        // along.
        QTest::newRow("RISC-V again from a block mode: the firmware rows come back")
            << Chip::RiscV << kRead0 + 3 << Chip::RiscV << IspOptions::RiscVFirmOptions() << true;
    }
    void chipSwitchesResetTheOptions()
    {
        QFETCH(Chip, from);
        QFETCH(int, fromRow);
        QFETCH(Chip, to);
        QFETCH(QString, options);
        QFETCH(bool, firmRows);
        IspChoices choices;
        choices.setChip(from);
        choices.setModeRow(fromRow);
        const IspChoices::Reset reset = choices.setChip(to);
        // The options must be present even when they are empty, as for LPC: an empty text clears
        // the field, an absent one would leave it. This check also guards the dereference on the
        // next line, because a failed QVERIFY returns.
        QVERIFY(reset.options);
        QCOMPARE(*reset.options, options);
        QCOMPARE(reset.stm32flashRows.has_value(), firmRows);
        if (firmRows)
            QCOMPARE(*reset.stm32flashRows, IspOptions::Stm32flashFirmRows());
        QCOMPARE(choices.selection().chip(), to);
        // Whatever row was chosen before, a chip switch ends on the firmware row.
        QCOMPARE(choices.selection().modeRow(), IspSelection::kFirmRow);
    }

    // Where reset is false, the options and rows columns are only fillers and are not compared.
    void modeSwitchesResetTheOptions_data()
    {
        QTest::addColumn<int>("fromRow");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("reset");
        QTest::addColumn<QString>("options");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("firmware to a read")
            << 0 << kRead0 + 3 << true << QString() << IspOptions::Stm32flashBlockRows();
        // Both modes work on blocks and use the same rows, yet the switch sends them again and
        // clears the options.
        QTest::newRow("a read to a write") << kRead0 + 3 << kWrite0 << true << QString()
                                           << IspOptions::Stm32flashBlockRows();
        QTest::newRow("a write back to firmware")
            << kWrite0 + 2 << 0 << true << IspOptions::RiscVFirmOptions() << IspOptions::Stm32flashFirmRows();
        QTest::newRow("the same row leaves them") << kRead0 + 3 << kRead0 + 3 << false << QString() << QStringList();
        // Row 1 names no mode, so the choice is ignored and the read mode stays without a reset.
        QTest::newRow("a separator leaves them") << kRead0 + 3 << 1 << false << QString() << QStringList();
    }
    void modeSwitchesResetTheOptions()
    {
        QFETCH(int, fromRow);
        QFETCH(int, row);
        QFETCH(bool, reset);
        QFETCH(QString, options);
        QFETCH(QStringList, rows);
        IspChoices choices;
        choices.setChip(Chip::RiscV);
        choices.setModeRow(fromRow);
        const IspChoices::Reset done = choices.setModeRow(row);
        // Options and rows come together or not at all in a mode switch, unlike a chip switch,
        // which may return options alone.
        QCOMPARE(done.options.has_value(), reset);
        QCOMPARE(done.stm32flashRows.has_value(), reset);
        if (reset) {
            QCOMPARE(*done.options, options);
            QCOMPARE(*done.stm32flashRows, rows);
        }
    }

    // No setChip() call is made, so this relies on a new IspChoices starting with LPC. The refused
    // row must change neither the fields nor the selection.
    void anLpcBoardHasNoBlockModes()
    {
        IspChoices choices;
        const IspChoices::Reset reset = choices.setModeRow(kRead0);
        QVERIFY(!reset.options && !reset.stm32flashRows);
        QCOMPARE(choices.selection().modeRow(), IspSelection::kFirmRow);
    }

    // Firmware has a folder of its own, while reads and writes share the one for bin files. Only a
    // read saves, so only it suggests a name, with the start block in it: row kRead0 + 7 gives
    // file7.bin.
    void eachModeOpensItsDialog_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("saves");
        QTest::addColumn<QString>("suggestedName");
        QTest::addColumn<QString>("folder");
        QTest::newRow("firmware, in the firmware folder")
            << 0 << "Select IchigoJam BASIC firm Bin or Hex" << false << QString() << "firm";
        QTest::newRow("a read saves, named for its start block")
            << kRead0 + 7 << "Set read bin file" << true << "file7.bin" << "bins";
        QTest::newRow("a write") << kWrite0 + 2 << "Select write file" << false << QString() << "bins";
    }
    void eachModeOpensItsDialog()
    {
        QFETCH(int, row);
        QFETCH(QString, title);
        QFETCH(bool, saves);
        QFETCH(QString, suggestedName);
        QFETCH(QString, folder);
        QTemporaryDir dir;
        // Both folders must exist, because a remembered folder that is gone is replaced by an
        // empty one in the request.
        QDir(dir.path()).mkpath("firm");
        QDir(dir.path()).mkpath("bins");
        PreferClass preferences;
        preferences.mFirmFolder = dir.filePath("firm");
        preferences.mBinFileFolder = dir.filePath("bins");
        IspChoices choices;
        // The chip has to be set before the row: with LPC a block row would be refused and each
        // row of the table would get the firmware dialog.
        choices.setChip(Chip::RiscV);
        choices.setModeRow(row);
        const std::optional<FileDialogRequest> request = choices.dialog(preferences);
        QVERIFY(request);
        QCOMPARE(request->title, title);
        QVERIFY(!request->prompt.isEmpty());
        QCOMPARE(choices.dialogSaves(), saves);
        QCOMPARE(request->suggestedName, suggestedName);
        QCOMPARE(request->folder, dir.filePath(folder));
        QVERIFY(!request->filters.isEmpty());
    }

    // An empty folder in the request stands for the documents folder. A path that exists but is a
    // plain file must end there as well.
    void aFolderThatIsGoneOpensTheDocumentsFolder_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("never set") << QString();
        QTest::newRow("removed") << "gone";
        QTest::newRow("a file, not a folder") << "plain.bin";
    }
    void aFolderThatIsGoneOpensTheDocumentsFolder()
    {
        QFETCH(QString, folder);
        QTemporaryDir dir;
        QVERIFY(TestFiles::WriteAll(dir.filePath("plain.bin"), "x"));
        PreferClass preferences;
        // A null name is kept null, since dir.filePath() of it would give the temporary folder
        // itself, which does exist.
        preferences.mFirmFolder = folder.isEmpty() ? QString() : dir.filePath(folder);
        IspChoices choices;
        QCOMPARE(choices.dialog(preferences)->folder, QString());
    }

    // Nothing creates these files: firmware is judged by the ending of its name, and only for LPC.
    void firmwareFilesAndTheOptions_data()
    {
        QTest::addColumn<Chip>("chip");
        QTest::addColumn<QString>("options");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QString>("shown");
        // The old -hex is taken out and -bin goes to the end, so "-hex  -verify" becomes "-verify
        // -bin".
        QTest::newRow("LPC .bin: -hex gives way to -bin")
            << Chip::LPC << "-hex  -verify" << "/f/a.bin" << true << "-verify -bin";
        // The ending is matched in any case. A hex file needs no option of its own, so -bin goes
        // and nothing is added.
        QTest::newRow("LPC .HEX: -bin dropped") << Chip::LPC << "-bin -wipe" << "/f/A.HEX" << true << "-wipe";
        QTest::newRow("LPC refuses another ending") << Chip::LPC << "-bin" << "/f/a.elf" << false << QString();
        // Tidying takes three blanks down to two, not to one, and drops the blank at the end.
        QTest::newRow("RISC-V takes any file, its options tidied")
            << Chip::RiscV << "-g 0   -e 112 " << "/f/a.elf" << true << "-g 0  -e 112";
    }
    void firmwareFilesAndTheOptions()
    {
        QFETCH(Chip, chip);
        QFETCH(QString, options);
        QFETCH(QString, path);
        QFETCH(bool, taken);
        QFETCH(QString, shown);
        IspChoices choices;
        choices.setChip(chip);
        const IspChoices::Verdict verdict = choices.choose(path, options);
        QCOMPARE(verdict.taken, taken);
        QCOMPARE(verdict.options.has_value(), taken);
        if (taken)
            QCOMPARE(*verdict.options, shown);
        // A message comes exactly with a refusal, and a refused file must not reach the selection.
        QCOMPARE(verdict.message.isEmpty(), taken);
        QCOMPARE(choices.selection().file(), taken ? path : QString());
    }

    // Fifteen blocks of 1024 bytes make 15360, so that size is the last one taken and 15361 needs
    // a sixteenth block. An empty file is refused too.
    void writeFilesTheBlocksCannotHoldAreRefused_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<bool>("taken");
        QTest::newRow("5,000 bytes") << qint64(5000) << true;
        QTest::newRow("exactly fifteen blocks") << qint64(15360) << true;
        QTest::newRow("one byte more") << qint64(15361) << false;
        QTest::newRow("empty") << qint64(0) << false;
    }
    void writeFilesTheBlocksCannotHoldAreRefused()
    {
        QFETCH(qint64, bytes);
        QFETCH(bool, taken);
        QTemporaryDir dir;
        const QString file = dir.filePath("data.bin");
        // A file of the real size is needed, because a write file is judged by its length on disk.
        QVERIFY(TestFiles::WriteAll(file, QByteArray(bytes, 'd')));
        IspChoices choices;
        choices.setChip(Chip::RiscV);
        // Starting at block 0 leaves all fifteen blocks for the file, which makes 15360 the limit.
        choices.setModeRow(kWrite0);
        const IspChoices::Verdict verdict = choices.choose(file, "-x");
        QCOMPARE(verdict.taken, taken);
        QVERIFY(!verdict.options);  // the option field is left as typed
        QCOMPARE(choices.selection().file(), taken ? file : QString());
        if (!taken) {
            // The text names the actual size and the limit, in the empty file's case "It has 0
            // bytes".
            QVERIFY2(verdict.explanation.contains(QStringLiteral("It has %1 bytes").arg(bytes))
                         && verdict.explanation.contains("at most 15360 bytes"),
                     qPrintable(verdict.explanation));
        }
    }

    void aCancelledDialogDropsTheModesFile_data()
    {
        QTest::addColumn<int>("row");
        QTest::newRow("firmware") << 0;
        QTest::newRow("read") << kRead0;
    }
    // A file is chosen first so that there is something to drop. An empty path then means the
    // dialog was cancelled: the file goes, but no message comes, since cancelling is no error.
    void aCancelledDialogDropsTheModesFile()
    {
        QFETCH(int, row);
        IspChoices choices;
        choices.setChip(Chip::RiscV);
        choices.setModeRow(row);
        QVERIFY(choices.choose("/f/file.bin", QString()).taken);
        QCOMPARE(choices.selection().file(), "/f/file.bin");
        const IspChoices::Verdict verdict = choices.choose(QString(), QString());
        QVERIFY(!verdict.taken && !verdict.options && verdict.message.isEmpty());
        QCOMPARE(choices.selection().file(), QString());
    }
};

HALVICK_TEST_GUILESS_MAIN(TestIspChoices)
#include "tst_ispchoices.moc"
