// The readable listing: the phrase and the operating steps of every
// command in English and in the five kana variants, the two-column layout,
// the digit glyphs of line numbers, and boxes beyond the picker's eight.

#include "quest/questboxnames.h"
#include "quest/questlanguage.h"
#include "quest/questtoquest.h"
#include "testmain.h"

#include <QtTest>

namespace {

// Drops the blanks that group a row's hex digits for the eye, then decodes the record that starts
// the text, so a row can be written as code, flags and three words.
QuestMem Record(const QString& text)
{
    return QuestModule::RecordAt(QString(text).remove(u' '), 0);
}

// The language is global state, so the order matters: the tables are set up first, then the
// variant is chosen, and the box names are set last, since SetBoxLang takes no argument and has to
// go by what is already selected.
void UseVariant(int variant)
{
    QuestLanguage::SetQuestLang();
    QuestLanguage::UseVariant(variant);
    QuestModule::SetBoxLang();
}

const QString kOne = QStringLiteral(u"\u0181");

} // namespace

// Each slot ending in _data fills the rows for the slot of the same name. The comparisons are on
// exact text, so every blank and line break in an expected string counts.
class TestQuestToQuest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before every data row as well as before every plain slot, so a kana
    // variant chosen by one test does not carry over into the English expectations of the next.
    void init() { UseVariant(0); }
    void englishRecordLines_data();
    void englishRecordLines();
    void everyVariantHasItsWords_data();
    void everyVariantHasItsWords();
    void kanaPhrasesAreTheSameInEveryKanaVariant();
    void columnsAreLaidOut_data();
    void columnsAreLaidOut();
    void linesFromTenOnLoseTheirLeadingBlank();
    void nothingAfterTheEndRecord();
    void lineNumbersAreGlyphsThatCopyAsDigits();
    void aReadableListingNumbersItsLinesInPlainDigits_data();
    void aReadableListingNumbersItsLinesInPlainDigits();
};

