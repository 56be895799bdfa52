// Token analysis: the token rows of a program, the variable list, and the
// faults it must not have: the last token dropped, a variable at the start
// of a line missed, unmarked text read as a line end.

#include "syntax/regmodule.h"
#include "syntax/syntaxforfind.h"
#include "testmain.h"

#include <QtTest>

using namespace RegModule;

namespace {

// Checks how a program is cut into typed tokens and how its variables are collected, by comparing
// both lists with expected ones. initTestCase builds the shared rule tables once, before the
// data-driven tests run. Rows flattens tokens into strings holding type, position and text, so
// that one list comparison covers all three. The last test works the other way round and puts the
// program together again from its tokens.
constexpr int kJam = 1;
constexpr int kLatte = 2;
constexpr int kQuest = 3;

// "TYPE@position:data" for every token.
QStringList Rows(const QList<SyntaxToken>& tokens)
{
    QStringList rows;
    // The arg call with several strings replaces all places in one pass, so a "%1" inside a
    // token's text is not taken for a place to fill.
    for (const SyntaxToken& token : tokens)
        rows << QStringLiteral("%1@%2:%3").arg(token.type, TokenNumText(token.position), token.data);
    return rows;
}

} // namespace

class TstSyntaxForFind : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void tokenRows_data();
    void tokenRows();
    void variableList_data();
    void variableList();
    void ichigoLatteHasNoVariableList();
    void tokensCoverTheWholeText();
};

void TstSyntaxForFind::initTestCase()
{
    // The rule tables are empty until this call, so it has to come before the first analysis. The
    // colour pairs need no setting, as no test here compares colours.
    MakeSyntaxColor();
}

void TstSyntaxForFind::tokenRows_data()
{
    QTest::addColumn<int>("board");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("empty program") << kJam << QString() << QStringList();
    // The newline at position 7 is a token of its own, with a fixed text as its data in place of
    // the character. The rows below, whose programs end without a newline, have no such token.
    QTest::newRow("10 A=5 and its line end")
        << kJam << QStringLiteral("10 A=5\n")
        << QStringList{"LINE@00001:10", "SPACE@00003: ", "VAR@00004:A", "OPCODE@00005:=", "DEC@00006:5",
                       "EOL@00007:<-- End of Line -->"};
    QTest::newRow("the last token is kept, white space too")
        << kJam << QStringLiteral("10 A=5 ")
        << QStringList{"LINE@00001:10", "SPACE@00003: ", "VAR@00004:A", "OPCODE@00005:=", "DEC@00006:5",
                       "SPACE@00007: "};
    QTest::newRow("two letters marked as one variable are two variables")
        << kJam << QStringLiteral("AB=1")
        << QStringList{"VAR@00001:A", "VAR@00002:B", "OPCODE@00003:=", "DEC@00004:1"};
    // The STRING token runs from 2 to 5: two quotes, the kana and the blank. A label has its own
    // token type here, although colouring gives it the number type.
    QTest::newRow("string with its quotes, comment, label")
        << kJam << QStringLiteral("?\"\u01B1 \":GOTO @L 'X")
        << QStringList{"CMD@00001:?", QStringLiteral("STRING@00002:\"\u01B1 \""), "DELIM@00006::",
                       "JUMP@00007:GOTO", "SPACE@00011: ", "LABEL@00012:@L", "SPACE@00014: ",
                       "REM@00015:'X"};
    QTest::newRow("neighbouring numbers stay apart")
        << kJam << QStringLiteral("#F`1") << QStringList{"HEX@00001:#F", "BIN@00003:`1"};
    // A character without a mark still becomes a token, so it fills its position between the two
    // variables.
    QTest::newRow("text no rule marks is no line end")
        << kJam << QStringLiteral("A.B") << QStringList{"VAR@00001:A", "N.A.@00002:.", "VAR@00003:B"};
    // IsBtnAB covers 3 to 9 and the longer name starts at 11. If a shorter word won, the letters
    // after it would fall to other tokens.
    QTest::newRow("a word that begins with a shorter word stays whole")
        << kJam << QStringLiteral("A=IsBtnAB+runningTimeMicros")
        << QStringList{"VAR@00001:A", "OPCODE@00002:=", "M:Bit@00003:IsBtnAB", "OPCODE@00010:+",
                       "M:Bit@00011:runningTimeMicros"};
    QTest::newRow("IchigonQuest command")
        << kQuest << QStringLiteral("1 LED 1") << QStringList{"LINE@00001:1", "SPACE@00002: ", "CMD@00003:LED",
                                                              "SPACE@00006: ", "DEC@00007:1"};
}

void TstSyntaxForFind::tokenRows()
{
    QFETCH(int, board);
    QFETCH(QString, program);
    QFETCH(QStringList, rows);
    QCOMPARE(Rows(SyntaxForFind(board, program).tokens), rows);
}

void TstSyntaxForFind::variableList_data()
{
    QTest::addColumn<int>("board");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("variables");
    QTest::newRow("10 A=5") << kJam << QStringLiteral("10 A=5\n") << QStringList{"A"};
    QTest::newRow("distinct, sorted, either letter case once")
        << kJam << QStringLiteral("10 Z=B+a:A=1:[3]=[I+1]\n") << QStringList{"[3]", "[I+1]", "a", "B", "Z"};
    // The string rule paints over the middle of the element and leaves array pieces on both sides.
    // The list has to hold the whole element again, without a separate entry for A.
    QTest::newRow("an array element cut by a string is joined")
        << kJam << QStringLiteral("10 ?[A+\"X\"]") << QStringList{"[A+\"X\"]"};
    QTest::newRow("IchigonQuest variables") << kQuest << QStringLiteral("1 A=B") << QStringList{"A", "B"};
    QTest::newRow("empty program") << kJam << QString() << QStringList();
}

void TstSyntaxForFind::variableList()
{
    QFETCH(int, board);
    QFETCH(QString, program);
    QFETCH(QStringList, variables);
    QCOMPARE(SyntaxForFind(board, program).variables, variables);
}

void TstSyntaxForFind::ichigoLatteHasNoVariableList()
{
    const SyntaxAnalysis analysis = SyntaxForFind(kLatte, QStringLiteral("var a = 1;\n"));
    // Without this check, an analysis that found nothing at all would pass too.
    QVERIFY(!analysis.tokens.isEmpty());
    QVERIFY(analysis.variables.isEmpty());
}

void TstSyntaxForFind::tokensCoverTheWholeText()
{
    // Readers rebuild text from the rows: every character belongs to exactly
    // one token, in order, the last one included.
    const QString program = QStringLiteral("10 CLS:FOR I=0 TO 9\n20 ?I;\"\u01B1\":NEXT 'END\n30 [I]=INKEY()");
    QString rebuilt;
    for (const SyntaxToken& token : SyntaxForFind(kJam, program).tokens) {
        // Positions count from 1. Once "10" is taken in, rebuilt has length 2 and the next token
        // must be at 3, so a gap or an overlap fails at the first wrong token.
        QCOMPARE(token.position - 1, rebuilt.size());
        // A newline is put back when both type and data say line end; any other token gives its
        // own text.
        rebuilt += token.type == u"EOL" && token.data == QStringView(kEndOfLineData) ? QStringLiteral("\n")
                                                                                     : token.data;
    }
    // The loop cannot notice tokens missing at the end; this comparison does.
    QCOMPARE(rebuilt, program);
}

HALVICK_TEST_GUILESS_MAIN(TstSyntaxForFind)
#include "tst_syntaxforfind.moc"
