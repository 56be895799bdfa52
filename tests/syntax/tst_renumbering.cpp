// Renumbering with labels, plain renumbering and line-number removal: the
// worked programs, the refusals, and the faults they must never have: a jump
// that loses its line, a number rewritten inside a string or comment, a
// line end taken for a gap between a jump word and its target, a jump the
// board reads over blanks inside it ("GO TO 3 0") left behind, a jump word
// inside a label's name ("@GSB1") taken for a jump, a line number above the
// board's largest, code turned into a comment, a result that a second
// renumbering changes, a number read otherwise than the board reads it
// ("11 9", 65556, "#A", "R E M", "OREM"), a label written against the
// letters after it or where the board finds another label first, text the
// board skips after a label turned into code or code after it lost, a jump
// after the label the board lands on left behind, and a computed jump
// broken without a word.

#include "syntax/renumbering.h"
#include "testmain.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace RegModule;

namespace {

// The program of the given lines, each followed by a line end.
QString Program(const QStringList& lines)
{
    // An empty list gives an empty text, and the last line gets its line end like the others.
    // Inputs without a final line end are therefore written as plain literals in the tables, not
    // through this helper.
    QString text;
    for (const QString& line : lines)
        text += line + u'\n';
    return text;
}

// The rows fill this struct by position, in the order in which RegRenum2 takes its arguments after
// the text. Three neighbouring fields are ints, so exchanging two of them would still compile and
// quietly change what the rows test.
struct Renum2Args {
    bool labelMode = false;
    // The distance between two new numbers that follow each other: from 100 by 10 gives 100, 110,
    // 120.
    int step = 10;
    // The number the first renumbered line gets. It may not be below the initiation.
    int start = 100;
    int initiation = 1;
    // In number mode the label lines go and their jumps are sent to the line that follows. In
    // label mode the flag leaves the labels where they are, as the third worked example shows.
    bool removeLabels = false;
};

// One of the operations by name: the renumber bar's three ways from 100 by
// 10, the command panels' RENUM by 10, or line-number removal.
RenumResult Run(const QString& operation, const QString& text)
{
    if (operation == u"plain")
        return RegRenum(text, 10);
    if (operation == u"removal")
        return RegDelnum(text, false);
    // The operation's name carries the two flags: "label mode" sets the first, and an ending of
    // "labels", as in "number mode removing labels", sets the last. A name that matches none of
    // the tests runs as number mode with labels kept, so the rows must spell the names exactly.
    return RegRenum2(text, operation == u"label mode", 10, 100, 1, operation.endsWith(u"labels"));
}

// Runs the operation and checks its text and the list of what it names,
// each also told in its message, which tells nothing when the list is empty.
void CheckNamed(const QString& operation, const QString& before, const QString& after,
                QStringList RenumResult::*list, const QStringList& named)
{
    // The pointer to member chooses which list of the result is compared, so one helper serves the
    // label values, the LINE() reads, the ELSE searches and the jumps to their own label. A
    // failing QVERIFY2 or QCOMPARE returns from this helper alone, not from the test that called
    // it, which is why the callers have it as their last statement.
    const RenumResult result = Run(operation, before);
    QVERIFY2(!result.refused, qPrintable(result.message));
    QCOMPARE(result.text, after);
    QCOMPARE(result.*list, named);
    for (const QString& line : named)
        QVERIFY2(result.message.contains(line), qPrintable(result.message));
    // The message must be empty exactly when nothing is named. A row with an empty list thus also
    // fails when the operation reports something of another kind in its message.
    QCOMPARE(result.message.isEmpty(), named.isEmpty());
}

} // namespace

// Table columns of this type need it known to Qt's metatype system. The macro specialises a Qt
// template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Renum2Args)

class TstRenumbering : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs the private slots in the order declared here. A slot ending in _data is no test
    // itself: it fills the table for the slot of the same name, which then runs once per row.
    void renumberingWithLabels_data();
    void renumberingWithLabels();
    void numbersAndKeywordsAreReadAsTheBoardReadsThem_data();
    void numbersAndKeywordsAreReadAsTheBoardReadsThem();
    void labelsLandWhereTheBoardLandsThem_data();
    void labelsLandWhereTheBoardLandsThem();
    void badArgumentsAreRefusedWithoutMessage_data();
    void badArgumentsAreRefusedWithoutMessage();
    void aLineWithoutNumberRefusesAnInitiation();
    void programsTheBoardHoldsOtherwiseAreRefused_data();
    void programsTheBoardHoldsOtherwiseAreRefused();
    void numbersAboveTheBoardsLargestAreRefused_data();
    void numbersAboveTheBoardsLargestAreRefused();
    void jumpsThatNameNoLineAreKeptAndReported();
    void targetsBeyondEveryLineAreKeptAsWritten_data();
    void targetsBeyondEveryLineAreKeptAsWritten();
    void renumberingTwiceChangesNothing_data();
    void renumberingTwiceChangesNothing();
    void glyphLineEndsInsideStringsStayInTheirLine();
    void plainRenumbering_data();
    void plainRenumbering();
    void plainRenumberingTwiceAddsNoEmptyLine();
    void lineNumberRemoval_data();
    void lineNumberRemoval();
    void removalRefusesALineWhoseContentWouldBecomeItsNumber();
    void removalRefusesWhenNoLabelIsFree();
    void removalThenRenumberingGivesTheProgramBack();
    void aSecondRunOfAnyOperationChangesNothing_data();
    void aSecondRunOfAnyOperationChangesNothing();
    void whatTheBoardSkipsAfterALabelIsNeverCode_data();
    void whatTheBoardSkipsAfterALabelIsNeverCode();
    void jumpsAfterTheLabelTheBoardLandsOnFollowTheirLines_data();
    void jumpsAfterTheLabelTheBoardLandsOnFollowTheirLines();
    void computedJumpsAreNamedWhenLinesTakeOtherNumbers_data();
    void computedJumpsAreNamedWhenLinesTakeOtherNumbers();
    void labelsAreReadAsTheBoardReadsThem_data();
    void labelsAreReadAsTheBoardReadsThem();
    void labelsReadAsValuesKeepTheirLinesAndAreNamed_data();
    void labelsReadAsValuesKeepTheirLinesAndAreNamed();
    void readsOfTheLinesOwnNumberAreNamed_data();
    void readsOfTheLinesOwnNumberAreNamed();
    void aFalseIfThatWouldLookForElseOtherwiseIsNamed_data();
    void aFalseIfThatWouldLookForElseOtherwiseIsNamed();
    void aJumpTheBoardLandsOnAnotherLabelIsNamed_data();
    void aJumpTheBoardLandsOnAnotherLabelIsNamed();
    void aLineNumberBeforeADigitIsWrittenInBinary_data();
    void aLineNumberBeforeADigitIsWrittenInBinary();
};

