// BASIC programs as micro:bit JavaScript: the expected text of each, notes
// included, and node's syntax check of every result. The rows show the
// faults that must not come back: braces that do not balance, conditions
// that are not JavaScript, MakeCode names misspelt, pin names inside strings,
// labels that are no valid names, RETURN and CONT where they do not belong.

#include "microbit/microbitmodule.h"
#include "nodecheck.h"
#include "syntax/syntaxrules.h"
#include "testmain.h"

#include <QtTest>

using MicroBitModule::ConvertProgram;

// Passes BASIC programs through ConvertProgram and checks the result in three ways: its exact
// text, with the notes as comment lines ahead of the code; node's syntax check of that text; and,
// for a table of its own, what the code prints when node runs it. Each _data function fills the
// rows for the function of the same name, and a row is a complete program. The tests share mNode,
// so requests go to one node process in turn. initTestCase prepares the syntax rules and ends the
// run early if node is missing.
class TstMicroBitConversion : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void convertsTo_data();
    void convertsTo();
    void waitFollowsTheBoard_data();
    void waitFollowsTheBoard();
    void aValueStandingAsAStatementIsNotedWhereTheBoardStops_data();
    void aValueStandingAsAStatementIsNotedWhereTheBoardStops();
    void programsRunAsOnTheBoard_data();
    void programsRunAsOnTheBoard();
    void anEmptyProgramGivesNothing();
    void notesAloneAreNoJavaScript();

private:
    // Starts its process at the first request, not here. After an answer that does not come in
    // time the process is killed and the next request starts another, so one stuck row does not
    // spoil those behind it. The destructor closes node's input and waits for it to end.
    NodeCheck::Node mNode;
};

// Qt Test runs this once before the other functions and skips them when it fails, so a missing
// node is reported one time and not for each row.
void TstMicroBitConversion::initTestCase()
{
    RegModule::MakeSyntaxColor();
    QVERIFY2(!NodeCheck::NodePath().isEmpty(), "node is not installed (Debian package nodejs)");
}

