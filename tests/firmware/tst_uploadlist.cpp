// The ESP writer's upload list: the first free row is filled first, Delete
// never removes the only row, install-settings files replace the list with
// the files found beside them, and the rows alternate their colours.

#include "firmfiles.h"
#include "firmware/uploadlist.h"
#include "testmain.h"

#include <QTest>

class TestUploadList : public QObject {
    Q_OBJECT

private slots:
    void aNewListHoldsOneFreeRow()
    {
        const UploadList list;
        // A new list is never without rows: its one row has no file and a zero address, and that
        // empty file marks it as free.
        QCOMPARE(list.rows(), (QList<UploadList::Row>{{QString(), "0x00000000", true}}));
    }

    void theFirstFreeRowIsFilledFirst()
    {
        UploadList list;
        list.SetUploadFileToList("/f/a.bin", "0x1000");
        // The first file went into the free row, so the count is still 1. The next two find no
        // free row and are appended.
        QCOMPARE(list.rows().size(), 1);
        list.SetUploadFileToList("/f/b.bin", "0x2000");
        list.SetUploadFileToList("/f/c.bin", "0x3000");
        QCOMPARE(list.rows().size(), 3);
        QCOMPARE(list.rows()[2].file, "/f/c.bin");
        list.Delete(1);
        QCOMPARE(list.rows().size(), 2);
        QCOMPARE(list.rows()[1].file, "/f/c.bin");  // the order stays
    }

    void deletingTheOnlyRowEmptiesIt()
    {
        UploadList list;
        list.SetUploadFileToList("/f/a.bin", "0x1000");
        list.Delete(0);
        // Only the file is cleared; the address 0x1000 stays. The row counts as free again, so the
        // next file takes it over and the count stays 1.
        QCOMPARE(list.rows(), (QList<UploadList::Row>{{QString(), "0x1000", true}}));
        list.SetUploadFileToList("/f/b.bin", "0x2000");
        QCOMPARE(list.rows().size(), 1);
        // An index of -1 must change nothing, not even clear the only row.
        list.Delete(-1);  // no row selected
        QCOMPARE(list.rows().size(), 1);
    }

    void anInstallSettingsFileReplacesTheList()
    {
        FirmFiles files;
        files.write("set/second.bin", "2");
        files.write("outside.bin", "o");
        // Of the five lines two give rows. The missing file, the blank line and the file outside
        // the settings folder are skipped, although outside.bin exists.
        const QString settings = files.write("set/install.csv", "missing.bin,0x1000\n"
                                                                "second.bin, 0x20000,ignored\n"
                                                                "\n"
                                                                "../outside.bin,0x3000\n"
                                                                "second.bin\n");
        UploadList list;
        list.SetUploadFileToList("/f/old.bin", "0x0");
        QVERIFY(list.SetInstallSetting(settings));
        const QString second = QFileInfo(files.path("set/second.bin")).absoluteFilePath();
        // The space before 0x20000 is kept, the third column is dropped and a line without an
        // address gives an empty one. The same file may appear twice, and the old row is gone.
        QCOMPARE(list.rows(), (QList<UploadList::Row>{{second, " 0x20000", true}, {second, "", true}}));
    }

    void anEmptySettingsFileLeavesOneRow()
    {
        FirmFiles files;
        UploadList list;
        QVERIFY(list.SetInstallSetting(files.write("empty.csv", "")));
        // An empty file counts as read, and the row left over differs from that of a new list: its
        // address is 0x00100000 and its last field is false.
        QCOMPARE(list.rows(), (QList<UploadList::Row>{{QString(), "0x00100000", false}}));
        // A file that cannot be found gives false, and the list keeps its one row.
        QVERIFY(!list.SetInstallSetting(files.path("none.csv")));
        QCOMPARE(list.rows().size(), 1);
    }

    void rowsAlternateTheirColours()
    {
        QCOMPARE(UploadList::RowColour(0), QColor(0xD2, 0xFF, 0xF3));
        QCOMPARE(UploadList::RowColour(1), QColor(0xD2, 0xED, 0xF5));
        // The colour depends on whether the index is even or odd, so row 2 looks like row 0.
        QCOMPARE(UploadList::RowColour(2), UploadList::RowColour(0));
        QCOMPARE(UploadList::FileCell("/f/a.bin"), "a.bin (/f/a.bin)");
    }
};

HALVICK_TEST_GUILESS_MAIN(TestUploadList)
#include "tst_uploadlist.moc"
