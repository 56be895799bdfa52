// The picker chain played as a user would: scripted keys and clicks through
// every picker give the records of their commands; a cancel anywhere gives
// no record; numbers beyond their field are reported, never wrapped; rows
// and titles follow the language variant while the records do not.

#include "quest/qdrawwin.h"
#include "quest/qgotowin.h"
#include "quest/qitemwin.h"
#include "quest/qmodifywin.h"
#include "quest/qnumwin.h"
#include "quest/qspelitemwin.h"
#include "quest/questboxnames.h"
#include "quest/questlanguage.h"
#include "recordingmessageservice.h"
#include "scriptedpickerhost.h"
#include "testmain.h"

#include <QtTest>

namespace {

const QString kListing = u" \u0181 Turn on LED  : SPELL > LED > ON\n \u0182 Beep : SPELL > BEEP\n"
                         " \u0183 END : SPELL > END\n \u0184 Clear screen : SPELL > CLS\n\n"_qs;

// The language, its variant and the box names are static state shared by every test here. The box
// names are set last, when the variant they should follow is already chosen; a test that changes
// the variant through this helper gets rows and box names that agree.
void UseVariant(int variant)
{
    QuestLanguage::SetQuestLang();
    QuestLanguage::UseVariant(variant);
    QuestModule::SetBoxLang();
}

} // namespace

// Each test hands a script to a ScriptedPickerHost, runs a picker on it and reads back what the
// host noted. A bar separates the pickers in the order they open, a comma the steps within one,
// and rows count from 0: "ret|click 5|click 2" is Return in the first picker, row 5 in the second
// and row 2 in the third. The host's rows and titles have one entry per opened picker, in the same
// order.
class TestQuestPickers : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs init before each test function and before each data row, so the variant a test
    // leaves behind never reaches the next one.
    void init() { UseVariant(0); }
    void chainsGiveTheirRecords_data();
    void chainsGiveTheirRecords();
    void microDakeCommands_data();
    void microDakeCommands();
    void numbersBeyondTheirFieldAreReported_data();
    void numbersBeyondTheirFieldAreReported();
    void theCommandListFollowsTheOption();
    void rowsAndTitlesFollowTheVariant();
    void theBoxPickerRenamesTheBoxes();
    void jumpTargetsAreTheListingsLines_data();
    void jumpTargetsAreTheListingsLines();
    void numberEntry_data();
    void numberEntry();
    void theNumberEntryArrowsHaveNoLimit_data();
    void theNumberEntryArrowsHaveNoLimit();
    void dotsToggle();
    void theLineMenuGivesItsRow_data();
    void theLineMenuGivesItsRow();
};