// A record is a code byte, a flag byte and three 16-bit words with the low byte first. Flag 01
// makes the first word a box number and flag 04 the second, as in the LED box and LC rows. ADD
// shows a target box that needs no flag: word 2 is BoxB with only 04 set.
void TestQuestToQuest::englishRecordLines_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("line");
    QTest::newRow("LED on") << "01 00 0100 0000 0000" << "Turn on LED : SPELL > LED > ON";
    // Only 1 reads as on. Both 2 and FFFF, which is -1, read as off.
    QTest::newRow("LED 2 is off") << "01 00 0200 0000 0000" << "Turn off LED : SPELL > LED > OFF";
    QTest::newRow("LED -1 is off") << "01 00 FFFF 0000 0000" << "Turn off LED : SPELL > LED > OFF";
    QTest::newRow("LED box") << "01 01 0300 0000 0000" << "Turn BoxC LED : SPELL > LED > ITEM > BoxC";
    // Box 0 is Box# and the letters start at 1, so 8 is BoxH, the first box after the eight from
    // Box# to BoxG.
    QTest::newRow("LED box H") << "01 01 0800 0000 0000" << "Turn BoxH LED : SPELL > LED > ITEM > BoxH";
    // 0x12 is 18, which is offered as a row of its own, so the steps name it directly. The next
    // row's 19 is not, and its steps go through NUMBER.
    QTest::newRow("OUT preset") << "02 00 1200 0000 0000" << "Set OUT 18 : SPELL > OUT > 18";
    QTest::newRow("OUT number") << "02 00 1300 0000 0000" << "Set OUT 19 : SPELL > OUT > NUMBER > 19";
    QTest::newRow("OUT -1") << "02 00 FFFF 0000 0000" << "Set OUT -1 : SPELL > OUT > NUMBER > -1";
    QTest::newRow("OUT box H is no box 0") << "02 01 0800 0000 0000" << "Set OUT BoxH : SPELL > OUT > ITEM > BoxH";
    QTest::newRow("PWM preset") << "03 00 0200 9600 0000" << "Set PWM2, 150 : SPELL > PWM > 2 > 150";
    QTest::newRow("PWM number") << "03 00 0200 9700 0000" << "Set PWM2, 151 : SPELL > PWM > 2 > NUMBER > 151";
    // F401 is 0x01F4, or 500 milliseconds. The second word picks the unit: 0 for milliseconds, 1
    // for a count of times, as two rows below.
    QTest::newRow("WAIT half a second") << "04 00 F401 0000 0000" << "Wait 0.5 sec : SPELL > WAIT > 0.5 sec";
    // DC05 is 1500 milliseconds, which has no text of its own, so the value stays blank in the
    // phrase and in the steps alike.
    QTest::newRow("WAIT 1500 ms") << "04 00 DC05 0000 0000" << "Wait  : SPELL > WAIT > ";
    QTest::newRow("WAIT times") << "04 00 1E00 0100 0000" << "Wait 30 times : SPELL > WAIT > NUMBER > 30";
    QTest::newRow("WAIT box") << "04 01 0100 0100 0000" << "Wait BoxA : SPELL > WAIT > ITEM > BoxA";
    QTest::newRow("GOTO 1") << "05 00 0000 0000 0000" << u"Go To \u0181 : SPELL > GOTO > \u0181"_qs;
    QTest::newRow("GOTO -1") << "05 00 FFFF 0000 0000" << u"Go To \u0180 : SPELL > GOTO > \u0180"_qs;
    QTest::newRow("IN") << "06 00 0200 0000 0000" << "Check IN2 : SPELL > IN > 2";
    QTest::newRow("ANA") << "07 00 0200 0000 0000" << "Check ANA2 : SPELL > ANA > 2";
    QTest::newRow("BTN") << "08 00 0000 0000 0000" << "Check BUTTON : SPELL > BTN > BUTTON";
    // A button number without a name leaves an empty place in both halves and is not shown as a
    // number.
    QTest::newRow("BTN 6") << "08 00 0600 0000 0000" << "Check  : SPELL > BTN > ";
    QTest::newRow("LET") << "09 00 0100 0500 0000" << "BoxA = 5 : ITEM > BoxA > = LET > NUMBER > 5";
    QTest::newRow("ADD a box") << "0A 04 0200 0100 0000" << "BoxB + BoxA : ITEM > BoxB > + ADD > ITEM > BoxA";
    QTest::newRow("MOD") << "0E 00 0000 0300 0000" << "Box# % 3 : ITEM > Box# > % MOD > NUMBER > 3";
    QTest::newRow("RND") << "0F 00 0200 0000 0000" << "Random 2 : SPELL > RND > NUMBER > 2";
    QTest::newRow("GOIF") << "10 00 0200 0100 0500" << u"If #>5 go \u0183 : SPELL > GOIF > 3 > OVER > 5"_qs;
    QTest::newRow("GOIF comparison 4") << "10 00 0200 0400 0500" << u"If #5 go \u0183 : SPELL > GOIF > 3 > 5"_qs;
    // Flag 10 does not change the text: the third word is still shown as the number 5 and not as a
    // box.
    QTest::newRow("GOIF value flagged") << "10 10 0200 0000 0500" << u"If #=5 go \u0183 : SPELL > GOIF > 3 > EQUAL > 5"_qs;
    QTest::newRow("END") << "11 00 0000 0000 0000" << "END : SPELL > END";
    QTest::newRow("CLS") << "12 00 0000 0000 0000" << "Clear screen : SPELL > CLS";
    QTest::newRow("PRINT") << "13 00 4100 0000 0000" << "Print 'A' : SPELL > PRINT > 'A'";
    // The colon is shown as its code plus 0x100, U+013A, while the letter A stays as it is. The
    // only plain colon left in the line is then the one between phrase and steps.
    QTest::newRow("PRINT a colon") << "13 00 3A00 0000 0000" << u"Print '\u013A' : SPELL > PRINT > '\u013A'"_qs;
    // The line feed gets the same shift, to U+010A, so a printed line break cannot split the
    // listing's line in two.
    QTest::newRow("PRINT a line feed") << "13 00 0A00 0000 0000" << u"Print '\u010A' : SPELL > PRINT > '\u010A'"_qs;
    QTest::newRow("PRINT a box") << "13 01 0200 0000 0000" << "Print BoxB : SPELL > PRINT > ITEM > BoxB";
    QTest::newRow("LC") << "14 04 0300 0200 0000" << "Set(3, BoxB) : SPELL > LC > NUMBER > 3 > ITEM > BoxB";
    QTest::newRow("SCR") << "15 00 0300 0400 0000" << "Get(3, 4) : SPELL > SCR > NUMBER > 3 > NUMBER > 4";
    QTest::newRow("LRUN") << "16 00 0300 0000 0000" << "Go JOURNEY3 : SPELL > LRUN > JOURNEY3";
    // The two words hold values here, yet neither appears in the phrase or in the steps.
    QTest::newRow("BEEP") << "17 00 0B02 0300 0000" << "Beep : SPELL > BEEP";
    QTest::newRow("CLT") << "18 00 0000 0000 0000" << "Reset clock : SPELL > CLT";
    QTest::newRow("TICK") << "19 00 0000 0000 0000" << "Check clock : SPELL > TICK";
    QTest::newRow("OUTP on") << "1A 00 0300 0100 0000" << "Turn on OUT3 : SPELL > OUTP > 3 > ON";
    QTest::newRow("OUTP box") << "1A 04 0600 0200 0000" << "Turn BoxB OUT6 : SPELL > OUTP > 6 > ITEM > BoxB";
    QTest::newRow("ACCEL") << "1B 00 0100 0000 0000" << "Check accel Y : SPELL > ACCEL > Y";
    QTest::newRow("MAGNET") << "1C 00 0200 0000 0000" << "Check magnet Z : SPELL > MAGNET > Z";
    QTest::newRow("TEMP") << "1D 00 0000 0000 0000" << "Check temp : SPELL > TEMP";
    // The box follows RADIOT directly, without the ITEM step that the other commands put before a
    // box.
    QTest::newRow("RADIOT") << "1E 01 0100 0000 0000" << "Send radio BoxA : SPELL > RADIOT > BoxA";
    QTest::newRow("RADIOR") << "1F 00 0000 0000 0000" << "Receive radio : SPELL > RADIOR";
    QTest::newRow("CH") << "20 00 0500 0000 0000" << "Set CH 5 : SPELL > CH > 5";
    // The picture is five rows of five bits, two rows to a word. 0x03FF holds 1F in its low five
    // bits and 1F in the next five, twice over, and the last word holds the fifth 1F.
    QTest::newRow("DRAW") << "21 00 FF03 FF03 1F00" << "Draw '1F1F1F1F1F' : SPELL > DRAW > 1F1F1F1F1F";
    // A code that is no command leaves both halves empty, so only the separator remains. Code 40
    // below checks the same above the range of commands.
    QTest::newRow("code 0") << "00 00 0100 0000 0000" << " : ";
    QTest::newRow("code 40") << "28 00 0100 0000 0000" << " : ";
}