void TstRenumbering::renumberingWithLabels_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<Renum2Args>("args");
    QTest::addColumn<QString>("after");

    const QString worked = Program({"10 CLS", "@LOOP", "20 PRINT A", "30 GOTO @LOOP", "40 IF A GOTO 20"});
    QTest::newRow("worked example, number mode")
        << worked << Renum2Args{}
        << Program({"100 CLS", "110 '@LOOP", "120 PRINT A", "130 GOTO 110", "140 IF A GOTO 120"});
    QTest::newRow("worked example, number mode removing labels")
        << worked << Renum2Args{false, 10, 100, 1, true}
        << Program({"100 CLS", "110 PRINT A", "120 GOTO 110", "130 IF A GOTO 110"});
    QTest::newRow("worked example, label mode: numeric targets follow too")
        << worked << Renum2Args{true, 10, 100, 1, true}
        << Program({"100 CLS", "110 @LOOP", "120 PRINT A", "130 GOTO @LOOP", "140 IF A GOTO 120"});
    QTest::newRow("lines below the initiation keep their numbers")
        << Program({"10 A", "100 B", "50 C", "110 GOTO 50"}) << Renum2Args{false, 10, 200, 100, false}
        << Program({"10 A", "200 B", "50 C", "210 GOTO 50"});
    // Empty lines are dropped without using up a number: the jump's line gets 110, not 130.
    QTest::newRow("empty lines go and the last line gets its line end")
        << QStringLiteral("10 A\n\n\n20 GOTO 10") << Renum2Args{} << Program({"100 A", "110 GOTO 100"});
    // A text of line ends alone gives an empty text, not a single line end.
    QTest::newRow("empty program") << QStringLiteral("\n\n") << Renum2Args{} << QString();
    QTest::newRow("line number with leading zeros")
        << Program({"0010 A", "20 GOTO 10"}) << Renum2Args{} << Program({"100 A", "110 GOTO 100"});
    QTest::newRow("a target with leading zeros follows its line")
        << Program({"10 GOTO 010"}) << Renum2Args{} << Program({"100 GOTO 100"});
    // #14 is 16 + 4 = 20 and `1010 is 8 + 2 = 10, so the targets become 110 and 100. The result is
    // written in decimal whatever the form of the target was.
    QTest::newRow("hexadecimal and binary targets follow their lines")
        << Program({"10 A", "20 GOTO #14:GOSUB `1010"}) << Renum2Args{}
        << Program({"100 A", "110 GOTO 110:GOSUB 100"});
    // Both forms of zero stay as written, and the test's last check demands that they are not
    // reported as dangling either.
    QTest::newRow("a target of value 0 is no target")
        << Program({"10 GOTO #0:GOTO 00"}) << Renum2Args{} << Program({"100 GOTO #0:GOTO 00"});
    QTest::newRow("line 0 stays below an initiation of 1")
        << Program({"0 A", "10 GOTO 0"}) << Renum2Args{} << Program({"0 A", "100 GOTO 0"});
    QTest::newRow("line 0 is renumbered from an initiation of 0")
        << Program({"0 A"}) << Renum2Args{false, 10, 100, 0, false} << Program({"100 A"});
    // A line is written as its number, one blank and its content. With no content the blank
    // remains, which is why the expected line ends in one.
    QTest::newRow("a line of its number alone")
        << Program({"10 A", "30"}) << Renum2Args{} << Program({"100 A", "110 "});
    // The third line defines a label and also holds code behind the colon. It stays a label
    // statement, since as a comment it would lose the GOTO.
    QTest::newRow("lines without number are numbered")
        << Program({"CLS", "PRINT A", "@LOOP:GOTO @LOOP"}) << Renum2Args{}
        << Program({"100 CLS", "110 PRINT A", "120 @LOOP:GOTO 120"});
    // The number may touch the statement or stand behind blanks. In the result it begins the line
    // and one blank follows it.
    QTest::newRow("a number glued to its statement or after blanks is the line's number")
        << Program({"CLS", "10PRINT", " 20 GOTO 10", "  30'@A"}) << Renum2Args{}
        << Program({"100 CLS", "110 PRINT", "120 GOTO 110", "130 '@A"});
    QTest::newRow("computed jump: only the leading number")
        << Program({"10 GOTO 10+A", "20 GOTO A", "30 GOTO (10)"}) << Renum2Args{}
        << Program({"100 GOTO 100+A", "110 GOTO A", "120 GOTO (10)"});
    QTest::newRow("lines kept below the initiation may stand anywhere")
        << Program({"30 A", "100 B", "10 C", "110 GOTO 30"}) << Renum2Args{false, 10, 200, 100, false}
        << Program({"30 A", "200 B", "10 C", "210 GOTO 30"});
    QTest::newRow("numbers in strings and comments stay")
        << Program({"10 PRINT \"GOTO 10\":GOTO 10", "20 'GOTO 10", "30 REM GOSUB 20"}) << Renum2Args{}
        << Program({"100 PRINT \"GOTO 10\":GOTO 100", "110 'GOTO 10", "120 REM GOSUB 20"});
    QTest::newRow("REM inside a label starts no comment")
        << Program({"10 GOSUB @REMOTE:GOTO 20", "20 END", "30 @REMOTE:RETURN"}) << Renum2Args{}
        << Program({"100 GOSUB 120:GOTO 110", "110 END", "120 @REMOTE:RETURN"});
    QTest::newRow("REM after a label starts a comment")
        << Program({"10 @A REM GOTO 10"}) << Renum2Args{} << Program({"100 @A REM GOTO 10"});
    QTest::newRow("jump words with no blank and in lower case")
        << Program({"10 GOSUB20", "20 gsb 10:goto\t10"}) << Renum2Args{}
        << Program({"100 GOSUB110", "110 gsb 100:goto\t100"});
    // The next line begins with 30. A search for the target that ran over the line end would take
    // that number for the target of GOTO.
    QTest::newRow("a jump word at a line end takes no target from the next line")
        << Program({"10 PRINT:GOTO", "30 END"}) << Renum2Args{} << Program({"100 PRINT:GOTO", "110 END"});
    QTest::newRow("a label line with code keeps its code")
        << Program({"@LOOP:PRINT A", "10 GOTO @LOOP"}) << Renum2Args{}
        << Program({"100 @LOOP:PRINT A", "110 GOTO 100"});
    QTest::newRow("labels one after the other all go with labels removed")
        << Program({"@LOOP @LOOP", "10 PRINT", "@A:@B:PRINT B", "20 GOTO @LOOP"}) << Renum2Args{false, 10, 100, 1, true}
        << Program({"100 PRINT", "110 PRINT B", "120 GOTO 100"});
    // The tab and the blank behind the label are cut when the line becomes a comment. The table
    // for the second run repeats the tab case, because a blank left behind could change the next
    // result.
    QTest::newRow("a label line that becomes a comment leaves its trailing blanks")
        << Program({"@LOOP\t ", "10 GOTO @LOOP"}) << Renum2Args{} << Program({"100 '@LOOP", "110 GOTO 100"});
    QTest::newRow("a label line with code loses only its label when labels go")
        << Program({"@LOOP:PRINT A", "10 GOTO @LOOP"}) << Renum2Args{false, 10, 100, 1, true}
        << Program({"100 PRINT A", "110 GOTO 100"});
    QTest::newRow("a numbered label statement defines its label")
        << Program({"10 @LOOP", "20 GOTO @LOOP"}) << Renum2Args{} << Program({"100 '@LOOP", "110 GOTO 100"});
    QTest::newRow("a label that a jump names and no line follows stays")
        << Program({"10 GOTO @END", "@END"}) << Renum2Args{false, 10, 100, 1, true}
        << Program({"100 GOTO 110", "110 '@END"});
    // Without a jump to it, the same label at the end has nothing to hold it and goes. The result
    // is one line shorter.
    QTest::newRow("a label that no jump names goes from the end")
        << Program({"10 END", "@END"}) << Renum2Args{false, 10, 100, 1, true} << Program({"100 END"});
    QTest::newRow("a removed comment label below the initiation sends its jumps on")
        << Program({"10 '@A", "20 PRINT", "30 GOTO 10"}) << Renum2Args{false, 10, 100, 20, true}
        << Program({"100 PRINT", "110 GOTO 100"});
    // Label mode does not turn '@A into a label statement. The jump reaches the line by number,
    // from 10 to 100, and not by the label's name.
    QTest::newRow("comment labels stay comments in label mode")
        << Program({"10 '@A", "20 GOTO 10"}) << Renum2Args{true, 10, 100, 1, false}
        << Program({"100 '@A", "110 GOTO 100"});
    QTest::newRow("board glyphs and kana come back as they were")
        << Program({QStringLiteral("10 PRINT \"\u01B1\u01B2\":'\u0180")}) << Renum2Args{}
        << Program({QStringLiteral("100 PRINT \"\u01B1\u01B2\":'\u0180")});
    // The limit applies to the numbers really given. One line starting at 32767 fits, and that the
    // next step would go beyond it does not matter.
    QTest::newRow("the board's largest line number is accepted")
        << Program({"10 A"}) << Renum2Args{false, 10, 32767, 1, false} << Program({"32767 A"});
    // As the board's RENUM 100,10 gives them, blanks aside.
    QTest::newRow("blanks inside the jump words")
        << Program({"10 GO TO 30", "20 GO SUB 10", "30 G S B 20"}) << Renum2Args{}
        << Program({"100 GO TO 120", "110 GO SUB 100", "120 G S B 110"});
    // Blanks between the digits and after the prefix belong to the target: "# 1 4" is 20 and "` 1
    // 0 1 0" is 10. The new target is written without them.
    QTest::newRow("blanks inside the targets")
        << Program({"10 GOTO 3 0", "20 GOSUB # 1 4:GOTO ` 1 0 1 0", "30 RETURN"}) << Renum2Args{}
        << Program({"100 GOTO 120", "110 GOSUB 110:GOTO 100", "120 RETURN"});
    // E and A are hexadecimal digits too, and blanks inside a number are allowed. Read as far as
    // possible, #14ELSE would give #14E and "#A AND" would give #AA. The number has to stop where
    // the keyword begins, leaving #14 = 20 and #A = 10.
    QTest::newRow("a hexadecimal target ends before ELSE and AND")
        << Program({"10 IF A GOTO #14ELSE GOTO #A", "20 GOTO #A AND 255"}) << Renum2Args{}
        << Program({"100 IF A GOTO 110ELSE GOTO 100", "110 GOTO 100 AND 255"});
    // The board's own RENUM reads a label's name as code here and breaks it.
    const QString jumpWordInLabel = Program({"1 PRINT 0", "10 @GSB1:PRINT 1", "20 GOTO @GSB1"});
    QTest::newRow("a jump word inside a label is part of its name, label mode")
        << jumpWordInLabel << Renum2Args{true, 10, 100, 1, false}
        << Program({"100 PRINT 0", "110 @GSB1:PRINT 1", "120 GOTO @GSB1"});
    QTest::newRow("a jump word inside a label is part of its name, number mode")
        << jumpWordInLabel << Renum2Args{}
        << Program({"100 PRINT 0", "110 @GSB1:PRINT 1", "120 GOTO 110"});
    // Taking the first label away leaves '@L, which is a comment label and goes too, so the line
    // disappears. The line after it is the GOTO itself, now 110, and the jump points at its own
    // line.
    QTest::newRow("a label line with only a comment label after its label goes whole with labels removed")
        << Program({"10 PRINT", "@L'@L", "20 GOTO @L"}) << Renum2Args{false, 10, 100, 1, true}
        << Program({"100 PRINT", "110 GOTO 110"});
}

void TstRenumbering::renumberingWithLabels()
{
    QFETCH(QString, before);
    QFETCH(Renum2Args, args);
    QFETCH(QString, after);
    const RenumResult result = RegRenum2(before, args.labelMode, args.step, args.start, args.initiation,
                                         args.removeLabels);
    QVERIFY(!result.refused);
    QCOMPARE(result.text, after);
    // Each row of this table has to name lines that exist. The jumps kept without a line have
    // their own tests, which check the list of dangling jumps.
    QCOMPARE(result.danglingJumps, QStringList());
}

void TstRenumbering::numbersAndKeywordsAreReadAsTheBoardReadsThem_data()
{
    // One program is run in two ways: by10 is renumbering with labels from 100 by 10, by100 is
    // plain renumbering by 100, which also begins at 100. The programs number each of their lines
    // and hold no labels, so the two results differ in their numbers alone.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("by10");
    QTest::addColumn<QString>("by100");
    // As the board's RENUM 100,10 and RENUM 100,100 give them, blanks aside.
    QTest::newRow("blanks between a line number's digits")
        << Program({"1 0 PRINT 1", "2 0 GOTO 1 0", "11 9?\"X\"", "120 GOSUB 119"})
        << Program({"100 PRINT 1", "110 GOTO 100", "120 ?\"X\"", "130 GOSUB 120"})
        << Program({"100 PRINT 1", "200 GOTO 100", "300 ?\"X\"", "400 GOSUB 300"});
    // A number counts by what is left of it in 16 bits. 65556 - 65536 = 20, so that line stands
    // correctly between 10 and 30. 65546 is 10, #1001E is 65566 and so 30, and the binary number
    // is 65536 + 10, again 10.
    QTest::newRow("numbers kept in 16 bits")
        << Program({"10 PRINT 1", "65556 GOTO 65546", "30 GOSUB 65556:GOTO #1001E", "40 GOTO `10000000000001010"})
        << Program({"100 PRINT 1", "110 GOTO 100", "120 GOSUB 110:GOTO 120", "130 GOTO 100"})
        << Program({"100 PRINT 1", "200 GOTO 100", "300 GOSUB 200:GOTO 300", "400 GOTO 100"});
    QTest::newRow("hexadecimal and binary line numbers in either letter case")
        << Program({"#A PRINT 1", "`10100 GOTO #A", "#1E GOSUB `10100", "#28 goto #1e"})
        << Program({"100 PRINT 1", "110 GOTO 100", "120 GOSUB 110", "130 goto 120"})
        << Program({"100 PRINT 1", "200 GOTO 100", "300 GOSUB 200", "400 goto 300"});
    // #1EELSE could be read as the digits 1, E, E with LSE left over. The last E goes back to the
    // keyword, so the number is #1E = 30, both at the start of the line and as the target of GOTO.
    QTest::newRow("a hexadecimal line number gives its last digit back to ELSE")
        << Program({"10 PRINT 1", "#1EELSE", "40 GOTO #1EELSE"})
        << Program({"100 PRINT 1", "110 ELSE", "120 GOTO 110ELSE"})
        << Program({"100 PRINT 1", "200 ELSE", "300 GOTO 200ELSE"});
    // Blanks and colons in front of the number are passed over and do not appear in the result.
    // #3c is 60 and ` 1 0 0 0 1 1 0 is 64 + 4 + 2 = 70.
    QTest::newRow("colons before a line number")
        << Program({": 50 GOTO 60", " :60 PRINT", "70 goto#3c:gosub ` 1 0 0 0 1 1 0"})
        << Program({"100 GOTO 110", "110 PRINT", "120 goto110:gosub 120"})
        << Program({"100 GOTO 200", "200 PRINT", "300 goto200:gosub 300"});
    QTest::newRow("blanks inside REM")
        << Program({"10 R E M GOTO 10", "20 r e m goto 20", "30 PRINT:R EM GOSUB 10", "40 GOTO 20:REM GOTO 30"})
        << Program({"100 R E M GOTO 10", "110 r e m goto 20", "120 PRINT:R EM GOSUB 10", "130 GOTO 110:REM GOTO 30"})
        << Program({"100 R E M GOTO 10", "200 r e m goto 20", "300 PRINT:R EM GOSUB 10", "400 GOTO 200:REM GOTO 30"});
    // With blanks skipped, "A OR E MOD" contains the letters R, E, M in a row, and so do OREM and
    // #FREM. If one of them began a comment, the jump behind it would keep its old number.
    QTest::newRow("the letters of keywords are no REM")
        << Program({"10 A=1:IF A OR E MOD 2 GOTO 30", "20 FOR E=1 TO 2:NEXT:GOTO 10", "30 A=A OREM:GOTO 20",
                    "40 ?#FREM:GOTO 10"})
        << Program({"100 A=1:IF A OR E MOD 2 GOTO 120", "110 FOR E=1 TO 2:NEXT:GOTO 100",
                    "120 A=A OREM:GOTO 110", "130 ?#FREM:GOTO 10"})
        << Program({"100 A=1:IF A OR E MOD 2 GOTO 300", "200 FOR E=1 TO 2:NEXT:GOTO 100",
                    "300 A=A OREM:GOTO 200", "400 ?#FREM:GOTO 10"});
}