// A record is 16 hex digits: one byte for the command, one for flags, then three 16-bit arguments
// with the low byte first. Typing 500, which is 0x01F4, therefore gives F401. Flag bit 1 says that
// the first argument is a box number and bit 4 that the second one is; an argument that is not
// used stays 0000.
void TestQuestPickers::chainsGiveTheirRecords_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("record");
    // The expected records are written in groups for the reader. The blanks are removed here
    // because DoCmd returns the digits without any.
    const auto row = [](const char* name, const char* script, const QString& record) {
        QTest::newRow(name) << QString::fromLatin1(script) << QString(record).remove(u' ');
    };
    // Return with no step before it takes the row that a picker has selected on opening. Here that
    // is SPELL, then LED, then on, so this row pins the default of all three pickers.
    row("Return everywhere: LED on", "ret|ret|ret", "01 00 0100 0000 0000");
    row("LED off", "ret|ret|click 1", "01 00 0000 0000 0000");
    // The last row of the LED picker leads on to the box picker, whose row 0 is box 0, so row 3 is
    // box C. Flag 01 marks the 3 as a box and not as a value.
    row("LED box C", "ret|ret|click 2|click 3", "01 01 0300 0000 0000");
    row("LED box cancelled", "ret|ret|click 2|esc", "");
    // The first rows of OUT carry fixed values, 33 for row 0, 18 for row 1 and 0 for row 4, while
    // row 5 opens the number entry and row 6 the box picker. 33 is 0x21, hence 2100.
    row("OUT 33 at once", "ret|click 1|ret", "02 00 2100 0000 0000");
    row("OUT 18", "ret|click 1|click 1", "02 00 1200 0000 0000");
    row("OUT 0", "ret|click 1|click 4", "02 00 0000 0000 0000");
    row("OUT number 500", "ret|click 1|click 5|type 500,ret", "02 00 F401 0000 0000");
    row("OUT box A", "ret|click 1|click 6|click 1", "02 01 0100 0000 0000");
    row("OUT number cancelled", "ret|click 1|click 5|esc", "");
    // The port is one more than its row, so row 2 is port 3. On and off go into the second
    // argument, and a box chosen there sets flag 04, since the port before it remains a plain
    // number.
    row("OUTP port 3 on", "ret|click 2|click 2|click 0", "1A 00 0300 0100 0000");
    row("OUTP port 1 off", "ret|click 2|click 0|click 1", "1A 00 0100 0000 0000");
    row("OUTP port 6 box B", "ret|click 2|click 5|click 2|click 2", "1A 04 0600 0200 0000");
    row("OUTP on-off cancelled", "ret|click 2|click 2|esc", "");
    row("OUTP box cancelled", "ret|click 2|click 2|click 2|esc", "");
    // Ports start at 2 here: row 0 is port 2 and row 3 is port 5. The second picker offers fixed
    // values first, such as 150 (0x96) in row 1, then the number entry in row 3 and the boxes in
    // row 4.
    row("PWM port 2 at 150", "ret|click 3|click 0|click 1", "03 00 0200 9600 0000");
    row("PWM port 4 number 1000", "ret|click 3|click 2|click 3|type 1000,ret", "03 00 0400 E803 0000");
    row("PWM port 5 box C", "ret|click 3|click 3|click 4|click 3", "03 04 0500 0300 0000");
    row("PWM value cancelled", "ret|click 3|click 0|esc", "");
    row("PWM number cancelled", "ret|click 3|click 0|click 3|rclick", "");
    // The three fixed waits are stored in milliseconds with a second argument of 0: half a second
    // is 500, or F401. A typed number or a box puts 1 into the second argument instead, so the
    // same first argument means a different length of time in the two forms.
    row("WAIT half a second at once", "ret|click 4|ret", "04 00 F401 0000 0000");
    row("WAIT a second", "ret|click 4|click 1", "04 00 E803 0000 0000");
    row("WAIT two seconds", "ret|click 4|click 2", "04 00 D007 0000 0000");
    row("WAIT 30 units", "ret|click 4|click 3|type 30,ret", "04 00 1E00 0100 0000");
    row("WAIT box 0", "ret|click 4|click 4|ret", "04 01 0000 0100 0000");
    row("WAIT box A", "ret|click 4|click 4|click 1", "04 01 0100 0100 0000");
    row("WAIT number cancelled", "ret|click 4|click 3|esc", "");
    row("GOTO the third line", "ret|click 5|click 2", "05 00 0200 0000 0000");
    row("GOTO line 64", "ret|click 5|click 63", "05 00 3F00 0000 0000");
    row("GOTO cancelled", "ret|click 5|esc", "");
    // Three pickers fill the three arguments in turn: target line, comparison, number. Row 4, row
    // 1 and a typed 5 give 0400 0100 0500. A cancel in the second or third throws away what the
    // earlier ones gave.
    row("GOIF fifth line over 5", "ret|click 6|click 4|click 1|type 5,ret", "10 00 0400 0100 0500");
    row("GOIF second line under 12", "ret|click 6|click 1|click 2|type 12,ret", "10 00 0100 0200 0C00");
    row("GOIF at once", "ret|click 6|ret|ret|ret", "10 00 0000 0000 0000");
    row("GOIF comparison cancelled", "ret|click 6|ret|esc", "");
    row("GOIF number cancelled", "ret|click 6|ret|ret|esc", "");
    row("RND 3", "ret|click 7|ret|type 3,ret", "0F 00 0300 0000 0000");
    row("RND box B", "ret|click 7|click 1|click 2", "0F 01 0200 0000 0000");
    row("RND number cancelled", "ret|click 7|ret|esc", "");
    row("BTN button", "ret|click 8|ret", "08 00 0000 0000 0000");
    row("BTN enter", "ret|click 8|click 5", "08 00 0500 0000 0000");
    row("IN port 4", "ret|click 9|click 3", "06 00 0400 0000 0000");
    // Row and value part ways here: row 0 is 0 but row 1 is 2, so the row index can't be written
    // into the record directly.
    row("ANA 0", "ret|click 10|ret", "07 00 0000 0000 0000");
    row("ANA 2", "ret|click 10|click 1", "07 00 0200 0000 0000");
    row("CLS", "ret|click 11", "12 00 0000 0000 0000");
    // The character codes run downwards from 255, so row 0 gives FF and row 31 gives 255 - 31 =
    // 224, or E0. Row 32 is the blank, code 0x20, and row 33 leads to the box picker.
    row("PRINT the first row", "ret|click 12|ret", "13 00 FF00 0000 0000");
    row("PRINT the 32nd row", "ret|click 12|click 31", "13 00 E000 0000 0000");
    row("PRINT a blank", "ret|click 12|click 32", "13 00 2000 0000 0000");
    row("PRINT box A", "ret|click 12|click 33|click 1", "13 01 0100 0000 0000");
    // X and Y are chosen one after the other, each as a number or a box, and their flags add up: a
    // box for Y alone gives 04, boxes for both give 01 + 04 = 05.
    row("LC 3 and box B", "ret|click 13|ret|type 3,ret|click 1|click 2", "14 04 0300 0200 0000");
    row("LC box A and box B", "ret|click 13|click 1|click 1|click 1|click 2", "14 05 0100 0200 0000");
    row("LC X cancelled", "ret|click 13|esc", "");
    row("LC Y cancelled", "ret|click 13|ret|type 3,ret|esc", "");
    row("LC Y number cancelled", "ret|click 13|ret|type 3,ret|ret|esc", "");
    row("SCR 3, 4", "ret|click 14|ret|type 3,ret|ret|type 4,ret", "15 00 0300 0400 0000");
    // BEEP closes the chain without another picker but still carries fixed arguments, 0x020B and
    // 3, unlike CLS, CLT, TICK and END, whose arguments are all zero.
    row("BEEP", "ret|click 15", "17 00 0B02 0300 0000");
    row("CLT", "ret|click 16", "18 00 0000 0000 0000");
    row("TICK", "ret|click 17", "19 00 0000 0000 0000");
    row("LRUN the first", "ret|click 18|ret", "16 00 0000 0000 0000");
    row("LRUN the last", "ret|click 18|click 7", "16 00 0700 0000 0000");
    row("END", "ret|click 19", "11 00 0000 0000 0000");
    // The operation decides the command byte: 09 plus its row. Row 1 (+) gives 0A, row 3 gives 0C
    // and row 5 (mod) gives 0E. The first argument is the box changed; flag 04 marks a value taken
    // from a box, and the target box itself sets no flag.
    row("ITEM: box A + box C", "click 1|click 1|click 1|click 1|click 3", "0A 04 0100 0300 0000");
    row("ITEM: Return everywhere", "click 1|ret|ret|ret|ret", "09 00 0000 0000 0000");
    row("ITEM: box A = 5", "click 1|click 1|ret|ret|type 5,ret", "09 00 0100 0500 0000");
    row("ITEM: box 0 = 300", "click 1|ret|ret|ret|type 300,ret", "09 00 0000 2C01 0000");
    row("ITEM: box G mod box D", "click 1|click 7|click 5|click 1|click 4", "0E 04 0700 0400 0000");
    // Return with no row selected is ignored in the box and operation pickers: both steps belong
    // to the same picker, and the click after it still counts. The command list behaves otherwise,
    // as "no command chosen" shows.
    row("ITEM: no box chosen stays open", "click 1|none,ret,click 2|ret|ret|type 1,ret", "09 00 0200 0100 0000");
    row("ITEM: no operation chosen stays open", "click 1|ret|none,lf,click 3|ret|type 2,ret", "0C 00 0000 0200 0000");
    row("ITEM: box cancelled", "click 1|esc", "");
    row("ITEM: operation cancelled", "click 1|ret|esc", "");
    row("ITEM: kind of value cancelled", "click 1|ret|ret|esc", "");
    row("ITEM: number cancelled", "click 1|ret|ret|ret|esc", "");
    row("ITEM: value box cancelled", "click 1|ret|ret|click 1|close", "");
    row("Spell or Item closed", "close", "");
    row("Esc in the command list", "ret|esc", "");
    row("a right click in the command list", "ret|rclick 3", "");
    // With no row selected, Return closes the command list and no record comes out, where the
    // pickers of the ITEM chain would stay open.
    row("no command chosen", "ret|none,ret", "");
    row("line feed chooses too", "lf|lf|lf", "01 00 0100 0000 0000");
}

