// What the board firmware writer works on: the file-mode rows, the start
// block and count kept within the fifteen blocks, write files counted in
// started blocks and refused outside 1..15, the file dropped when reading
// and writing change places, cancelled or refused files kept off the
// command line, and a file that must be there to be worked on.

#include "firmware/ispselection.h"
#include "testfiles.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Row 0 is Firm, and a separator stands before each group of fifteen block rows, in rows 1 and 17.
// That puts Read0 at row 2 and Write0 at row 18, with 33 rows in all. Adding a block number to
// either constant gives that block's row.
constexpr int kRead0 = IspSelection::kFirstReadRow;
constexpr int kWrite0 = IspSelection::kFirstWriteRow;

// A new selection stands at LPC, which refuses the block rows, so a test of reads or writes has to
// switch the chip before it sets a mode row.
IspSelection RiscV()
{
    IspSelection selection;
    selection.setChip(IspSelection::Chip::RiscV);
    return selection;
}
} // namespace

// Each test builds its own IspSelection, moves it through chips, mode rows, counts and files, and
// reads back what it settled on. A chosen file goes to the mode in force, so the mode row is set
// before the file. Block tests rest on one rule: start block plus count never passes 15. The last
// test works with real files, because fileProblem looks at the disk.
class TestIspSelection : public QObject {
    Q_OBJECT

private slots:
    void theModeRowsAndTheirTags()
    {
        const QStringList rows = IspSelection::ModeRows();
        QCOMPARE(rows.size(), IspSelection::kModeRowCount);
        QCOMPARE(rows[0], "Firm");
        QCOMPARE(rows[1], "-");
        QCOMPARE(rows[kRead0 + 14], "Read14");
        QCOMPARE(rows[17], "-");
        QCOMPARE(rows[kWrite0 + 3], "Write3");
        QCOMPARE(IspSelection::ModeTag(kRead0 + 7), "-r <<file>> -s ");
        QCOMPARE(IspSelection::ModeTag(kWrite0), "-w <<file>> -s ");
        QCOMPARE(IspSelection::StartBlock(kWrite0 + 12), 12);
        // The Firm row has no block of its own and gives 0, not a number counted back from the
        // first read row.
        QCOMPARE(IspSelection::StartBlock(0), 0);
    }

