// Flash scripts read, never run: each esptool.py call for esp32 becomes one
// argument text with the port, the rate and the image folder as
// placeholders; a folder without a script gets one made from its images'
// offsets, with CR LF line ends, read in memory and never left behind.

#include "firmfiles.h"
#include "firmware/flashscript.h"
#include "testmain.h"

#include <QTest>

// Follows a flash script from its text to the argument texts a firmware record holds. The first
// tests work on strings alone; a script built by Make() is then read by ReadCommands(), so the
// template and the reader have to keep fitting each other. The last three run LoadFlashCmd() on
// real folders made by FirmFiles and look at what it adds to the record's mCommand.
class TestFlashScript : public QObject {
    Q_OBJECT

private slots:
    // The expected texts are compared to the last blank, since the blanks left by joined lines are
    // part of the result.
    void callsBecomeArgumentTexts_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("commands");
        // A blank line ends a call, and lines before it are joined. Both rates become %baud, the
        // device becomes %port, and an image line such as "0x1000 boot.bin" gets %PATH and two
        // backslashes before its file name.
        QTest::newRow("two calls in order")
            << "#!/bin/bash\n"
               "esptool.py --chip esp32 --port /dev/${port} --baud 921600 erase_flash\n"
               "\n"
               "  esptool.py --chip esp32 --port /dev/${port} --baud 750000 write_flash -z \\\n"
               "  --flash_mode dio \\\n"
               "  0x1000 boot.bin \\\n"
               "  0x10000 app.bin\n"
               "\n"
            << QStringList{" --chip esp32 --port %port --baud %baud erase_flash ",
                           " --chip esp32 --port %port --baud %baud write_flash -z  --flash_mode dio  "
                           "0x1000 %PATH\\\\boot.bin 0x10000 %PATH\\\\app.bin "};
        // Blank lines stand between the calls so that each is judged by its own beginning: the
        // chip must be esp32 itself, not esp32s3, and esptool.py must be the first word, without a
        // path or python before it.
        QTest::newRow("other chips and other callers are not read")
            << "esptool.py --chip esp32s3 --port x write_flash\n\n"
               "esptool.py --chip esp8266 write_flash\n\n"
               "python esptool.py --chip esp32 write_flash\n\n"
               "/opt/esptool.py --chip esp32 write_flash\n"
            << QStringList{};
        // Without its backslash the second line is blank, so the call ends there and late.bin is
        // never reached.
        QTest::newRow("a line of only a backslash ends the call")
            << "esptool.py --chip esp32 run \\\n\\\n0x1000 late.bin\n" << QStringList{" --chip esp32 run  "};
        // The tool and the chip are recognised in capitals too, but the text keeps its spelling.
        // Of the two rates only the 1500000 after the lower-case --baud is replaced.
        QTest::newRow("other rates and devices stay as written")
            << "ESPTOOL.PY --CHIP ESP32 --port /dev/ttyUSB1 --BAUD 460800 --baud 1500000 run\n"
            << QStringList{" --CHIP ESP32 --port /dev/ttyUSB1 --BAUD 460800 --baud %baud run "};
        QTest::newRow("two blanks in an image line lose the name")
            << "esptool.py --chip esp32 write_flash\n0x1000  a.bin\n" << QStringList{" --chip esp32 write_flash 0x1000 %PATH\\\\ "};
        QTest::newRow("CR LF scripts") << "esptool.py --chip esp32 run\r\n\r\n" << QStringList{" --chip esp32 run "};
    }
    void callsBecomeArgumentTexts()
    {
        QFETCH(QString, script);
        QFETCH(QStringList, commands);
        QCOMPARE(FlashScript::ReadCommands(script), commands);
    }

    // The digits come without their 0x, from the first marker when there are two, and up to the
    // dot or the end of the name. An empty result marks a file that has no offset.
    void offsetDigitsComeFromTheName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("digits");
        QTest::newRow("plain") << "app_0x10000.bin" << "10000";
        QTest::newRow("no dot") << "boot_0x1000" << "1000";
        QTest::newRow("two markers") << "a_0x8000_0x9.bin" << "8000";
        QTest::newRow("capital X") << "p_0X8000.bin" << "8000";
        QTest::newRow("none") << "app.bin" << "";
    }
    void offsetDigitsComeFromTheName()
    {
        QFETCH(QString, name);
        QFETCH(QString, digits);
        QCOMPARE(FlashScript::OffsetDigits(name), digits);
    }

    // Images are listed in the order given, not by offset: 0x10000 stays ahead of 0x1000, and
    // readme.txt is left out.
    void aMadeScriptListsTheOffsetImages()
    {
        const QString made = FlashScript::Make({"app_0x10000.bin", "readme.txt", "boot_0x1000.bin"});
        QVERIFY(made.startsWith("#!/bin/bash\r\n"));
        // The two counts agree only if each line feed has a carriage return before it.
        QCOMPARE(made.count("\n"), made.count("\r\n"));  // CR LF throughout
        const QString list = " \\\n0x10000 app_0x10000.bin \\\n0x1000 boot_0x1000.bin\n\n";
        QString lf = made;
        lf.replace("\r\n", "\n");
        // The template's length is fixed here, counted with LF line ends, so any edit to its text
        // needs a new number.
        QCOMPARE(lf.size(), 593 + list.size());  // the template, then the list
        QVERIFY(lf.endsWith("--flash_size detect " + list));
        QCOMPARE(FlashScript::ReadCommands(made),
                 QStringList{" --chip esp32 --port %port --baud %baud --before default_reset --after no_reset "
                             "write_flash -z  --flash_mode dio --flash_freq 80m --flash_size detect   "
                             "0x10000 %PATH\\\\app_0x10000.bin 0x1000 %PATH\\\\boot_0x1000.bin "});
        QCOMPARE(FlashScript::Make({"readme.txt"}), QString());
    }

    // Neither the hidden file nor the folder named like an image may count as one.
    void aFolderWithoutAScriptIsReadFromItsImages()
    {
        FirmFiles files;
        files.write("fw/core/app_0x10000.bin", "x");
        files.write("fw/core/.hidden_0x2000.bin", "x");
        QDir().mkpath(files.path("fw/core/sub_0x3000"));
        FirmClass record;
        record.mPath = "core";
        // An earlier command shows that loading appends to the list instead of replacing it.
        record.mCommand = {"earlier"};
        FlashScript::LoadFlashCmd(record, files.path("fw"));
        QCOMPARE(record.mCommand.size(), 2);
        QCOMPARE(record.mCommand[0], "earlier");
        // The one image follows "detect" directly and ends the text, so neither 0x2000 nor 0x3000
        // slipped in.
        QVERIFY2(record.mCommand[1].endsWith("detect   0x10000 %PATH\\\\app_0x10000.bin "), qPrintable(record.mCommand[1]));
        QVERIFY(!QFile::exists(files.path("fw/core/flash.sh")));
    }

    void aScriptInTheFolderIsReadAndKept()
    {
        FirmFiles files;
        const QByteArray script = "esptool.py --chip esp32 run\n";
        files.write("fw/a\\b/flash.sh", script);
        FirmClass record;
        // The string holds two backslashes, which lead to the folder b inside a. The script in the
        // folder whose own name contains a backslash therefore gives nothing, and the same record
        // finds its command once fw/a/b/flash.sh exists.
        record.mPath = "a\\\\b";  // a folder written with a doubled backslash is not a separator here
        FlashScript::LoadFlashCmd(record, files.path("fw"));
        QCOMPARE(record.mCommand, QStringList{});
        const QString path = files.write("fw/a/b/flash.sh", script);
        FlashScript::LoadFlashCmd(record, files.path("fw"));
        QCOMPARE(record.mCommand, QStringList{" --chip esp32 run "});
        QVERIFY(QFile::exists(path));
    }

    // A record whose folder does not exist is left with no commands, and no script is made for it.
    void noFolderNoCommands()
    {
        FirmFiles files;
        FirmClass record;
        record.mPath = "missing";
        FlashScript::LoadFlashCmd(record, files.root());
        QVERIFY(record.mCommand.isEmpty());
    }
};

HALVICK_TEST_GUILESS_MAIN(TestFlashScript)
#include "tst_flashscript.moc"