void TestQuestToQuest::englishRecordLines()
{
    QFETCH(QString, record);
    QFETCH(QString, line);
    QCOMPARE(QuestModule::QuestToQuest(Record(record)), line);
}

void TestQuestToQuest::everyVariantHasItsWords_data()
{
    QTest::addColumn<int>("variant");
    // The test picks these words by index, so each row must keep this order.
    QTest::addColumn<QStringList>("commands");  // LED, WAIT, GOTO, PRINT, BTN
    QTest::newRow("ABC") << 1 << QStringList{"LED", "WAIT", "GOTO", "PRINT", "BTN"};
    QTest::newRow("hiragana") << 2 << QStringList{u"らいと"_qs, u"うぇいと"_qs, u"ごーとぅ"_qs, u"ぷりんと"_qs, u"ぼたん"_qs};
    QTest::newRow("Fukui") << 3 << QStringList{u"ぴか"_qs, u"たんま"_qs, u"いくでの"_qs, u"ぷ"_qs, u"おすんか"_qs};
    QTest::newRow("Kansai") << 4 << QStringList{u"ちか"_qs, u"たんま"_qs, u"とぶん"_qs, u"ぷ"_qs, u"おすん"_qs};
    QTest::newRow("Hokkaido") << 5 << QStringList{u"でんき"_qs, u"まつべし"_qs, u"いくべさ"_qs, u"かくべ"_qs, u"おささる"_qs};
}

void TestQuestToQuest::everyVariantHasItsWords()
{
    QFETCH(int, variant);
    QFETCH(QStringList, commands);
    UseVariant(variant);
    // This first step is the same in all the kana variants; only the command word after it
    // changes.
    const QString spell = u"じゅもん > "_qs;
    QCOMPARE(QuestModule::QuestToQuest(Record("01 00 0100 0000 0000")),
             u"LEDを つける : "_qs + spell + commands[0] + u" > つける"_qs);
    QCOMPARE(QuestModule::QuestToQuest(Record("04 00 F401 0000 0000")),
             u"0.5 びょう まつ : "_qs + spell + commands[1] + u" > 0.5 びょう"_qs);
    QCOMPARE(QuestModule::QuestToQuest(Record("05 00 0000 0000 0000")),
             kOne + u" へ いく : "_qs + spell + commands[2] + u" > "_qs + kOne);
    QCOMPARE(QuestModule::QuestToQuest(Record("13 01 0100 0000 0000")),
             u"はこA を かく : "_qs + spell + commands[3] + u" > どうぐ > はこA"_qs);
    QCOMPARE(QuestModule::QuestToQuest(Record("08 00 0100 0000 0000")),
             u"うえ を しらべる : "_qs + spell + commands[4] + u" > うえ"_qs);
    QCOMPARE(QuestModule::QuestToQuest(Record("09 00 0100 0500 0000")),
             u"はこA = 5 : どうぐ > はこA > = いれる > かず > 5"_qs);
    // With an unnamed button the phrase is the English word even in a kana variant, while the
    // steps still use the variant's own word.
    QCOMPARE(QuestModule::QuestToQuest(Record("08 00 0600 0000 0000")), u"Check  : "_qs + spell + commands[4] + u" > "_qs);
}

