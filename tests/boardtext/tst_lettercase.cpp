// Upper and lower case of program code in display text.

#include "boardtext/lettercase.h"
#include "testmain.h"

#include <QtTest>

using namespace IJPKModule;

class TestLetterCase : public QObject {
    Q_OBJECT

private slots:
    void cases_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("upper");
        QTest::addColumn<QString>("result");
        QTest::newRow("code") << u"print a"_qs << true << u"PRINT A"_qs;
        QTest::newRow("lower") << u"PRINT A"_qs << false << u"print a"_qs;
        QTest::newRow("string kept") << u"print \"abc\":a"_qs << true << u"PRINT \"abc\":A"_qs;
        QTest::newRow("apostrophe comment kept") << u"a 'note"_qs << true << u"A 'note"_qs;
        QTest::newRow("line end returns to code") << u"'x\nprint"_qs << true << u"'x\nPRINT"_qs;
        QTest::newRow("rem is code here") << u"rem note"_qs << true << u"REM NOTE"_qs;
        QTest::newRow("glyph quote acts as a quote")
            << u"\u0122abc\u0122d"_qs << true << u"\"abc\"D"_qs;
        QTest::newRow("glyph letter written plain") << u"\u0161"_qs << true << u"A"_qs;
        // Made plain, a glyph CR or LF would become a line end of the program.
        QTest::newRow("glyph CR in a string stays")
            << u"?\"\u010D\":a"_qs << true << u"?\"\u010D\":A"_qs;
        QTest::newRow("glyph LF in a string stays")
            << u"?\"a\u010Ab\":c"_qs << true << u"?\"a\u010Ab\":C"_qs;
        QTest::newRow("glyph control in code stays") << u"a\u0101b"_qs << true << u"A\u0101B"_qs;
        QTest::newRow("kana and upper glyphs pass") << u"\u01B1ｱア\u0181"_qs << true << u"\u01B1ｱア\u0181"_qs;
        QTest::newRow("digits and signs pass") << u"a=1+2*3"_qs << true << u"A=1+2*3"_qs;
        QTest::newRow("latin letters pass") << u"é"_qs << true << u"é"_qs;
        // The board matches labels in exact case and lands a reference on
        // the first label line that begins it.
        QTest::newRow("labels in one case")
            << u"10 goto @loop\n20 @loop:?1"_qs << true << u"10 GOTO @LOOP\n20 @LOOP:?1"_qs;
        QTest::newRow("labels that would become one keep their case")
            << u"10 goto @zed\n20 @ZED:?1:end\n30 @zed:?2"_qs << true
            << u"10 GOTO @zed\n20 @ZED:?1:END\n30 @zed:?2"_qs;
        QTest::newRow("labels that would become one, to lower case")
            << u"10 GOTO @zed\n20 @ZED:?1:END\n30 @zed:?2"_qs << false
            << u"10 goto @zed\n20 @ZED:?1:end\n30 @zed:?2"_qs;
        QTest::newRow("a label that would begin another's reference")
            << u"10 GOSUB @ab:END\n20 @A:?1:RETURN\n30 @ab:?2:RETURN"_qs << true
            << u"10 GOSUB @ab:END\n20 @A:?1:RETURN\n30 @ab:?2:RETURN"_qs;
        QTest::newRow("a label value keeps its landing")
            << u"10 r=@zed:goto r\n20 @ZED:?1\n30 @zed:?2"_qs << true
            << u"10 R=@zed:GOTO R\n20 @ZED:?1\n30 @zed:?2"_qs;
        // Read as the board reads each line (each program prints the same
        // before and after): a label statement is passed over up to the next
        // colon, an apostrophe or a quote in it begins nothing, and what
        // follows the colon is code.
        QTest::newRow("an apostrophe in a label statement begins no comment")
            << u"10 @A'main:GOTO @B\n20 ?\"X\":END\n30 @B:?\"B\""_qs << false
            << u"10 @a'main:goto @b\n20 ?\"X\":end\n30 @b:?\"B\""_qs;
        QTest::newRow("a string after an apostrophe in a label statement stays")
            << u"10 @Ab'x:?\"Ab\""_qs << false << u"10 @ab'x:?\"Ab\""_qs;
        QTest::newRow("a quote in a label statement opens no string")
            << u"10 @L\"x:?\"Ab\":b=1"_qs << false << u"10 @l\"x:?\"Ab\":b=1"_qs;
        QTest::newRow("a quote in a comment closes nothing")
            << u"10 a=1 'say \"hi\" now"_qs << true << u"10 A=1 'say \"hi\" now"_qs;
        // A false IF runs on after the ELSE that a label statement after
        // THEN holds; a true one passes over the label statement.
        QTest::newRow("the ELSE behind a label statement after THEN")
            << u"10 if 0 then @a else goto 30:?\"e\"\n30 ?\"t\""_qs << true
            << u"10 IF 0 THEN @A ELSE GOTO 30:?\"e\"\n30 ?\"t\""_qs;
        QTest::newRow("a label statement where an IF's condition ends")
            << u"10 if 1 @a\"x:?\"Ab\":b=1"_qs << true << u"10 IF 1 @A\"x:?\"Ab\":B=1"_qs;
        // The board lands ?@A"q on the label line @A"q and reads on after
        // it: both print 20, then x1.
        QTest::newRow("what follows a reference landing on a label beyond its name")
            << u"10 a=1:?@A\"q:?\"x\";a\n20 @A\"q:b=2"_qs << true << u"10 A=1:?@A\"q:?\"x\";a\n20 @A\"q:B=2"_qs;
        QTest::newRow("what follows a reference landing on a label beyond its name, to lower case")
            << u"10 A=1:?@A\"Q:?\"X\";A\n20 @A\"Q:B=2"_qs << false
            << u"10 a=1:?@A\"Q:?\"X\";A\n20 @A\"Q:b=2"_qs;
        QTest::newRow("a label statement the runs pass over stays as written")
            << u"10 ?1:@skip print 1:?2"_qs << true << u"10 ?1:@skip print 1:?2"_qs;
    }

    void cases()
    {
        QFETCH(QString, text);
        QFETCH(bool, upper);
        QFETCH(QString, result);
        QCOMPARE(IJUppercase(text, upper), result);
    }
};

HALVICK_TEST_MAIN(TestLetterCase)
#include "tst_lettercase.moc"
