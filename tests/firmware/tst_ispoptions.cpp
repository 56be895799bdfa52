// The board firmware writer's option rules: what a pick from either option
// list does to the option field, the tidying of blanks, and how a firmware
// file's ending adjusts lpc21isp's options.

#include "firmware/ispoptions.h"
#include "testmain.h"

#include <QTest>

// The tests call IspOptions' static functions and compare the text they return, so no test depends
// on another. Where a rule has several cases, the slot ending in _data fills a table and the slot
// of the same name runs once for each row, fetching its columns by name.
class TestIspOptions : public QObject {
    Q_OBJECT

private slots:
    void theListsHoldTheirRows()
    {
        // The other tests take their rows by position, such as 0, 10, 11, 16 and 17, so a row put
        // in or moved shifts what they pick.
        QCOMPARE(IspOptions::Lpc21ispRows().size(), 22);
        QCOMPARE(IspOptions::Lpc21ispRows().at(17), "-logfile:  for enabling logging of terminal output to lpc21isp.log");
        QVERIFY(IspOptions::Stm32flashStartRows().at(0).endsWith("manually."));
        QCOMPARE(IspOptions::Stm32flashFirmRows().at(1),
                 "-i \"dtr&&-rts,-dtr,\" -g 0 -e 112: Write firm automatically");
        QCOMPARE(IspOptions::Stm32flashBlockRows().at(0), ": Read/Write firm manually");
    }

    void picksFillTheOptionField_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("row");
        QTest::addColumn<int>("member");
        QTest::addColumn<QString>("options");
        const QStringList lpc = IspOptions::Lpc21ispRows();
        QTest::newRow("first lpc21isp pick has no leading blank") << "" << lpc[0] << 0 << "-bin";
        QTest::newRow("lpc21isp picks append") << "-bin" << lpc[16] << 0 << "-bin -verify";
        QTest::newRow("the same pick twice appends twice") << "-bin -verify" << lpc[0] << 0 << "-bin -verify -bin";
        // Row 17 has its colon followed by two blanks and the help text. The pick must keep just
        // the part before the colon.
        QTest::newRow("help after two blanks") << "" << lpc[17] << 0 << "-logfile";
        // One pass turns each pair of blanks into one blank. The two after -a become one; of the
        // three after -b, the first pair becomes one and the third stays, which leaves two.
        QTest::newRow("typed double blanks are joined, three become two")
            << "-a  -b   -c" << lpc[11] << 0 << "-a -b  -c -wipe";
        QTest::newRow("-try<n> is taken as written") << "" << lpc[10] << 0 << "-try<n>";
        QTest::newRow("stm32flash picks replace the field")
            << "-x typed" << IspOptions::Stm32flashFirmRows()[1] << 1 << "-i \"dtr&&-rts,-dtr,\" -g 0 -e 112";
        // This row begins with its colon, so the option part before it is empty, and replacing the
        // field with that clears it.
        QTest::newRow("the manual read/write row empties the field")
            << "-g 0 -e 112" << IspOptions::Stm32flashBlockRows()[0] << 1 << "";
        QTest::newRow("a row without a colon is taken whole") << "" << "-foo bar" << 1 << "-foo bar";
    }
    void picksFillTheOptionField()
    {
        QFETCH(QString, current);
        QFETCH(QString, row);
        QFETCH(int, member);
        QFETCH(QString, options);
        QCOMPARE(IspOptions::Pick(current, row, member), options);
    }

    void aFirmwareFileAdjustsLpc21ispOptions_data()
    {
        QTest::addColumn<QString>("options");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("adjusted");
        QTest::newRow("hex becomes bin") << "-hex" << "a.bin" << "-bin";
        // The ending is matched whatever its case, and a -bin that is already there is not added a
        // second time.
        QTest::newRow("bin kept") << "-control -bin" << "a.BIN" << "-control -bin";
        QTest::newRow("bin dropped for hex") << "-wipe -bin -control" << "B.HEX" << "-wipe -control";
        QTest::newRow("nothing for hex") << "" << "a.hex" << "";
        QTest::newRow("bin added") << "-wipe" << "/x/ichigojam.bin" << "-wipe -bin";
    }
    void aFirmwareFileAdjustsLpc21ispOptions()
    {
        QFETCH(QString, options);
        QFETCH(QString, file);
        QFETCH(QString, adjusted);
        // The result is optional because an empty option text is a valid answer, as for a.hex with
        // no options, and has to differ from nullopt, which means the file is refused.
        QCOMPARE(IspOptions::ForLpcFirmware(options, file), std::optional<QString>(adjusted));
    }

    void lpc21ispTakesNoOtherEnding()
    {
        QCOMPARE(IspOptions::ForLpcFirmware("-bin", "firm.elf"), std::nullopt);
        // The last ending decides, so .bin in the middle of a name does not count.
        QCOMPARE(IspOptions::ForLpcFirmware("-bin", "firm.bin.txt"), std::nullopt);
    }
};

HALVICK_TEST_GUILESS_MAIN(TestIspOptions)
#include "tst_ispoptions.moc"
