// Colouring program text: which characters each firmware's rules give which
// token type, the light and dark colours, colouring a range, a line coloured
// the same wherever it stands, and the editor's highlighter, whose colours
// are no edits (no undo step, no text change) and which recolours only the
// lines that changed. The highlighter runs in a real editing area, which is
// what reports each edit's extent to it.

#include "syntax/regmodule.h"
#include "syntax/syntaxcolor.h"
#include "syntax/syntaxhighlighter.h"
#include "syntax/syntaxmarks.h"
#include "testmain.h"

#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QtTest>

using namespace RegModule;

namespace {

// Drives the colouring code at three levels and compares the results with expected values: the
// mark on a single character, the colour runs of a text, and the formats a highlighter leaves in a
// document. initTestCase fills the global colour pairs and builds the rules, and the tests after
// it read that shared state without changing it. Kind k gets red 10 + k on light and 100 + k on
// dark backgrounds, so an expected colour tells both token type and background. TypeMap turns
// marks into a string that can be read column by column against the program line.
constexpr int kJam = 1;
constexpr int kLatte = 2;
constexpr int kQuest = 3;

// One character per character of the line: the hexadecimal id of the token
// type that marks it, "." where no rule does.
QString TypeMap(int board, const QString& line)
{
    QString map;
    for (const SyntaxMark& mark : MarkLine(board, line)) {
        // A mark's statement counts from 0, and gSyc holds two places per statement, light then
        // dark, so twice the statement is its light rule. One hexadecimal digit is enough for
        // types 0 to 15: type 11 becomes "B".
        map += mark.statement == SyntaxMark::kUnmarked
                   ? QChar(u'.')
                   : QString::number(gSyc(board, 2 * mark.statement).mType, 16).toUpper().front();
    }
    return map;
}

// Every kind gets a colour of its own on each background.
void DistinctPairs()
{
    // VAR is kind 6, for example, and so gets red 16 on light and 106 on dark.
    for (int kind = 0; kind < kSyntaxColorPairCount; ++kind)
        SyntaxColorPairOf(kind) = {QColor(10 + kind, 0, 0), QColor(100 + kind, 0, 0)};
    // Rules copy their colours from the pairs when they are built, so this has to come after the
    // loop. A pair changed later has no effect until the next build.
    MakeSyntaxColor();
}

QList<QTextLayout::FormatRange> FormatsOfBlock(const QTextDocument& document, int block)
{
    // Blocks count from 0. These formats lie over the text for display, which is where Qt's syntax
    // highlighting puts its colours; the document's own character formats are separate from them.
    return document.findBlockByNumber(block).layout()->formats();
}

// The highlighter, recording each line it colours.
class LineRecorder : public SyntaxHighlighter {
public:
    using SyntaxHighlighter::SyntaxHighlighter;
    // Lines in the order they were coloured. A line coloured twice appears twice, so a test can
    // notice superfluous work.
    QStringList lines;

protected:
    void highlightBlock(const QString& text) override
    {
        lines << text;
        SyntaxHighlighter::highlightBlock(text);
    }
};

} // namespace

class TstSyntaxColor : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    // Qt Test calls the slot with the _data suffix first and then runs the slot of the same name
    // once for each row it added.
    void typeOfEveryCharacter_data();
    void typeOfEveryCharacter();
    void whiteTextTakesTheDarkBackgroundColours();
    void aRangeColoursOnlyPiecesStartingInIt();
    void aLineColoursTheSameWhereverItStands();
    void boardTypeWithoutRulesColoursNothing();
    void highlighterColoursWithoutEditingTheDocument();
    void highlighterRecoloursOnlyTheChangedLine();
    void highlighterSwitchedOffLeavesTheTextPlain();
};

void TstSyntaxColor::initTestCase()
{
    DistinctPairs();
}