void TstRenumbering::numbersAndKeywordsAreReadAsTheBoardReadsThem()
{
    QFETCH(QString, before);
    QFETCH(QString, by10);
    QFETCH(QString, by100);
    const RenumResult withLabels = RegRenum2(before, false, 10, 100, 1, false);
    QVERIFY2(!withLabels.refused, qPrintable(withLabels.message));
    QCOMPARE(withLabels.text, by10);
    QCOMPARE(withLabels.danglingJumps, QStringList());
    // The second run starts from the same text, not from the first result, so an error in one of
    // the two functions does not hide in the other's input.
    const RenumResult plain = RegRenum(before, 100);
    QVERIFY2(!plain.refused, qPrintable(plain.message));
    QCOMPARE(plain.text, by100);
}

void TstRenumbering::labelsLandWhereTheBoardLandsThem_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<Renum2Args>("args");
    QTest::addColumn<QString>("after");
    // The board's RENUM leaves labels as they are; each program was run on
    // the board before and after: it does the same, or, where the board
    // lands on a label that only begins the jump's label and stops at the
    // rest with an error, it goes to the jump's own label.
    QTest::newRow("a label with a keyword written against it, labels removed")
        << Program({"IF A GOTO @LV0020ELSE ?1", "@LV0020", "END"}) << Renum2Args{false, 10, 100, 1, true}
        << Program({"100 IF A GOTO 110ELSE ?1", "110 END"});
    // The jump's text is @SUBELSE, but the label defined is @SUB. The number replaces just the
    // label's part, and ELSE stays directly behind it: GOSUB 110ELSE.
    QTest::newRow("a label with a keyword written against it, kept as a comment")
        << Program({"10 GOSUB @SUBELSE", "@SUB", "20 RETURN"}) << Renum2Args{}
        << Program({"100 GOSUB 110ELSE", "110 '@SUB", "120 RETURN"});
    // In label mode the jump text is not rewritten, and the blank-free ELSE must not make the jump
    // count as dangling.
    QTest::newRow("a label with a keyword written against it, label mode")
        << Program({"10 GOTO @ENDELSE", "@END"}) << Renum2Args{true, 10, 100, 1, false}
        << Program({"100 GOTO @ENDELSE", "110 @END"});
    // Both @A and @AB begin the text @AB. The label that equals the jump's whole label wins
    // although @A stands earlier, so the target is 130 and not 110.
    QTest::newRow("the jump's own label before one that begins it")
        << Program({"10 GOTO @AB", "@A", "20 PRINT 1", "@AB", "30 PRINT 2"}) << Renum2Args{}
        << Program({"100 GOTO 130", "110 '@A", "120 PRINT 1", "130 '@AB", "140 PRINT 2"});
    // No label is called @ABELSE, so the program's order decides among those that begin it. @A
    // comes before @AB, its line is 110, and the rest of the text, BELSE, stays behind the number.
    QTest::newRow("the first of the labels that begin the jump's label")
        << Program({"10 GOTO @ABELSE", "@A", "20 PRINT 1", "@AB", "30 PRINT 2"}) << Renum2Args{}
        << Program({"100 GOTO 110BELSE", "110 '@A", "120 PRINT 1", "130 '@AB", "140 PRINT 2"});
    QTest::newRow("a label that begins the jump's label before a digit is not it")
        << Program({"10 GOTO @A1", "@A", "20 PRINT 1", "@A1", "30 PRINT 2"}) << Renum2Args{}
        << Program({"100 GOTO 130", "110 '@A", "120 PRINT 1", "130 '@A1", "140 PRINT 2"});
}

void TstRenumbering::labelsLandWhereTheBoardLandsThem()
{
    QFETCH(QString, before);
    QFETCH(Renum2Args, args);
    QFETCH(QString, after);
    const RenumResult result = RegRenum2(before, args.labelMode, args.step, args.start, args.initiation,
                                         args.removeLabels);
    QVERIFY2(!result.refused, qPrintable(result.message));
    QCOMPARE(result.text, after);
    QCOMPARE(result.danglingJumps, QStringList());
}

void TstRenumbering::badArgumentsAreRefusedWithoutMessage_data()
{
    // Each row breaks one condition: the step and the start must be at least 1, the initiation at
    // least 0, and the start not below the initiation. In the last row the new numbers would begin
    // at 50, among the numbers that lines below 100 are allowed to keep.
    QTest::addColumn<Renum2Args>("args");
    QTest::newRow("step 0") << Renum2Args{false, 0, 100, 1, false};
    QTest::newRow("negative step") << Renum2Args{false, -10, 100, 1, false};
    QTest::newRow("start 0") << Renum2Args{false, 10, 0, 1, false};
    QTest::newRow("initiation below 0") << Renum2Args{false, 10, 100, -1, false};
    QTest::newRow("start below the initiation") << Renum2Args{false, 10, 50, 100, false};
}

void TstRenumbering::badArgumentsAreRefusedWithoutMessage()
{
    QFETCH(Renum2Args, args);
    const QString program = Program({"10 A", "20 GOTO 10"});
    const RenumResult result = RegRenum2(program, args.labelMode, args.step, args.start, args.initiation,
                                         args.removeLabels);
    QVERIFY(result.refused);
    // A refusal hands the text back unchanged. Here the message must be empty as well, unlike the
    // refusals that concern the program's lines, which say what is wrong.
    QCOMPARE(result.text, program);
    QVERIFY(result.message.isEmpty());
}

void TstRenumbering::aLineWithoutNumberRefusesAnInitiation()
{
    const QString program = Program({"10 A", "PRINT B"});
    // An initiation of 2 could leave some lines with their old numbers, and PRINT B has none to
    // compare with it. The limit lies between 1 and 2: the same program is accepted with 1 at the
    // end of this test.
    const RenumResult refused = RegRenum2(program, false, 10, 100, 2, false);
    QVERIFY(refused.refused);
    QCOMPARE(refused.text, program);
    QCOMPARE(refused.message,
             QStringLiteral("When all line numbers are not attached, you cannot set up an initiation line number..."));
    QVERIFY(!RegRenum2(program, false, 10, 100, 1, false).refused);
}

void TstRenumbering::programsTheBoardHoldsOtherwiseAreRefused_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("because");
    // Twenty digits exceed a 64-bit integer. The message has to show the number as it was written,
    // not what an overflow would make of it.
    const QString huge = QStringLiteral("99999999999999999999");
    // Each program is written once and given to the three operations. The third value is the
    // beginning of the message they must share.
    const struct {
        const char* name;
        QStringList lines;
        QString because;
    } programs[] = {
        {"a number written twice", {"10 A", "10 B", "20 GOTO 10"}, "Line 10 is written more than once"},
        {"a number written twice apart", {"10 A", "20 B", "10 C"}, "Line 10 is written more than once"},
        {"lines out of order", {"30 END", "10 PRINT 1", "20 PRINT 2"}, "Line 10 stands after line 30"},
        {"a glued number out of order", {"20 A", "10B"}, "Line 10 stands after line 20"},
        {"a number after blanks out of order", {"20 A", "  10 B"}, "Line 10 stands after line 20"},
        {"a comment label out of order", {"10 PRINT", "30 GOTO 5", "5 '@A"}, "Line 5 stands after line 30"},
        {"a line number above the board's largest", {"10 A", "32768 B"}, "Line 32768 is above 32767"},
        {"a line number of twenty digits", {"10 GOTO " + huge + "0000000000", huge + " A"},
         "Line " + huge + " is above 32767"},
    };
    for (const auto& program : programs) {
        for (const char* operation : {"RegRenum2", "RegRenum", "RegDelnum"}) {
            // The operation and the program travel in one column, joined by "|". The operation's
            // name holds no "|", so the test can cut at the first one, and a "|" inside a program
            // would survive.
            QTest::addRow("%s, %s", program.name, operation)
                << QString::fromLatin1(operation) + u'|' + Program(program.lines) << program.because;
        }
    }
}

void TstRenumbering::programsTheBoardHoldsOtherwiseAreRefused()
{
    QFETCH(QString, program);
    QFETCH(QString, because);
    const QString operation = program.section(u'|', 0, 0);
    // Taking everything from the second section on keeps the program whole. The operation has to
    // be read before this line, because the line overwrites the joined text.
    program = program.section(u'|', 1);
    // The three functions take different arguments, so the name chooses the call. The arguments
    // themselves are valid here, which leaves the program as the reason for the refusal.
    const RenumResult result = operation == u"RegRenum"    ? RegRenum(program, 10)
                               : operation == u"RegDelnum" ? RegDelnum(program, false)
                                                           : RegRenum2(program, false, 10, 100, 1, false);
    QVERIFY(result.refused);
    QCOMPARE(result.text, program);
    QVERIFY2(result.message.startsWith(because), qPrintable(result.message));
}