void TstMicroBitConversion::convertsTo_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("expected");
    // Takes byte arrays so that rows can build long programs with + and repeated(); both texts are
    // read as UTF-8.
    const auto row = [](const char* name, const QByteArray& program, const QByteArray& expected) {
        QTest::newRow(name) << QString::fromUtf8(program) << QString::fromUtf8(expected);
    };

    // Statements and lines.
    row("a colon separates two statements", "10 A=1:B=2\n", "let A=0\nlet B=0\nA=1\nB=2\n");
    // A line left with no statement writes no empty line. The variable is declared ahead of the
    // code, starting at 0.
    row("line numbers, comments and spaces write nothing", "10 'HELLO\n20 REM X\n30  A = 1 \n",
        "let A=0\nA=1\n");
    // JavaScript reads a number with a leading zero as octal or refuses it, so the zeros must go.
    row("leading zeros are dropped", "A=007", "let A=0\nA=7\n");
    // Neither form may reach JavaScript as written: a backquote would open a template string
    // there. #FF is 255 and `101 is 5.
    row("hexadecimal and binary numbers are decimal", "A=#FF+`101", "let A=0\nA=255+5\n");
    row("lower case converts like capitals", "10 if a=1 then print a",
        "let A=0\nif(A==1\n) {\nbasic.showNumber(A)\n}\n");

    // IF lines.
    row("IF THEN", "IF A=1 THEN B=2", "let A=0\nlet B=0\nif(A==1\n) {\nB=2\n}\n");
    // The condition ends before B, since a name cannot follow the complete value 1 within one
    // expression. The first "=" therefore compares and the second assigns.
    row("IF without THEN", "IF A=1 B=2", "let A=0\nlet B=0\nif(A==1\n) {\nB=2\n}\n");
    // The line break before the closing parenthesis belongs to the expected text. JavaScript
    // ignores it there.
    row("IF THEN ELSE", "IF A=1 THEN B=2 ELSE B=3",
        "let A=0\nlet B=0\nif(A==1\n) {\nB=2\n} else {\nB=3\n}\n");
    row("ELIF", "IF A=1 THEN B=2 ELIF A=2 THEN B=3 ELSE B=4",
        "let A=0\nlet B=0\nif(A==1\n) {\nB=2\n} else if(A==2\n) {\nB=3\n} else {\nB=4\n}\n");
    row("a command closes a condition without THEN", "IF A=1 PRINT A",
        "let A=0\nif(A==1\n) {\nbasic.showNumber(A)\n}\n");
    row("a function's parenthesis does not close a condition", "IF ABS(A)=1 THEN B=1",
        "let A=0\nlet B=0\nif(Math.abs(A)==1\n) {\nB=1\n}\n");
    // The colon does not end the block: C=2 depends on the condition as well, and D=3 on the next
    // line does not.
    row("the block runs to the line end", "IF A=1 THEN B=1:C=2\nD=3",
        "let A=0\nlet B=0\nlet C=0\nlet D=0\nif(A==1\n) {\nB=1\nC=2\n}\nD=3\n");
    // Both blocks close at the end of the line, the inner one first, so two braces are due.
    row("every IF of a line is closed", "IF A THEN IF B THEN C=1",
        "let A=0\nlet B=0\nlet C=0\nif(A\n) {\nif(B\n) {\nC=1\n}\n}\n");
    // The block holds nothing once the GOTO is gone, so the IF goes too, yet A keeps its
    // declaration. The note uses the program's own line number.
    row("a dropped GOTO is noted and leaves no empty IF", "10 IF A=1 THEN GOTO 10\n20 B=2",
        "// Line 10: GOTO 10 is left out: JavaScript has no jumps, so the program may run differently.\nlet A=0\nlet B=0\nB=2\n");
    row("GOTO drops only itself, noted", "10 A=1:GOTO 10", "// Line 10: GOTO 10 is left out: JavaScript has no jumps, so the program may run differently.\nlet A=0\nA=1\n");
    // Without a line number in the program, the note counts lines of text from 1.
    row("a computed GOTO is noted as written", "GOTO A*10+5", "// Line 1: GOTO A*10+5 is left out: JavaScript has no jumps, so the program may run differently.\n");
    // A bare number after THEN is a jump without the word GOTO, and it is dropped and noted in the
    // same way.
    row("a line number after THEN is a dropped jump", "10 IF A THEN 100\n20 B=1",
        "// Line 10: the jump to line 100 is left out: JavaScript has no jumps, so the program may run differently.\nlet A=0\nlet B=0\nB=1\n");
    // The first block is empty but has to stay: B=2 must run only when A is not 1.
    row("an IF keeps its block when something else is in it", "IF A=1 THEN GOTO 10 ELSE B=2",
        "// Line 1: GOTO 10 is left out: JavaScript has no jumps, so the program may run differently.\nlet A=0\nlet B=0\nif(A==1\n) {\n} else {\nB=2\n}\n");
    // B=2 goes along with A=1, since without the condition it would run when it should not. C=3 on
    // the next line is untouched. Variables of the dropped line are declared all the same.
    row("an IF whose condition has no counterpart is left out with its line",
        "IF BTN(0) THEN A=1:B=2\nC=3",
        "// Line 1: the IF condition uses a word that has no micro:bit counterpart and is left out.\n"
        "let A=0\nlet B=0\nlet C=0\nC=3\n");
    // The open parenthesis is never closed on the line. Passed on as it stands, it would unbalance
    // the JavaScript.
    row("an IF whose condition does not read is left out with its line", "IF (A=1 THEN B=2\nC=3",
        "// Line 1: the IF condition could not be read and is left out.\nlet A=0\nlet B=0\nlet C=0\nC=3\n");
    row("a second ELSE is left out", "IF A THEN B=1 ELSE B=2 ELSE B=3",
        "// Line 1: a second ELSE is left out with the rest of the line.\n"
        "let A=0\nlet B=0\nif(A\n) {\nB=1\n} else {\nB=2\n}\n");
    // What follows the ELSE was meant to depend on a condition, and there is none, so it must not
    // run as plain code.
    row("ELSE without IF", "ELSE A=1\nB=2",
        "// Line 1: ELSE without IF on its line is left out with the rest of the line.\n"
        "let A=0\nlet B=0\nB=2\n");

    // Conditions.
    row("comparisons and words as JavaScript operators", "IF A<>1 AND B=>2 OR C=<3 THEN D=NOT A MOD 2",
        "let A=0\nlet B=0\nlet C=0\nlet D=0\nif(A!=1&&B>=2||C<=3\n) {\nD=!A%2\n}\n");
    // The "=" inside >=, <= and != must not be doubled. In B=A==4 the first sign assigns and the
    // second compares.
    row("two-character comparisons stay", "IF A>=1 THEN IF A<=2 THEN IF A!=3 THEN B=A==4",
        "let A=0\nlet B=0\nif(A>=1\n) {\nif(A<=2\n) {\nif(A!=3\n) {\nB=A==4\n}\n}\n}\n");
    // A single & or | must not turn into && or ||, which are kept for the words AND and OR.
    row("bit operators stay bit operators", "IF A&4 THEN B=A|1", "let A=0\nlet B=0\nif(A&4\n) {\nB=A|1\n}\n");
    row("an equals sign inside a string stays", "PRINT \"A=1\"", "basic.showString(\"A=1\")\n");
    // Written together, the two signs would become JavaScript's decrement operator, which cannot
    // stand before a number.
    row("a minus before a negative number stays apart", "A=B- -1", "let A=0\nlet B=0\nA=B- -1\n");
    // The blank before the sign does not make -1 a value of its own; the statement is one
    // subtraction.
    row("a minus after a value subtracts", "A=B -1", "let A=0\nlet B=0\nA=B-1\n");

    // FOR ... NEXT.
    row("FOR TO NEXT", "FOR I=1 TO 10:?I:NEXT",
        "let I=0\nfor(I=1; I<=10; I++) {\nbasic.showNumber(I)\n}\nI--\n");
    row("FOR STEP", "FOR I=1 TO 10 STEP 2\nNEXT", "let I=0\nfor(I=1; I<=10; I+=2) {\n}\nI-=2\n");
    row("a negative STEP counts down", "FOR I=10 TO 1 STEP -1\nNEXT I",
        "let I=0\nfor(I=10; I>=1; I+=-1) {\n}\nI+=1\n");
    // The sign of S is unknown during conversion, so the written condition tests it on each pass
    // and picks the matching comparison.
    row("a variable STEP counts either way", "FOR I=0 TO 9 STEP S:NEXT",
        "let I=0\nlet S=0\nfor(I=0; (S)<0?I>=9:I<=9; I+=S) {\n}\nI-=S\n");
    // The expression appears whole in the sign test, the step and the step back. With S=1 the loop
    // leaves at 10, and taking away 2 gives 8.
    row("a STEP expression", "FOR I=0 TO 9 STEP S+1:NEXT",
        "let I=0\nlet S=0\nfor(I=0; (S+1)<0?I>=9:I<=9; I+=S+1) {\n}\nI-=(S+1)\n");
    // Without the I-- the program would show 4 where the board shows 3.
    row("the loop variable lives on after NEXT at the board's last value", "FOR I=1 TO 3:NEXT:?I",
        "let I=0\nfor(I=1; I<=3; I++) {\n}\nI--\nbasic.showNumber(I)\n");
    // A NEXT inside an IF must not close the loop's brace, which encloses the IF. It becomes
    // continue, which also steps I, and the last NEXT closes the loop.
    row("IF THEN NEXT goes on with the loop", "FOR I=1 TO 3\nIF I=2 THEN NEXT\n?I\nNEXT",
        "let I=0\nfor(I=1; I<=3; I++) {\nif(I==2\n) {\ncontinue\n}\nbasic.showNumber(I)\n}\nI--\n");
    row("a FOR that does not read is left out with its body", "FOR I=1:?I:NEXT\nA=1",
        "// Line 1: the FOR loop (with its body) could not be read and is left out.\nlet A=0\nlet I=0\nA=1\n");
    row("CONT in a loop", "FOR I=1 TO 3:IF I=2 THEN CONT\nNEXT",
        "let I=0\nfor(I=1; I<=3; I++) {\nif(I==2\n) {\ncontinue\n}\n}\nI--\n");
    // JavaScript refuses a continue outside a loop, so the whole output would fail the syntax
    // check.
    row("CONT outside a loop is reported", "CONT:A=1",
        "// Line 1: CONT outside a FOR loop is left out.\nlet A=0\nA=1\n");
    // There is no open brace for this NEXT to close; writing one would unbalance the program.
    row("NEXT without FOR is reported", "10 NEXT:A=1",
        "// Line 10: NEXT without FOR is left out.\nlet A=0\nA=1\n");
    // The missing brace is added, but no I-- follows, as no NEXT ended the loop.
    row("a FOR without NEXT is closed", "FOR I=1 TO 3\n?I",
        "// Line 1: the FOR loop has no NEXT and is closed at the end of the program.\n"
        "let I=0\nfor(I=1; I<=3; I++) {\nbasic.showNumber(I)\n}\n");
    row("a FOR without NEXT is noted at its own line", "10 FOR I=1 TO 3\n20 ?I\n",
        "// Line 10: the FOR loop has no NEXT and is closed at the end of the program.\n"
        "let I=0\nfor(I=1; I<=3; I++) {\nbasic.showNumber(I)\n}\n");

    // Commands and functions.
    row("PRINT of a string and a number", "PRINT \"A=\";A", "let A=0\nbasic.showString(\"A=\" + A)\n");
    // The empty string in front makes + join texts. With A=1 and B=2 the output is 12, where A + B
    // alone would give 3.
    row("PRINT of two numbers", "?A;B", "let A=0\nlet B=0\nbasic.showString(\"\" + A + B)\n");
    // RND(6) gives 0 to 5, while randint includes its upper bound, hence the 6 - 1.
    row("RND", "A=RND(6)", "let A=0\nA=randint(0, 6 - 1)\n");
    row("RND of an expression", "A=RND(B+1)", "let A=0\nlet B=0\nA=randint(0, (B+1) - 1)\n");
    // CHR$ gives a string, so PRINT picks showString here and not showNumber.
    row("ABS and CHR$", "A=ABS(B):PRINT CHR$(65)",
        "let A=0\nlet B=0\nA=Math.abs(B)\nbasic.showString(String.fromCharCode(65))\n");
    // The same kind of argument becomes a different name by function: P1 of DigitalPin for IN, P2
    // of AnalogPin for ANA.
    row("pin reads name their pins", "A=IN(1)+ANA(2)",
        "let A=0\nA=pins.digitalReadPin(DigitalPin.P1)+pins.analogReadPin(AnalogPin.P2)\n");
    row("OUT and PWM", "OUT 1,1:PWM 2,100",
        "pins.digitalWritePin(DigitalPin.P1,1)\npins.servoWritePin(AnalogPin.P2,100)\n");
    // The text looks like a call whose pin 1 needs a name, but strings have to pass through
    // unchanged.
    row("a pin call inside a string is untouched", "PRINT \"pins.digitalWritePin(1\"",
        "basic.showString(\"pins.digitalWritePin(1\")\n");
    // The statement goes without a note, unlike a dropped GOTO or array. A is declared though its
    // assignment is gone.
    row("a function without counterpart drops its statement", "A=PEEK(1):B=2", "let A=0\nlet B=0\nB=2\n");
    row("commands without counterpart are dropped", "LIST:RUN:NEW:A=1", "let A=0\nA=1\n");
    row("BEEP CLS TEMPO", "BEEP:CLS:TEMPO 120", "music.ringTone(523)\nbasic.clearScreen()\nmusic.setTempo(120)\n");
    row("BEEP leaves its arguments out", "BEEP 10,5", "music.ringTone(523)\n");
    // WAIT counts sixtieths of a second: 60 is 1000 ms, and 1 is 16.67 ms, cut to 16. For a
    // variable the division is left to the running program.
    row("WAIT", "WAIT 60:WAIT 1:WAIT A",
        "let A=0\nbasic.pause(1000)\nbasic.pause(16)\nbasic.pause(1000*(A)/60)\n");
    // The number is first brought into 16 bits. 65596 less 65536 is 60, so 1000 ms. -40000 plus
    // 65536 is 25536, and 25536*1000/60 is 425600 ms.
    row("WAIT beyond 16 bits waits what the board reads", "WAIT 65596:WAIT -40000",
        "basic.pause(1000)\nbasic.pause(425600)\n");
    // No built-in integer holds these values, so the 16-bit remainder has to be formed while the
    // digits are read. 65536 divides 1 followed by 99 zeros, which leaves 0; the second number
    // leaves 60.
    row("WAIT of a hundred digits waits what the board reads", "WAIT 1" + QByteArray(99, '0') + ":WAIT 1" + QByteArray(98, '0') + "60",
        "basic.pause(0)\nbasic.pause(1000)\n");
    // LOCATE writes no code of its own: it sets the position that later LED statements carry,
    // which is 0,0 before the first LOCATE.
    row("LOCATE and LED", "LED 1:LOCATE 2,3:LED 1:LED 0", "led.plot(0,0)\nled.plot(2,3)\nled.unplot(2,3)\n");

    // Numbers as the board reads them in any statement.
    row("blanks between the digits of a number", "A=1 2+#1 0+`1 1", "let A=0\nA=12+16+3\n");
    // Just the statement with the fraction is left out; the line goes on with B=2.
    row("a fraction is left out, noted", "A=1.5:B=2",
        "// Line 1: the statement holds a fraction, at which the board stops with Syntax error, and is left out.\n"
        "let A=0\nlet B=0\nB=2\n");
    // JavaScript would accept A=+1, so node's check could not reveal a difference from the board
    // here.
    row("a plus sign before a value is left out, noted", "A=+1:B=2",
        "// Line 1: the statement holds a + before a value, at which the board stops with Syntax error, and is "
        "left out.\nlet A=0\nlet B=0\nB=2\n");
    // As with other conditions that cannot be converted, B=1 goes with the IF, and the note speaks
    // of the condition and not of a statement.
    row("a fraction in a condition is noted with its line", "IF A=1.5 THEN B=1\nC=1",
        "// Line 1: the IF condition holds a fraction, at which the board stops with Syntax error, and is left "
        "out.\nlet A=0\nlet B=0\nlet C=0\nC=1\n");
    row("an array is reported", "[0]=5:A=1",
        "// Line 1: the statement uses an array, which is not converted, and is left out.\nlet A=0\nA=1\n");
    // Fifty levels are well inside the limit of 100 that the rows below run into, and the brackets
    // come out unchanged.
    row("brackets nested as deep as a program needs", "A=" + QByteArray(50, '(') + "1" + QByteArray(50, ')'),
        "let A=0\nA=" + QByteArray(50, '(') + "1" + QByteArray(50, ')') + "\n");
    row("brackets nested too deep are reported", "A=" + QByteArray(6000, '(') + "1" + QByteArray(6000, ')') + ":B=1",
        "// Line 1: the statement nests brackets or signs more than 100 deep and is left out.\n"
        "let A=0\nlet B=0\nB=1\n");
    // The depth has to be limited while reading. A reader that calls itself for each bracket would
    // exhaust the stack at 200000 levels before a later check could run.
    row("brackets nested far too deep for the stack are reported",
        "A=" + QByteArray(200000, '(') + "1" + QByteArray(200000, ')') + ":B=1",
        "// Line 1: the statement nests brackets or signs more than 100 deep and is left out.\n"
        "let A=0\nlet B=0\nB=1\n");
    // Here the limit is met inside a condition, so the rest of the line goes as well.
    row("a condition nested too deep is reported", "IF " + QByteArray(6000, '(') + "A" + QByteArray(6000, ')') + " THEN B=1\nC=1",
        "// Line 1: the IF condition nests brackets or signs more than 100 deep and is left out.\n"
        "let A=0\nlet B=0\nlet C=0\nC=1\n");
    // A row of signs nests like brackets, each sign applying to everything behind it, and so
    // counts towards the same limit.
    row("signs nested too deep are reported", "A=" + QByteArray("- ").repeated(6000) + "1:B=1",
        "// Line 1: the statement nests brackets or signs more than 100 deep and is left out.\n"
        "let A=0\nlet B=0\nB=1\n");
    row("calls nested too deep are reported", "A=" + QByteArray("ABS(").repeated(6000) + "1" + QByteArray(6000, ')') + ":B=1",
        "// Line 1: the statement nests brackets or signs more than 100 deep and is left out.\n"
        "let A=0\nlet B=0\nB=1\n");
    // The backslash means nothing special in the BASIC string and is doubled for JavaScript, where
    // it would start an escape. Without the added quote the string would run on into the code
    // behind it.
    row("a string keeps a backslash and gets its closing quote", "PRINT \"A\\B",
        "basic.showString(\"A\\\\B\")\n");

    // Labels.
    row("GOSUB calls the label's function", "10 GOSUB @SUB\n20 END\n30 @SUB\n40 ?1\n50 RETURN",
        "SUB()\nfunction SUB() {\nbasic.showNumber(1)\n}\n");
    // GSB and RTN are treated as GOSUB and RETURN. A RETURN that ends the subroutine writes the
    // closing brace and no return statement.
    row("GSB and RTN", "GSB @S\n@S\nRTN", "S()\nfunction S() {\n}\n");
    // The board lands a label on the first label line whose label begins
    // it, letter case included.
    row("GOSUB finds a label only in its own letter case", "GOSUB @sub\n@SUB\nRETURN",
        "// Line 1: GOSUB @sub is left out: no line begins with that label, in its letter case.\n"
        "function SUB() {\n}\n");
    // Loop and LOOP must stay apart, as JavaScript names differ by case too.
    row("labels in two letter cases are two functions",
        "GOSUB @Loop:GOSUB @LOOP\n@Loop\n?1\nRETURN\n@LOOP\n?2\nRETURN",
        "Loop()\nLOOP()\nfunction Loop() {\nbasic.showNumber(1)\n}\nfunction LOOP() {\nbasic.showNumber(2)\n}\n");
    // In JavaScript a second function A would replace the first, and the call would show 2. The
    // later label gets the name L_A, so that A() shows 1 as on the board.
    row("a label written twice calls its first line", "GOSUB @A\n@A\n?1\nRETURN\n@A\n?2\nRETURN",
        "A()\nfunction A() {\nbasic.showNumber(1)\n}\nfunction L_A() {\nbasic.showNumber(2)\n}\n");
    row("GOSUB that lands on an earlier label which begins its own is reported",
        "10 GOSUB @Loop\n20 @L\n30 ?1\n40 RETURN\n50 @Loop\n60 ?2\n70 RETURN",
        "// Line 10: GOSUB @Loop is left out: the board lands on @L of line 20, whose label begins it, and reads "
        "on after that label.\nfunction L() {\nbasic.showNumber(1)\n}\nfunction Loop() {\nbasic.showNumber(2)\n}\n");
    row("GOSUB lands on a label line only", "10 GOSUB @A\n20  @A\n30 RETURN",
        "// Line 10: GOSUB @A is left out: no line begins with that label, in its letter case.\n"
        "function A() {\n}\n");
    // The board types a tab as two blanks and keeps one of them after the
    // line's number: line 40 begins with a blank, no label line.
    row("a tab after the line number makes no label line",
        "10 GOSUB @A\n20 ?9\n30 END\n40\t@A:?5:RETURN\n50 @A:?1:RETURN",
        "L_A()\nbasic.showNumber(9)\nfunction A() {\nbasic.showNumber(5)\n}\nfunction L_A() {\nbasic.showNumber(1)\n}\n");
    // The board needs no blank after a line's number.
    row("a label line without a blank after its number", "10 GOSUB @A\n20 END\n30@A:?1:RETURN",
        "A()\nfunction A() {\nbasic.showNumber(1)\n}\n");
    // The apostrophe ends the label, which is @A, and the X is passed over up to the colon.
    row("a label line without a blank after its number, with a comment", "10 GOSUB @A\n20 END\n30@A'X:?1:RETURN",
        "A()\nfunction A() {\nbasic.showNumber(1)\n}\n");
    row("a line without a blank after its number", "10 ?1\n50?3\n60 ?4",
        "basic.showNumber(1)\nbasic.showNumber(3)\nbasic.showNumber(4)\n");
    // The B between the tab and the colon belongs to the part passed over, so no code comes from
    // it, though it is still declared.
    row("a tab ends a label line's label", "10 GOSUB @A\n20 END\n30 @A\tB:?1:RETURN",
        "let B=0\nA()\nfunction A() {\nbasic.showNumber(1)\n}\n");
    // The value of @L+1 is not the label's line, so calling L() would be wrong. With no label line
    // named @L+1, the plus sign is taken as a sum.
    row("GOSUB that computes its line is reported", "GOSUB @L+1\n@L\n?1\nRETURN",
        "// Line 1: GOSUB @L+1 is left out: it computes the line it calls.\nfunction L() {\nbasic.showNumber(1)\n}\n");
    // A label line's label runs up to ":", "'" or a blank, signs and points
    // included, and what follows it up to ":" the board passes over.
    row("a label with a plus sign is one label", "10 GOSUB @A+1\n20 END\n40 @A+1:?1:RETURN",
        "A_1()\nfunction A_1() {\nbasic.showNumber(1)\n}\n");
    // A point cannot stand in a JavaScript function name, so it becomes an underscore in the call
    // and in the function alike.
    row("a label with a point is one label", "10 GOSUB @L.1\n20 END\n30 @L.1:?2:RETURN",
        "L_1()\nfunction L_1() {\nbasic.showNumber(2)\n}\n");
    // The ?3 and ?4 stand between a label and the next colon and are passed over. A label in the
    // middle of a line opens no function, and ?5 still belongs to the IF of its line.
    row("what a label statement passes over is left out", "10 ?1:@L ?3:?2\n20 IF A @M ?4:?5",
        "let A=0\nbasic.showNumber(1)\nbasic.showNumber(2)\nif(A\n) {\nbasic.showNumber(5)\n}\n");
    // A label statement ends at the first colon, in a string or a comment
    // too, and the board runs what follows it. The label line's label is @L"A.
    row("a colon in a string ends a label statement", "10 @L\"A:?1",
        "function L_A() {\nbasic.showNumber(1)\n}\n");
    // Elsewhere REM would swallow the rest of the line. Behind a label the comment ends at the
    // colon, so ?3 and RETURN are code.
    row("a colon in a comment ends a label statement", "10 GOSUB @A\n20 END\n40 @A REM x:?3:RETURN",
        "A()\nfunction A() {\nbasic.showNumber(3)\n}\n");
    row("a colon after an apostrophe ends a label statement", "10 GOSUB @A\n20 END\n40 @A'x:?3:RETURN",
        "A()\nfunction A() {\nbasic.showNumber(3)\n}\n");
    row("a colon in a comment ends a label statement within a line", "10 ?1:@X REM y:?2",
        "basic.showNumber(1)\nbasic.showNumber(2)\n");
    // Each label statement ends at its own next colon: the first takes "y", the second "REM w",
    // and ?2 runs.
    row("two label statements in one comment", "10 ?1:@X'y:@Z REM w:?2",
        "basic.showNumber(1)\nbasic.showNumber(2)\n");
    // B occurs just behind the comment's colon. Had the variables been collected with the comment
    // taken as reaching the line end, the declaration would be missing.
    row("a variable after a label statement's comment is declared", "10 @A'x:B=2",
        "let B=0\nfunction A() {\nB=2\n}\n");
    row("a call after a label statement's comment", "10 ?1:@X'y:GOSUB @S\n20 END\n30 @S:?4:RETURN",
        "basic.showNumber(1)\nS()\nfunction S() {\nbasic.showNumber(4)\n}\n");
    // RETURN inside an IF becomes a return statement and leaves the function open, so A=1 stays in
    // it. The RETURN on a line of its own closes it.
    row("IF THEN RETURN returns from the subroutine", "@SUB\nIF A THEN RETURN\nA=1\nRETURN",
        "let A=0\nfunction SUB() {\nif(A\n) {\nreturn\n}\nA=1\n}\n");
    // The first RETURN has closed the function, so the second stands outside any.
    row("a second RETURN is reported", "@SUB\n?1\nRETURN\nRETURN",
        "// Line 4: RETURN outside a subroutine is left out.\nfunction SUB() {\nbasic.showNumber(1)\n}\n");
    row("RETURN before any label is reported", "RETURN:A=1",
        "// Line 1: RETURN outside a subroutine is left out.\nlet A=0\nA=1\n");
    // Event labels need no RETURN: a handler is closed by the next label or by the end of the
    // program.
    row("event handlers", "@ButtonA\n?1\n@ButtonB\n?2",
        "input.onButtonPressed(Button.A, () => {\nbasic.showNumber(1)\n})\n"
        "input.onButtonPressed(Button.B, () => {\nbasic.showNumber(2)\n})\n");
    // A handler passed as an arrow function has no name to call. The body moves into a function
    // BtnA, which the handler and the GOSUB both call.
    row("GOSUB to an event label calls the function the handler runs", "GOSUB @BtnA\n@BtnA\n?1\nRETURN",
        "BtnA()\ninput.onButtonPressed(Button.A, () => {\nBtnA()\n})\nfunction BtnA() {\nbasic.showNumber(1)\n}\n");
    // Three reasons to change a name: 1ST begins with a digit, A is already a variable, and new is
    // a reserved word. Each gets L_ in front.
    row("labels become valid names", "@1ST\n@A\nA=1\n@new",
        "let A=0\nfunction L_1ST() {\n}\nfunction L_A() {\nA=1\n}\nfunction L_new() {\n}\n");
    // The loop is closed first; otherwise the function would be declared inside the loop's block
    // and the braces would close in the wrong order.
    row("a label closes an open loop", "FOR I=1 TO 3\n@MAIN\n?1",
        "// Line 1: the FOR loop has no NEXT and is closed before the label of line 2.\n"
        "let I=0\nfor(I=1; I<=3; I++) {\n}\nfunction MAIN() {\nbasic.showNumber(1)\n}\n");
    // As a function that nothing calls, the code behind @LOOP would not run. It stays in the main
    // program instead, and 2 is shown after 1.
    row("a label only GOTO names is a place the program runs through",
        "10 ?1\n20 @LOOP\n30 ?2\n40 GOTO @LOOP",
        "// Line 40: GOTO @LOOP is left out: JavaScript has no jumps, so the program may run differently.\nbasic.showNumber(1)\nbasic.showNumber(2)\n");
    // @L stands inside the subroutine S. It must not close it, so ?2 stays in S() and the RETURN
    // behind it ends S.
    row("a label only GOTO names leaves the subroutine before it open", "GOSUB @S\n@S\n?1\n@L\n?2\nRETURN\nGOTO @L",
        "// Line 7: GOTO @L is left out: JavaScript has no jumps, so the program may run differently.\nS()\nfunction S() {\nbasic.showNumber(1)\nbasic.showNumber(2)\n}\n");
    // GOSUB needs something to call, so it decides, and the GOTO is dropped with its note.
    row("a label GOSUB calls is a function though GOTO names it too", "GOSUB @S:GOTO @S\n@S\nRETURN",
        "// Line 1: GOTO @S is left out: JavaScript has no jumps, so the program may run differently.\nS()\nfunction S() {\n}\n");
    row("an event label GOTO names is its handler", "GOTO @ButtonA\n@ButtonA\n?1",
        "// Line 1: GOTO @ButtonA is left out: JavaScript has no jumps, so the program may run differently.\ninput.onButtonPressed(Button.A, () => {\nbasic.showNumber(1)\n})\n");
    // A call to a function that does not exist would pass node's syntax check and fail when run,
    // so the conversion itself has to catch it.
    row("GOSUB to a missing label is reported", "GOSUB @NONE:A=1",
        "// Line 1: GOSUB @NONE is left out: no line begins with that label, in its letter case.\nlet A=0\nA=1\n");
    // rcvdNum in the handler's body becomes the name of the handler's parameter, receivedNumber.
    row("radio data handler", "@radioRcvdNum\nshowNumber rcvdNum",
        "radio.onDataPacketReceived( ({ receivedNumber }) =>  {\nbasic.showNumber(receivedNumber)\n})\n");

    // micro:bit words.
    row("MakeCode's names", "showIcon 29:showArrow 2:A=ledBrightness+mag_x+rot_pitch",
        "let A=0\nbasic.showIcon(IconNames.EigthNote)\nbasic.showArrow(ArrowNames.East)\n"
        "A=led.brightness()+input.magneticForce(Dimension.X)+input.rotation(Rotation.Pitch)\n");
    // Notes and lengths are looked up in tables: "C" becomes 262 and ">A" 880, length 4 is Quarter
    // and 8 is Eighth. The numbers of a melody and of its option turn into names in the same way.
    row("music tables", "playTone \"C\",4:ringTone \">A\":beginMelody 0,1:rest 8",
        "music.playTone(262,music.beat(BeatFraction.Quarter))\nmusic.ringTone(880)\n"
        "music.beginMelody(music.builtInMelody(Melodies.Dadadadum),MelodyOptions.Once)\n"
        "music.rest(music.beat(BeatFraction.Eighth))\n");
    // The board does not run micro:bit words: its Syntax error at a value
    // alone says nothing of one that holds such a word.
    row("a micro:bit value alone stays as written", "ledBrightness:?1", "led.brightness()\nbasic.showNumber(1)\n");
    // Quotes stay around the text, since taking them off would leave two names side by side and no
    // valid argument.
    row("an icon name that is no plain value stays a string", "showIcon \"a b\"", "basic.showIcon(\"a b\")\n");
    // Each digit becomes one LED, 1 as # and 0 as a point, with blanks between.
    row("LED pattern", "showLeds \"10001\"", "basic.showLeds('# . . . #')\n");
    row("pin words", "DigitalWrite 0,1:SetPullup 1:A=DigitalRead(2)",
        "let A=0\npins.digitalWritePin(DigitalPin.P0,1)\npins.setPull(DigitalPin.P1, PinPullMode.PullUp)\n"
        "A=pins.digitalReadPin(DigitalPin.P2)\n");
    // The commas belong to the inner call. Taken as showNumber's own, they would split its single
    // argument in five.
    row("a value call inside a call", "showNumber pinsMap(A,0,1023,0,4)",
        "let A=0\nbasic.showNumber(pins.map(A,0,1023,0,4))\n");
    // These words stand for calls complete with their arguments, so ledEnable needs no value
    // behind it to give enable(true).
    row("whole calls leave arguments out", "clearScreen:ledEnable:radioSetTransmitSerialNumberTrue",
        "basic.clearScreen()\nled.enable(true)\nradio.setTransmitSerialNumber(true)\n");
    // The words are found whatever their letter case: accel_Y here, mag_x in an earlier row.
    row("sensor values", "A=temperature+accel_Y+lightLevel:B=IsBtnA",
        "let A=0\nlet B=0\nA=input.temperature()+input.acceleration(Dimension.Y)+input.lightLevel()\n"
        "B=input.buttonIsPressed(Button.A)\n");
}