void TstSyntaxColor::typeOfEveryCharacter_data()
{
    QTest::addColumn<int>("board");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("types");
    // 0 LINE 1 DEC 2 BIN 3 HEX 4 STRING 5 REM 6 VAR 7 ARRAY 8 LOOP 9 COMP
    // A JUMP B OPCODE C CMD D DELIM E EOL F M:Bit
    QTest::newRow("IchigoJam assignment")
        << kJam << QStringLiteral("10 A=5") << QStringLiteral("00E6B1");
    // The minus after ">" is an operator (B) and the 1 alone is the number. The label shares type
    // 1 with the decimal numbers.
    QTest::newRow("IchigoJam condition, string, jump to a label")
        << kJam << QStringLiteral("20 IF A>-1 THEN PRINT \"HI\";B:GOTO @LOOP")
        << QStringLiteral("00E99E6BB1E9999ECCCCCE4444D6DAAAAE11111");
    QTest::newRow("IchigoJam loop, hex and binary numbers, comment")
        << kJam << QStringLiteral("30 FOR I=0 TO 9:POKE #700+I,`101:NEXT 'DONE")
        << QStringLiteral("00E888E6B1E88E1DCCCCE3333B6D2222D8888E55555");
    // The brackets and what they enclose are one array piece, 777, whereas the parentheses of
    // INKEY() are operators.
    QTest::newRow("IchigoJam array element")
        << kJam << QStringLiteral("40 [3]=INKEY():LED 1") << QStringLiteral("00E777BCCCCCBBDCCCE1");
    QTest::newRow("IchigoJam variable at the start of a line")
        << kJam << QStringLiteral("A=1") << QStringLiteral("6B1");
    QTest::newRow("IchigoJam REM hides the words after it")
        << kJam << QStringLiteral("50 REM PRINT A") << QStringLiteral("00E55555555555");
    QTest::newRow("IchigoJam micro:bit word")
        << kJam << QStringLiteral("60 showNumber(A)") << QStringLiteral("00EFFFFFFFFFFB6B");
    // A kana is one character and so one place in the map: the four 4s are two quotes and two
    // kana.
    QTest::newRow("IchigoJam kana in a string")
        << kJam << QStringLiteral("70 ?\"\u01B1\u01B2\"") << QStringLiteral("00EC4444");
    QTest::newRow("IchigoLatte comment")
        << kLatte << QStringLiteral("// led 1") << QStringLiteral("55555555");
    // The minus belongs to the number here, as the 11 for "-1" shows. The name a gets no mark.
    QTest::newRow("IchigoLatte negative number after a sign")
        << kLatte << QStringLiteral("var a = -1;") << QStringLiteral("666E.EBE11D");
    QTest::newRow("IchigoLatte apostrophe is no comment")
        << kLatte << QStringLiteral("if (btn()) led(1) 'x") << QStringLiteral("99E.CCC...ECCC.1.E..");
    QTest::newRow("IchigoLatte function and hex number")
        << kLatte << QStringLiteral("function f(){return 0x1F}") << QStringLiteral("AAAAAAAAE....AAAAAAE3333.");
    QTest::newRow("IchigonQuest commands")
        << kQuest << QStringLiteral("10 LED 1:WAITMS 100") << QStringLiteral("00ECCCE1DCCCCCCE111");
    QTest::newRow("IchigonQuest condition and jump")
        << kQuest << QStringLiteral("20 IF BTN() GOTO 10") << QStringLiteral("00E99ECCCBBEAAAAE11");
    // AccelX counts as a command (C) on this board, whose rules have no micro:bit type.
    QTest::newRow("IchigonQuest sensor word and comment")
        << kQuest << QStringLiteral("30 A=AccelX:'C") << QStringLiteral("00E6BCCCCCCD55");
}

void TstSyntaxColor::typeOfEveryCharacter()
{
    QFETCH(int, board);
    QFETCH(QString, line);
    QFETCH(QString, types);
    QCOMPARE(TypeMap(board, line), types);
}

void TstSyntaxColor::whiteTextTakesTheDarkBackgroundColours()
{
    const QList<ColorRun> light = SyntaxColor(kJam, u"10 A=5", QColor(Qt::black));
    // Red is one step below full, so this is not white and the light colours still apply. The
    // switch is made for white itself, not for bright text in general.
    const QList<ColorRun> nearWhite = SyntaxColor(kJam, u"10 A=5", QColor(0xFEFFFF));
    const QList<ColorRun> dark = SyntaxColor(kJam, u"10 A=5", QColor(Qt::white));
    QCOMPARE(light, nearWhite);
    // LINE, VAR, OPCODE and DEC are kinds 0, 6, 11 and 1, which gives red 100, 106, 111 and 101.
    // The blank at 2 comes from a rule with a fixed colour, white on dark.
    const QList<ColorRun> expectedDark{{0, 2, QColor(100, 0, 0)}, {2, 1, QColor(0xFFFFFF)},
                                       {3, 1, QColor(106, 0, 0)}, {4, 1, QColor(111, 0, 0)},
                                       {5, 1, QColor(101, 0, 0)}};
    QCOMPARE(dark, expectedDark);
    QCOMPARE(light.front(), (ColorRun{0, 2, QColor(10, 0, 0)}));
}

void TstSyntaxColor::aRangeColoursOnlyPiecesStartingInIt()
{
    const QString text = QStringLiteral("10 A=5\n20 B=6\n30 C=7");
    // The line number "20" starts before 8, so it is not coloured; "=" at
    // 11 is; the next line is past the range.
    const QList<ColorRun> runs = SyntaxColor(kJam, text, QColor(Qt::black), 8, 11);
    // The end is inclusive: "=" at 11 is coloured, the 6 at 12 is not. Red 16 is 10 + 6 for VAR
    // and 21 is 10 + 11 for OPCODE.
    const QList<ColorRun> expected{{9, 1, QColor(Qt::black)}, {10, 1, QColor(16, 0, 0)}, {11, 1, QColor(21, 0, 0)}};
    QCOMPARE(runs, expected);
    // An end of -1 means the end of the text, the same as giving no range.
    QCOMPARE(SyntaxColor(kJam, text, QColor(Qt::black), 0, -1), SyntaxColor(kJam, text, QColor(Qt::black)));
    QVERIFY(SyntaxColor(kJam, u"", QColor(Qt::black)).isEmpty());
}

