// What single colouring rules mark in small programs: every line's number
// and comment, letters compared without case in BASIC and with case in
// JavaScript, labels only after a jump word, a plain "return" as a jump,
// and board codes 128 to 255 never taken for letters, digits or blanks.

#include "syntax/syntaxrules.h"
#include "testmain.h"

#include <QtTest>

using namespace RegModule;

namespace {

// Runs one rule at a time over a small program and compares the position and text of what it
// marks. Marks fetches the rule by board and statement number, so the numbers in the data rows
// depend on the order of the rule sets and must follow when a rule is inserted or moved. What
// comes out is the raw match of that rule, before later rules paint over it. initTestCase builds
// the tables first.
constexpr int kJam = 1;
constexpr int kLatte = 2;
constexpr int kQuest = 3;

// "position:text" of the marked group of every match of statement `number`
// (counted from 1 in its set's order) in the program's byte form.
QStringList Marks(int board, int number, const QByteArray& program)
{
    const MyRegStyle& rule = gSyc(board, 2 * (number - 1));
    QStringList marks;
    // Latin-1 turns each byte into one character with the same code, so positions are byte offsets
    // and codes 128 to 255 keep their values.
    auto matches = rule.mPattern.globalMatch(QString::fromLatin1(program));
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        // The position is that of the marked group, not of the whole match, which may begin
        // earlier.
        marks << QStringLiteral("%1:%2").arg(match.capturedStart(rule.mMatch)).arg(match.captured(rule.mMatch));
    }
    return marks;
}

} // namespace

class TstSyntaxRuleMatches : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void marks_data();
    void marks();
    void highBoardCodesAreNoLettersDigitsOrBlanks();
};

void TstSyntaxRuleMatches::initTestCase()
{
    MakeSyntaxColor();
}

void TstSyntaxRuleMatches::marks_data()
{
    QTest::addColumn<int>("board");
    QTest::addColumn<int>("number");
    QTest::addColumn<QByteArray>("program");
    QTest::addColumn<QStringList>("expected");

    // The rule marks the blank after the digits as well. In the finished colouring that blank has
    // the white space type, because the white space rule comes later.
    QTest::newRow("BASIC line number on every line")
        << kJam << 2 << QByteArray("10 PRINT 1\n20 GOTO 10\n30 END")
        << QStringList{"0:10 ", "11:20 ", "22:30 "};
    // Neither the 10 after a word nor the 20 after a blank at the start of its line is marked; the
    // digits have to begin the line.
    QTest::newRow("BASIC number inside a line is no line number")
        << kJam << 2 << QByteArray("PRINT 10 \n 20 A") << QStringList{};
    QTest::newRow("BASIC comment on every line")
        << kJam << 27 << QByteArray("10 'ONE\n20 rem two\n30 END")
        << QStringList{"3:'ONE", "11:rem two"};
    // The open string stops before the newline. The first line has 13 characters with its newline,
    // so the quote after "20 ?" is at 13 + 4 = 17.
    QTest::newRow("BASIC string to its quote or the line end")
        << kJam << 26 << QByteArray("10 PRINT \"AB\n20 ?\"C\":END")
        << QStringList{"9:\"AB", "17:\"C\""};
    QTest::newRow("BASIC condition words in any case")
        << kJam << 15 << QByteArray("10 if a then 20 Else 30")
        << QStringList{"3:if", "8:then", "16:Else"};
    QTest::newRow("BASIC variables in any case")
        << kJam << 3 << QByteArray("10 A=b+1") << QStringList{"3:A", "5:b"};
    QTest::newRow("BASIC hexadecimal digits in any case")
        << kJam << 7 << QByteArray("POKE #7fF,1") << QStringList{"5:#7fF"};
    // Two blanks between GSB and its label are accepted: GSB starts at 21 and the label at 26.
    QTest::newRow("BASIC labels after every jump word")
        << kJam << 14 << QByteArray("GOTO @LOOP:gosub @s1:GSB  @X")
        << QStringList{"5:@LOOP", "17:@s1", "26:@X"};
    QTest::newRow("BASIC labels after other words ending in jump-word letters")
        << kJam << 14 << QByteArray("PRINT @X:IF S @Y:LOOP @Z") << QStringList{};
    QTest::newRow("BASIC jump words")
        << kJam << 17 << QByteArray("RETURN:rtn:GOSUB 100")
        << QStringList{"0:RETURN", "7:rtn", "11:GOSUB"};
    // The pieces include their brackets and may hold an expression, not just a number.
    QTest::newRow("BASIC array element")
        << kJam << 24 << QByteArray("[3]=[I+1]") << QStringList{"0:[3]", "4:[I+1]"};

    // The first line takes 10 characters with its newline, and "function f(){" takes 13 more, so
    // the second return is at 23. It needs no value or semicolon after it.
    QTest::newRow("JavaScript plain return is a jump")
        << kLatte << 11 << QByteArray("return 1;\nfunction f(){return}")
        << QStringList{"0:return", "10:function", "23:return"};
    QTest::newRow("JavaScript keeps letter case")
        << kLatte << 9 << QByteArray("if(a) IF else ELSE") << QStringList{"0:if", "9:else"};
    QTest::newRow("JavaScript comment on every line")
        << kLatte << 18 << QByteArray("// one\nled(1)\n// two")
        << QStringList{"0:// one", "14:// two"};
    QTest::newRow("JavaScript apostrophe is no comment")
        << kLatte << 18 << QByteArray("'x\nled(1)") << QStringList{};
    // The -20 follows a parenthesis and not the keyword itself, so this rule leaves it alone.
    QTest::newRow("JavaScript negative number after a keyword")
        << kLatte << 7 << QByteArray("led -1;wait(-20)") << QStringList{"4:-1"};

    QTest::newRow("IchigonQuest line number on every line")
        << kQuest << 2 << QByteArray("1 LED 1\n2 WAITMS 9") << QStringList{"0:1 ", "8:2 "};
    // If WAIT were tried before WAITMS, the mark would end after four letters; the same goes for
    // OUT and OUTP.
    QTest::newRow("IchigonQuest longer command words first")
        << kQuest << 20 << QByteArray("waitms 10:OUTP 1,0") << QStringList{"0:waitms", "10:OUTP"};
    QTest::newRow("IchigonQuest comment on every line")
        << kQuest << 26 << QByteArray("1 'A\n2 REM B") << QStringList{"2:'A", "7:REM B"};
}