void TestQuestPickers::chainsGiveTheirRecords()
{
    QFETCH(QString, script);
    QFETCH(QString, record);
    // Stands in for the message service while the chain runs, so that a message nobody expected is
    // caught by the check below.
    RecordingMessageService messages;
    ScriptedPickerHost host(script);
    QCOMPARE(QSpelItemWin(host).DoCmd(kListing), record);
    // A matching record is not enough: a chain that ended one picker too early could still give an
    // empty record. Leftover script exposes that, and leftOpen exposes the opposite, a picker that
    // got no step to close it.
    QVERIFY2(host.script.isEmpty(), "not every picker of the script opened");
    QVERIFY2(host.leftOpen.isEmpty(), qPrintable(host.leftOpen.join(u',')));
    QVERIFY(messages.messages.isEmpty());
    // The host notes for every picker whether it was opened from another one. Exactly one entry
    // may be false, however long the chain.
    QCOMPARE(host.nested.count(false), 1);
}

// These commands exist only with the microDake option, which puts them between TICK and LRUN. LRUN
// therefore moves from row 18 to row 25 and END from row 19 to row 26, while their records stay
// the same as without the option.
void TestQuestPickers::microDakeCommands_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("record");
    QTest::newRow("ACCEL X at once") << "ret|click 18|ret" << "1B00000000000000";
    QTest::newRow("ACCEL Y by the arrow") << "ret|click 18|down,ret" << "1B00010000000000";
    QTest::newRow("MAGNET Z") << "ret|click 19|click 2" << "1C00020000000000";
    // The axis picker closes without a record when no row is selected, as the command list does.
    QTest::newRow("axis with no row chosen") << "ret|click 19|none,ret" << "";
    QTest::newRow("axis cancelled") << "ret|click 18|rclick 1" << "";
    QTest::newRow("TEMP") << "ret|click 20" << "1D00000000000000";
    QTest::newRow("RADIOT 5") << "ret|click 21|ret|type 5,ret" << "1E00050000000000";
    QTest::newRow("RADIOT box A") << "ret|click 21|click 1|click 1" << "1E01010000000000";
    QTest::newRow("RADIOR") << "ret|click 22" << "1F00000000000000";
    QTest::newRow("CH 2") << "ret|click 23|click 2" << "2000020000000000";
    QTest::newRow("CH at once") << "ret|click 23|ret" << "2000000000000000";
    // Row 4 opens the number entry and row 5 the box picker. The typed 24 is 0x18, stored as 1800.
    QTest::newRow("CH number 24") << "ret|click 23|click 4|type 24,ret" << "2000180000000000";
    QTest::newRow("CH box C") << "ret|click 23|click 5|click 3" << "2001030000000000";
    QTest::newRow("CH number cancelled") << "ret|click 23|click 4|esc" << "";
    QTest::newRow("CH with no row chosen") << "ret|click 23|none,ret" << "";
    QTest::newRow("DRAW nothing") << "ret|click 24|ok" << "2100000000000000";
    // The 25 dots count from the top right leftwards, so dot 4 is the top-left one. Ten dots share
    // an argument: dot d is bit d % 10 of argument d / 10. Dot 4 gives 0x0010 (1000) in the first
    // argument, and dot 20, at the bottom right, gives bit 0 of the third.
    QTest::newRow("DRAW the top-left dot") << "ret|click 24|dot 4,ok" << "2100100000000000";
    QTest::newRow("DRAW the top-right dot") << "ret|click 24|dot 0,ret" << "2100010000000000";
    QTest::newRow("DRAW the centre dot") << "ret|click 24|dot 12,ok" << "2100000004000000";
    QTest::newRow("DRAW the bottom-right dot") << "ret|click 24|dot 20,ok" << "2100000000000100";
    // Dots 5 to 9 set bits 5 to 9 of the first argument, 0x03E0, which reads E003 with the low
    // byte first.
    QTest::newRow("DRAW the second row")
        << "ret|click 24|dot 5,dot 6,dot 7,dot 8,dot 9,ok" << "2100E00300000000";
    QTest::newRow("DRAW a dot twice") << "ret|click 24|dot 3,dot 3,ok" << "2100000000000000";
    QTest::newRow("DRAW cancelled") << "ret|click 24|dot 3,esc" << "";
    QTest::newRow("DRAW right-clicked") << "ret|click 24|dot 3,rclick" << "";
    QTest::newRow("LRUN after them") << "ret|click 25|click 2" << "1600020000000000";
    QTest::newRow("END last") << "ret|click 26" << "1100000000000000";
}