void TstSyntaxColor::aLineColoursTheSameWhereverItStands()
{
    // The line starts with a variable, so what comes before it matters: a line end inside the
    // program, nothing when it stands alone.
    const QString line = QStringLiteral("A=B+1:IF A GOTO 10");
    const QList<ColorRun> alone = SyntaxColorLine(kJam, line, QColor(Qt::black));
    QList<ColorRun> inProgram = SyntaxColor(kJam, QStringLiteral("10 CLS\n") + line + u'\n', QColor(Qt::black));
    // "10 CLS\n" has 7 characters, so the line starts at 7. Earlier runs belong to the first line
    // and are dropped; the others move back by 7 to their positions in the line alone.
    inProgram.erase(inProgram.begin(), std::find_if(inProgram.begin(), inProgram.end(),
                                                     [](const ColorRun& run) { return run.start >= 7; }));
    for (ColorRun& run : inProgram)
        run.start -= 7;
    // A run for the newline after the line would be left over here and make the lists differ.
    QCOMPARE(inProgram, alone);
}

void TstSyntaxColor::boardTypeWithoutRulesColoursNothing()
{
    // Rule sets exist for boards 1 to 3, so 0 lies below them and 7 above.
    QVERIFY(SyntaxColor(0, u"10 A=5", QColor(Qt::black)).isEmpty());
    QVERIFY(SyntaxColor(7, u"10 A=5", QColor(Qt::black)).isEmpty());
}

void TstSyntaxColor::highlighterColoursWithoutEditingTheDocument()
{
    QPlainTextEdit editor;
    editor.setPlainText(QStringLiteral("10 A=5\n20 GOTO 10"));
    QTextDocument& document = *editor.document();
    // Read after setPlainText, and the spy is created after it too, so the checks see what the
    // highlighter does and not the loading of the text.
    const int undoSteps = document.availableUndoSteps();
    QSignalSpy textChanged(&editor, &QPlainTextEdit::textChanged);
    // Declared after the editor and therefore destroyed first, while the document it works on
    // still exists.
    SyntaxHighlighter highlighter(&document);
    highlighter.setBoardType(kJam);
    highlighter.setBaseColour(Qt::white);
    // Lets queued work run, so that colouring put off to the event loop is covered by the checks
    // below.
    QCoreApplication::processEvents();
    QCOMPARE(textChanged.count(), 0);
    QCOMPARE(document.availableUndoSteps(), undoSteps);
    QVERIFY(!document.isModified());
    // Block 1 is "20 GOTO 10". Its first format covers the two digits of the line number, in the
    // dark LINE colour because the base colour is white.
    const QList<QTextLayout::FormatRange> formats = FormatsOfBlock(document, 1);
    QVERIFY(!formats.isEmpty());
    QCOMPARE(formats.front().start, 0);
    QCOMPARE(formats.front().length, 2);
    QCOMPARE(formats.front().format.foreground().color(), QColor(100, 0, 0));
}

void TstSyntaxColor::highlighterRecoloursOnlyTheChangedLine()
{
    QPlainTextEdit editor;
    editor.setPlainText(QStringLiteral("10 A=5\n20 B=6\n30 C=7"));
    LineRecorder highlighter(editor.document());
    highlighter.setBoardType(kJam);
    QCoreApplication::processEvents();  // the colouring a new highlighter schedules
    // Forgets the lines of the first colouring, so that the list records the edit alone.
    highlighter.lines.clear();

    QTextCursor cursor(editor.document()->findBlockByNumber(2));
    cursor.movePosition(QTextCursor::EndOfBlock);
    cursor.insertText(QStringLiteral(":D=8"));
    QCOMPARE(highlighter.lines, QStringList{QStringLiteral("30 C=7:D=8")});
    // 30, blank, C, =, 7, colon, D, = and 8 make nine runs: the formats cover the old part of the
    // line as well as the inserted one.
    QCOMPARE(FormatsOfBlock(*editor.document(), 2).size(), 9);
}

void TstSyntaxColor::highlighterSwitchedOffLeavesTheTextPlain()
{
    QTextDocument document(QStringLiteral("10 A=5"));
    SyntaxHighlighter highlighter(&document);
    highlighter.setBoardType(kJam);
    // No events are processed in between, so the colours have to be there as soon as setBoardType
    // returns.
    QVERIFY(!FormatsOfBlock(document, 0).isEmpty());
    highlighter.setColouring(false);
    QVERIFY(FormatsOfBlock(document, 0).isEmpty());
    highlighter.setColouring(true);
    // The board type is not set again, so it has to survive the time the colouring was off.
    QVERIFY(!FormatsOfBlock(document, 0).isEmpty());
}

// QPlainTextEdit is a widget and needs a QApplication, which is why this is not the guiless main.
// The moc include below is needed because a Q_OBJECT class is defined in a .cpp file.
HALVICK_TEST_MAIN(TstSyntaxColor)
#include "tst_syntaxcolor.moc"