void TstMicroBitConversion::convertsTo()
{
    QFETCH(QString, program);
    QFETCH(QString, expected);
    const MicroBitModule::Conversion conversion = ConvertProgram(program);
    QCOMPARE(conversion.text(), expected);
    // The complete text is checked, notes included, so a note that broke out of its comment line
    // would fail here. The code is parsed and not run, so MakeCode's names need not exist.
    const QString error = mNode.syntaxError(conversion.text());
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

// WAIT with every form of argument, each checked against the board's
// firmware: it waits ticks of 1/60 s, read in 16 bits, and stops with Syntax
// error where the statement is left out here.
void TstMicroBitConversion::waitFollowsTheBoard_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("expected");
    const auto row = [](const char* name, const char* program, const QString& expected) {
        QTest::newRow(name) << QString::fromUtf8(program) << expected;
    };
    const QString second = QStringLiteral("basic.pause(1000)\n");
    // Builds the note for a statement the board refuses. Its wording has to match the converter's
    // to the letter, as the texts are compared whole.
    const auto refused = [](const char* what) {
        return QStringLiteral("// Line 1: the statement %1, at which the board stops with Syntax error, and is left "
                              "out.\n")
            .arg(QLatin1StringView(what));
    };
    const QString fraction = refused("holds a fraction");
    const QString arguments = refused("lacks an argument or has one too many");

    // Waits of a number the board reads: the pause is known.
    row("decimal", "WAIT 60", second);
    row("hexadecimal", "WAIT #3C", second);
    row("hexadecimal in lower case", "WAIT #3c", second);
    row("binary", "WAIT `111100", second);
    row("blanks between decimal digits", "WAIT 6 0", second);
    // The digits join to 1000 ticks, which is 16666.67 ms, cut to 16666.
    row("blanks among four digits", "WAIT 1 0 00", QStringLiteral("basic.pause(16666)\n"));
    // 3C is 60. The C is a digit here, but its name still gets a declaration, which does no harm
    // to the result.
    row("blanks after # and between hex digits", "WAIT # 3 C", "let C=0\n" + second);
    row("blanks after ` and between binary digits", "WAIT ` 11 1100", second);
    // A negative number that fits 16 bits keeps its sign, and the pause comes out negative.
    row("negative", "WAIT -60", QStringLiteral("basic.pause(-1000)\n"));
    // #1003C is 65596, and its low 16 bits are 60 again.
    row("hexadecimal beyond 16 bits", "WAIT #1003C", second);
    // Seventeen ones leave sixteen in 16 bits, which is -1. The pause of -16.67 ms is rounded down
    // to -17, not towards zero.
    row("binary of 17 ones, -1 in 16 bits", "WAIT `11111111111111111", QStringLiteral("basic.pause(-17)\n"));
    // The second argument is accepted and then dropped, because basic.pause takes the time alone.
    row("a second argument, whether the screen stays on", "WAIT 60,0", second);
    row("a second argument after blanks between digits", "WAIT 6 0,1", second);

    // Waits of an expression: the micro:bit works it out.
    row("an expression", "WAIT 30*2", QStringLiteral("basic.pause(1000*(30*2)/60)\n"));
    // Not worked out beforehand, although it holds no variable. The blank between the signs stays,
    // or they would become a decrement operator.
    row("a minus before a minus", "WAIT - -60", QStringLiteral("basic.pause(1000*(- -60)/60)\n"));
    row("a variable and a second argument", "WAIT A,0", QStringLiteral("let A=0\nbasic.pause(1000*(A)/60)\n"));

    // What the board stops at.
    row("a fraction", "WAIT 1.5", fraction);
    row("a fraction below 1", "WAIT 0.5", fraction);
    // The fraction must be found before the number is brought into 16 bits, or it would pass as a
    // whole number.
    row("a fraction beyond 16 bits", "WAIT 99999.5", fraction);
    row("a point before the digits", "WAIT .5", fraction);
    row("a point after the digits", "WAIT 1.", fraction);
    // Blanks between digits are skipped, so the point still belongs to the number 1.
    row("a point after a blank", "WAIT 1 .5", fraction);
    row("a fraction in an expression", "WAIT A*1.5", fraction);
    // The second argument never reaches the output, but it must be checked, since the board reads
    // it as well.
    row("a fraction in the second argument", "WAIT 60,1.5", fraction);
    row("a plus sign", "WAIT +60", refused("holds a + before a value"));
    row("# without a digit", "WAIT #", refused("holds # or ` without a digit after it"));
    // The digit 2 is not binary, so the backquote has no digit that it can use.
    row("` without a binary digit", "WAIT `2", refused("holds # or ` without a digit after it"));
    row("no argument", "WAIT", arguments);
    // The comma announces an argument that does not come; one or two complete ones are accepted.
    row("an empty second argument", "WAIT 6,", arguments);
    row("an empty first argument", "WAIT ,1", arguments);
    row("a third argument", "WAIT 6,1,2", arguments);
    // JavaScript would take 0x3C as 60 and node would not object, so the refusal has to come from
    // the conversion.
    row("C's hexadecimal notation", "WAIT 0x3C",
        QStringLiteral("// Line 1: the statement could not be read and is left out.\n"));
}