// Lists the same program in each variant from 1 on, leaving out English at 0, and compares the
// results with each other. Only the program column is asked for, because the command words in the
// steps differ between variants.
void TestQuestToQuest::kanaPhrasesAreTheSameInEveryKanaVariant()
{
    const QString hex = u"0A040200010000001A00030001000000"
                        "1E010100000000002100FF03FF031F00"
                        "0F00020000000000140403000200000016000300000000001B00010000000000"_qs;
    QStringList programColumns;
    for (int variant = 1; variant < QuestLanguage::kVariantCount; ++variant) {
        UseVariant(variant);
        programColumns << QuestModule::ConvHextoQuest(hex, true, false);
    }
    // If every listing equals the first one, counting the first gives the size of the whole list.
    QCOMPARE(programColumns.count(programColumns.first()), programColumns.size());
    // The program has eight records and no end record. The first seven are checked word for word,
    // the ACCEL line only for being equal in all variants.
    QCOMPARE(programColumns.first().split(u'\n').mid(0, 7),
             (QStringList{u" \u0181 はこB + はこA "_qs, u" \u0182 OUT3を on にする "_qs, u" \u0183 でんぱはこA を おくる "_qs,
                          u" \u0184 '1F1F1F1F1F' を おえかき する "_qs, u" \u0185 らんだむ 2 "_qs,
                          u" \u0186 せっと(3, はこB) "_qs, u" \u0187 ぼうけん3 へ いく "_qs}));
}

void TestQuestToQuest::columnsAreLaidOut_data()
{
    QTest::addColumn<bool>("program");
    QTest::addColumn<bool>("steps");
    QTest::addColumn<QString>("listing");
    // With both columns the phrases are padded to the longest one so that the colons line up:
    // "Turn on LED" has 11 characters and "Go To" with its line number 7, so the second line gets
    // four more blanks.
    QTest::newRow("both") << true << true
                          << u" \u0181 Turn on LED   :  SPELL > LED > ON\n"
                             " \u0182 Go To \u0181       :  SPELL > GOTO > \u0181\n\n"_qs;
    // Without the steps there is no padding, only one blank after each phrase. The steps alone, in
    // the next row, carry no line numbers.
    QTest::newRow("program") << true << false << u" \u0181 Turn on LED \n \u0182 Go To \u0181 \n\n"_qs;
    QTest::newRow("steps") << false << true << u" SPELL > LED > ON\n SPELL > GOTO > \u0181\n\n"_qs;
    // Each of the two records still gives its line break, and the listing closes with one more,
    // which makes three.
    QTest::newRow("neither") << false << false << "\n\n\n";
}

void TestQuestToQuest::columnsAreLaidOut()
{
    QFETCH(bool, program);
    QFETCH(bool, steps);
    QFETCH(QString, listing);
    QCOMPARE(QuestModule::ConvHextoQuest(u"01000100000000000500000000000000FF00000000000000"_qs, program, steps), listing);
}

void TestQuestToQuest::linesFromTenOnLoseTheirLeadingBlank()
{
    // Ten records of zeros, the first turned into CLS by its code byte. The other nine have no
    // phrase but still take up a line number each.
    const QString listing = QuestModule::ConvHextoQuest(QString(10 * 16, u'0').replace(0, 2, u"12"_qs), true, false);
    const QStringList lines = listing.split(u'\n');
    // Ten lines and two empty pieces, because the listing ends in two line breaks.
    QCOMPARE(lines.size(), 12);
    QCOMPARE(lines[0], u" \u0181 Clear screen "_qs);
    QCOMPARE(lines[8], u" \u0189  "_qs);
    QCOMPARE(lines[9], u"\u0181\u0180  "_qs);
    QCOMPARE(lines[10], QString());
}

