// The token lists the conversion reads: what the tokeniser makes of the
// lines the conversion relies on, and token lists given by hand, as another
// caller of the conversion may hand them over (a label that is "@" alone, a
// byte-order mark left in a token, white space that is no line end).

#include "microbit/microbitmodule.h"
#include "nodecheck.h"
#include "syntax/syntaxrules.h"
#include "testmain.h"

#include <QtTest>

using RegModule::SyntaxToken;

namespace {

// "TYPE:data" for every token.
QStringList Rows(const QList<SyntaxToken>& tokens)
{
    QStringList rows;
    for (const SyntaxToken& token : tokens)
        rows << token.type + u':' + token.data;
    return rows;
}

// Inverse of Rows for types that hold no colon, so the hand-made rows below must keep to such
// types.
QList<SyntaxToken> Tokens(const QStringList& rows)
{
    QList<SyntaxToken> tokens;
    for (const QString& row : rows) {
        // The search starts at index 1, which leaves at least one character for the type. The
        // first colon found ends the type and later ones stay in the data: "DELIM::" splits at 5
        // into "DELIM" and ":".
        const qsizetype colon = row.indexOf(u':', 1);
        // The middle value is the token's position counted from 1, taken from the list size before
        // the append.
        tokens.append({row.left(colon), tokens.size() + 1, row.mid(colon + 1)});
    }
    return tokens;
}

// fromUtf16 is given no length, so it reads up to a terminating zero. Building the text from the
// module's constant keeps the expected rows in step with it.
const QString kLineEnd = QString::fromUtf16(RegModule::kEndOfLineData);

} // namespace

class TstMicroBitTokens : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void tokeniserRows_data();
    void tokeniserRows();
    void handMadeTokens_data();
    void handMadeTokens();

private:
    // One checker serves every row of handMadeTokens.
    NodeCheck::Node mNode;
};

void TstMicroBitTokens::initTestCase()
{
    // QtTest calls this once ahead of all test functions, so the call precedes every use of
    // SyntaxForFind.
    RegModule::MakeSyntaxColor();
}

void TstMicroBitTokens::tokeniserRows_data()
{
    // Column names and types must match the QFETCH lines in tokeniserRows.
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("IF A=1 THEN B=2")
        << QStringLiteral("IF A=1 THEN B=2")
        << QStringList{"COMP:IF", "SPACE: ", "VAR:A", "OPCODE:=", "DEC:1", "SPACE: ", "COMP:THEN",
                       "SPACE: ", "VAR:B", "OPCODE:=", "DEC:2"};
    QTest::newRow("a negative STEP is one number")
        << QStringLiteral("FOR I=9 TO 0 STEP -1")
        << QStringList{"LOOP:FOR", "SPACE: ", "VAR:I", "OPCODE:=", "DEC:9", "SPACE: ", "LOOP:TO", "SPACE: ",
                       "DEC:0", "SPACE: ", "LOOP:STEP", "SPACE: ", "DEC:-1"};
    QTest::newRow("<> arrives as two operators")
        << QStringLiteral("A<>B") << QStringList{"VAR:A", "OPCODE:<", "OPCODE:>", "VAR:B"};
    // The break between the lines becomes an EOL token, while the end of the last line adds none.
    QTest::newRow("a label after GOSUB, a label opening a line")
        << QStringLiteral("10 GOSUB @SUB\n20 @SUB")
        << QStringList{"LINE:10", "SPACE: ", "JUMP:GOSUB", "SPACE: ", "LABEL:@SUB", "EOL:" + kLineEnd, "LINE:20", "SPACE: ",
                       "LABEL:@SUB"};
    QTest::newRow("OUT with two arguments")
        << QStringLiteral("OUT 1,1") << QStringList{"CMD:OUT", "SPACE: ", "DEC:1", "DELIM:,", "DEC:1"};
    // The quotes remain part of the STRING data.
    QTest::newRow("PRINT of a string and a variable")
        << QStringLiteral("?\"A=\";A") << QStringList{"CMD:?", "STRING:\"A=\"", "DELIM:;", "VAR:A"};
    // The type here is "M:Bit", with a colon of its own. The colon between the statements is a
    // DELIM token.
    QTest::newRow("micro:bit words")
        << QStringLiteral("showIcon 29:A=temperature")
        << QStringList{"M:Bit:showIcon", "SPACE: ", "DEC:29", "DELIM::", "VAR:A", "OPCODE:=", "M:Bit:temperature"};
    QTest::newRow("a function and its argument")
        << QStringLiteral("A=RND(6)") << QStringList{"VAR:A", "OPCODE:=", "CMD:RND", "OPCODE:(", "DEC:6", "OPCODE:)"};
}

void TstMicroBitTokens::tokeniserRows()
{
    QFETCH(QString, program);
    QFETCH(QStringList, rows);
    // Whole lists are compared, so a missing SPACE token or a changed order fails too.
    QCOMPARE(Rows(RegModule::SyntaxForFind(1, program).tokens), rows);
}

void TstMicroBitTokens::handMadeTokens_data()
{
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("expected");
    // "@" alone yields the name "L_", and RETURN yields the closing brace. With no variables
    // given, no "let" line comes first.
    QTest::newRow("a label of \"@\" alone opens a function with a valid name")
        << QStringList() << QStringList{"LABEL:@", "EOL:" + kLineEnd, "CMD:CLS", "EOL:" + kLineEnd, "JUMP:RETURN"}
        << QStringLiteral("function L_() {\nbasic.clearScreen()\n}\n");
    QTest::newRow("a byte-order mark is dropped")
        << QStringList{"A"} << QStringList{QStringLiteral("VAR:\uFEFFA"), "OPCODE:=", "DEC:1"}
        << QStringLiteral("let A=0\nA=1\n");
    // Were the tab taken for a line end, the one-line IF could close early. Instead it only breaks
    // the output line inside the condition, and both B=1 and A=2 stay within the braces.
    QTest::newRow("a tab is no line end")
        << QStringList{"A", "B"}
        << QStringList{"COMP:IF", "VAR:A", "EOL:\t", "COMP:THEN", "VAR:B", "OPCODE:=", "DEC:1", "EOL:\t",
                       "DELIM::", "VAR:A", "OPCODE:=", "DEC:2"}
        << QStringLiteral("let A=0\nlet B=0\nif(A\n) {\nB=1\nA=2\n}\n");
    // "[0]" is in the variable list, yet only A gets a "let" line.
    QTest::newRow("array references get no declaration")
        << QStringList{"[0]", "A"} << QStringList{"VAR:A", "OPCODE:=", "DEC:1"}
        << QStringLiteral("let A=0\nA=1\n");
    // "a" and "A" share a single declaration, and the token "a" is written in upper case.
    QTest::newRow("variables in either letter case are one")
        << QStringList{"a", "A"} << QStringList{"VAR:a", "OPCODE:=", "VAR:A"}
        << QStringLiteral("let A=0\nA=A\n");
}

void TstMicroBitTokens::handMadeTokens()
{
    QFETCH(QStringList, variables);
    QFETCH(QStringList, rows);
    QFETCH(QString, expected);
    const QString javaScript = MicroBitModule::ConvertMicroBitJS(variables, Tokens(rows));
    QCOMPARE(javaScript, expected);
    // Reached only when the text matched, since QCOMPARE returns on failure. It thus checks that
    // the expected text itself parses as JavaScript.
    const QString error = mNode.syntaxError(javaScript);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

HALVICK_TEST_GUILESS_MAIN(TstMicroBitTokens)
#include "tst_microbittokens.moc"
