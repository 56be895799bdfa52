// The editor's renumber bar, variable and token lists, variable search and
// replacement, and the number conversions of the selection.
#include "editorfixture.h"
#include "testenvironment.h"
#include "testmain.h"

#include "controls/ijlistef.h"
#include "controls/txbbb.h"
#include "menus/menurouter.h"
#include "menus/windowmenubar.h"
#include "microbit/microbitwin.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTreeWidget>

namespace {

void Select(EditWin* editor, int start, int length)
{
    QTextCursor cursor(editor->ListEF->document());
    cursor.setPosition(start);
    cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    editor->ListEF->setTextCursor(cursor);
}

QString Selected(EditWin* editor)
{
    return editor->ListEF->textCursor().selection().toPlainText();
}

int SelectionStart(EditWin* editor)
{
    return editor->ListEF->textCursor().selectionStart();
}

// Picks the item of the editor's menu bar as the user does, in the editor
// shown with the focus in its text: a greyed-out item fails the test.
void Pick(EditWin* editor, const QString& item)
{
    editor->show();
    editor->ListEF->setFocus();
    WindowMenuBar* bar = editor->findChild<WindowMenuBar*>();
    bar->refreshEnabling();
    QVERIFY2(bar->item(item)->isEnabled(), qPrintable(item));
    bar->item(item)->trigger();
}

int RowOf(const QListWidget* list, const QString& text)
{
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->text() == text)
            return row;
    }
    return -1;
}

} // namespace