void TestQuestToQuest::nothingAfterTheEndRecord()
{
    QCOMPARE(QuestModule::ConvHextoQuest(QString(), true, true), u"\n"_qs);
    // The end record comes first, so the CLS record behind it is not listed.
    QCOMPARE(QuestModule::ConvHextoQuest(u"FF000000000000001200000000000000"_qs, true, true), u"\n"_qs);
    QCOMPARE(QuestModule::ConvHextoQuest(u"1200000000000000FF000000000000001100000000000000"_qs, true, false),
             u" \u0181 Clear screen \n\n"_qs);
    // The 17th digit is a record cut short. It still counts as one: its code reads as 1 and its
    // missing words as 0, which is LED off.
    QCOMPARE(QuestModule::ConvHextoQuest(u"12000000000000001"_qs, true, false),
             u" \u0181 Clear screen \n \u0182 Turn off LED \n\n"_qs);
}

void TestQuestToQuest::lineNumbersAreGlyphsThatCopyAsDigits()
{
    QCOMPARE(QuestModule::QuestLineNumString(109), u"\u0181\u0180\u0189"_qs);
    QCOMPARE(QuestModule::QuestLineNumString(-1), u"\u0180\u0181"_qs);
    // Both U+0181 and U+0083 become plain digits, so the glyphs are recognised at U+0180 and at
    // 0x80 alike. The other characters stay.
    QCOMPARE(QuestModule::PlainDigits(u" \u0181\u0182 Go To \u0189 \u0083"_qs), u" 12 Go To 9 3"_qs);
    // The third argument lists the values that have a row of their own. 18 is among them and
    // stands alone; 19 and any value against an empty list get the NUMBER step.
    QCOMPARE(QuestModule::argStrSel(0, 18, u"33,18,17"_qs), u"18"_qs);
    QCOMPARE(QuestModule::argStrSel(0, 19, u"33,18,17"_qs), u"NUMBER > 19"_qs);
    QCOMPARE(QuestModule::argStrSel(0, 5, QString()), u"NUMBER > 5"_qs);
    // The box flag goes before the list: 3 is listed, yet it comes out as BoxC.
    QCOMPARE(QuestModule::argStrSel(2, 3, u"3"_qs), u"ITEM > BoxC"_qs);
    QCOMPARE(QuestModule::argStr(1, 26), u"BoxZ"_qs);
    QCOMPARE(QuestModule::argStr(0, -5), u"-5"_qs);
}

// The readable form's numbers are digits; a PRINT's character is the
// board's glyph in both forms, codes 128 to 137 (the digit glyphs) too.
void TestQuestToQuest::aReadableListingNumbersItsLinesInPlainDigits_data()
{
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QString>("glyphs");
    QTest::addColumn<QString>("plain");
    QTest::newRow("GOTO line 10") << "0500090000000000"
                                  << u" \u0181 Go To \u0181\u0180 \n\n"_qs << u" 1 Go To 10 \n\n"_qs;
    QTest::newRow("GOIF line 3") << "1000020001000500"
                                 << u" \u0181 If #>5 go \u0183 \n\n"_qs << u" 1 If #>5 go 3 \n\n"_qs;
    // The character printed is itself U+0180, the glyph for 0. It must stay in the plain form, so
    // running PlainDigits over the finished listing would not do: it would turn this character
    // into a 0.
    QTest::newRow("PRINT of code 128") << "1300800000000000"
                                       << u" \u0181 Print '\u0180' \n\n"_qs << u" 1 Print '\u0180' \n\n"_qs;
    QTest::newRow("PRINT of code 137") << "1300890000000000"
                                       << u" \u0181 Print '\u0189' \n\n"_qs << u" 1 Print '\u0189' \n\n"_qs;
}

void TestQuestToQuest::aReadableListingNumbersItsLinesInPlainDigits()
{
    QFETCH(QString, hex);
    QFETCH(QString, glyphs);
    QFETCH(QString, plain);
    const QString program = hex + QStringLiteral("FF00000000000000");
    // Without the last argument the listing uses the glyphs, so callers have to ask for plain
    // digits.
    QCOMPARE(QuestModule::ConvHextoQuest(program, true, false), glyphs);
    QCOMPARE(QuestModule::ConvHextoQuest(program, true, false, QuestModule::LineDigits::Plain), plain);
}

HALVICK_TEST_GUILESS_MAIN(TestQuestToQuest)
#include "tst_questtoquest.moc"