void TestQuestPickers::microDakeCommands()
{
    QFETCH(QString, script);
    QFETCH(QString, record);
    ScriptedPickerHost host(script);
    host.microDake = true;
    QCOMPARE(QSpelItemWin(host).DoCmd(kListing), record);
    QVERIFY(host.script.isEmpty());
    QVERIFY2(host.leftOpen.isEmpty(), qPrintable(host.leftOpen.join(u',')));
}

// After the message the entry stays open with its picker: the steps following the refused Return
// go to the same window, either a number that fits or Esc. The limits belong to the command, so
// 1024 passes for OUT, while 31 is the most for the X and 23 for the Y of LC.
void TestQuestPickers::numbersBeyondTheirFieldAreReported_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("message");
    QTest::newRow("OUT 2000") << "ret|click 1|click 5|type 2000,ret,type 1024,ret" << "0200000400000000"
                              << "Enter a number from 0 to 1024.";
    QTest::newRow("WAIT -1") << "ret|click 4|click 3|type -1,ret,esc" << "" << "Enter a number from 0 to 32767.";
    // The lower limit is 1 here, so even 0, the number the entry starts with, is refused.
    QTest::newRow("RND 0") << "ret|click 7|ret|type 0,ret,type 4,ret" << "0F00040000000000" << "Enter a number from 1 to 4.";
    QTest::newRow("LC X 40") << "ret|click 13|ret|type 40,ret,type 31,ret|ret|type 23,ret" << "14001F0017000000"
                             << "Enter a number from 0 to 31.";
    QTest::newRow("LC Y 24") << "ret|click 13|ret|type 1,ret|ret|type 24,ret,esc" << "" << "Enter a number from 0 to 23.";
    QTest::newRow("GOIF 40000") << "ret|click 6|ret|ret|type 40000,ret,esc" << "" << "Enter a number from 0 to 32767.";
    QTest::newRow("LET 65536") << "click 1|ret|ret|ret|type 65536,ret,esc" << "" << "Enter a number from 0 to 32767.";
}

