// What the board's line editor does with each code typed into a line, as
// the board does it when `20 'A`, the code and `B` are typed after `10 ?1`
// and before `30 ?3`, and LIST then shows the program; and the lines of a
// text the board would not store as they are typed.

#include "boardtext/ijpkmodule.h"
#include "boardtext/rbtmodule.h"
#include "boardtext/typedcodes.h"
#include "services/localize.h"
#include "testmain.h"

#include <QtTest>

using TypedCodes::Effect;
Q_DECLARE_METATYPE(TypedCodes::Effect)
Q_DECLARE_METATYPE(RbtModule::ChangedInLine)

class TestTypedCodes : public QObject {
    Q_OBJECT

private slots:
    void eachCodeTypedIntoALine_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<Effect>("effect");
        // The row names say what the board stores, or does, after typing
        // 20 'A<code>B.
        QTest::newRow("0 ends the line on the screen: 20 'A") << 0 << Effect::Acts;
        for (const int code : {1, 2, 3, 4, 5, 6, 7, 11, 22, 25, 26})
            QTest::addRow("%d is stored: 20 'A<%d>B", code, code) << code << Effect::Stored;
        QTest::newRow("8 deletes the character before it: 20 'B") << 8 << Effect::Acts;
        QTest::newRow("9 gives two blanks: 20 'A  B") << 9 << Effect::TwoBlanks;
        QTest::newRow("10 ends the line: 20 'A, then B is a Syntax error") << 10 << Effect::EndsLine;
        QTest::newRow("12 clears after the caret: 20 'AB") << 12 << Effect::Acts;
        QTest::newRow("13 goes as the send line end: 20 'A, then B") << 13 << Effect::EndsLine;
        QTest::newRow("14 puts a blank after the caret: 20 'AB ") << 14 << Effect::Acts;
        QTest::newRow("15 switches kana input: 20 'AB") << 15 << Effect::Acts;
        QTest::newRow("16 splits the line, B runs: no line 20, Syntax error") << 16 << Effect::Acts;
        QTest::newRow("17 switches insert mode: 20 'AB") << 17 << Effect::Acts;
        QTest::newRow("18 goes to the line's start: no line 20, Syntax error") << 18 << Effect::Acts;
        QTest::newRow("19 goes to the screen's top: the lines above run again") << 19 << Effect::Acts;
        QTest::newRow("20 goes to the screen's bottom: no line 20, Syntax error") << 20 << Effect::Acts;
        QTest::newRow("21 takes the next two codes for a place: no line 20") << 21 << Effect::Acts;
        QTest::newRow("23 goes to the line's end: 20 'AB") << 23 << Effect::Acts;
        QTest::newRow("24 deletes the line: no line 20, Syntax error") << 24 << Effect::Acts;
        QTest::newRow("27 is dropped: 20 'AB") << 27 << Effect::Acts;
        QTest::newRow("28 moves left: 20 'BA") << 28 << Effect::Acts;
        QTest::newRow("29 moves right: 20 'AB") << 29 << Effect::Acts;
        QTest::newRow("30 moves up: B joins the line above, 10 ?1B") << 30 << Effect::Acts;
        QTest::newRow("31 moves down: no line 20, Syntax error") << 31 << Effect::Acts;
        QTest::newRow("32 is stored: 20 'A B") << 32 << Effect::Stored;
        QTest::newRow("126 is stored: 20 'A~B") << 126 << Effect::Stored;
        QTest::newRow("127 deletes the character at the caret: 20 'AB") << 127 << Effect::Acts;
        QTest::newRow("128 is stored") << 128 << Effect::Stored;
        QTest::newRow("255 is stored") << 255 << Effect::Stored;
    }

    void eachCodeTypedIntoALine()
    {
        QFETCH(int, code);
        QFETCH(Effect, effect);
        QCOMPARE(TypedCodes::EffectOf(uchar(code)), effect);
        QCOMPARE(TypedCodes::Typeable(uchar(code)), effect == Effect::Stored || effect == Effect::TwoBlanks);
    }

    // Every printable code, kana and graphic character is stored as typed.
    void codesFrom32UpAreStoredBut127()
    {
        for (int code = 32; code < 256; ++code)
            QCOMPARE(TypedCodes::Typeable(uchar(code)), code != 127);
    }

    void firstCodeNotTypeable()
    {
        QCOMPARE(TypedCodes::FirstUntypable("10 PRINT \"A\x01\x16\t\xFF\""), -1);
        QCOMPARE(TypedCodes::FirstUntypable("20 'A\x10NEW\x08"), 16);
        QCOMPARE(TypedCodes::FirstUntypable(QByteArray("A\0B", 3)), 0);
        QCOMPARE(TypedCodes::FirstUntypable(""), -1);
    }

    // Display text: the codes stand as glyphs in strings and comments, as
    // control characters elsewhere; full-width forms are folded first.
    void linesTheBoardWouldNotStore_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qsizetype>("line");
        QTest::addColumn<int>("code");
        QTest::newRow("a clean program") << u"10 CLS\r\n20 PRINT \"\u0101\u0116\u01FF\"\n"_qs << qsizetype(-1) << 0;
        QTest::newRow("code 16 in a comment") << u"10 CLS\n20 '\u0110NEW"_qs << qsizetype(2) << 16;
        QTest::newRow("code 8 in a string") << u"10 ?\"A\u0108B\""_qs << qsizetype(1) << 8;
        QTest::newRow("a tab is typed") << u"10 CLS\r20\tEND:'\u0109"_qs << qsizetype(-1) << 0;
        QTest::newRow("code 0 in a string") << u"10 ?\"\u0100\""_qs << qsizetype(1) << 0;
        QTest::newRow("code 127") << u"10 '\u017F"_qs << qsizetype(1) << 127;
        QTest::newRow("the glyph of 10, after a CR LF line") << u"10 CLS\r\n20 '\u010A"_qs << qsizetype(2) << 10;
        QTest::newRow("the first of two codes") << u"10 '\u011C\u0110"_qs << qsizetype(1) << 28;
        QTest::newRow("full-width forms fold to stored codes") << u"10 '＊」ア"_qs << qsizetype(-1) << 0;
    }

    void linesTheBoardWouldNotStore()
    {
        QFETCH(QString, text);
        QFETCH(qsizetype, line);
        QFETCH(int, code);
        const RbtModule::CodeInLine found = RbtModule::FirstUntypableLine(text);
        QCOMPARE(found.line, line);
        if (line >= 0)
            QCOMPARE(found.code, code);
    }

    // A tab goes as typed, and the board keeps two blanks for it: in code
    // that changes nothing the program does, in a string or a comment it
    // changes the text, and the user hears of the first such line.
    void linesWhoseTabTheBoardKeepsAsBlanks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qsizetype>("line");
        QTest::newRow("a tab in code") << u"10 IF A>1\tGOTO 10\n20 ?\"A B\""_qs << qsizetype(-1);
        QTest::newRow("a tab in a string") << u"10 CLS\r\n20 ?\"A\tB\""_qs << qsizetype(2);
        QTest::newRow("the glyph of a tab in a comment") << u"10 '\u0109"_qs << qsizetype(1);
        QTest::newRow("a tab after REM") << u"10 CLS\n20 rem\tX"_qs << qsizetype(2);
        QTest::newRow("a tab after a string's end") << u"10 ?\"A\";\t1"_qs << qsizetype(-1);
    }

    void linesWhoseTabTheBoardKeepsAsBlanks()
    {
        QFETCH(QString, text);
        QFETCH(qsizetype, line);
        QCOMPARE(RbtModule::FirstLineWithTabInString(text), line);
        QCOMPARE(RbtModule::FirstLineWithTabInStringInBytes(IJPKModule::U8toASCII(text)), line);
    }

    // A character without a board code goes as its fold gives it: left out,
    // or another character in its place; the user hears of every such
    // character, once for each line holding it, and of what the board gets
    // for it. Full-width forms, kana (a voiced one as two codes), the yen
    // sign and the display glyphs are the board's own characters.
    void linesTypedWithAnotherCharacter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<RbtModule::ChangedInLine>>("changed");
        using Changed = QList<RbtModule::ChangedInLine>;
        QTest::newRow("the board's own characters")
            << u"10 ?\"＊ガア¥\u00A5\u01E9\u0141「ー\u201C\"\n20 '\u3000ｱ"_qs << Changed();
        QTest::newRow("an ideograph, left out") << u"10 CLS\r\n20 ?\"A上B\""_qs << Changed{{2, u"上"_qs, -1}};
        QTest::newRow("an emoji, left out whole")
            << u"10 CLS\r20 '\U0001F600"_qs << Changed{{2, u"\U0001F600"_qs, -1}};
        QTest::newRow("a Latin-1 sign, typed as a question mark, and a letter")
            << u"10 ?\"¼é\""_qs << Changed{{1, u"¼"_qs, 63}, {1, u"é"_qs, 0xE9}};
        QTest::newRow("a Latin-1 letter, the board's graphic of its code, and a sign")
            << u"10 ?\"é¼\""_qs << Changed{{1, u"é"_qs, 0xE9}, {1, u"¼"_qs, 63}};
        QTest::newRow("a C1 control, the board's graphic of its code")
            << u"10 '\u0085"_qs << Changed{{1, u"\u0085"_qs, 0x85}};
        QTest::newRow("a no-break space, typed as a question mark")
            << u"\n\n30 ?\"A\u00A0B\""_qs << Changed{{3, u"\u00A0"_qs, 63}};
        QTest::newRow("once a line, on every line that holds it")
            << u"10 ?\"éé上\U0001F600上\"\n20 '\U0001F600é"_qs
            << Changed{{1, u"é"_qs, 0xE9}, {1, u"上"_qs, -1}, {1, u"\U0001F600"_qs, -1},
                       {2, u"\U0001F600"_qs, -1}, {2, u"é"_qs, 0xE9}};
    }

    void linesTypedWithAnotherCharacter()
    {
        QFETCH(QString, text);
        QFETCH(QList<RbtModule::ChangedInLine>, changed);
        const QList<RbtModule::ChangedInLine> found = RbtModule::CharactersChangedWhenTyped(text);
        QCOMPARE(found.size(), changed.size());
        QStringList told;
        for (qsizetype i = 0; i < found.size(); ++i) {
            QCOMPARE(found[i].line, changed[i].line);
            QCOMPARE(found[i].character, changed[i].character);
            QCOMPARE(found[i].code, changed[i].code);
            // The board gets what MakeSendData types.
            const int code = changed[i].code;
            QCOMPARE(RbtModule::MakeSendData(found[i].character), code < 0 ? QByteArray() : QByteArray(1, char(code)));
            told << (code < 0 ? Localize::kLeftOutInLine().arg(changed[i].line).arg(changed[i].character)
                              : Localize::kReplacedInLine().arg(changed[i].line).arg(changed[i].character).arg(code));
        }
        const QString warning = told.isEmpty() ? QString() : Localize::kNoBoardCharacter() + u'\n' + told.join(u'\n');
        QCOMPARE(RbtModule::ChangedCharactersWarning(text), warning);
    }

    // Serial bytes, whose lines end in LF.
    void bytesTheBoardWouldNotStore()
    {
        const RbtModule::CodeInLine found = RbtModule::FirstUntypableLineInBytes(QByteArrayView("10 CLS\n20 'A\x1cNEW\n"));
        QCOMPARE(found.line, 2);
        QCOMPARE(found.code, 28);
        QCOMPARE(RbtModule::FirstUntypableLineInBytes(QByteArrayView("10 CLS\n20 '\xB1\n")).line, -1);
    }

    // An upload into a file is cut only by a code that ends the line.
    void onlyALineEndCutsAnUpload()
    {
        QCOMPARE(RbtModule::FirstLineEndInLine(u"a=\"\u0108\t\";\n"_qs).line, -1);
        const RbtModule::CodeInLine found = RbtModule::FirstLineEndInLine(u"a=1;\nb='\u010D';"_qs);
        QCOMPARE(found.line, 2);
        QCOMPARE(found.code, 13);
    }

    // A line end and the other codes are told apart: the line end runs the
    // rest as a command, the others change or lose the line.
    void theRefusalSaysWhatTheCodeDoes()
    {
        QCOMPARE(RbtModule::UntypableLineRefusal({2, 10}), Localize::kLineEndInLine().arg(2).arg(10));
        QCOMPARE(RbtModule::UntypableLineRefusal({3, 16}), Localize::kUntypableInLine().arg(3).arg(16));
        QCOMPARE(RbtModule::UntypableCommandRefusal(u"LIST%2"_qs, 9),
                 u"The command \"LIST%2\" holds the character of board code 9, which the board does not keep in a "
                 "typed line: the command would be changed or lost, or run in part. Nothing was sent."_qs);
    }
};

HALVICK_TEST_MAIN(TestTypedCodes)
#include "tst_typedcodes.moc"