void TstSyntaxRuleMatches::marks()
{
    QFETCH(int, board);
    QFETCH(int, number);
    QFETCH(QByteArray, program);
    QFETCH(QStringList, expected);
    QCOMPARE(Marks(board, number, program), expected);
}

void TstSyntaxRuleMatches::highBoardCodesAreNoLettersDigitsOrBlanks()
{
    // Codes 128 to 255 are board glyphs and kana; read as Latin-1 they must
    // not count as white space (160 is the yen sign), word characters,
    // digits or letters folded to ASCII.
    constexpr int kNumberRule = 1;
    // These are places in the IchigoJam order, counted from 1; a rule added in front of one of
    // them shifts it.
    constexpr int kVariableRule = 3;
    constexpr int kWhiteSpaceRule = 23;
    constexpr int kLabelRule = 25;
    // The counter is an int because an 8-bit one could never exceed 255 and the loop would not
    // end.
    for (int code = 128; code <= 255; ++code) {
        const QByteArray glyph(1, char(code));
        // The message carries the code, so a failure tells which of the 128 glyphs was marked.
        QVERIFY2(Marks(kJam, kWhiteSpaceRule, glyph).isEmpty(), qPrintable(QString::number(code)));
        QVERIFY2(Marks(kJam, kNumberRule, glyph).isEmpty(), qPrintable(QString::number(code)));
        // The "@" gives the glyph the place where a letter would make a label.
        QVERIFY2(Marks(kJam, kLabelRule, "@" + glyph).isEmpty(), qPrintable(QString::number(code)));
        // Between "=" and "+" a letter would be marked as a variable, so an empty result shows
        // that the glyph is not taken for one.
        QVERIFY2(Marks(kJam, kVariableRule, "=" + glyph + "+").isEmpty(), qPrintable(QString::number(code)));
    }
}

HALVICK_TEST_GUILESS_MAIN(TstSyntaxRuleMatches)
#include "tst_syntaxrulematches.moc"