void TestQuestPickers::numbersBeyondTheirFieldAreReported()
{
    QFETCH(QString, script);
    QFETCH(QString, record);
    QFETCH(QString, message);
    RecordingMessageService messages;
    ScriptedPickerHost host(script);
    QCOMPARE(QSpelItemWin(host).DoCmd(kListing), record);
    // Exactly one message per case also proves that the corrected number at the limit itself, such
    // as 1024 or 31, is accepted silently.
    QCOMPARE(messages.messages.size(), 1);
    QCOMPARE(messages.messages[0].message, message);
    QVERIFY(host.leftOpen.isEmpty());
}

void TestQuestPickers::theCommandListFollowsTheOption()
{
    ScriptedPickerHost plain(u"ret|esc"_qs);
    // Return in the first picker opens the command list and Esc leaves it again. The record is of
    // no interest; rows[1] is what the second picker offered.
    QSpelItemWin(plain).DoCmd(kListing);
    QCOMPARE(plain.rows[1].size(), 20);
    QVERIFY(!plain.rows[1].contains(u"ACCEL"_qs));
    ScriptedPickerHost micro(u"ret|esc"_qs);
    micro.microDake = true;
    QSpelItemWin(micro).DoCmd(kListing);
    QCOMPARE(micro.rows[1].size(), 27);
    // The first 17 rows are common to both lists, so the comparison starts at TICK, row 17. The
    // seven extra commands follow it and push LRUN and END to the end.
    QCOMPARE(micro.rows[1].mid(17),
             (QStringList{"TICK", "ACCEL", "MAGNET", "TEMP", "RADIOT", "RADIOR", "CH", "DRAW", "LRUN", "END"}));
}