class TestEditVars : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TestEnvironment::UseCleanStandardPaths();
        QVERIFY(TestEnvironment::RegisterBoardFonts() > 0);
    }
    void init() { mFixture = std::make_unique<EditorFixture>(); }
    void cleanup() { mFixture.reset(); }

    void theRenumberBarPassesStepStartAndTargetInThatOrder_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("beeps");
        const QString program = QStringLiteral("10 A\n100 B\n110 GOTO 100\n");
        QTest::newRow("defaults") << "10" << "10" << "1" << "10 A\n20 B\n30 GOTO 20\n" << 0;
        QTest::newRow("lines below the target keep their numbers")
            << "10" << "200" << "100" << "10 A\n200 B\n210 GOTO 200\n" << 0;
        QTest::newRow("a field of 12.9 acts as 12") << "12.9" << "12.9" << "1" << "12 A\n24 B\n36 GOTO 24\n" << 0;
        QTest::newRow("a start below the target is refused") << "10" << "50" << "100" << program << 1;
        QTest::newRow("an empty step is refused") << "" << "10" << "1" << program << 1;
        QTest::newRow("letters in the step are refused") << "ab" << "10" << "1" << program << 1;
    }

    void theRenumberBarPassesStepStartAndTargetInThatOrder()
    {
        QFETCH(QString, step);
        QFETCH(QString, start);
        QFETCH(QString, target);
        QFETCH(QString, after);
        QFETCH(int, beeps);
        EditWin* editor = mFixture->Make(1, QStringLiteral("10 A\n100 B\n110 GOTO 100"), mFixture->Path("r.txt"));
        editor->RenumStepEF()->setText(step);
        editor->RenumStartEF()->setText(start);
        editor->RenumAfterEF()->setText(target);
        editor->RenumBB()->click();
        QCOMPARE(editor->ProgramText(), after);
        QCOMPARE(mFixture->messages.beeps, beeps);
        editor->CheckDataTimer_Action();
        QCOMPARE(editor->Document().mDirty, beeps == 0);
    }

    void theLabelChoiceTurnsTheDeleteLabelBoxOnAndOff()
    {
        EditWin* editor = mFixture->Make(1);
        QVERIFY(editor->RenumDelLabelCB()->isEnabled());
        editor->UseLabelPM()->setCurrentIndex(1);
        QVERIFY(!editor->RenumDelLabelCB()->isEnabled());
        QVERIFY(editor->RenumDelLabelCB()->isChecked());
        editor->UseLabelPM()->setCurrentIndex(0);
        QVERIFY(editor->RenumDelLabelCB()->isEnabled());
    }

    void denumTurnsJumpTargetsIntoLabels()
    {
        EditWin* editor = mFixture->Make(1, QStringLiteral("100 GOTO 200\n200 END"), mFixture->Path("d.txt"));
        editor->DelnumBB()->click();
        QCOMPARE(editor->ProgramText(), QStringLiteral("GOTO @LV0200\n@LV0200\nEND\n"));
    }

    void removalAndRenumberingBackKeepAJumpWrittenAgainstELSE()
    {
        EditWin* editor =
            mFixture->Make(1, QStringLiteral("10 IF A GOTO 20ELSE ?1\n20 END\n30"), mFixture->Path("e.txt"));
        editor->DelnumBB()->click();
        const QString removed = QStringLiteral("IF A GOTO @LV0020 ELSE ?1\n@LV0020\nEND\n");
        QCOMPARE(editor->ProgramText(), removed);
        editor->DelnumBB()->click();
        QCOMPARE(editor->ProgramText(), removed);
        editor->UseLabelPM()->setCurrentIndex(0);
        editor->RenumDelLabelCB()->setChecked(true);
        editor->RenumBB()->click();
        QCOMPARE(editor->ProgramText(), QStringLiteral("10 IF A GOTO 20 ELSE ?1\n20 END\n"));
        QVERIFY(mFixture->messages.messages.isEmpty());
    }

    void removalAndRenumberingDropWhatTheBoardSkipsAfterALabel()
    {
        // The board skips the rest of line 30 and prints C alone, as the
        // result does.
        EditWin* editor = mFixture->Make(
            1, QStringLiteral("10 GOTO @SKIP\n20 PRINT \"A\"\n30 @SKIP PRINT \"B\"\n40 PRINT \"C\""),
            mFixture->Path("s.txt"));
        editor->DelnumBB()->click();
        QCOMPARE(editor->ProgramText(), QStringLiteral("GOTO @SKIP\nPRINT \"A\"\n@SKIP PRINT \"B\"\nPRINT \"C\"\n"));
        QVERIFY(editor->RenumDelLabelCB()->isChecked());
        editor->RenumBB()->click();
        QCOMPARE(editor->ProgramText(), QStringLiteral("10 GOTO 30\n20 PRINT \"A\"\n30 PRINT \"C\"\n"));
        QVERIFY(mFixture->messages.messages.isEmpty());
    }

    void aJumpAfterTheELSEOfALabelJumpFollowsItsLine_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        // The board lands GOTO @XELSEGOTO on @X and reads on from ELSE: each
        // program and its result print Y, then X.
        QTest::newRow("renumbering, to a label")
            << "RENUM"
            << "1 A=0:GOSUB 2:A=1:GOSUB 2:END\n2 IF A GOTO @XELSEGOTO @Y\n3 @X\n4 PRINT \"X\":RETURN\n5 @Y\n"
               "6 PRINT \"Y\":RETURN"
            << "10 A=0:GOSUB 20:A=1:GOSUB 20:END\n20 IF A GOTO 30ELSEGOTO 50\n30 '@X\n40 PRINT \"X\":RETURN\n"
               "50 '@Y\n60 PRINT \"Y\":RETURN\n";
        QTest::newRow("removal, to a number")
            << "DENUM"
            << "1 A=0:GOSUB 2:A=1:GOSUB 2:END\n2 IF A GOTO @XELSEGOTO 5\n3 @X\n4 PRINT \"X\":RETURN\n"
               "5 PRINT \"Y\":RETURN"
            << "A=0:GOSUB @LV0002:A=1:GOSUB @LV0002:END\n@LV0002\nIF A GOTO @XELSEGOTO @LV0005\n@X\n"
               "PRINT \"X\":RETURN\n@LV0005\nPRINT \"Y\":RETURN\n";
    }

    void aJumpAfterTheELSEOfALabelJumpFollowsItsLine()
    {
        QFETCH(QString, button);
        QFETCH(QString, before);
        QFETCH(QString, after);
        EditWin* editor = mFixture->Make(1, before, mFixture->Path("x.txt"));
        editor->RenumDelLabelCB()->setChecked(false);
        (button == u"RENUM" ? editor->RenumBB() : editor->DelnumBB())->click();
        QCOMPARE(editor->ProgramText(), after);
        QVERIFY(mFixture->messages.messages.isEmpty());
    }

    void aComputedJumpIsToldByItsLine_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("told");
        QTest::newRow("renumbering to new numbers")
            << "RENUM" << QStringList{"GOTO A+20 in line 110", "GOTO -1+61 in line 130"};
        QTest::newRow("removal") << "DENUM" << QStringList{"GOTO A+20 in line 20", "GOTO -1+61 in line 40"};
    }

    void aComputedJumpIsToldByItsLine()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, told);
        // On the board this prints 1 and 3; with other line numbers its jumps
        // stop at "Line error".
        EditWin* editor = mFixture->Make(
            1, QStringLiteral("10 A=10\n20 GOTO A+20\n30 PRINT 1\n40 GOTO -1+61\n50 PRINT 2\n60 PRINT 3"),
            mFixture->Path("c.txt"));
        editor->RenumStartEF()->setText(QStringLiteral("100"));
        (button == u"RENUM" ? editor->RenumBB() : editor->DelnumBB())->click();
        QVERIFY(editor->ProgramText().contains(QStringLiteral("GOTO A+20\n")));
        QCOMPARE(mFixture->messages.messages.size(), 1);
        for (const QString& jump : told)
            QVERIFY2(mFixture->messages.messages.constFirst().message.contains(jump),
                     qPrintable(mFixture->messages.messages.constFirst().message));
    }

    // A jump word with blanks and then nothing the board computes a line
    // from (the statement's end, ELSE) is no jump that computes its line.
    void aJumpWordWithNothingAfterItIsNotTold_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("after");
        QTest::newRow("renumbering") << "RENUM" << "100 GOTO :?1\n110 IF A GOTO ELSE ?2\n";
        QTest::newRow("removal") << "DENUM" << "GOTO :?1\nIF A GOTO ELSE ?2\n";
    }

    void aJumpWordWithNothingAfterItIsNotTold()
    {
        QFETCH(QString, button);
        QFETCH(QString, after);
        EditWin* editor = mFixture->Make(1, QStringLiteral("10 GOTO :?1\n20 IF A GOTO ELSE ?2"), mFixture->Path("g.txt"));
        editor->RenumStartEF()->setText(QStringLiteral("100"));
        (button == u"RENUM" ? editor->RenumBB() : editor->DelnumBB())->click();
        QCOMPARE(editor->ProgramText(), after);
        QStringList told;
        for (const MessageRequest& request : mFixture->messages.messages)
            told << request.message;
        QCOMPARE(told, QStringList());
    }

    void theRenumberBarRunsLabelProgramsAsTheBoard_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QStringList>("told");
        // Each program and its result run alike on the board (labels
        // removed, as the bar starts), or the message names the line that
        // runs otherwise.
        QTest::newRow("a label runs to its colon: both print 2")
            << "RENUM" << "10" << "10 GOTO @A\n20 @A+:?1:END\n30 @A:?2:END" << "10 GOTO 30\n20 ?1:END\n30 ?2:END\n"
            << QStringList();
        QTest::newRow("labels match in exact letter case: both print 2")
            << "RENUM" << "10" << "10 GOTO @zed\n20 @ZED:?1:END\n30 @zed:?2" << "10 GOTO 30\n20 ?1:END\n30 ?2\n"
            << QStringList();
        QTest::newRow("a label read as a value stays: both print SUB and BACK")
            << "RENUM" << "100" << "10 R=@BACK:GOTO @SUB\n20 @BACK:?\"BACK\":END\n30 @SUB:?\"SUB\":GOTO R"
            << "100 R=@BACK:GOTO 120\n110 @BACK:?\"BACK\":END\n120 ?\"SUB\":GOTO R\n"
            << QStringList{"@BACK in line 100: line 20 is now line 110"};
        QTest::newRow("a computed jump says what became of it")
            << "RENUM" << "100" << "10 A=0:GOTO 20+A\n20 ?\"T\":END" << "100 A=0:GOTO 110+A\n110 ?\"T\":END\n"
            << QStringList{"GOTO 20+A in line 100: now GOTO 110+A"};
        // The board prints nothing, the result E.
        QTest::newRow("a false IF that looks for ELSE otherwise is told")
            << "RENUM" << "10" << "10 IF 0 GOTO @LIFE ELSE ?\"E\"\n20 END\n30 @LIFE:?\"L\""
            << "10 IF 0 GOTO 30 ELSE ?\"E\"\n20 END\n30 ?\"L\"\n" << QStringList{"GOTO @LIFE in line 10"};
        // Both print ELSE (GOTO @LIFE there printed nothing).
        QTest::newRow("removal names a line after an IF by a label the ELSE search passes over")
            << "DENUM" << "10" << "10 A=0:IF A GOTO 30 ELSE ?\"ELSE\"\n20 END\n30 @LIFE\n40 ?\"L\""
            << "A=0:IF A GOTO @LV0030 ELSE ?\"ELSE\"\nEND\n@LV0030\n@LIFE\n?\"L\"\n" << QStringList();
        // Both print Y, and B: a false IF runs on after the ELSE behind a
        // label statement after THEN (renumbered as it was, the first
        // stopped at "Line error in 100").
        QTest::newRow("a jump after the ELSE behind a label statement after THEN")
            << "RENUM" << "100" << "10 IF 0 THEN @A ELSE GOTO 30\n20 ?\"X\":END\n30 ?\"Y\""
            << "100 IF 0 THEN @A ELSE GOTO 120\n110 ?\"X\":END\n120 ?\"Y\"\n" << QStringList();
        QTest::newRow("a label jumped to after the ELSE behind a label statement after THEN")
            << "RENUM" << "100" << "10 IF 0 THEN @A ELSE GOTO @B\n20 ?\"X\":END\n30 @B:?\"B\""
            << "100 IF 0 THEN @A ELSE GOTO 120\n110 ?\"X\":END\n120 ?\"B\"\n" << QStringList();
        // The board prints 1:GOTO 20: and N, and where A holds it jumps to
        // line 20 and prints T: renumbered, the first would print
        // 1:GOTO 120:.
        QTest::newRow("a jump that a false IF prints in a string is not renumbered")
            << "RENUM" << "100" << "10 IF A THEN @L ELSE ?\"1:GOTO 20:\"\n15 ?\"N\":END\n20 ?\"T\""
            << "10 IF A THEN @L ELSE ?\"1:GOTO 20:\"\n15 ?\"N\":END\n20 ?\"T\"\n"
            << QStringList{"GOTO 20 in line 10"};
        // Both print LOOP: the board lands GOTO @Loop on the earlier @L,
        // so removal names line 30 by a label of its own.
        QTest::newRow("removal names a line by its label only where the board lands there")
            << "DENUM" << "10" << "10 GOTO 30\n20 @L:?\"L\":END\n30 @Loop:?\"LOOP\""
            << "GOTO @MA0030\n@L:?\"L\":END\n@MA0030\n@Loop:?\"LOOP\"\n" << QStringList();
        // The board stops at "Syntax error" (GOSUB @AB lands on @A); the
        // result prints AB.
        QTest::newRow("a jump the board lands on an earlier label is told")
            << "RENUM" << "10" << "10 GOSUB @AB\n20 END\n30 @A:?\"A\":RETURN\n40 @AB:?\"AB\":RETURN"
            << "10 GOSUB 40\n20 END\n30 ?\"A\":RETURN\n40 ?\"AB\":RETURN\n" << QStringList{"GOSUB @AB in line 10"};
        // Renumbered, line 1 takes 201 characters: typed, the board
        // answers "Too long" and does not store it.
        const QString longLine = u"10 GOTO 20:?\""_qs + QString(186, u'A') + u'"';
        QTest::newRow("a line made too long to be typed is told")
            << "RENUM" << "100" << longLine + u"\n20 END"_qs
            << u"100 GOTO 110:?\""_qs + QString(186, u'A') + u"\"\n110 END\n"_qs
            << QStringList{"Line 1 is longer than the board takes when it is typed"};
        // The board prints 10; the result prints 100.
        QTest::newRow("a read of the line's own number is told")
            << "RENUM" << "100" << "10 ?LINE()\n20 END" << "100 ?LINE()\n110 END\n"
            << QStringList{"LINE() in line 100: line 10 is now line 100"};
    }

    void theRenumberBarRunsLabelProgramsAsTheBoard()
    {
        QFETCH(QString, button);
        QFETCH(QString, start);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QStringList, told);
        EditWin* editor = mFixture->Make(1, before, mFixture->Path("l.txt"));
        QVERIFY(editor->RenumDelLabelCB()->isChecked());
        editor->RenumStartEF()->setText(start);
        (button == u"RENUM" ? editor->RenumBB() : editor->DelnumBB())->click();
        QCOMPARE(editor->ProgramText(), after);
        if (told.isEmpty()) {
            QVERIFY(mFixture->messages.messages.isEmpty());
            return;
        }
        QCOMPARE(mFixture->messages.messages.size(), 1);
        for (const QString& line : told)
            QVERIFY2(mFixture->messages.messages.constFirst().message.contains(line),
                     qPrintable(mFixture->messages.messages.constFirst().message));
    }

    void renumberingItsOwnResultChangesNothing()
    {
        // The board stores `1010 0 99999 as line 20 holding 99999; written in
        // decimal, 20 99999 would be another line.
        EditWin* editor = mFixture->Make(1, QStringLiteral("`1010 0 99999\n200 END"), mFixture->Path("b.txt"));
        editor->RenumStartEF()->setText(QStringLiteral("100"));
        editor->RenumAfterEF()->setText(QStringLiteral("100"));
        editor->RenumBB()->click();
        const QString once = QStringLiteral("`10100 99999\n100 END\n");
        QCOMPARE(editor->ProgramText(), once);
        editor->RenumBB()->click();
        QCOMPARE(editor->ProgramText(), once);
        QVERIFY(mFixture->messages.messages.isEmpty());
    }

    // The board matches labels in exact case: the Edit menu's case items
    // write labels in the case asked for, except where a reference would
    // then land on another label line.
    void theCaseItemsKeepWhereEveryLabelLands_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("result");
        QTest::newRow("upper case")
            << u"10 goto @loop\n20 @loop:?1"_qs << u"EditUppercase"_qs << u"10 GOTO @LOOP\n20 @LOOP:?1\n"_qs;
        QTest::newRow("labels twinned by case, upper case")
            << u"10 goto @zed\n20 @ZED:?1:end\n30 @zed:?2"_qs << u"EditUppercase"_qs
            << u"10 GOTO @zed\n20 @ZED:?1:END\n30 @zed:?2\n"_qs;
        QTest::newRow("labels twinned by case, lower case")
            << u"10 GOTO @zed\n20 @ZED:?1:END\n30 @zed:?2"_qs << u"EditLowercase"_qs
            << u"10 goto @zed\n20 @ZED:?1:end\n30 @zed:?2\n"_qs;
        // Both print B: the board passes over a label statement up to the
        // colon, the apostrophe in it too, and lands GOTO @b on @b.
        QTest::newRow("an apostrophe in a label statement, lower case")
            << u"10 @A'main:GOTO @B\n20 ?\"X\":END\n30 @B:?\"B\""_qs << u"EditLowercase"_qs
            << u"10 @a'main:goto @b\n20 ?\"X\":end\n30 @b:?\"B\"\n"_qs;
        // Both print Ab.
        QTest::newRow("a string after an apostrophe in a label statement, lower case")
            << u"10 @Ab'x:?\"Ab\""_qs << u"EditLowercase"_qs << u"10 @ab'x:?\"Ab\"\n"_qs;
        // Both print 20, then x1: the board lands ?@A"q on the label line
        // @A"q and reads on after it, where "x" is a string.
        QTest::newRow("what follows a reference landing on a label beyond its name, upper case")
            << u"10 a=1:?@A\"q:?\"x\";a\n20 @A\"q:b=2"_qs << u"EditUppercase"_qs
            << u"10 A=1:?@A\"q:?\"x\";a\n20 @A\"q:B=2\n"_qs;
    }

    void theCaseItemsKeepWhereEveryLabelLands()
    {
        QFETCH(QString, program);
        QFETCH(QString, item);
        QFETCH(QString, result);
        EditWin* editor = mFixture->Make(1, program, mFixture->Path("case.txt"));
        Pick(editor, item);
        QCOMPARE(editor->ProgramText(), result);
    }

    // The board types a tab as two blanks: after a line's number it leaves
    // a blank before the line's text, so "@A" there is a label statement,
    // which the board passes over up to the colon, and a number reads on
    // across it. Each program and its result print the same on the board.
    void aTabIsReadAsTheTwoBlanksTheBoardTypes_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        // Both print in 20, then end (with GOTO 40 kept, the result stopped
        // at "Line error").
        QTest::newRow("renumbering a jump after a label statement")
            << "RENUM" << u"10 GOTO 20\n20\t@A REM x:?\"in 20\":GOTO 40\n30 ?\"no\":END\n40 ?\"end\""_qs
            << u"100 GOTO 200\n200\t@A REM x:?\"in 20\":GOTO 400\n300 ?\"no\":END\n400 ?\"end\"\n"_qs;
        QTest::newRow("removal names a jump after a label statement")
            << "DENUM" << u"10\t@A REM x:GOTO 30\n20 ?\"no\":END\n30 ?\"end\""_qs
            << u"\t@A REM x:GOTO @LV0030\n?\"no\":END\n@LV0030\n?\"end\"\n"_qs;
        // Both print 4.
        QTest::newRow("to HEX leaves a string after a label statement")
            << "EdittoHEX" << u"10\t@A\"q:?\"4\""_qs << u"#A\t@A\"q:?\"4\"\n"_qs;
        // Both print Bb: the label statement stays as written, as what
        // the board passes over.
        QTest::newRow("Lowercase leaves a string after a label statement")
            << "EditLowercase" << u"10\t@A\"q:?\"Bb\""_qs << u"10\t@A\"q:?\"Bb\"\n"_qs;
        // Both print 10.
        QTest::newRow("to HEX reads a number across a tab") << "EdittoHEX" << u"10 ?1\t0"_qs << u"#A ?#A\n"_qs;
    }

    void aTabIsReadAsTheTwoBlanksTheBoardTypes()
    {
        QFETCH(QString, action);
        QFETCH(QString, before);
        QFETCH(QString, after);
        EditWin* editor = mFixture->Make(1, before, mFixture->Path("tab.txt"));
        if (action == u"RENUM") {
            editor->RenumStepEF()->setText(QStringLiteral("100"));
            editor->RenumStartEF()->setText(QStringLiteral("100"));
            editor->RenumDelLabelCB()->setChecked(false);
            editor->RenumBB()->click();
        } else if (action == u"DENUM") {
            editor->DelnumBB()->click();
        } else {
            editor->ListEF->selectAll();
            Pick(editor, action);
        }
        QCOMPARE(editor->ProgramText(), after);
        QVERIFY(mFixture->messages.messages.isEmpty());
    }

    // A conversion that makes the program outgrow the board's program memory
    // says so, as a send does: typed into the board, each result gets "Out of
    // memory" at the line named, and the board keeps the program without it
    // (the first prints nothing of line 60, the second nothing of line 80),
    // where each program given fits.
    void aConversionThatOutgrowsTheBoardsMemoryIsTold_data()
    {
        QTest::addColumn<QString>("actions");
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("largeMemory");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("told");
        const QString string = u'"' + QString(193, u'A') + u'"';
        QString numbers;
        for (int line = 10; line <= 50; line += 10)
            numbers += QStringLiteral("%1 ?%2\n").arg(line).arg(string);
        numbers += u"60 ?1,2,3,4,5,6,7,8,9"_qs;
        const QString hex =
            QStringLiteral("#A ?%1\n#14 ?%1\n#1E ?%1\n#28 ?%1\n#32 ?%1\n#3C ?#1,#2,#3,#4,#5,#6,#7,#8,#9\n").arg(string);
        QTest::newRow("to HEX: 1,022 bytes become 1,032")
            << "EdittoHEX" << numbers << false << hex
            << "Line 6 does not fit in the board's 1024 bytes of program memory.";
        QTest::newRow("to HEX where the editor counts 4,096 bytes")
            << "EdittoHEX" << numbers << true << hex << QString();
        const QString text = u'"' + QString(158, u'A') + u'"';
        const QString jumps =
            QStringLiteral("10 ?%1:GOTO 30\n20 ?%1:GOTO 40\n30 ?%1\n40 ?%1\n50 ?%1\n60 ?%1:END").arg(text);
        const QString renumbered = QStringLiteral("10 ?%1:GOTO 30\n20 ?%1:GOTO 50\n30 '@LV0030\n40 ?%1\n50 '@LV0040\n"
                                                  "60 ?%1\n70 ?%1\n80 ?%1:END\n")
                                       .arg(text);
        QTest::newRow("removal, then renumbering with labels kept: 1,016 bytes become 1,040")
            << "DENUM RENUM" << jumps << false << renumbered
            << "Line 8 does not fit in the board's 1024 bytes of program memory.";
    }

    void aConversionThatOutgrowsTheBoardsMemoryIsTold()
    {
        QFETCH(QString, actions);
        QFETCH(QString, before);
        QFETCH(bool, largeMemory);
        QFETCH(QString, after);
        QFETCH(QString, told);
        EditWin* editor = mFixture->Make(1, before, mFixture->Path("full.txt"));
        if (largeMemory)
            QTest::mouseClick(editor->FreeLV(), Qt::LeftButton);
        for (const QString& action : actions.split(u' ')) {
            if (action == u"DENUM") {
                editor->DelnumBB()->click();
            } else if (action == u"RENUM") {
                editor->RenumDelLabelCB()->setChecked(false);
                editor->RenumBB()->click();
            } else {
                editor->ListEF->selectAll();
                Pick(editor, action);
            }
        }
        QCOMPARE(editor->ProgramText(), after);
        QStringList shown;
        for (const MessageRequest& request : mFixture->messages.messages)
            shown << request.message;
        QCOMPARE(shown, told.isEmpty() ? QStringList() : QStringList{told});
    }

    void aJumpThatNamesNoLineIsToldAndKeepsItsNumber()
    {
        EditWin* editor = mFixture->Make(1, QStringLiteral("10 GOSUB 999\n20 END"), mFixture->Path("j.txt"));
        editor->RenumBB()->click();
        QCOMPARE(editor->ProgramText(), QStringLiteral("10 GOSUB 999\n20 END\n"));
        QCOMPARE(mFixture->messages.messages.size(), 1);
        QVERIFY(mFixture->messages.messages.constFirst().message.contains(QStringLiteral("999")));
    }

    void theListsFillFromTheTextInView()
    {
        EditWin* editor = mFixture->Make(1, QStringLiteral("10 A=1:B=A"), mFixture->Path("v.txt"));
        editor->SyntaxAnalizeTimer_Action();
        QCOMPARE(editor->mLastSyntaxAnalize, editor->ProgramText());
        QCOMPARE(editor->vlb()->count(), 2);
        QCOMPARE(editor->vlb()->item(0)->text(), QStringLiteral("A"));
        QTreeWidget* tokens = editor->clb();
        QVERIFY(tokens->topLevelItemCount() > 0);
        QCOMPARE(tokens->topLevelItem(tokens->topLevelItemCount() - 1)->text(0), QStringLiteral("EOL"));
    }

    void anIchigoLatteEditorListsTokensButNoVariables()
    {
        EditWin* editor = mFixture->Make(2, QStringLiteral("var a=1;"), mFixture->Path("v.js"));
        editor->SyntaxAnalizeTimer_Action();
        QCOMPARE(editor->vlb()->count(), 0);
        QVERIFY(editor->clb()->topLevelItemCount() > 0);
    }

    void choosingAVariableFindsItFromTheCaretThenFindNextWraps()
    {
        // The A of "10 A=1:B=A" stand at 3 and 9.
        EditWin* editor = mFixture->Make(1, QStringLiteral("10 A=1:B=A"), mFixture->Path("f.txt"));
        editor->SyntaxAnalizeTimer_Action();
        Select(editor, 0, 0);
        editor->vlb()->setCurrentRow(RowOf(editor->vlb(), QStringLiteral("A")));
        QCOMPARE(SelectionStart(editor), 3);
        QVERIFY(editor->ReplaceCharPB()->isEnabled());
        editor->FindVarPB()->click();
        QCOMPARE(SelectionStart(editor), 9);
        editor->FindVarPB()->click();
        QCOMPARE(SelectionStart(editor), 3);
        QCOMPARE(Selected(editor), QStringLiteral("A"));
    }

    void aVariableAtTheVeryStartIsFound()
    {
        EditWin* editor = mFixture->Make(1, QStringLiteral("A=1:B=A"), mFixture->Path("s.txt"));
        editor->SyntaxAnalizeTimer_Action();
        Select(editor, 0, 0);
        editor->vlb()->setCurrentRow(RowOf(editor->vlb(), QStringLiteral("A")));
        QCOMPARE(SelectionStart(editor), 0);
        QCOMPARE(Selected(editor), QStringLiteral("A"));
    }

    void replaceAllRenamesTheVariableNeverALetterOfAKeyword()
    {
        EditWin* editor = mFixture->Make(1, QStringLiteral("10 I=INKEY()+I"), mFixture->Path("k.txt"));
        editor->SyntaxAnalizeTimer_Action();
        editor->vlb()->setCurrentRow(RowOf(editor->vlb(), QStringLiteral("I")));
        editor->ReplaceCharPM()->setCurrentText(QStringLiteral("J"));
        editor->ReplaceTypePM()->setCurrentIndex(2);
        QCOMPARE(editor->ReplaceCharPB()->text(), QStringLiteral("R.All"));
        // The text changed since the lists were made: the replacement reads it anew.
        editor->SetProgramText(QStringLiteral("5 I=0\n10 I=INKEY()+I\n"));
        editor->vlb()->setCurrentRow(RowOf(editor->vlb(), QStringLiteral("I")));
        editor->ReplaceCharPB()->click();
        QCOMPARE(editor->ProgramText(), QStringLiteral("5 J=0\n10 J=INKEY()+J\n"));
        QVERIFY(editor->SyntaxAnalizeTimer()->isActive());
    }

    void replaceAndFindGoesOnToTheNextPlace()
    {
        EditWin* editor = mFixture->Make(1, QStringLiteral("10 A=1:B=A"), mFixture->Path("rf.txt"));
        editor->SyntaxAnalizeTimer_Action();
        Select(editor, 0, 0);
        editor->vlb()->setCurrentRow(RowOf(editor->vlb(), QStringLiteral("A")));
        editor->ReplaceCharPM()->setCurrentText(QStringLiteral("C"));
        editor->ReplaceTypePM()->setCurrentIndex(1);
        QCOMPARE(editor->ReplaceCharPB()->text(), QStringLiteral("R&&F"));
        editor->ReplaceCharPB()->click();
        QCOMPARE(editor->ProgramText(), QStringLiteral("10 C=1:B=A\n"));
        QCOMPARE(SelectionStart(editor), 9);
        QVERIFY(editor->ReplaceCharPB()->isEnabled());
        editor->ReplaceCharPB()->click();
        QCOMPARE(editor->ProgramText(), QStringLiteral("10 C=1:B=C\n"));
    }

    void replaceWithNoVariableChosenDoesNothing()
    {
        EditWin* editor = mFixture->Make(1, QStringLiteral("10 A=1"), mFixture->Path("n.txt"));
        editor->SyntaxAnalizeTimer_Action();
        Select(editor, 3, 1);
        editor->ReplaceCharPB_Action();
        QCOMPARE(editor->ProgramText(), QStringLiteral("10 A=1\n"));
    }

    void choosingATokenSelectsIt()
    {
        EditWin* editor = mFixture->Make(1, QStringLiteral("10 PRINT \"HI\""), mFixture->Path("t.txt"));
        editor->SyntaxAnalizeTimer_Action();
        QTreeWidget* tokens = editor->clb();
        QTreeWidgetItem* string = nullptr;
        for (int row = 0; row < tokens->topLevelItemCount() && !string; ++row) {
            if (tokens->topLevelItem(row)->text(0) == QLatin1String("STRING"))
                string = tokens->topLevelItem(row);
        }
        QVERIFY(string);
        tokens->setCurrentItem(string);
        QCOMPARE(Selected(editor), QStringLiteral("\"HI\""));
        QCOMPARE(SelectionStart(editor), 9);
    }

    void numberConversionsRewriteTheSelectionOnly_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QString>("converted");
        QTest::newRow("to BIN, line number included") << "EdittoBIN" << "10 PRINT 20" << "`1010 PRINT `10100";
        QTest::newRow("to DEC") << "EdittoDEC" << "#FF+`101" << "255+5";
        QTest::newRow("to HEX") << "EdittoHEX" << "255" << "#FF";
        QTest::newRow("to MIX (Dec) keeps equal lengths decimal") << "EdittoMIXD" << "255,1000000" << "255,#F4240";
        QTest::newRow("to MIX (Hex)") << "EdittoMIXH" << "255,9" << "#FF,9";
        QTest::newRow("board codes stay") << "EdittoHEX" << "\u01A0 255 \u0181" << "\u01A0 #FF \u0181";
    }

    void numberConversionsRewriteTheSelectionOnly()
    {
        QFETCH(QString, item);
        QFETCH(QString, selection);
        QFETCH(QString, converted);
        // The line before the selection is left as it is, its numbers too.
        const QString before = QStringLiteral("9 ?9\n");
        EditWin* editor = mFixture->Make(1, before + selection, mFixture->Path("n.txt"));
        Select(editor, int(before.size()), int(selection.size()));
        Pick(editor, item);
        QCOMPARE(editor->ProgramText(), before + converted + u'\n');
    }

    // The Edit menu's items read the numbers of the selection as the board
    // reads its lines (each program typed into the board and run, before and
    // after, prints the same), and tell which numbers they leave as written.
    void numberConversionsReadTheProgramAsTheBoard_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("marked"); // the selection between « and », or all
        QTest::addColumn<QString>("converted");
        QTest::addColumn<QString>("message");
        const QString left = QStringLiteral("These numbers were left as they are:\n");
        QTest::newRow("to BIN keeps the digits of labels")
            << "EdittoBIN" << "10 GOSUB @L1:GOSUB @L2:END\n20 @L1:?5:RETURN\n30 @L2:?6:RETURN"
            << "`1010 GOSUB @L1:GOSUB @L2:END\n`10100 @L1:?`101:RETURN\n`11110 @L2:?`110:RETURN" << QString();
        QTest::newRow("to HEX reads 1 0 as ten") << "EdittoHEX" << "1 0 PRINT 1 0" << "#A PRINT #A" << QString();
        QTest::newRow("to DEC reads #1 0 and ` 1 1 across their blanks")
            << "EdittoDEC" << "?#1 0,` 1 1" << "?16,3" << QString();
        QTest::newRow("to MIX (Hex) leaves strings and comments")
            << "EdittoMIXH" << "10 ?\"255\";255:'255" << "#A ?\"255\";#FF:'255" << QString();
        QTest::newRow("to HEX leaves numbers the board would read with the letters after them")
            << "EdittoHEX" << "10 A=10:IF A=10 BEEP:?1" << "10 A=#A:IF A=10 BEEP:?#1"
            << left
                   + "10 in line 10: written anew, it would change how the board reads the line\n"
                     "10 in line 10: written anew, it would change how the board reads the line";
        // The board reads `1, then 20: `1 written #1 before 20 would read as
        // #120, before #14 it does not. Each program stores line 10 as
        // `1 20 does.
        QTest::newRow("to HEX writes a number anew where what follows is written anew too")
            << "EdittoHEX" << "10`120" << "#A#1#14" << QString();
        // Both print 1:2 (with 2 written #2 the board printed 1:#2): the
        // false IF prints the string the run from the line's start reads 2 in.
        QTest::newRow("to HEX leaves a number that another run reads in a string")
            << "EdittoHEX" << "10 IF A THEN @L ELSE ?\"1:2\"" << "#A IF A THEN @L ELSE ?\"1:2\""
            << left + "2 in line 10: written anew, it would change how the board reads the line";
        // Both print 20: a reference matches a label line's label by its
        // characters as written, and @A+#1 landed nowhere.
        QTest::newRow("to HEX leaves a number a label line's label takes in")
            << "EdittoHEX" << "10 ?@A+1\n20 @A+1" << "#A ?@A+1\n#14 @A+1"
            << left + "1 in line 10: written anew, it would change how the board reads the line";
        // Both print 20, then 10: the board lands ?@A"q on the label line
        // @A"q and reads on after it, where "10" is a string.
        QTest::newRow("to HEX keeps what follows a reference landing beyond its name")
            << "EdittoHEX" << "10 ?@A\"q:?\"10\"\n20 @A\"q" << "#A ?@A\"q:?\"10\"\n#14 @A\"q"
            << left + "10 in line 10: written anew, it would change how the board reads the line";
        // In binary the line takes more than 200 characters: typed, the
        // board answers "Too long" and does not store it.
        QTest::newRow("to BIN tells of a line made too long to be typed")
            << "EdittoBIN" << u"10 ?"_qs + QString(u"255,"_qs).repeated(40) + u"1"_qs
            << u"`1010 ?"_qs + QString(u"`11111111,"_qs).repeated(40) + u"`1"_qs
            << u"Line 1 is longer than the board takes when it is typed (200 characters): the board will answer "
               "\"Too long\"."_qs;
        QTest::newRow("to HEX leaves a number only partly selected")
            << "EdittoHEX" << "1 «0 PRINT 1 0»" << "1 0 PRINT #A"
            << left + "1 0 in line 10: only part of it is selected";
    }

    void numberConversionsReadTheProgramAsTheBoard()
    {
        QFETCH(QString, item);
        QFETCH(QString, marked);
        QFETCH(QString, converted);
        QFETCH(QString, message);
        QString program = marked;
        qsizetype start = 0;
        qsizetype end = program.size();
        if (program.contains(u'«')) {
            start = program.indexOf(u'«');
            program.remove(start, 1);
            end = program.indexOf(u'»');
            program.remove(end, 1);
        }
        EditWin* editor = mFixture->Make(1, program, mFixture->Path("n.txt"));
        Select(editor, int(start), int(end - start));
        Pick(editor, item);
        QCOMPARE(editor->ProgramText(), converted + u'\n');
        QStringList shown;
        for (const MessageRequest& request : mFixture->messages.messages)
            shown << request.message;
        QCOMPARE(shown, message.isEmpty() ? QStringList() : QStringList{message});
    }

    // A conversion of its own result changes nothing: a number left as
    // written once is left again.
    void aNumberConversionOfItsOwnResultChangesNothing_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("program");
        QTest::newRow("to HEX") << "EdittoHEX" << "10`120:?1 0 2,`1 #2";
        QTest::newRow("to DEC") << "EdittoDEC" << "10`120:?#1 0 2,`1 #2";
        QTest::newRow("to BIN") << "EdittoBIN" << "10 #A 1:?12AB,20ELSE";
        QTest::newRow("to MIX (Hex)") << "EdittoMIXH" << "10 ?`1 255,#1 0";
    }

    void aNumberConversionOfItsOwnResultChangesNothing()
    {
        QFETCH(QString, item);
        QFETCH(QString, program);
        EditWin* editor = mFixture->Make(1, program, mFixture->Path("t.txt"));
        editor->ListEF->selectAll();
        Pick(editor, item);
        const QString once = editor->ProgramText();
        editor->ListEF->selectAll();
        Pick(editor, item);
        QCOMPARE(editor->ProgramText(), once);
    }

    void copyAsMicroBitPutsTheJavaScriptOnTheClipboardAndShowsIt()
    {
        EditWin* editor = mFixture->Make(1, QStringLiteral("10 LED 1:LOCATE 2,3:LED 1"), mFixture->Path("mb.txt"));
        editor->ListEF->setFocus();
        QGuiApplication::clipboard()->clear();
        QVERIFY(MenuRouter::Choose(editor, QStringLiteral("EditCopyAsMicroBitJS"), 0));
        QCOMPARE(editor->mLastSyntaxAnalize, editor->ProgramText());
        const QString clipboard = QGuiApplication::clipboard()->text();
        QVERIFY2(clipboard.contains(QStringLiteral("led.plot(2,3)")), qPrintable(clipboard));
        microbitWin* window = microbitWin::instance();
        QVERIFY(window->isVisible());
        QCOMPARE(window->JsEF()->toPlainText(), clipboard);
        window->close();
    }

    // The board reads WAIT 6 0 as WAIT 60 and stops at WAIT 1.5.
    void copyAsMicroBitWaitsAsTheBoard()
    {
        QCOMPARE(CopiedAsMicroBit(QStringLiteral("10 WAIT 6 0\n20 WAIT 1.5\n")),
                 QStringLiteral("// Line 20: the statement holds a fraction, at which the board stops with Syntax "
                                "error, and is left out.\nbasic.pause(1000)\n"));
    }

    // The board tells labels apart by their letter case: GOSUB @Loop and
    // GOSUB @LOOP run two subroutines.
    void copyAsMicroBitCallsTheLabelOfItsOwnLetterCase()
    {
        QCOMPARE(CopiedAsMicroBit(QStringLiteral(
                     "10 GOSUB @Loop:GOSUB @LOOP\n20 END\n30 @Loop\n40 ?1\n50 RETURN\n60 @LOOP\n70 ?2\n80 RETURN\n")),
                 QStringLiteral("Loop()\nLOOP()\nfunction Loop() {\nbasic.showNumber(1)\n}\nfunction LOOP() {\n"
                                "basic.showNumber(2)\n}\n"));
    }

    // The board reads a label line's label up to its colon: GOSUB @A+1 and
    // GOSUB @L.1 call lines 40 and 50, and the program prints 1, then 2.
    void copyAsMicroBitReadsLabelsAsTheBoard()
    {
        QCOMPARE(CopiedAsMicroBit(
                     QStringLiteral("10 GOSUB @A+1\n20 GOSUB @L.1\n30 END\n40 @A+1:?1:RETURN\n50 @L.1:?2:RETURN\n")),
                 QStringLiteral("A_1()\nL_1()\nfunction A_1() {\nbasic.showNumber(1)\n}\nfunction L_1() {\n"
                                "basic.showNumber(2)\n}\n"));
    }

    // Run on the board, GOSUB @A lands on line 50 (line 40 begins with a
    // blank, the second of the two the board types for the tab), which runs
    // on after the colon in its comment: the program prints 1, then 9.
    void copyAsMicroBitRunsWhatTheBoardRuns()
    {
        QCOMPARE(CopiedAsMicroBit(
                     QStringLiteral("10 GOSUB @A\n20 ?9\n30 END\n40\t@A:?5:RETURN\n50 @A REM X:?1:RETURN\n")),
                 QStringLiteral("L_A()\nbasic.showNumber(9)\nfunction A() {\nbasic.showNumber(5)\n}\n"
                                "function L_A() {\nbasic.showNumber(1)\n}\n"));
    }

    // Run on the board, GOSUB @S lands on line 40 and reads on after the
    // first colon, in its comment: the firmware stops at b, a value alone,
    // with "Syntax error in 40" and prints nothing.
    void copyAsMicroBitSaysWhereTheBoardStops()
    {
        QCOMPARE(CopiedAsMicroBit(QStringLiteral("10 GOSUB @S\n20 ?9\n30 END\n40 @S REM a:b:?4:RETURN\n")),
                 QStringLiteral("// Line 40: the statement b is a value without an assignment, at which the board "
                                "stops with Syntax error, and is left out.\nlet B=0\nS()\nbasic.showNumber(9)\n"
                                "function S() {\nbasic.showNumber(4)\n}\n"));
    }

private:
    // The text of the micro:bit window after the editor's Copy as micro:bit
    // JS on `program`; the window is closed again.
    QString CopiedAsMicroBit(const QString& program)
    {
        EditWin* editor = mFixture->Make(1, program, mFixture->Path("microbit.txt"));
        editor->ListEF->setFocus();
        if (!MenuRouter::Choose(editor, QStringLiteral("EditCopyAsMicroBitJS"), 0))
            return QStringLiteral("(the menu item was not handled)");
        microbitWin* window = microbitWin::instance();
        const QString text = window->JsEF()->toPlainText();
        window->close();
        return text;
    }

    std::unique_ptr<EditorFixture> mFixture;
};

HALVICK_TEST_MAIN(TestEditVars)
#include "tst_editvars.moc"