void TstRenumbering::numbersAboveTheBoardsLargestAreRefused_data()
{
    QTest::addColumn<QString>("operation");
    QTest::newRow("with labels") << QStringLiteral("RegRenum2");
    QTest::newRow("plain") << QStringLiteral("RegRenum");
}

void TstRenumbering::numbersAboveTheBoardsLargestAreRefused()
{
    QFETCH(QString, operation);
    const QString program = Program({"10 A", "20 B", "30 GOTO 10"});
    // Plain renumbering by 16384 gives 16384 to the first line and would give 32768 to the second.
    // With labels, starting at 32750, the lines would get 32750, 32760 and 32770. Both pass 32767
    // partway through the program, and the text must still come back untouched.
    const RenumResult result = operation == u"RegRenum" ? RegRenum(program, 16384)
                                                        : RegRenum2(program, false, 10, 32750, 1, false);
    QVERIFY(result.refused);
    QCOMPARE(result.text, program);
    QVERIFY2(result.message.contains(u"32767"), qPrintable(result.message));
}

void TstRenumbering::jumpsThatNameNoLineAreKeptAndReported()
{
    const RenumResult withLabels =
        RegRenum2(Program({"10 GOTO 999", "20 GOSUB @NOWHERE"}), false, 10, 100, 1, false);
    QVERIFY(!withLabels.refused);
    QCOMPARE(withLabels.text, Program({"100 GOTO 999", "110 GOSUB @NOWHERE"}));
    QCOMPARE(withLabels.danglingJumps,
             QStringList({"GOTO 999 in line 100", "GOSUB @NOWHERE in line 110"}));
    QVERIFY(withLabels.message.contains(u"GOTO 999 in line 100"));

    const RenumResult plain = RegRenum(Program({"REM X", "10 GOTO 99"}), 10);
    QCOMPARE(plain.text, Program({"REM X", "10 GOTO 99"}));
    QCOMPARE(plain.danglingJumps, QStringList({"GOTO 99 in line 10"}));

    const RenumResult labelMode = RegRenum2(Program({"10 '@A", "20 GOTO @A"}), true, 10, 100, 1, false);
    QCOMPARE(labelMode.danglingJumps, QStringList({"GOTO @A in line 110"}));
}

void TstRenumbering::targetsBeyondEveryLineAreKeptAsWritten_data()
{
    // These targets are too long for an integer, above the largest line number, or zero once cut
    // to 16 bits. #8000 is 32768, the same value as the row before it. None may be taken for one
    // of the program's two lines.
    QTest::addColumn<QString>("target");
    QTest::addRow("thirty digits") << QStringLiteral("999999999999999999999999999999");
    QTest::addRow("thirteen digits after zeros") << QStringLiteral("0001000000000010");
    QTest::addRow("above the board's largest") << QStringLiteral("32768");
    QTest::addRow("hexadecimal above the board's largest") << QStringLiteral("#8000");
    QTest::addRow("wrapping to 0 in 16 bits") << QStringLiteral("65536");
}

void TstRenumbering::targetsBeyondEveryLineAreKeptAsWritten()
{
    QFETCH(QString, target);
    // Line 10 is where a target read short would land.
    const QString program = Program({"10 GOTO " + target, "20 GOTO 10"});
    const QStringList dangling{"GOTO " + target + " in line 100"};
    const RenumResult withLabels = RegRenum2(program, false, 10, 100, 1, false);
    QCOMPARE(withLabels.text, Program({"100 GOTO " + target, "110 GOTO 100"}));
    QCOMPARE(withLabels.danglingJumps, dangling);
    const RenumResult plain = RegRenum(program, 100);
    QCOMPARE(plain.text, Program({"100 GOTO " + target, "200 GOTO 100"}));
    QCOMPARE(plain.danglingJumps, dangling);
    const RenumResult removed = RegDelnum(program, false);
    QCOMPARE(removed.text, Program({"@LV0010", "GOTO " + target, "GOTO @LV0010"}));
    QCOMPARE(removed.danglingJumps, QStringList{"GOTO " + target + " in line 10"});
}

void TstRenumbering::renumberingTwiceChangesNothing_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<Renum2Args>("args");
    // The two sets differ in the last flag alone, so the same program can be run with its labels
    // kept and with its labels removed.
    const Renum2Args keepLabels{false, 10, 100, 1, false};
    const Renum2Args removeLabels{false, 10, 100, 1, true};
    const QString labels = Program({"@LOOP@LOOP", "10 PRINT", "@A:@B", "20 GOTO @LOOP:GOTO @A"});
    QTest::newRow("labels one after the other, kept") << labels << keepLabels;
    QTest::newRow("labels one after the other, removed") << labels << removeLabels;
    // The first run turns the label line into a comment and the second reads that comment. A tab
    // left at its end could be treated differently there.
    QTest::newRow("a tab after a label line that becomes a comment")
        << Program({"@LOOP\t", "10 GOTO @LOOP"}) << keepLabels;
    QTest::newRow("a tab between labels of a line that becomes a comment")
        << Program({"@LOOP\t@AGAIN\t", "10 GOTO @LOOP"}) << keepLabels;
    // The first run has to leave '@END as the last line because a jump needs it. That jump now
    // goes by number, and the second run must still keep the comment as the jump's target.
    QTest::newRow("a named label at the end, removed")
        << Program({"10 GOTO @END", "@END"}) << removeLabels;
    QTest::newRow("label mode") << labels << Renum2Args{true, 10, 100, 1, false};
    // If the first run removed the label and left '@L, the second would find a comment label and
    // remove that too. The line therefore has to go in one run.
    QTest::newRow("a label line with only a comment label after its label, removed")
        << Program({"@L'@L", "10 PRINT"}) << removeLabels;
    QTest::newRow("a named label line with only a comment label after its label at the end, removed")
        << Program({"10 GOTO @L", "@L'@L"}) << removeLabels;
    // The jump belongs to the first @L, and the line after it can take over. The second @L stands
    // at the end with no line after it, so whether it stays or goes must be settled in the first
    // run.
    QTest::newRow("a label given twice, the second at the end, removed")
        << Program({"10 GOTO @L", "@L", "20 PRINT", "@L"}) << removeLabels;
}

void TstRenumbering::renumberingTwiceChangesNothing()
{
    QFETCH(QString, program);
    QFETCH(Renum2Args, args);
    const auto renumbered = [&](const QString& text) {
        const RenumResult result =
            RegRenum2(text, args.labelMode, args.step, args.start, args.initiation, args.removeLabels);
        // A failing QVERIFY2 returns without a value, which a lambda returning a QString cannot
        // do. The inner lambda returns nothing and takes that return. The failure is recorded, and
        // the outer lambda goes on to hand back its text.
        [&] { QVERIFY2(!result.refused, qPrintable(result.message)); }();
        return result.text;
    };
    const QString once = renumbered(program);
    // The first result is the measure for the second. What it should look like is checked in the
    // other tables, and here it counts that the second run leaves it alone.
    QCOMPARE(renumbered(once), once);
}

void TstRenumbering::glyphLineEndsInsideStringsStayInTheirLine()
{
    // The glyphs of codes 10 and 13 inside a string are characters, not line
    // ends: read as bytes they would split the line and break the program.
    const QString line = QStringLiteral("PRINT \"A\u010AB\u010DC\"");
    // The same line goes through the three operations. Nothing but its number may change, and
    // after removal the line must remain one line without a number.
    QCOMPARE(RegRenum2(Program({"10 " + line}), false, 10, 100, 1, false).text, Program({"100 " + line}));
    QCOMPARE(RegRenum(Program({"5 " + line}), 10).text, Program({"10 " + line}));
    QCOMPARE(RegDelnum(Program({"5 " + line}), false).text, Program({line}));
}

void TstRenumbering::plainRenumbering_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("after");
    const QString worked = Program({"5 CLS", "PRINT A", "7 GOSUB 9", "9 GOTO 5"});
    QTest::newRow("worked example, step 10")
        << worked << 10 << Program({"10 CLS", "PRINT A", "20 GOSUB 30", "30 GOTO 10"});
    QTest::newRow("worked example, step 5")
        << worked << 5 << Program({"5 CLS", "PRINT A", "10 GOSUB 15", "15 GOTO 5"});
    // Unlike renumbering with labels, plain renumbering keeps empty lines and does not turn GOTO
    // @X into a number.
    QTest::newRow("empty lines and label lines stay")
        << QStringLiteral("10 A\n\n@X\n20 GOTO @X\n") << 10 << QStringLiteral("10 A\n\n@X\n20 GOTO @X\n");
    QTest::newRow("a text without final line end gets one")
        << QStringLiteral("30 GOTO 30") << 10 << Program({"10 GOTO 10"});
    QTest::newRow("numbers in strings and comments stay")
        << Program({"30 PRINT \"GOTO 30\":GOTO 30 'GOTO 30"}) << 10
        << Program({"10 PRINT \"GOTO 30\":GOTO 10 'GOTO 30"});
    QTest::newRow("a jump word at a line end takes no target from the next line")
        << Program({"5 GOSUB", "7 END"}) << 10 << Program({"10 GOSUB", "20 END"});
    QTest::newRow("a number glued to its statement or after blanks is the line's number")
        << Program({"5PRINT", "  7 GOTO 5"}) << 10 << Program({"10 PRINT", "20 GOTO 10"});
    // 05 and `101 are both 5, so they become 10, and #7 becomes 20. The new targets are written in
    // decimal.
    QTest::newRow("targets with leading zeros, in hexadecimal and in binary")
        << Program({"5 A", "7 GOTO 05:GOTO #7:GOTO `101"}) << 10 << Program({"10 A", "20 GOTO 10:GOTO 20:GOTO 10"});
    QTest::newRow("REM inside a label starts no comment")
        << Program({"5 GOSUB @REMOTE:GOTO 7", "7 END"}) << 10 << Program({"10 GOSUB @REMOTE:GOTO 20", "20 END"});
    // As the board's RENUM 10,10 gives it, blanks aside.
    QTest::newRow("blanks inside jump words and targets")
        << Program({"5 GO TO 9", "7 GO SUB 5", "9 GOTO 7:GOTO 9 0 0", "900 RETURN"}) << 10
        << Program({"10 GO TO 30", "20 GO SUB 10", "30 GOTO 20:GOTO 40", "40 RETURN"});
    QTest::newRow("a jump word inside a label is part of its name")
        << Program({"1 PRINT 0", "10 @GSB1:PRINT 1", "20 GOTO @GSB1"}) << 10
        << Program({"10 PRINT 0", "20 @GSB1:PRINT 1", "30 GOTO @GSB1"});
}