void TestQuestPickers::rowsAndTitlesFollowTheVariant()
{
    UseVariant(2);
    ScriptedPickerHost host(u"ret|click 4|click 3|esc"_qs);
    QSpelItemWin(host).DoCmd(kListing);
    // Only part of the text is translated: "Spell or Item", WAIT and NUMBER keep their wording
    // under variant 2, while the title of the command list and the rows change.
    QCOMPARE(host.titles, (QStringList{"Spell or Item", u"じゅもん"_qs, "WAIT", "NUMBER"}));
    QCOMPARE(host.rows[0], (QStringList{u"じゅもん"_qs, u"どうぐ"_qs}));
    QCOMPARE(host.rows[1].first(), u"らいと"_qs);
    QCOMPARE(host.rows[2], (QStringList{u"0.5 びょう"_qs, u"1 びょう"_qs, u"2 びょう"_qs, u"かず"_qs, u"どうぐ"_qs}));

    ScriptedPickerHost chain(u"click 1|ret|esc"_qs);
    QSpelItemWin(chain).DoCmd(kListing);
    QCOMPARE(chain.titles.mid(1), (QStringList{"ITEM", u"どうする？"_qs}));
    QCOMPARE(chain.rows[2].first(), u"= いれる"_qs);

    ScriptedPickerHost goif(u"ret|click 6|ret|esc"_qs);
    QSpelItemWin(goif).DoCmd(kListing);
    QCOMPARE(goif.titles.mid(2), (QStringList{"GOTO", u"#がどんなとき？"_qs}));

    // Under these two variants the command list is titled SPELL although the rows are Japanese.
    // The record equals that of "LED on" under variant 0, so a program doesn't depend on the
    // language it was picked in.
    for (int variant : {3, 5}) {
        UseVariant(variant);
        ScriptedPickerHost led(u"ret|ret|ret"_qs);
        QCOMPARE(QSpelItemWin(led).DoCmd(kListing), u"0100010000000000"_qs);
        QCOMPARE(led.titles[1], u"SPELL"_qs);
        QCOMPARE(led.rows[2], (QStringList{u"つける"_qs, u"けす"_qs, u"どうぐ"_qs}));
    }
}