    void blocksCountEveryStartedBlock_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<qint64>("blocks");
        // Sizes are rounded up to blocks of 1,024 bytes: 1,500 / 1,024 is about 1.46 and gives 2,
        // 5,000 / 1,024 is about 4.88 and gives 5. 15,360 is exactly 15 x 1,024, so a single byte
        // more starts block 16.
        QTest::newRow("1,500 bytes are 2 blocks") << qint64(1500) << qint64(2);
        QTest::newRow("5,000 bytes are 5 blocks") << qint64(5000) << qint64(5);
        QTest::newRow("exactly 15 blocks") << qint64(15360) << qint64(15);
        QTest::newRow("one byte more") << qint64(15361) << qint64(16);
        QTest::newRow("empty") << qint64(0) << qint64(0);
    }
    void blocksCountEveryStartedBlock()
    {
        QFETCH(qint64, bytes);
        QFETCH(qint64, blocks);
        QCOMPARE(IspSelection::BlockCount(bytes), blocks);
    }

    void readsKeepStartAndCountWithinTheBlocks()
    {
        IspSelection selection = RiscV();
        QVERIFY(selection.setModeRow(kRead0));
        QVERIFY(selection.countShown() && selection.countEnabled());
        selection.setCountRow(9);  // 10 blocks
        QVERIFY(selection.setModeRow(kRead0 + 7));
        // Start 7 leaves 15 - 7 = 8 blocks, so the 10 set before no longer fit. The value changed
        // last wins and the other one gives way.
        QCOMPARE(selection.count(), 8);  // a later start lowers the count
        QVERIFY(selection.setModeRow(kRead0 + 3));
        selection.setCountRow(14);  // 15 blocks
        QCOMPARE(selection.modeRow(), kRead0);  // a larger count moves the start back
        QVERIFY(selection.setModeRow(kRead0 + 14));
        // Start 14 leaves one block. Raising the count to 2 in the next step then pushes the start
        // to 15 - 2 = 13.
        QCOMPARE(selection.count(), 1);
        selection.setCountRow(1);
        QCOMPARE(selection.modeRow(), kRead0 + 13);
    }

    void aWriteFileFixesTheCount_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<int>("startRow");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("modeRow");
        // 5,000 bytes take 5 blocks, and 12 + 5 = 17 passes the end, so the start moves to 15 - 5
        // = 10. In the same way 15 blocks fit just at start 0, and 2 blocks from 14 move to 13.
        QTest::newRow("5,000 bytes from block 12 move to block 10") << qint64(5000) << kWrite0 + 12 << 5 << kWrite0 + 10;
        QTest::newRow("15,360 bytes start at block 0") << qint64(15360) << kWrite0 + 4 << 15 << kWrite0;
        QTest::newRow("1,500 bytes are two blocks") << qint64(1500) << kWrite0 + 14 << 2 << kWrite0 + 13;
    }
    void aWriteFileFixesTheCount()
    {
        QFETCH(qint64, bytes);
        QFETCH(int, startRow);
        QFETCH(int, count);
        QFETCH(int, modeRow);
        IspSelection selection = RiscV();
        selection.setModeRow(startRow);
        // In a write row the count follows from the file's size, so the user cannot set it, even
        // before a file is chosen.
        QVERIFY(!selection.countEnabled());
        QCOMPARE(selection.chooseWriteFile("/w/data.bin", bytes), IspSelection::Choice::Taken);
        QCOMPARE(selection.count(), count);
        QCOMPARE(selection.modeRow(), modeRow);
        QCOMPARE(selection.file(), "/w/data.bin");
    }

    void writeFilesOutsideOneToFifteenBlocksAreRefused_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::newRow("empty") << qint64(0);
        QTest::newRow("16 started blocks") << qint64(15361);
        // 2^40 bytes do not fit in 32 bits, which is why sizes travel as qint64 from the table to
        // the call.
        QTest::newRow("far too large") << (qint64(1) << 40);
    }
    void writeFilesOutsideOneToFifteenBlocksAreRefused()
    {
        QFETCH(qint64, bytes);
        IspSelection selection = RiscV();
        selection.setModeRow(kWrite0);
        // A good file of 2 blocks comes first, so that the checks can tell what a refusal changes:
        // the file is cleared, while the count stays at 2.
        selection.chooseWriteFile("/w/good.bin", 2048);
        QCOMPARE(selection.chooseWriteFile("/w/bad.bin", bytes), IspSelection::Choice::Refused);
        QCOMPARE(selection.file(), QString());  // not the refused file, and not the earlier one either
        QCOMPARE(selection.count(), 2);
    }

    void aWriteCountStaysFixedAcrossReads()
    {
        IspSelection selection = RiscV();
        selection.setModeRow(kWrite0);
        selection.chooseWriteFile("/w/three.bin", 3 * 1024);
        // The read count and the write file's count are kept apart. Reading is set to 5 blocks,
        // yet the next write row shows 3 again, the size of the file chosen earlier.
        selection.setModeRow(kRead0);
        selection.setCountRow(4);
        QCOMPARE(selection.count(), 5);
        selection.setModeRow(kWrite0 + 1);
        QCOMPARE(selection.count(), 3);
        QVERIFY(!selection.countEnabled());
    }

    void aWriteRowBeforeAnyWriteFileCountsOne()
    {
        IspSelection selection = RiscV();
        selection.setModeRow(kWrite0 + 5);
        QCOMPARE(selection.count(), 1);
        QVERIFY(!selection.countEnabled());
    }

    void changingBetweenReadAndWriteDropsTheBlockFile()
    {
        IspSelection selection = RiscV();
        selection.setModeRow(kWrite0);
        selection.chooseWriteFile("/w/keep-me.bin", 1024);
        selection.setModeRow(kWrite0 + 2);
        QCOMPARE(selection.file(), "/w/keep-me.bin");  // still writing
        selection.setModeRow(kRead0);
        QCOMPARE(selection.file(), QString());  // a read must never overwrite the write file
        // Coming back to a write row does not bring the dropped file back; it has to be chosen
        // again.
        selection.setModeRow(kWrite0);
        QCOMPARE(selection.file(), QString());
    }

    void firmwareAndBlockFilesAreKeptApart()
    {
        IspSelection selection = RiscV();
        QCOMPARE(selection.chooseFirmware("/f/firm.bin"), IspSelection::Choice::Taken);
        selection.setModeRow(kWrite0);
        QCOMPARE(selection.file(), QString());
        selection.chooseWriteFile("/w/data.bin", 100);
        // Passing through the Firm row keeps the block file, because that row has a file of its
        // own. What drops the block file is a change from write to read or back.
        selection.setModeRow(0);
        QCOMPARE(selection.file(), "/f/firm.bin");
        selection.setModeRow(kWrite0 + 1);
        QCOMPARE(selection.file(), "/w/data.bin");
    }

    void aCancelledDialogClearsTheModesFile()
    {
        IspSelection selection = RiscV();
        selection.chooseFirmware("/f/firm.bin");
        // A cancelled dialog acts on the mode in force, here row 0, so it is the firmware file
        // that goes.
        selection.cancelChoice();
        QCOMPARE(selection.file(), QString());
        QCOMPARE(selection.firmwareFile(), QString());
    }

    void lpcTakesBinAndHexFirmwareOnly()
    {
        IspSelection selection;
        QCOMPARE(selection.chooseFirmware("/f/a.HEX"), IspSelection::Choice::Taken);
        QCOMPARE(selection.chooseFirmware("/f/a.elf"), IspSelection::Choice::Refused);
        QCOMPARE(selection.firmwareFile(), QString());  // a refused file never becomes the firmware
        IspSelection riscV = RiscV();
        QCOMPARE(riscV.chooseFirmware("/f/a.elf"), IspSelection::Choice::Taken);
    }

    void lpcStaysInFirmwareMode()
    {
        IspSelection selection = RiscV();
        selection.setModeRow(kRead0 + 2);
        // Switching to LPC while a read row is chosen brings the mode back to row 0, since LPC has
        // no block modes. From there a read row is refused and setModeRow returns false.
        selection.setChip(IspSelection::Chip::LPC);
        QCOMPARE(selection.modeRow(), 0);
        QVERIFY(!selection.countShown());
        QVERIFY(!selection.setModeRow(kRead0));
        QVERIFY(!selection.setModeRow(1));  // a separator is not a mode
    }

    // Whether the mode's file can be worked on now, and why not.
    void theModesFileMustBeThere_data()
    {
        QTest::addColumn<bool>("riscV");
        QTest::addColumn<int>("modeRow");
        QTest::addColumn<QString>("name");  // in the temporary folder; empty for none chosen
        QTest::addColumn<qint64>("bytes");  // -1: not on the disk
        QTest::addColumn<QString>("problem");

        QTest::newRow("no firmware chosen") << false << 0 << "" << qint64(0) << "Choose the firmware file first.";
        QTest::newRow("a firmware file") << false << 0 << "a.bin" << qint64(1500) << "";
        QTest::newRow("a firmware file gone") << false << 0 << "a.bin" << qint64(-1) << "a.bin is gone.";
        QTest::newRow("an empty firmware file") << false << 0 << "a.hex" << qint64(0) << "a.hex is empty.";
        QTest::newRow("RISC-V firmware of any name") << true << 0 << "a.img" << qint64(10) << "";
        QTest::newRow("no read file chosen") << true << kRead0 << "" << qint64(0) << "Choose the file first.";
        // A read creates its file, so the file may be missing, but the folder it goes into has to
        // exist.
        QTest::newRow("a read file still to be made") << true << kRead0 << "file0.bin" << qint64(-1) << "";
        QTest::newRow("a read file in a folder that is gone")
            << true << kRead0 << "gone/file0.bin" << qint64(-1) << "The folder of gone/file0.bin is gone.";
        QTest::newRow("a write file") << true << kWrite0 << "w.bin" << qint64(3000) << "";
        QTest::newRow("a write file gone") << true << kWrite0 << "w.bin" << qint64(-1) << "w.bin is gone.";
        // The size is taken from the disk again at the time of the check. The file held one block
        // when it was chosen and has 15 x 1,024 + 1 = 15,361 bytes now, which starts a sixteenth
        // block.
        QTest::newRow("a write file grown past the blocks")
            << true << kWrite0 << "w.bin" << qint64(15 * 1024 + 1) << "w.bin has more than the board's 15 blocks.";
    }

    void theModesFileMustBeThere()
    {
        QFETCH(bool, riscV);
        QFETCH(int, modeRow);
        QFETCH(QString, name);
        QFETCH(qint64, bytes);
        QFETCH(QString, problem);
        QTemporaryDir folder;
        const QString path = folder.filePath(name);
        IspSelection selection = riscV ? RiscV() : IspSelection();
        // The mode row is set first, because the choose calls below give the file to the mode in
        // force.
        selection.setModeRow(modeRow);
        if (!name.isEmpty()) {
            // Chosen while it held a block, then made what the row says.
            QVERIFY(TestFiles::WriteAll(path, QByteArray(1024, 'x')) || name.startsWith("gone/"));
            if (modeRow == 0)
                QCOMPARE(selection.chooseFirmware(path), IspSelection::Choice::Taken);
            else if (IspSelection::ModeOf(modeRow) == IspSelection::Mode::Read)
                selection.chooseReadFile(path);
            else
                QCOMPARE(selection.chooseWriteFile(path, 1024), IspSelection::Choice::Taken);
            // The file is removed in every case and written again unless the row says -1. A size
            // of 0 therefore leaves an empty file, and -1 leaves none.
            QFile::remove(path);
            if (bytes >= 0)
                QVERIFY(TestFiles::WriteAll(path, QByteArray(bytes, 'x')));
        }
        // The table holds short names, while the message shows the whole path in the system's own
        // form, and the temporary folder is not known until the test runs. Rows without a file
        // have no name to put in.
        if (!name.isEmpty())
            problem.replace(name, QDir::toNativeSeparators(path));
        QCOMPARE(selection.fileProblem(), problem);
    }
};

HALVICK_TEST_GUILESS_MAIN(TestIspSelection)
#include "tst_ispselection.moc"