void TstMicroBitConversion::waitFollowsTheBoard()
{
    QFETCH(QString, program);
    QFETCH(QString, expected);
    const MicroBitModule::Conversion conversion = ConvertProgram(program);
    QCOMPARE(conversion.text(), expected);
    const QString error = mNode.syntaxError(conversion.text());
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

// A statement that is a value alone: the board's firmware answers RUN with
// "Syntax error in" the line (the column "board"). It is left out, and the
// note names that line and the statement, also where the statement stands
// after the colon in a label line's comment, which the board runs as code.
void TstMicroBitConversion::aValueStandingAsAStatementIsNotedWhereTheBoardStops_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("board");
    QTest::addColumn<QString>("expected");
    const auto row = [](const char* name, const char* program, const char* board, const char* expected) {
        QTest::newRow(name) << QString::fromUtf8(program) << QString::fromUtf8(board) << QString::fromUtf8(expected);
    };
    // The statement is quoted in the note as the program has it, letter case included, while the
    // declaration uses the capital letter: "b" in the note goes with let B=0.
    const auto note = [](const char* line, const char* statement) {
        return QStringLiteral("// Line %1: the statement %2 is a value without an assignment, at which the board "
                              "stops with Syntax error, and is left out.\n")
            .arg(QLatin1StringView(line), QLatin1StringView(statement))
            .toUtf8();
    };
    // Shared by the REM and the apostrophe row, which have to give the same result: "a" is passed
    // over as comment, the colon ends it, b is the refused value, and ?4 still runs.
    const QByteArray calledB =
        note("40", "b") + "let B=0\nS()\nbasic.showNumber(9)\nfunction S() {\nbasic.showNumber(4)\n}\n";
    row("after the colon in a label line's comment", "10 GOSUB @S\n20 ?9\n30 END\n40 @S REM a:b:?4:RETURN",
        "Syntax error in 40", calledB);
    row("after the colon in a label line's apostrophe comment", "10 GOSUB @S\n20 ?9\n30 END\n40 @S'a:b:?4:RETURN",
        "Syntax error in 40", calledB);
    row("after the colon in a label line's comment, in capitals", "10 GOSUB @S\n20 ?9\n30 END\n40 @S REM A:B:?4:RETURN",
        "Syntax error in 40",
        note("40", "B") + "let B=0\nS()\nbasic.showNumber(9)\nfunction S() {\nbasic.showNumber(4)\n}\n");
    // With b left out the subroutine is empty, but S() is called and must therefore exist.
    row("last in a label line's comment", "10 GOSUB @S\n20 ?9\n30 END\n40 @S REM x:b:RETURN", "Syntax error in 40",
        note("40", "b") + "let B=0\nS()\nbasic.showNumber(9)\nfunction S() {\n}\n");
    row("on the line after a label line's comment", "10 GOSUB @S\n20 ?9\n30 END\n40 @S REM a\n50 b\n60 ?4:RETURN",
        "Syntax error in 50",
        note("50", "b") + "let B=0\nS()\nbasic.showNumber(9)\nfunction S() {\nbasic.showNumber(4)\n}\n");
    row("after a label statement's comment within a line", "10 ?1:@X REM y:b:?2", "Syntax error in 10",
        note("10", "b") + "let B=0\nbasic.showNumber(1)\nbasic.showNumber(2)\n");
    row("a variable", "10 a:?1", "Syntax error in 10", note("10", "a") + "let A=0\nbasic.showNumber(1)\n");
    row("a variable after a statement", "10 ?1:B", "Syntax error in 10",
        note("10", "B") + "let B=0\nbasic.showNumber(1)\n");
    row("a sum", "10 A+1:?1", "Syntax error in 10", note("10", "A+1") + "let A=0\nbasic.showNumber(1)\n");
    // With == the statement compares and throws the result away; a single = would have been an
    // assignment and kept.
    row("a comparison", "10 A==1:?A", "Syntax error in 10", note("10", "A==1") + "let A=0\nbasic.showNumber(A)\n");
    // A string alone is a valid JavaScript statement, so node's check would let it through.
    row("a string", "10 \"X\":?1", "Syntax error in 10", note("10", "\"X\"") + "basic.showNumber(1)\n");
    row("a function", "10 ABS(1):?1", "Syntax error in 10", note("10", "ABS(1)") + "basic.showNumber(1)\n");
    // Reported, although the word has no counterpart; a word like that inside an assignment is
    // dropped without a note.
    row("a function without counterpart", "10 BTN:?1", "Syntax error in 10",
        note("10", "BTN") + "basic.showNumber(1)\n");
    // The IF loses its one statement and goes with it, while ?3 on the next line stays.
    row("after THEN", "10 IF 1 THEN A\n20 ?3", "Syntax error in 10",
        note("10", "A") + "let A=0\nbasic.showNumber(3)\n");
    // Here the THEN block still has a statement, so the IF stays, with an empty else block.
    row("after ELSE", "10 IF 0 THEN ?1 ELSE A\n20 ?2", "Syntax error in 10",
        note("10", "A") + "let A=0\nif(0\n) {\nbasic.showNumber(1)\n} else {\n}\nbasic.showNumber(2)\n");
    row("in a loop", "10 FOR I=1 TO 2:A:NEXT", "Syntax error in 10",
        note("10", "A") + "let A=0\nlet I=0\nfor(I=1; I<=2; I++) {\n}\nI--\n");
}