void TestQuestPickers::theBoxPickerRenamesTheBoxes()
{
    // The names are emptied and only the variant is changed, without SetBoxLang. Names found
    // afterwards can come only from opening the box picker, which must write them to the shared
    // array as well as to its own rows.
    QuestModule::gQBoxA.fill(QString());
    QuestLanguage::UseVariant(4);
    ScriptedPickerHost host(u"esc"_qs);
    QCOMPARE(QItemWin(host).DoCmd(nullptr, 0), QString());
    QCOMPARE(host.rows[0].first(), u"はこ#"_qs);
    QCOMPARE(host.rows[0].last(), u"はこG"_qs);
    // Index 0 is the box shown as #, so A is 1 and B is 2, the same numbers the records use.
    QCOMPARE(QuestModule::gQBoxA[2], u"はこB"_qs);
}

// There are at least 64 rows: the non-empty lines come first and numbers fill the rest. A longer
// listing gets a row for each line, as the 70 lines show. The result is the 4-digit argument
// alone, not a whole record.
void TestQuestPickers::jumpTargetsAreTheListingsLines_data()
{
    QTest::addColumn<QString>("listing");
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("target");
    QTest::newRow("three lines, then numbers") << "a\nb\nc\n\n" << "click 3" << 64 << "0300";
    QTest::newRow("an empty listing") << "" << "ret" << 64 << "0000";
    // Three lines have text, so c is row 2 and not row 4. A line holding nothing but a carriage
    // return counts as empty too.
    QTest::newRow("empty lines get no rows") << "a\n\nb\r\n\r\nc\n" << "click 2" << 64 << "0200";
    // Splitting at the empty string gives the 70 single letters, with the empty ends skipped. Row
    // 69 is 0x45, hence 4500.
    QTest::newRow("seventy lines") << QString(70, u'x').split(QString(), Qt::SkipEmptyParts).join(u'\n') << "click 69" << 70
                                   << "4500";
}

void TestQuestPickers::jumpTargetsAreTheListingsLines()
{
    QFETCH(QString, listing);
    QFETCH(QString, script);
    QFETCH(int, rows);
    QFETCH(QString, target);
    ScriptedPickerHost host(script);
    QCOMPARE(QGotoWin(host).DoCmd(nullptr, u"05"_qs, listing), target);
    QCOMPARE(host.rows[0].size(), rows);
    // The labels count from 1 and are padded to two places, so row 7 reads " 8" although choosing
    // it stores 7.
    if (rows == 64 && listing.isEmpty())
        QCOMPARE(host.rows[0].mid(7, 4), (QStringList{" 8", " 9", "10", "11"}));
}

// The text is read as a number as far as it goes and cut towards zero: "12abc" is 12, 2.9 is 2 and
// -2.9 is -2, which is 0xFFFE and so FEFF. Text without a number counts as 0. Both -1 and 65535
// end up as FFFF, since the entry takes signed and unsigned 16-bit values.
void TestQuestPickers::numberEntry_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("number");
    QTest::newRow("5") << "5" << "0500";
    QTest::newRow("-1") << "-1" << "FFFF";
    QTest::newRow("300") << "300" << "2C01";
    QTest::newRow("65535") << "65535" << "FFFF";
    QTest::newRow("2.9") << "2.9" << "0200";
    QTest::newRow("-2.9") << "-2.9" << "FEFF";
    QTest::newRow("empty") << "" << "0000";
    QTest::newRow("abc") << "abc" << "0000";
    QTest::newRow("a lone minus") << "-" << "0000";
    QTest::newRow("12abc") << "12abc" << "0C00";
}

void TestQuestPickers::numberEntry()
{
    QFETCH(QString, text);
    QFETCH(QString, number);
    ScriptedPickerHost host(u"type "_qs + text + u",ok"_qs);
    QCOMPARE(QNumWin(host).DoCmd(nullptr), number);
}