void TstRenumbering::plainRenumbering()
{
    QFETCH(QString, before);
    QFETCH(int, step);
    QFETCH(QString, after);
    const RenumResult result = RegRenum(before, step);
    QVERIFY(!result.refused);
    QCOMPARE(result.text, after);
}

void TstRenumbering::plainRenumberingTwiceAddsNoEmptyLine()
{
    // The empty line in the middle must stay a single one. An extra line end added behind the
    // lines would show up in the second run as one more empty line.
    const QString once = RegRenum(Program({"5 A", "", "7 GOTO 5"}), 10).text;
    QCOMPARE(once, Program({"10 A", "", "20 GOTO 10"}));
    QCOMPARE(RegRenum(once, 10).text, once);
    // A step of 0 is refused here as it is with labels, and the text comes back as it was.
    QVERIFY(RegRenum(once, 0).refused);
    QCOMPARE(RegRenum(once, 0).text, once);
}

void TstRenumbering::lineNumberRemoval_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    // The new label is made from the line's number filled up to four digits, so 200 gives @LV0200.
    // It goes on a line of its own in front of the old line, and the jump takes the same name.
    QTest::newRow("renumber bar example")
        << Program({"100 GOTO 200", "200 END"}) << Program({"GOTO @LV0200", "@LV0200", "END"});
    QTest::newRow("lines no jump names get no label")
        << Program({"10 A", "20 B"}) << Program({"A", "B"});
    QTest::newRow("a label left by an earlier removal is used again")
        << Program({"@LV0020", "20 PRINT A", "30 GOTO 20"}) << Program({"@LV0020", "PRINT A", "GOTO @LV0020"});
    // A comment cannot receive a jump by name. The comment label therefore becomes a real label
    // when its number goes.
    QTest::newRow("a line that is a comment label is jumped to by its label")
        << Program({"20 '@LV0020", "30 GOTO 20"}) << Program({"@LV0020", "GOTO @LV0020"});
    QTest::newRow("a line's own label statement names it")
        << Program({"10 GOTO 20", "20 @LOOP:PRINT A"}) << Program({"GOTO @LOOP", "@LOOP:PRINT A"});
    QTest::newRow("a label another line has is not taken")
        << Program({"10 GOTO 20", "15 '@LV0020", "17 PRINT B", "20 PRINT A"})
        << Program({"GOTO @LV00020", "@LV0020", "PRINT B", "@LV00020", "PRINT A"});
    QTest::newRow("a comment label right before the named line is used again")
        << Program({"10 GOTO 20", "15 '@LV0020", "20 PRINT A"}) << Program({"GOTO @LV0020", "@LV0020", "PRINT A"});
    QTest::newRow("a line of its number alone goes")
        << Program({"10 GOTO 30", "30", "40 ", "50 END"}) << Program({"GOTO @LV0030", "@LV0030", "END"});
    // Each checked by running it on the board, numbered again in label mode.
    QTest::newRow("a label written against a letter or digit gets a blank")
        << Program({"10 IF A GOTO 20ELSE ?1", "15 GOSUB `101002", "20 END"})
        << Program({"IF A GOTO @LV0020 ELSE ?1", "GOSUB @LV0020 2", "@LV0020", "END"});
    QTest::newRow("a label that another label would begin")
        << Program({"10 GOTO 1000:GOTO 10000", "1000 PRINT 1", "10000 PRINT 2"})
        << Program({"GOTO @LV1000:GOTO @LV010000", "@LV1000", "PRINT 1", "@LV010000", "PRINT 2"});
    // This is the opposite direction: the new @LV0020 would begin the program's own @LV0020X and
    // could catch the jump to it. With @LV00020 neither name begins the other.
    QTest::newRow("a label that would begin another label")
        << Program({"10 GOTO 20:GOTO @LV0020X", "20 PRINT 1", "@LV0020X", "30 PRINT 2"})
        << Program({"GOTO @LV00020:GOTO @LV0020X", "@LV00020", "PRINT 1", "@LV0020X", "PRINT 2"});
    // @L begins each name of the form @LV and digits, so more zeros would not help. The letters
    // have to change, and the label becomes @MA0020.
    QTest::newRow("a label of the program that begins every removal label")
        << Program({"@L", "10 GOTO 20", "20 PRINT 1"}) << Program({"@L", "GOTO @MA0020", "@MA0020", "PRINT 1"});
    // 65655 - 65536 is 119, the same line as "1 1 9" and "11 9", so three spellings share one
    // label. #78 and `1111000 are both 120, and that line jumps to itself.
    QTest::newRow("numbers read as the board reads them")
        << Program({"1 0 GOTO 1 1 9:GOSUB 65655", "11 9?\"X\"", "#78 GOTO `1111000"})
        << Program({"GOTO @LV0119:GOSUB @LV0119", "@LV0119", "?\"X\"", "@LV0120", "GOTO @LV0120"});
    QTest::newRow("letters of a keyword are no REM")
        << Program({"10 A=A OREM:GOTO 10", "20 R E M GOTO 10"})
        << Program({"@LV0010", "A=A OREM:GOTO @LV0010", "R E M GOTO 10"});
    // Empty lines go during removal. A jump that already uses a label needs no new one, and the
    // label line stays as it is.
    QTest::newRow("lines without number and label jumps stay")
        << QStringLiteral("\nCLS\n\n@A\nGOTO @A") << Program({"CLS", "@A", "GOTO @A"});
    QTest::newRow("numbers in strings and comments stay")
        << Program({"10 PRINT \"GOTO 10\":GOTO 10 'GOTO 10"})
        << Program({"@LV0010", "PRINT \"GOTO 10\":GOTO @LV0010 'GOTO 10"});
    QTest::newRow("a jump word at a line end takes no target from the next line")
        << Program({"10 GOTO", "20 A"}) << Program({"GOTO", "A"});
    QTest::newRow("leading zeros, in a line number and in a target")
        << Program({"0020 A", "30 GOTO 20:GOTO 020"}) << Program({"@LV0020", "A", "GOTO @LV0020:GOTO @LV0020"});
    QTest::newRow("hexadecimal and binary targets")
        << Program({"20 A", "30 GOTO #14:GOSUB `10100"}) << Program({"@LV0020", "A", "GOTO @LV0020:GOSUB @LV0020"});
    QTest::newRow("a number glued to its statement or after blanks")
        << Program({"10PRINT", " 20 GOTO 10"}) << Program({"@LV0010", "PRINT", "GOTO @LV0010"});
    QTest::newRow("REM inside a label starts no comment")
        << Program({"10 GOSUB @REMOTE:GOTO 20", "20 END", "@REMOTE:RETURN"})
        << Program({"GOSUB @REMOTE:GOTO @LV0020", "@LV0020", "END", "@REMOTE:RETURN"});
    // Four digits are the least, not the most: a longer number is used whole.
    QTest::newRow("five-digit label")
        << Program({"1 GOTO 12345", "12345 A"}) << Program({"GOTO @LV12345", "@LV12345", "A"});
    // '@END OF GAME does not consist of a label alone. Turning it into a label statement would
    // make code of a comment, so the quote stays.
    QTest::newRow("a comment label with more text stays a comment")
        << Program({"10 '@END OF GAME"}) << Program({"'@END OF GAME"});
    QTest::newRow("blanks inside jump words and targets")
        << Program({"10 GO TO 30", "20 G S B 3 0", "30 RETURN"})
        << Program({"GO TO @LV0030", "G S B @LV0030", "@LV0030", "RETURN"});
    QTest::newRow("a jump word inside a label is part of its name")
        << Program({"1 PRINT 0", "10 @GSB1:PRINT 1", "20 GOTO 10"})
        << Program({"PRINT 0", "@GSB1:PRINT 1", "GOTO @GSB1"});
}

void TstRenumbering::lineNumberRemoval()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    // The flag must make no difference for these programs: both values have to give the same text
    // and an empty list of dangling jumps.
    for (bool labelMode : {false, true}) {
        const RenumResult result = RegDelnum(before, labelMode);
        QVERIFY(!result.refused);
        QCOMPARE(result.text, after);
        QCOMPARE(result.danglingJumps, QStringList());
    }
}

void TstRenumbering::removalThenRenumberingGivesTheProgramBack()
{
    const QString program = Program({"10 CLS", "20 PRINT A", "30 GOTO 20", "40 GOSUB 100", "50 '@END"});
    const RenumResult removed = RegDelnum(program, false);
    QCOMPARE(removed.text, Program({"CLS", "@LV0020", "PRINT A", "GOTO @LV0020", "GOSUB 100", "@END"}));
    QCOMPARE(removed.danglingJumps, QStringList({"GOSUB 100 in line 40"}));

    const RenumResult back = RegRenum2(removed.text, false, 10, 10, 1, true);
    QCOMPARE(back.text, Program({"10 CLS", "20 PRINT A", "30 GOTO 20", "40 GOSUB 100"}));
    QCOMPARE(back.danglingJumps, QStringList({"GOSUB 100 in line 40"}));
}

void TstRenumbering::removalRefusesALineWhoseContentWouldBecomeItsNumber()
{
    // The board reads "10 #5 PRINT" as line 10; "#5 PRINT" alone would be line 5.
    for (const QString& line : {QStringLiteral("10 #5 PRINT"), QStringLiteral("10 `101"), QStringLiteral("10 :20 A")}) {
        // Without the 10 the rest of each line would begin with a number of its own: #5 is 5, `101
        // is 5, and in ":20 A" the colon is passed over and leaves 20. Removal has to refuse,
        // because the content would lose its beginning to a line number.
        const QString program = Program({"5 PRINT", line});
        const RenumResult result = RegDelnum(program, false);
        QVERIFY(result.refused);
        QCOMPARE(result.text, program);
        QVERIFY2(result.message.startsWith(u"Line 10 goes on with"), qPrintable(result.message));
    }
}

void TstRenumbering::removalRefusesWhenNoLabelIsFree()
{
    // One label of each letter begins every label removal could write.
    QStringList lines;
    // The lines @A to @Z are given no numbers. Whatever letter a new name began with, one of them
    // would begin that name, so changing the letters cannot help as it does in the row that ends
    // up with @MA0020.
    for (char16_t letter = u'A'; letter <= u'Z'; ++letter)
        lines << u'@' + QString(QChar(letter));
    // The line jumps to itself and so needs a label. Without a jump to a numbered line, removal
    // would have no name to look for and no reason to refuse.
    lines << "10 GOTO 10";
    const RenumResult result = RegDelnum(Program(lines), false);
    QVERIFY(result.refused);
    QVERIFY2(result.message.contains(u"no label free for line 10"), qPrintable(result.message));
}