void TstMicroBitConversion::aValueStandingAsAStatementIsNotedWhereTheBoardStops()
{
    QFETCH(QString, program);
    QFETCH(QString, board);
    QFETCH(QString, expected);
    const MicroBitModule::Conversion conversion = ConvertProgram(program);
    QCOMPARE(conversion.text(), expected);
    // Takes the line number as the last word of the board's message: "Syntax error in 40" gives
    // "40".
    const QString line = board.sliced(board.lastIndexOf(u' ') + 1);
    QVERIFY2(conversion.notes.size() == 1 && conversion.notes.front().startsWith(QStringLiteral("Line %1: ").arg(line))
                 && conversion.notes.front().contains(QStringLiteral("the board stops with Syntax error")),
             qPrintable(conversion.notes.join(u'\n')));
    const QString error = mNode.syntaxError(conversion.text());
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

// Converted programs run by node, with what they show printed: a FOR
// variable ends at the last value the loop ran with, as on the board, code
// after a label that only GOTO names runs, GOSUB calls the label line of
// its own letter case and of its whole label, what a label statement
// passes over does not run and what follows its colon does, in a comment or
// a string too. Each shows what the board's firmware prints.
void TstMicroBitConversion::programsRunAsOnTheBoard_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("shown");
    QTest::newRow("counting up") << "FOR I=1 TO 3:NEXT:?I" << "3";
    QTest::newRow("counting down past the end") << "FOR I=10 TO 1 STEP -3:NEXT:?I" << "1";
    QTest::newRow("a step past the end") << "FOR I=1 TO 10 STEP 4:NEXT:?I" << "9";
    QTest::newRow("a variable step") << "S=2:FOR I=0 TO 5 STEP S:NEXT:?I" << "4";
    QTest::newRow("a negative variable step") << "S=-2:FOR I=5 TO 0 STEP S:NEXT:?I" << "1";
    QTest::newRow("nested loops") << "FOR I=1 TO 3:FOR J=1 TO 2:NEXT:NEXT:?I*10+J" << "32";
    // The pass that CONT cuts short still steps I, so the loop ends at 4 as usual.
    QTest::newRow("a loop with CONT") << "FOR I=1 TO 4:IF I=2 THEN CONT\nNEXT\n?I" << "4";
    QTest::newRow("code after a label GOTO names") << "10 ?1\n20 @LOOP\n30 ?2\n40 GOTO @LOOP" << "1\n2";
    // A call that ignored letter case would show one number twice.
    QTest::newRow("labels in two letter cases")
        << "10 GOSUB @Loop:GOSUB @LOOP\n20 END\n30 @Loop\n40 ?1\n50 RETURN\n60 @LOOP\n70 ?2\n80 RETURN" << "1\n2";
    QTest::newRow("a label with a plus sign") << "10 GOSUB @A+1\n20 END\n40 @A+1:?1:RETURN" << "1";
    QTest::newRow("a label with a point") << "10 GOSUB @L.1\n20 END\n30 @L.1:?2:RETURN" << "2";
    QTest::newRow("a label statement within a line") << "10 ?1:@L ?3:?2" << "1\n2";
    QTest::newRow("a colon in a comment behind a label")
        << "10 GOSUB @A\n20 ?9\n30 END\n40 @A REM x:?3:RETURN" << "3\n9";
    QTest::newRow("a colon after an apostrophe behind a label")
        << "10 GOSUB @A\n20 ?9\n30 END\n40 @A'x:?3:RETURN" << "3\n9";
    QTest::newRow("a colon in a comment behind a label within a line") << "10 ?1:@X REM y:?2" << "1\n2";
    QTest::newRow("a colon in a string behind a label") << "10 ?1:@L\"x:?2" << "1\n2";
    QTest::newRow("lower case after the colon in a comment behind a label")
        << "10 GOSUB @S\n20 ?9\n30 END\n40 @S REM x:print 4:return" << "4\n9";
    // The assignment must run too and not just the printing: 0 in place of 5 would mean it was
    // taken for comment.
    QTest::newRow("an assignment after the colon in a comment behind a label")
        << "10 GOSUB @S\n20 ?9\n30 END\n40 @S REM a:b=5:?b:RETURN" << "5\n9";
    QTest::newRow("a blank and an apostrophe behind a label")
        << "10 GOSUB @S\n20 ?9\n30 END\n40 @S 'a:b=1:?b+3:RETURN" << "4\n9";
    QTest::newRow("a call after a label statement's comment")
        << "10 ?1:@X'y:GOSUB @S\n20 END\n30 @S:?4:RETURN" << "1\n4";
    QTest::newRow("a label line without a blank after its number")
        << "10 GOSUB @A\n20 ?9\n30 END\n40@A:?1:RETURN" << "1\n9";
    QTest::newRow("a label line without a blank after its number, with a comment")
        << "10 GOSUB @A\n20 ?9\n30 END\n40@A'X:?1:RETURN" << "1\n9";
    QTest::newRow("a tab after the line number")
        << "10 GOSUB @A\n20 ?9\n30 END\n40\t@A:?5:RETURN\n50 @A:?1:RETURN" << "1\n9";
}