// An arrow cuts the fraction off before it steps: 2.7 becomes 2 and then 3, and -2.7 becomes -2
// and then -1. It may step beyond the range; only Return checks that.
void TestQuestPickers::theNumberEntryArrowsHaveNoLimit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("after");
    QTest::newRow("2.7 up") << "2.7" << "up" << "3";
    QTest::newRow("-2.7 up") << "-2.7" << "up" << "-1";
    QTest::newRow("abc down") << "abc" << "dn" << "-1";
    QTest::newRow("65535 up") << "65535" << "up" << "65536";
}

void TestQuestPickers::theNumberEntryArrowsHaveNoLimit()
{
    QFETCH(QString, text);
    QFETCH(QString, step);
    QFETCH(QString, after);
    RecordingMessageService messages;
    // The Esc at the end is there for 65536: Return is refused, the entry stays open and needs
    // another step to close it.
    ScriptedPickerHost host(u"type "_qs + text + u',' + step + u",ret,esc"_qs);
    QNumWin number(host);
    QCOMPARE(number.mNum, u"0"_qs);
    number.DoCmd(nullptr);
    QCOMPARE(number.mNum, after);
    if (after == u"65536") {
        // The refused number remains in the text field, but no hex is made from it.
        QCOMPARE(number.mHex, QString());
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.messages[0].message, u"Enter a number from -32768 to 65535."_qs);
    }
    // A right click cancels even when the typed number would have been accepted.
    ScriptedPickerHost rightClick(u"type 5,rclick"_qs);
    QCOMPARE(QNumWin(rightClick).DoCmd(nullptr), QString());
}

void TestQuestPickers::dotsToggle()
{
    // The script has no closing step, so the dots can be examined while nothing has been accepted.
    // Dot 24 is pressed twice and ends up off.
    ScriptedPickerHost host(u"dot 0,dot 24,dot 24,dot 13"_qs);
    QDrawWin draw(host);
    QCOMPARE(draw.DBtnCaption(), u"OK"_qs);
    draw.DoCmd(nullptr, u"21"_qs);
    QVERIFY(draw.IsOn(0));
    QVERIFY(!draw.IsOn(24));
    QVERIFY(draw.IsOn(13));
    // Dot 0 is bit 0 of the first value and dot 13 is bit 3 of the second, 8. mHex remains empty,
    // since pressing dots alone makes no record.
    QCOMPARE(draw.mV, (std::array<int, 3>{1, 8, 0}));
    QCOMPARE(draw.mHex, QString());
    UseVariant(1);
    // New windows are made after the change of variant, and their caption follows it.
    QCOMPARE(QDrawWin(host).DBtnCaption(), u"けってい"_qs);
    QCOMPARE(QNumWin(host).DBtnCaption(), u"けってい"_qs);
}

// The result is the index of the chosen row, so "no choice" has to be -1: 0 is a real answer, the
// one Return gives at once. A right click cancels even on a row. Five steps down from row 0 reach
// the last row, 5.
void TestQuestPickers::theLineMenuGivesItsRow_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("row");
    QTest::newRow("Return at once modifies") << "ret" << 0;
    QTest::newRow("delete empty lines") << "click 3" << 3;
    QTest::newRow("copy") << "down,down,down,down,down,lf" << 5;
    QTest::newRow("Esc") << "esc" << -1;
    QTest::newRow("a right click") << "rclick 2" << -1;
    QTest::newRow("the close box") << "close" << -1;
}

void TestQuestPickers::theLineMenuGivesItsRow()
{
    QFETCH(QString, script);
    QFETCH(int, row);
    UseVariant(1);
    ScriptedPickerHost host(script);
    QCOMPARE(QModifyWin(host).DoCmd(), row);
    QCOMPARE(host.rows[0], (QStringList{u"かえる"_qs, u"いれる"_qs, u"けす"_qs, u"からの ぎょうを けす"_qs,
                                        u"すべてを けす"_qs, u"こぴー"_qs}));
}

// The class uses Q_OBJECT and is defined in a .cpp, so the moc output has to be included below it;
// without that include its meta-object code would be missing at link time.
HALVICK_TEST_GUILESS_MAIN(TestQuestPickers)
#include "tst_questpickers.moc"