void TstRenumbering::aSecondRunOfAnyOperationChangesNothing_data()
{
    QTest::addColumn<QString>("operation");
    // These are the names Run understands, so the generated programs go through each of its five
    // operations.
    for (const char* operation : {"label mode", "number mode", "number mode removing labels", "plain", "removal"})
        QTest::newRow(operation) << QString::fromLatin1(operation);
}

namespace {

// A number as the board may read it: decimal, with blanks between its
// digits or leading zeros, hexadecimal or binary.
QString WrittenNumber(QRandomGenerator& random, int number)
{
    // Case 0 cuts the number into single digits and joins them with blanks, so 120 becomes "1 2
    // 0"; trimmed takes off the blanks at both ends. The plain decimal form is the default.
    switch (random.bounded(6)) {
    case 0: return QString::number(number).split(QString()).join(u' ').trimmed();
    case 1: return QStringLiteral("00") + QString::number(number);
    case 2: return u'#' + QString::number(number, 16);
    case 3: return u'`' + QString::number(number, 2);
    // Adding 65536 gives another spelling of the same line, because the board keeps 16 bits: 65556
    // is read as 20.
    case 4: return QString::number(number + 65536);
    default: return QString::number(number);
    }
}

// A program of numbered lines in order, label lines, comment labels, label
// statements with text the board skips or code after it, lines without a
// number and lines of their number alone, with jumps to lines, to labels
// (ELSE written against one) and to nowhere, computed jumps, in code,
// strings and comments.
QString RandomProgram(QRandomGenerator& random)
{
    QList<int> numbers;
    // Eight different numbers in rising order, so that the program is not refused for its order.
    // The first is at most 20 and each step at most 30, so the largest possible is 20 + 7 * 30 =
    // 230.
    for (int number = 1 + random.bounded(20); numbers.size() < 8; number += 1 + random.bounded(30))
        numbers << number;
    // One jump in four goes to a label, and of the rest one in five goes to 999. No line can have
    // that number, since the line numbers end at 230, so those jumps dangle. Two of the jump words
    // end without a blank or have blanks inside.
    const auto jump = [&] {
        const QString word = QStringList{"GOTO ", "GOSUB", "G O T O ", "gsb "}[random.bounded(4)];
        return word + (random.bounded(4) == 0 ? QStringLiteral("@L") + QString::number(random.bounded(3))
                                             : WrittenNumber(random, random.bounded(5) == 0 ? 999 : numbers[random.bounded(8)]));
    };
    // There are just three names for the whole program. A label can thus be defined twice or not
    // at all while jumps name it, and both cases have to stay stable in a second run.
    const auto label = [&] { return QStringLiteral("@L") + QString::number(random.bounded(3)); };
    const auto statement = [&] {
        // The first eleven values each choose a special form, and the two left over give the plain
        // jump with code behind it.
        switch (random.bounded(13)) {
        case 0: return QStringLiteral("IF A ") + jump() + QStringLiteral("ELSE ?1");
        case 1: return QStringLiteral("?\"") + jump() + u'"';
        case 2: return QStringLiteral("R E M ") + jump();
        // The letters REM here belong to OREM and start no comment, so the jump behind the colon
        // is a real one and has to follow its line.
        case 3: return QStringLiteral("A=A OREM:") + jump();
        case 4: return u'\'' + label();
        case 5: return label() + u':' + jump();
        // An empty statement makes a line that holds its number alone.
        case 6: return QString();
        // The jump stands in the text that the board skips after a label. In the case after this
        // one it stands behind a colon and is code, although a quote precedes it.
        case 7: return label() + QStringLiteral(" ?2 ") + jump();
        case 8: return label() + QStringLiteral("'X:") + jump();
        case 9: return QStringLiteral("IF A GOTO ") + label() + QStringLiteral("ELSE") + jump();
        case 10: return QStringLiteral("GOSUB A+") + WrittenNumber(random, numbers[random.bounded(8)]);
        default: return jump() + QStringLiteral(":PRINT 1");
        }
    };
    QStringList lines;
    for (int number : numbers) {
        // About one numbered line in four gets a line without a number in front of it, either a
        // bare label or some other statement.
        if (random.bounded(4) == 0)
            lines << (random.bounded(2) ? label() : statement());
        lines << WrittenNumber(random, number) + u' ' + statement();
    }
    return Program(lines);
}

} // namespace

void TstRenumbering::aSecondRunOfAnyOperationChangesNothing()
{
    QFETCH(QString, operation);
    const auto run = [&](const QString& text) { return Run(operation, text); };
    // Two fixed programs come first: one with a line of its number alone and an ELSE written
    // against its target, one with a blank inside a line number.
    QStringList programs{Program({"10 GOTO 30", "30", "40 IF A GOTO 30ELSE ?1"}), Program({"11 9?\"X\"", "120 GOTO 119"})};
    // A fixed seed makes the generator give the same numbers on each run, so a failing program can
    // be produced again.
    QRandomGenerator random(20250612);
    for (int i = 0; i < 300; ++i)
        programs << RandomProgram(random);
    for (const QString& program : programs) {
        const RenumResult once = run(program);
        // A program may be refused on the first run, and then there is no result to run again. A
        // result that was handed out, however, must be accepted by the second run, which is
        // checked below.
        if (once.refused)
            continue;
        const RenumResult twice = run(once.text);
        QVERIFY2(!twice.refused, qPrintable(program + u'\n' + twice.message));
        QCOMPARE(twice.text, once.text);
    }
}

void TstRenumbering::whatTheBoardSkipsAfterALabelIsNeverCode_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    // The board skips whatever follows a label up to the next ":" and runs
    // what comes after it. Each program and its result print the same when
    // run on the board.
    const QString skipped = Program({"10 GOTO @SKIP", "20 PRINT \"A\"", "30 @SKIP PRINT \"B\"", "40 PRINT \"C\""});
    QTest::newRow("skipped text goes with its label")
        << "number mode removing labels" << skipped << Program({"100 GOTO 120", "110 PRINT \"A\"", "120 PRINT \"C\""});
    QTest::newRow("skipped text stays behind a label that stays")
        << "number mode" << skipped
        << Program({"100 GOTO 120", "110 PRINT \"A\"", "120 @SKIP PRINT \"B\"", "130 PRINT \"C\""});
    QTest::newRow("skipped text stays behind its label when numbers go")
        << "removal" << skipped << Program({"GOTO @SKIP", "PRINT \"A\"", "@SKIP PRINT \"B\"", "PRINT \"C\""});
    // The label is a jump's target and no line follows it, so it has to stay. As a comment it
    // keeps PRINT 2 from running; as bare code after the label was gone, it would run.
    QTest::newRow("skipped text of a label that ends the program stays in a comment")
        << "number mode removing labels" << Program({"10 GOTO @E", "20 PRINT 1", "30 @E PRINT 2"})
        << Program({"100 GOTO 120", "110 PRINT 1", "120 '@E PRINT 2"});
    const QString code = Program({"100 GOTO 120", "110 PRINT \"A\"", "120 PRINT \"B\"", "130 PRINT \"C\""});
    for (const char* label : {"@P'NOTE", "@P'@P", "@P REM"}) {
        QTest::addRow("code after %s: stays code", label)
            << "number mode removing labels"
            << Program({"10 GOTO @P", "20 PRINT \"A\"", "30 " + QString::fromLatin1(label) + ":PRINT \"B\"",
                        "40 PRINT \"C\""})
            << code;
    }
    const QString jumpAfterColon = Program({"10 @P 'X:GOTO 30", "20 PRINT \"A\"", "30 PRINT \"B\""});
    // An ordinary quote comment would run to the end of the line and hide the jump. After a label
    // the skipped text ends at the colon, so GOTO 30 is code and becomes GOTO 120.
    QTest::newRow("a jump after the colon follows its line")
        << "number mode" << jumpAfterColon << Program({"100 @P 'X:GOTO 120", "110 PRINT \"A\"", "120 PRINT \"B\""});
    QTest::newRow("a jump after the colon is named by a label when numbers go")
        << "removal" << jumpAfterColon << Program({"@P 'X:GOTO @LV0030", "PRINT \"A\"", "@LV0030", "PRINT \"B\""});
    // GOTO 999 stands before the colon and is skipped text. It stays as it is and must not appear
    // among the dangling jumps either, while GOTO 30 behind the colon follows its line.
    QTest::newRow("a jump in skipped text is no jump")
        << "number mode" << Program({"10 @X GOTO 999:GOTO 30", "20 PRINT \"A\"", "30 PRINT \"B\""})
        << Program({"100 @X GOTO 999:GOTO 120", "110 PRINT \"A\"", "120 PRINT \"B\""});
    // The labels stand in the middle of a line and behind ELSE here. The empty list of dangling
    // jumps shows that their GOTO 999 was not read as a jump.
    QTest::newRow("a label within a line skips to the next colon too")
        << "removal" << Program({"10 PRINT 1:@X GOTO 999:PRINT 2", "20 IF 0 ?3 ELSE @Y GOTO 999:?4"})
        << Program({"PRINT 1:@X GOTO 999:PRINT 2", "IF 0 ?3 ELSE @Y GOTO 999:?4"});
}

void TstRenumbering::whatTheBoardSkipsAfterALabelIsNeverCode()
{
    QFETCH(QString, operation);
    QFETCH(QString, before);
    QFETCH(QString, after);
    const RenumResult result = Run(operation, before);
    QVERIFY2(!result.refused, qPrintable(result.message));
    QCOMPARE(result.text, after);
    QCOMPARE(result.danglingJumps, QStringList());
}

void TstRenumbering::jumpsAfterTheLabelTheBoardLandsOnFollowTheirLines_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    // The board lands GOTO @XELSEGOTO on @X, the first label that begins it,
    // and reads on from ELSE. Each program and its result print Y, then X,
    // when run on the board.
    const QString toLabel = Program({"1 A=0:GOSUB 2:A=1:GOSUB 2:END", "2 IF A GOTO @XELSEGOTO @Y", "3 @X",
                                     "4 PRINT \"X\":RETURN", "5 @Y", "6 PRINT \"Y\":RETURN"});
    // The label text runs on as @XELSEGOTO, which no line defines. @X begins it and gives 120, and
    // reading goes on at ELSEGOTO @Y, whose label gives 140. Taking the whole run of letters as
    // one label would lose the second jump.
    QTest::newRow("to a label, number mode")
        << "number mode" << toLabel
        << Program({"100 A=0:GOSUB 110:A=1:GOSUB 110:END", "110 IF A GOTO 120ELSEGOTO 140", "120 '@X",
                    "130 PRINT \"X\":RETURN", "140 '@Y", "150 PRINT \"Y\":RETURN"});
    QTest::newRow("to a label, number mode removing labels")
        << "number mode removing labels" << toLabel
        << Program({"100 A=0:GOSUB 110:A=1:GOSUB 110:END", "110 IF A GOTO 120ELSEGOTO 130", "120 PRINT \"X\":RETURN",
                    "130 PRINT \"Y\":RETURN"});
    const QString toNumber = Program({"1 A=0:GOSUB 2:A=1:GOSUB 2:END", "2 IF A GOTO @XELSEGOTO 5", "3 @X",
                                      "4 PRINT \"X\":RETURN", "5 PRINT \"Y\":RETURN"});
    QTest::newRow("to a number, label mode")
        << "label mode" << toNumber
        << Program({"100 A=0:GOSUB 110:A=1:GOSUB 110:END", "110 IF A GOTO @XELSEGOTO 140", "120 @X",
                    "130 PRINT \"X\":RETURN", "140 PRINT \"Y\":RETURN"});
    QTest::newRow("to a number, plain")
        << "plain" << toNumber
        << Program({"10 A=0:GOSUB 20:A=1:GOSUB 20:END", "20 IF A GOTO @XELSEGOTO 50", "30 @X",
                    "40 PRINT \"X\":RETURN", "50 PRINT \"Y\":RETURN"});
    QTest::newRow("to a number, removal")
        << "removal" << toNumber
        << Program({"A=0:GOSUB @LV0002:A=1:GOSUB @LV0002:END", "@LV0002", "IF A GOTO @XELSEGOTO @LV0005", "@X",
                    "PRINT \"X\":RETURN", "@LV0005", "PRINT \"Y\":RETURN"});
}