void TstMicroBitConversion::programsRunAsOnTheBoard()
{
    QFETCH(QString, program);
    QFETCH(QString, shown);
    // Stands in for the one MakeCode call these programs make, printing through the console.log
    // that node collects. A row that shows a string would need showString here as well.
    const QString prelude = QStringLiteral("const basic = {showNumber: (n) => console.log(n)};");
    QString output;
    // Takes the code without the notes, as comments make no difference to a run.
    const QString javaScript = ConvertProgram(program).javaScript;
    const QString error = mNode.run(prelude, javaScript, output);
    // A failure prints the converted program behind node's complaint, since the row's name does
    // not show what was run.
    QVERIFY2(error.isEmpty(), qPrintable(error + javaScript));
    QCOMPARE(output.trimmed(), shown);
}

void TstMicroBitConversion::anEmptyProgramGivesNothing()
{
    QVERIFY(ConvertProgram(QString()).isEmpty());
    QCOMPARE(ConvertProgram(QString()).text(), QString());
    // The function that works on variables and tokens directly must cope with empty lists too.
    QCOMPARE(MicroBitModule::ConvertMicroBitJS({}, {}), QString());
}

// A program whose every statement is left out gives no JavaScript to copy,
// only the notes that say why.
void TstMicroBitConversion::notesAloneAreNoJavaScript()
{
    const MicroBitModule::Conversion conversion = ConvertProgram(QStringLiteral("GOSUB 100\nA=PEEK(0)"));
    // isEmpty() speaks of the JavaScript alone, since the notes are there. No lone declaration of
    // A may be left over from the dropped assignment.
    QVERIFY(conversion.isEmpty());
    // Two statements go but one note comes, as PEEK in an assignment is dropped silently.
    QCOMPARE(conversion.notes,
             QStringList{"Line 1: GOSUB to a line number is left out; GOSUB to a label becomes a call."});
    const RegModule::SyntaxAnalysis analysis = RegModule::SyntaxForFind(1, QStringLiteral("GOSUB 100"));
    QCOMPARE(MicroBitModule::ConvertMicroBitJS(analysis.variables, analysis.tokens), QString());
}

HALVICK_TEST_GUILESS_MAIN(TstMicroBitConversion)
#include "tst_microbitconversion.moc"