void TstRenumbering::jumpsAfterTheLabelTheBoardLandsOnFollowTheirLines()
{
    QFETCH(QString, operation);
    QFETCH(QString, before);
    QFETCH(QString, after);
    const RenumResult result = Run(operation, before);
    QVERIFY2(!result.refused, qPrintable(result.message));
    QCOMPARE(result.text, after);
    // The whole message has to be empty, which also rules out the other kinds of report and not
    // just dangling jumps.
    QVERIFY2(result.message.isEmpty(), qPrintable(result.message));
}

void TstRenumbering::computedJumpsAreNamedWhenLinesTakeOtherNumbers_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QStringList>("computed");
    // On the board the program prints 1 and 3; with other line numbers its
    // jumps stop at "Line error".
    const QString computed = Program({"10 A=10", "20 GOTO A+20", "30 PRINT 1", "40 GOTO -1+61", "50 PRINT 2",
                                      "60 PRINT 3"});
    // With A = 10 the first jump computes 30 and the second 60. After renumbering neither number
    // exists, and no rewriting of the text could follow them in general, so the jumps stay and are
    // named.
    const QString renumbered = Program({"100 A=10", "110 GOTO A+20", "120 PRINT 1", "130 GOTO -1+61",
                                        "140 PRINT 2", "150 PRINT 3"});
    const QStringList named{"GOTO A+20 in line 110: left as it is", "GOTO -1+61 in line 130: left as it is"};
    QTest::newRow("number mode") << "number mode" << computed << renumbered << named;
    QTest::newRow("label mode") << "label mode" << computed << renumbered << named;
    // The numbers are gone, so the report uses the old ones, 20 and 40. No label is added, because
    // no jump names a line directly.
    QTest::newRow("removal") << "removal" << computed
                             << Program({"A=10", "GOTO A+20", "PRINT 1", "GOTO -1+61", "PRINT 2", "PRINT 3"})
                             << QStringList{"GOTO A+20 in line 20: left as it is",
                                            "GOTO -1+61 in line 40: left as it is"};
    // Plain renumbering by 10 gives 10 to 60, the numbers the lines already have. The computed
    // jumps still arrive, so there is nothing to report.
    QTest::newRow("numbers that stay keep them") << "plain" << computed << computed << QStringList();
    // The message says what became of each: GOTO 20+A now reads GOTO 110+A.
    QTest::newRow("an expression that begins with a line's number")
        << "number mode" << Program({"10 GOTO 20+A", "20 END"}) << Program({"100 GOTO 110+A", "110 END"})
        << QStringList{"GOTO 20+A in line 100: now GOTO 110+A"};
    // The report quotes both expressions in full, with their blanks: the old one and what stands
    // there now, 7 + A and 20 + A.
    QTest::newRow("an expression that begins with a line's number, plain")
        << "plain" << Program({"5 GOTO 7 + A", "7 END"}) << Program({"10 GOTO 20 + A", "20 END"})
        << QStringList{"GOTO 7 + A in line 10: now GOTO 20 + A"};
    QTest::newRow("an expression that begins with a line's number, removal")
        << "removal" << Program({"10 GOTO 20+A", "20 END"}) << Program({"GOTO @LV0020+A", "@LV0020", "END"})
        << QStringList{"GOTO 20+A in line 10: now GOTO @LV0020+A"};
    QTest::newRow("an expression that begins with a label")
        << "number mode" << Program({"10 GOTO @L+1", "20 @L:END", "21 END"})
        << Program({"100 GOTO 110+1", "110 @L:END", "120 END"}) << QStringList{"GOTO @L+1 in line 100: now GOTO 110+1"};
    QTest::newRow("a variable, a bracket and an expression before ELSE")
        << "plain" << Program({"5 IF A GOSUB (7) ELSE GOTO B*10:END", "7 RETURN"})
        << Program({"10 IF A GOSUB (7) ELSE GOTO B*10:END", "20 RETURN"})
        << QStringList{"GOSUB (7) in line 10: left as it is", "GOTO B*10 in line 10: left as it is"};
}

void TstRenumbering::computedJumpsAreNamedWhenLinesTakeOtherNumbers()
{
    QFETCH(QString, operation);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QStringList, computed);
    const RenumResult result = Run(operation, before);
    QVERIFY2(!result.refused, qPrintable(result.message));
    QCOMPARE(result.text, after);
    QCOMPARE(result.computedJumps, computed);
    QCOMPARE(result.danglingJumps, QStringList());
    for (const QString& jump : computed)
        QVERIFY2(result.message.contains(jump), qPrintable(result.message));
    // A message must appear exactly when a computed jump is listed. In the row where the numbers
    // stay the same it has to be empty.
    QCOMPARE(result.message.isEmpty(), computed.isEmpty());
}

void TstRenumbering::labelsAreReadAsTheBoardReadsThem_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QStringList>("dangling");
    // A label line's label runs to ":", "'" or a blank, and labels match in
    // exact letter case. Each program and its result print 2 on the board
    // (1 for the last), where GOTO 110 printed 1 and GOTO 110. stopped.
    for (const char* label : {"@A+", "@A@B", "@A."}) {
        QTest::addRow("the label %s is not @A", label)
            << "number mode" << Program({"10 GOTO @A", "20 " + QString::fromLatin1(label) + ":?1:END", "30 @A:?2:END"})
            << Program({"100 GOTO 120", "110 " + QString::fromLatin1(label) + ":?1:END", "120 @A:?2:END"})
            << QStringList();
    }
    QTest::newRow("labels in another letter case are other labels")
        << "number mode" << Program({"10 GOTO @zed", "20 @ZED:?1:END", "30 @zed:?2"})
        << Program({"100 GOTO 120", "110 @ZED:?1:END", "120 @zed:?2"}) << QStringList();
    // The dot is part of the name and is replaced together with it. If it stayed behind the
    // number, the line would read GOTO 110. with a dot the board stops at.
    QTest::newRow("a label with a sign in it")
        << "number mode" << Program({"10 GOTO @A.", "20 @A.:?1:END"}) << Program({"100 GOTO 110", "110 @A.:?1:END"})
        << QStringList();
    // The jump finds no label and keeps its text, and it is reported. The label line still becomes
    // a comment, since it holds nothing but the label.
    QTest::newRow("a label in another letter case names no line")
        << "number mode" << Program({"@Loop", "10 GOTO @LOOP"}) << Program({"100 '@Loop", "110 GOTO @LOOP"})
        << QStringList{"GOTO @LOOP in line 110"};
}

void TstRenumbering::labelsAreReadAsTheBoardReadsThem()
{
    QFETCH(QString, operation);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QStringList, dangling);
    const RenumResult result = Run(operation, before);
    QVERIFY2(!result.refused, qPrintable(result.message));
    QCOMPARE(result.text, after);
    QCOMPARE(result.danglingJumps, dangling);
}

void TstRenumbering::labelsReadAsValuesKeepTheirLinesAndAreNamed_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QStringList>("named");
    // On the board this prints SUB, then BACK, and so does its result;
    // without the label @BACK it stopped with "Line error".
    QTest::newRow("removing labels keeps a label read as a value")
        << "number mode removing labels"
        << Program({"10 R=@BACK:GOTO @SUB", "20 @BACK:?\"BACK\":END", "30 @SUB:?\"SUB\":GOTO R"})
        << Program({"100 R=@BACK:GOTO 120", "110 @BACK:?\"BACK\":END", "120 ?\"SUB\":GOTO R"})
        << QStringList{"@BACK in line 100: line 20 is now line 110"};
    // A bare label line would normally become '@S in number mode. A=@S needs the label to exist,
    // so it stays a statement. The line had no number before, and the report says so instead of
    // giving an old one.
    QTest::newRow("a label line read as a value stays a label statement")
        << "number mode" << Program({"10 A=@S:?A:END", "@S", "20 END"})
        << Program({"100 A=@S:?A:END", "110 @S", "120 END"})
        << QStringList{"@S in line 100: a line without number is now line 110"};
    QTest::newRow("a label read as a value inside a computed jump")
        << "number mode removing labels" << Program({"10 GOTO A+@S", "20 @S", "30 END"})
        << Program({"100 GOTO A+@S", "110 @S", "120 END"})
        << QStringList{"@S in line 100: line 20 is now line 110"};
    // A=@S:?A printed 30, and prints 110 after renumbering.
    const QString value = Program({"10 A=@S:?A:END", "30 @S:END"});
    // The label keeps its name, but the value it stands for changes from 30 to 110. The program
    // may use that value in a way renumbering cannot see, so the read is named even though no text
    // had to change.
    QTest::newRow("number mode") << "number mode" << value << Program({"100 A=@S:?A:END", "110 @S:END"})
                                 << QStringList{"@S in line 100: line 30 is now line 110"};
    QTest::newRow("label mode") << "label mode" << value << Program({"100 A=@S:?A:END", "110 @S:END"})
                                << QStringList{"@S in line 100: line 30 is now line 110"};
    QTest::newRow("plain") << "plain" << value << Program({"10 A=@S:?A:END", "20 @S:END"})
                           << QStringList{"@S in line 10: line 30 is now line 20"};
    // After removal there is no new number to report, so the message says that the line has none.
    // The line holding the read is called by its old number.
    QTest::newRow("removal") << "removal" << value << Program({"A=@S:?A:END", "@S:END"})
                             << QStringList{"@S in line 10: line 30 has no number now"};
    // The label's line is 20 before and after, so the value is the same and nothing is reported.
    QTest::newRow("a line that keeps its number")
        << "plain" << Program({"10 A=@S:?A:END", "20 @S:END"}) << Program({"10 A=@S:?A:END", "20 @S:END"})
        << QStringList();
}

void TstRenumbering::labelsReadAsValuesKeepTheirLinesAndAreNamed()
{
    QFETCH(QString, operation);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QStringList, named);
    // The helper compares the label list and also requires the message to be empty when that list
    // is, so the row with unchanged numbers must give no report of another kind.
    CheckNamed(operation, before, after, &RenumResult::labelValues, named);
}

// ?LINE() printed 10; renumbered, it prints the new number.
void TstRenumbering::readsOfTheLinesOwnNumberAreNamed_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QStringList>("named");
    // The line reads its number twice, once in small letters with blanks between them. Both are
    // left as written, and the expected list has a single entry for the line.
    const QString read = Program({"10 ?LINE():A=l i n e ( )", "20 END"});
    QTest::newRow("number mode") << "number mode" << read << Program({"100 ?LINE():A=l i n e ( )", "110 END"})
                                 << QStringList{"LINE() in line 100: line 10 is now line 100"};
    QTest::newRow("label mode") << "label mode" << read << Program({"100 ?LINE():A=l i n e ( )", "110 END"})
                                << QStringList{"LINE() in line 100: line 10 is now line 100"};
    QTest::newRow("plain") << "plain" << Program({"5 ?LINE()", "20 END"}) << Program({"10 ?LINE()", "20 END"})
                           << QStringList{"LINE() in line 10: line 5 is now line 10"};
    QTest::newRow("removal") << "removal" << read << Program({"?LINE():A=l i n e ( )", "END"})
                             << QStringList{"LINE() in line 10: line 10 has no number now"};
    QTest::newRow("a line that keeps its number")
        << "plain" << Program({"10 ?LINE()", "20 END"}) << Program({"10 ?LINE()", "20 END"}) << QStringList();
    QTest::newRow("LINE() in a string or a comment reads nothing")
        << "number mode" << Program({"10 ?\"LINE()\" 'LINE()"}) << Program({"100 ?\"LINE()\" 'LINE()"})
        << QStringList();
}

void TstRenumbering::readsOfTheLinesOwnNumberAreNamed()
{
    QFETCH(QString, operation);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QStringList, named);
    CheckNamed(operation, before, after, &RenumResult::lineReads, named);
}

void TstRenumbering::aFalseIfThatWouldLookForElseOtherwiseIsNamed_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QStringList>("named");
    // A false IF looks for ELSE through the letters of a label: the board
    // prints nothing for IF 0 GOTO @LIFE ELSE ?"E" (IF ends the search),
    // nor for @PREM (REM) or @LABELSE (the label's ELSE, then the second
    // ELSE skips ?"E"), and X for @LABELSE:?"X"; with a number there it
    // prints E, and nothing for the last.
    for (const char* label : {"@LIFE", "@PREM", "@LABELSE"}) {
        const QString name = QString::fromLatin1(label);
        QTest::addRow("%s before ELSE", label)
            << "number mode" << Program({"10 IF 0 GOTO " + name + " ELSE ?\"E\"", "20 END", "30 " + name + ":?\"L\""})
            << Program({"100 IF 0 GOTO 120 ELSE ?\"E\"", "110 END", "120 " + name + ":?\"L\""})
            << QStringList{"GOTO " + name + " in line 100"};
    }
    // The ELSE in this label is the only one in the line. Once the label has become 120, the false
    // IF finds none and ?"X" no longer runs, so the jump is named.
    QTest::newRow("@LABELSE before a statement")
        << "number mode removing labels"
        << Program({"10 IF 0 GOTO @LABELSE:?\"X\"", "20 END", "30 @LABELSE:?\"L\""})
        << Program({"100 IF 0 GOTO 120:?\"X\"", "110 END", "120 ?\"L\""}) << QStringList{"GOTO @LABELSE in line 100"};
    // The board prints nothing, the result E; with labels that hold no
    // keyword both print E.
    QTest::newRow("labels written out before the IF and after it")
        << "number mode"
        << Program({"10 GOSUB @SUBROUTINE:IF 0 GOTO @LIFE ELSE ?\"E\"", "20 END", "30 @LIFE:?\"L\":END",
                    "40 @SUBROUTINE:RETURN"})
        << Program({"100 GOSUB 130:IF 0 GOTO 120 ELSE ?\"E\"", "110 END", "120 @LIFE:?\"L\":END",
                    "130 @SUBROUTINE:RETURN"})
        << QStringList{"GOTO @LIFE in line 100"};
    // @S and @A contain no keyword, so the search for ELSE meets the same words before and after.
    // The labels are replaced by numbers without a report.
    QTest::newRow("labels written out that hold no keyword")
        << "number mode"
        << Program({"10 GOSUB @S:IF 0 GOTO @A ELSE ?\"E\"", "20 END", "30 @A:?\"L\":END", "40 @S:RETURN"})
        << Program({"100 GOSUB 130:IF 0 GOTO 120 ELSE ?\"E\"", "110 END", "120 @A:?\"L\":END", "130 @S:RETURN"})
        << QStringList();
    // Both print nothing: nothing of the line runs either way.
    QTest::newRow("no ELSE after the label: the line runs alike")
        << "number mode" << Program({"10 IF 0 GOTO @LIFE:?\"X\"", "20 END", "30 @LIFE:?\"L\""})
        << Program({"100 IF 0 GOTO 120:?\"X\"", "110 END", "120 @LIFE:?\"L\""}) << QStringList();
    // Without an IF nothing searches the line for ELSE, so the letters in @LIFE have no effect and
    // the jump needs no mention.
    QTest::newRow("no IF before the label")
        << "number mode" << Program({"10 GOTO @LIFE ELSE", "30 @LIFE:?\"L\""})
        << Program({"100 GOTO 110 ELSE", "110 @LIFE:?\"L\""}) << QStringList();
    // Both print ELSE: removal does not name line 30 by its own label @LIFE
    // (with it the board printed nothing) but by a new one.
    QTest::newRow("removal names the line by a label the search passes over")
        << "removal" << Program({"10 A=0:IF A GOTO 30 ELSE ?\"ELSE\"", "20 END", "30 @LIFE", "40 ?\"L\""})
        << Program({"A=0:IF A GOTO @LV0030 ELSE ?\"ELSE\"", "END", "@LV0030", "@LIFE", "?\"L\""}) << QStringList();
    // This is the counterpart of the row before: with no IF in front of the jump, the letters of
    // @LIFE do no harm and the line's own label is used instead of a new one.
    QTest::newRow("removal names the line by its own label where no IF is before the jump")
        << "removal" << Program({"10 GOTO 30", "30 @LIFE"}) << Program({"GOTO @LIFE", "@LIFE"}) << QStringList();
}

void TstRenumbering::aFalseIfThatWouldLookForElseOtherwiseIsNamed()
{
    QFETCH(QString, operation);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QStringList, named);
    CheckNamed(operation, before, after, &RenumResult::elseSearchJumps, named);
}

void TstRenumbering::aJumpTheBoardLandsOnAnotherLabelIsNamed_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QStringList>("named");
    // The board lands GOSUB @AB on @A, which begins it, and stops at B with
    // "Syntax error"; the result goes to @AB and prints AB.
    const QString ab = Program({"10 GOSUB @AB", "20 END", "30 @A:?\"A\":RETURN", "40 @AB:?\"AB\":RETURN"});
    // GOSUB @AB becomes 130, the line of the label with exactly that name, although @A stands
    // first at 120. That differs from what the board did with the label, so the jump is named.
    QTest::newRow("an earlier label begins the jump's label")
        << "number mode removing labels" << ab
        << Program({"100 GOSUB 130", "110 END", "120 ?\"A\":RETURN", "130 ?\"AB\":RETURN"})
        << QStringList{"GOSUB @AB in line 100"};
    QTest::newRow("a digit after the earlier label")
        << "number mode" << Program({"10 GOTO @L10", "20 @L1:?1:END", "30 @L10:?10:END"})
        << Program({"100 GOTO 120", "110 @L1:?1:END", "120 @L10:?10:END"}) << QStringList{"GOTO @L10 in line 100"};
    // The jump keeps its label, so the board reads it after renumbering as it did before. Nothing
    // changed for this jump and nothing is reported.
    QTest::newRow("label mode leaves the jump as the board reads it")
        << "label mode" << ab << Program({"100 GOSUB @AB", "110 END", "120 @A:?\"A\":RETURN", "130 @AB:?\"AB\":RETURN"})
        << QStringList();
    QTest::newRow("the board's label is the jump's own")
        << "number mode" << Program({"10 GOSUB @AB", "20 END", "30 @AB:?\"AB\":RETURN", "40 @A:?\"A\":RETURN"})
        << Program({"100 GOSUB 120", "110 END", "120 @AB:?\"AB\":RETURN", "130 @A:?\"A\":RETURN"}) << QStringList();
}

void TstRenumbering::aJumpTheBoardLandsOnAnotherLabelIsNamed()
{
    QFETCH(QString, operation);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QStringList, named);
    CheckNamed(operation, before, after, &RenumResult::ownLabelJumps, named);
}

void TstRenumbering::aLineNumberBeforeADigitIsWrittenInBinary_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    // The board takes `1010 0 99999 as line 20 holding 99999 (in decimal,
    // 20 99999 would be line 2099999 cut to 16 bits); binary digits end
    // before 2 to 9.
    QTest::newRow("a line that keeps its number")
        << "number mode, kept below 100" << Program({"`1010 0 99999"}) << Program({"`10100 99999"});
    QTest::newRow("a line that takes another number")
        << "number mode" << Program({"10 A", "`1010 0 9"}) << Program({"100 A", "`1101110 9"});
    QTest::newRow("blanks before the digit")
        << "label mode" << Program({"`1010 0  9"}) << Program({"`1100100  9"});
    QTest::newRow("plain") << "plain" << Program({"`10100 9"}) << Program({"`1010 9"});
}

void TstRenumbering::aLineNumberBeforeADigitIsWrittenInBinary()
{
    QFETCH(QString, operation);
    QFETCH(QString, before);
    QFETCH(QString, after);
    const auto run = [&](const QString& text) {
        return operation.endsWith(u"kept below 100") ? RegRenum2(text, false, 10, 100, 100, false) : Run(operation, text);
    };
    const RenumResult once = run(before);
    QVERIFY2(!once.refused, qPrintable(once.message));
    QCOMPARE(once.text, after);
    QCOMPARE(run(once.text).text, after);
}

HALVICK_TEST_GUILESS_MAIN(TstRenumbering)
#include "tst_renumbering.moc"
