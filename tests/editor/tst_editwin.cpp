// The program editor window per board type: what it looks like when it opens,
// typing and pasting in the board's characters, the wrap and background
// switches, the line spacing, the Window menu's entries, and the character
// chart shown for an editor.
#include "boardcases.h"
#include "editorfixture.h"
#include "testenvironment.h"
#include "testmain.h"

#include "boardtext/charmodule.h"
#include "chars/chrwin.h"
#include "chars/ijcharpanel.h"
#include "controls/backdropcanvas.h"
#include "controls/ijlistef.h"
#include "controls/imsplitter.h"
#include "controls/txbbb.h"
#include "menus/mainmenumodel.h"
#include "prefs/builtincharsets.h"
#include "panels/comfunkcc.h"
#include "panels/comlattefunkcc.h"
#include "panels/navicc.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QApplication>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// Where a control stands in the client area (below the menu bar).
QRect ClientRect(const QWidget* control)
{
    // geometry() is relative to the parent widget, so the figures hold for controls placed
    // directly in the client area.
    return control->geometry();
}

// Types each character as a key press carrying it, as an input method does.
void TypeKeys(QWidget* area, const QString& text)
{
    // The key code is unknown, so the receiver has just the text to go by. sendEvent() returns
    // after the event is handled, so the text can be checked straight afterwards. A character
    // outside the basic plane would arrive as two halves.
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(area, &press);
    }
}

// The menu model is reached through the shared menu bar and may hold other entries, so callers
// take this list before making editors and compare against it.
QStringList EntryCaptions()
{
    QStringList captions;
    for (const WindowMenuModel::Entry& entry : MainMenuBar().windowEntries().entries())
        captions << entry.caption;
    return captions;
}

} // namespace

// Each test works on editors from its own EditorFixture, made in init() and dropped in cleanup();
// the paths and fonts are set up once for all of them.
class TestEditWin : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TestEnvironment::UseCleanStandardPaths();
        // The layout and line height tests measure real controls and text, so a run without the
        // board fonts is stopped here: a failed initTestCase() skips every test.
        QVERIFY(TestEnvironment::RegisterBoardFonts() > 0);
    }
    void init() { mFixture = std::make_unique<EditorFixture>(); }
    void cleanup() { mFixture.reset(); }

    // The area's top gives its height as well, since it ends at 536: a top of 175 leaves 361, and
    // the IchigoLatte's 149 leaves 387. The Latte row has no renumber bar.
    void anEditorOpensLaidOutForItsBoard_data()
    {
        QTest::addColumn<int>("boardType");
        QTest::addColumn<int>("acquireRows");
        QTest::addColumn<QString>("firstAcquireRow");
        QTest::addColumn<int>("saveTypeRows");
        QTest::addColumn<int>("areaTop");
        QTest::addColumn<int>("maxMem");
        QTest::addColumn<bool>("renumberBar");
        QTest::addColumn<bool>("variableList");
        QTest::addColumn<QString>("sendCaption");
        QTest::newRow("IchigoJam BASIC") << 1 << 143 << "0" << 11 << 175 << 1024 << true << true << "Send Sel. ";
        QTest::newRow("IchigoLatte") << 2 << 65 << "." << 9 << 149 << 1024 << false << false << "Send Sel. ";
        QTest::newRow("IchigonQuest") << 3 << 143 << "0" << 9 << 175 << 512 << true << true << "Send";
    }

    void anEditorOpensLaidOutForItsBoard()
    {
        QFETCH(int, boardType);
        QFETCH(int, acquireRows);
        QFETCH(QString, firstAcquireRow);
        QFETCH(int, saveTypeRows);
        QFETCH(int, areaTop);
        QFETCH(int, maxMem);
        QFETCH(bool, renumberBar);
        QFETCH(bool, variableList);
        QFETCH(QString, sendCaption);
        // Set to 1 before the editor is made, so that the 0 found further down can only come from
        // opening the editor.
        mFixture->pref->mEditorSyntaxColor = 1;
        EditWin* editor = mFixture->Make(boardType);
        QCOMPARE(editor->mTargetOS, boardType);
        QCOMPARE(editor->windowTitle(), QStringLiteral("Untitled01 (1)"));
        // ListEF points at whichever of the two text areas is in use, and ListEFw(0), the wrapping
        // one, is where every editor starts.
        QCOMPARE(editor->ListEF, editor->ListEFw(0));
        // An IchigonQuest editor opens on the readable listing, in the
        // program area's place.
        QWidget* shown = boardType == 3 ? static_cast<QWidget*>(editor->QPrgEF()) : editor->ListEFw(0);
        QVERIFY(shown->isVisible());
        QCOMPARE(editor->ListEFw(0)->isVisible(), boardType != 3);
        QVERIFY(!editor->ListEFw(1)->isVisible());
        // The program area keeps its place even while it is hidden behind the readable listing, so
        // both are held to the same rectangle.
        QCOMPARE(ClientRect(editor->ListEFw(0)), QRect(0, areaTop, 580, 536 - areaTop));
        QCOMPARE(ClientRect(shown), QRect(0, areaTop, 580, 536 - areaTop));
        QCOMPARE(ClientRect(editor->Navi()), QRect(0, 32, 470, 114));
        QCOMPARE(ClientRect(editor->SaveBB()), QRect(3, 4, 65, 24));
        QCOMPARE(editor->AcquirePU()->count(), acquireRows);
        QCOMPARE(editor->AcquirePU()->itemText(0), firstAcquireRow);
        QCOMPARE(editor->SaveTypePU()->count(), saveTypeRows);
        QCOMPARE(editor->SaveTypePU()->currentText(), QStringLiteral("ASCII (LF)"));
        QCOMPARE(editor->SaveBB()->text(), QStringLiteral("Save  "));
        QCOMPARE(editor->mMaxMem, maxMem);
        QCOMPARE(editor->RenumBB()->isVisible(), renumberBar);
        QCOMPARE(editor->vlb()->isVisible(), variableList);
        QVERIFY(editor->clb()->isVisible());
        QCOMPARE(editor->SendBB(1)->text(), sendCaption);
        // The two send buttons differ by board: type 1 shows both, type 2 just the first and type
        // 3 just the second.
        QCOMPARE(editor->SendBB(0)->isVisible(), boardType != 3);
        QCOMPARE(editor->SendBB(1)->isVisible(), boardType != 2);
        QCOMPARE(editor->AcquirePU()->isVisible(), boardType != 3);
        QVERIFY(editor->WrapBB()->isChecked());
        QVERIFY(!editor->BwBB()->isChecked());
        // Colouring starts off in every editor, whatever the preference said.
        QVERIFY(!editor->SyntaxBB()->isEnabled());
        // QCOMPARE needs the same type on both sides, hence the qint64.
        QCOMPARE(mFixture->pref->mEditorSyntaxColor, qint64(0));
        QVERIFY(!editor->SSpeedPU()->isVisible());
        QCOMPARE(editor->SSpeedPU()->currentText(), QStringLiteral("200"));
        QVERIFY(!editor->PrintEF()->isVisible());
        QCOMPARE(editor->Navi()->ChrPP()->currentIndex(), 0);
        QCOMPARE(editor->Navi()->TargetOS(), boardType);
    }

    // These are the values a new, empty editor must show before anything is typed; the renumber
    // fields hold text, so they are compared as strings.
    void theRenumberBarAndSidePanelStartAsLaidOut()
    {
        EditWin* editor = mFixture->Make(1);
        QCOMPARE(editor->RenumStepEF()->text(), QStringLiteral("10"));
        QCOMPARE(editor->RenumStartEF()->text(), QStringLiteral("10"));
        QCOMPARE(editor->RenumAfterEF()->text(), QStringLiteral("1"));
        QVERIFY(editor->RenumDelLabelCB()->isChecked());
        QCOMPARE(editor->UseLabelPM()->currentText(), QStringLiteral("#"));
        // One entry for each letter, so the last one, Z, has index 25.
        QCOMPARE(editor->ReplaceCharPM()->count(), 26);
        QCOMPARE(editor->ReplaceCharPM()->itemText(25), QStringLiteral("Z"));
        // The controls are of different classes, so the list's type is spelled out to treat them
        // all as QWidget.
        for (QWidget* control : std::initializer_list<QWidget*>{editor->FindVarPB(), editor->ReplaceCharPM(),
                                                                 editor->ReplaceTypePM(), editor->ReplaceCharPB()})
            QVERIFY(!control->isEnabled());
        QCOMPARE(editor->StackPM()->count(), 4);
        QVERIFY(!editor->StackPM()->isVisible());
        // The token list lies under the splitter, no height of its own.
        QCOMPARE(editor->clb()->geometry().top(), 540);
        // A widget of no height can still count as visible, so isVisible() would not tell that the
        // list is folded away; its height does.
        QCOMPARE(editor->clb()->geometry().height(), 0);
        // An empty program takes nothing from the 1024 bytes.
        QCOMPARE(editor->FreeLV()->text(), QStringLiteral("Free: 1024bytes"));
    }

    void theWindowKeepsItsMinimumSizeAndStretchesTheText()
    {
        EditWin* editor = mFixture->Make(1);
        // Taken before resizing, because the check below compares the growth and not a fixed size.
        const QRect area = editor->ListEFw(0)->geometry();
        editor->resize(editor->width() + 100, editor->height() + 50);
        // The text area takes up the whole growth, 100 across and 50 down. The comparison is
        // retried because the layout may follow the resize a little later.
        QTRY_COMPARE(editor->ListEFw(0)->geometry().size(), area.size() + QSize(100, 50));
        QCOMPARE(editor->SaveBB()->geometry().topLeft(), QPoint(3, 4));
        // Far below the minimum, so the window must refuse the size and keep the text area at
        // least 470 wide.
        editor->resize(100, 100);
        QTRY_VERIFY(editor->ListEFw(0)->width() >= 470 - 0);
    }

    void typedAndPastedFullWidthTextBecomesBoardCharacters_data()
    {
        QTest::addColumn<int>("boardType");
        QTest::newRow("IchigoJam BASIC") << 1;
        QTest::newRow("IchigoLatte") << 2;
        QTest::newRow("IchigonQuest") << 3;
    }

    void typedAndPastedFullWidthTextBecomesBoardCharacters()
    {
        QFETCH(int, boardType);
        EditWin* editor = mFixture->Make(boardType);
        // Input goes to ListEF, which is a text area in all three board types, even where the
        // editor opens on the readable listing.
        editor->ListEF->setFocus();
        // The very first keystroke is folded too.
        TypeKeys(editor->ListEF, QStringLiteral("１０　ＰＲＩＮＴ"));
        QCOMPARE(editor->ProgramText(), QStringLiteral("10 PRINT"));
        // Each of the eight full-width characters folds into one, so the caret ends at 8. It would
        // be elsewhere if folding had replaced the text without putting the caret back.
        QCOMPARE(editor->ListEF->textCursor().position(), 8);
        // The pasted text starts with a full-width blank and has curly quotes around the kana. The
        // kana becomes U+01B1, which is 0x100 plus the board's code 0xB1, or 177.
        QGuiApplication::clipboard()->setText(QStringLiteral("　”ア”"));
        QVERIFY(editor->ListEF->EditPaste());
        QCOMPARE(editor->ProgramText(), QStringLiteral("10 PRINT \"\u01B1\""));
    }

    // A voiced kana folds into the board's kana and its sound mark: the
    // caret goes after the mark, so what is typed next follows it, whether
    // an input method committed the kana (after its preedit, as one does)
    // or a key carried it.
    void aVoicedKanaLeavesTheCaretAfterItsSoundMark_data()
    {
        // One typed kana becomes two characters here, as U+30AC turns into U+01B6 and U+01DE. A
        // caret moved by the typed length would therefore stop one short for each kana, which the
        // row with two of them brings out more strongly.
        QTest::addColumn<bool>("inputMethod");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("folded");
        QTest::newRow("an input method's commit") << true << u"\u30AC"_qs << u"\u01B6\u01DE"_qs;
        QTest::newRow("an input method's commit of two") << true << u"\u30AC\u30D1"_qs
                                                           << u"\u01B6\u01DE\u01CA\u01DF"_qs;
        QTest::newRow("a key's text") << false << u"\u30AC"_qs << u"\u01B6\u01DE"_qs;
    }

    void aVoicedKanaLeavesTheCaretAfterItsSoundMark()
    {
        QFETCH(bool, inputMethod);
        QFETCH(QString, typed);
        QFETCH(QString, folded);
        EditWin* editor = mFixture->Make(1);
        editor->ListEF->setFocus();
        TypeKeys(editor->ListEF, u"10 PRINT \""_qs);
        if (inputMethod) {
            // Preedit text is shown but is not part of the document. The commit that follows ends
            // the preedit and inserts the text, so the kana must be folded once and not twice.
            QInputMethodEvent preedit(typed, {});
            QApplication::sendEvent(editor->ListEF, &preedit);
            QInputMethodEvent commit;
            commit.setCommitString(typed);
            QApplication::sendEvent(editor->ListEF, &commit);
        } else {
            TypeKeys(editor->ListEF, typed);
        }
        // Typing on after the kana shows where the caret really was: a caret left before the sound
        // mark would put these two characters between the kana and its mark.
        TypeKeys(editor->ListEF, u"\";"_qs);
        QCOMPARE(editor->ProgramText(), u"10 PRINT \""_qs + folded + u"\";"_qs);
        // For a single kana the text is 10 characters, then 2 for the folded kana and 2 for the
        // closing part, so the caret belongs at 14.
        QCOMPARE(editor->ListEF->textCursor().position(), editor->ProgramText().size());
    }

    void anOpenedProgramIsFoldedAndBecomesTheSavedCopy()
    {
        const QString file = mFixture->Path("wide.txt");
        EditWin* editor = mFixture->Make(1, QStringLiteral("１０ ＰＲＩＮＴ １"), file);
        // Opening folds the text and adds the missing final line end.
        QCOMPARE(editor->ProgramText(), QStringLiteral("10 PRINT 1\n"));
        // The saved copy has to be the folded text. Were it the text as passed in, the editor
        // would count as changed before the user had touched it.
        editor->CheckDirty();
        QVERIFY(!editor->Document().mDirty);
        QCOMPARE(editor->Document().mSavedData, QStringLiteral("10 PRINT 1\n"));
        // The history starts with this one state, so there is nothing older to go back to.
        QCOMPARE(editor->Document().mPastData, QStringList{QStringLiteral("10 PRINT 1\n")});
        QCOMPARE(editor->Document().mFile, file);
        QCOMPARE(editor->windowTitle(), QStringLiteral("wide.txt (1)"));
    }

    void theCaretPositionShowsAsLineAndColumn()
    {
        EditWin* editor = mFixture->Make(1, QStringLiteral("10 A\n20 BCD"), mFixture->Path("c.txt"));
        QTextCursor cursor = editor->ListEF->textCursor();
        // The first line takes positions 0 to 4 with its line end, so the second starts at 5 and
        // position 8 is its fourth column. Lines and columns count from 1, which gives 2:4.
        cursor.setPosition(8);
        editor->ListEF->setTextCursor(cursor);
        QCOMPARE(editor->SendProgST()->text(), QStringLiteral("2:4"));
    }

    void theWrapSwitchCarriesTextAndColoursAcross()
    {
        EditWin* editor = mFixture->Make(1, QStringLiteral("10 PRINT \"WRAP\""), mFixture->Path("w.txt"));
        // The colours are switched before the wrap, so that the second area has to take them over
        // from the first.
        editor->BwBB()->click();
        QCOMPARE(editor->ListEF->palette().color(QPalette::Base), QColor(Qt::black));
        QCOMPARE(editor->ListEF->palette().color(QPalette::Text), QColor(Qt::white));
        // Wrapping is not a setting changed on one area: the switch brings the other area,
        // ListEFw(1), into view, and text, colours and place must go with it.
        editor->WrapBB()->click();
        QCOMPARE(editor->ListEF, editor->ListEFw(1));
        QVERIFY(editor->ListEFw(1)->isVisible());
        QVERIFY(!editor->ListEFw(0)->isVisible());
        QCOMPARE(editor->ListEFw(1)->geometry(), editor->ListEFw(0)->geometry());
        QCOMPARE(editor->ProgramText(), QStringLiteral("10 PRINT \"WRAP\"\n"));
        QCOMPARE(editor->ListEF->lineWrapMode(), QPlainTextEdit::NoWrap);
        QCOMPARE(editor->ListEF->palette().color(QPalette::Base), QColor(Qt::black));
        // The navigation panel holds its own reference to the area, which has to follow the
        // switch, or its commands would act on the hidden text.
        QCOMPARE(editor->Navi()->ListEF().widget(), editor->ListEFw(1));
        // Now the colours change while the second area is in view. The first was last seen in
        // black, so it must be brought up to date when it returns.
        editor->BwBB()->click();
        editor->WrapBB()->click();
        QCOMPARE(editor->ListEF, editor->ListEFw(0));
        QCOMPARE(editor->ListEF->palette().color(QPalette::Base), QColor(Qt::white));
        QCOMPARE(editor->ListEF->palette().color(QPalette::Text), QColor(Qt::black));
    }

    void thePanelsRenumberTheProgramInViewAndSendNothing()
    {
        EditWin* editor = mFixture->Make(1, QStringLiteral("5 GOTO 7\n7 END"), mFixture->Path("r.txt"));
        // The command panels work on the area they were given, so both must name the one in view,
        // here and again after the wrap switch.
        ComFunkCC* panel = editor->Navi()->CmdFnCC();
        QCOMPARE(panel->EF(), editor->ListEF);
        QCOMPARE(editor->Navi()->CmdLtFnCC()->EF(), editor->ListEF);
        panel->StepEF()->setText(QStringLiteral("10"));
        panel->CmdBB(CommandPanel::kRenumButton)->click();
        QCOMPARE(editor->ProgramText(), QStringLiteral("10 GOTO 20\n20 END\n"));
        editor->WrapBB()->click();
        QCOMPARE(panel->EF(), editor->ListEFw(1));
        QCOMPARE(editor->Navi()->CmdLtFnCC()->EF(), editor->ListEFw(1));
        // A different step makes the result differ from the text carried across, so it shows that
        // the area now in view was renumbered: 10 and 20 become 5 and 10.
        panel->StepEF()->setText(QStringLiteral("5"));
        panel->CmdBB(CommandPanel::kRenumButton)->click();
        QCOMPARE(editor->ProgramText(), QStringLiteral("5 GOTO 10\n10 END\n"));
    }

    void theTextLinesStandAtOnePointThreeTimesTheirHeight()
    {
        EditWin* editor = mFixture->Make(1, QStringLiteral("10 A\n20 B\n30 C"), mFixture->Path("s.txt"));
        IjListEF* area = editor->ListEF;
        QCOMPARE(area->LineSpacing(), 1.3);
        const QTextBlock first = area->document()->firstBlock();
        const QTextBlock second = first.next();
        QTextCursor cursor(area->document());
        cursor.setPosition(first.position());
        // The tops of the carets at the start of two lines give the distance between the lines as
        // drawn, whatever margins the area has.
        const QRect firstCaret = area->cursorRect(cursor);
        cursor.setPosition(second.position());
        const QRect secondCaret = area->cursorRect(cursor);
        const qreal lineHeight = first.layout()->lineAt(0).height();
        // A height of zero would make the expected distance zero as well, and the comparison would
        // prove nothing.
        QVERIFY(lineHeight > 0);
        QCOMPARE(secondCaret.top() - firstCaret.top(), qRound(lineHeight * 1.3));
        // A click on the second line lands in it.
        QCOMPARE(area->cursorForPosition(secondCaret.center() + QPoint(1, 0)).block().blockNumber(), 1);
    }

    void theSendSelectionButtonFollowsTheSelection_data()
    {
        QTest::addColumn<int>("boardType");
        QTest::addColumn<bool>("enabledWithoutSelection");
        QTest::newRow("IchigoJam BASIC: with a selection only") << 1 << false;
        QTest::newRow("IchigonQuest: its only send button, always") << 3 << true;
    }

    void theSendSelectionButtonFollowsTheSelection()
    {
        QFETCH(int, boardType);
        QFETCH(bool, enabledWithoutSelection);
        EditWin* editor = mFixture->Make(boardType, QStringLiteral("10 CLS"), mFixture->Path("sel.txt"));
        // Moving the caret without extending leaves no selection, whatever there was after
        // opening.
        editor->ListEF->moveCursor(QTextCursor::End);
        QCOMPARE(editor->SendBB(1)->isEnabled(), enabledWithoutSelection);
        editor->ListEF->selectAll();
        QVERIFY(editor->SendBB(1)->isEnabled());
    }

    void theFreeMemoryLabelCountsAndSwitchesTheArea()
    {
        EditWin* editor = mFixture->Make(1, QStringLiteral("10 PRINT 1"), mFixture->Path("f.txt"));
        // The timer's action is called directly, so the label can be compared at once without
        // waiting for the timer.
        editor->CheckDataTimer_Action();
        // The line takes 12 bytes, and 1024 less 12 is 1012. With the larger area below the same
        // 12 bytes leave 4084 of 4096.
        QCOMPARE(editor->FreeLV()->text(), QStringLiteral("Free: 1012bytes"));
        QTest::mouseClick(editor->FreeLV(), Qt::LeftButton);
        QCOMPARE(editor->mMaxMem, 4096);
        // The click changes the size at once but leaves the new count to the timer, so the label
        // is waited for.
        QVERIFY(editor->CheckDataTimer()->isActive());
        QTRY_COMPARE(editor->FreeLV()->text(), QStringLiteral("Free: 4084bytes"));
        QTest::mouseClick(editor->FreeLV(), Qt::LeftButton);
        QCOMPARE(editor->mMaxMem, 1024);
    }

    // Lines typed into the editor leave free what the board's FREE() gives
    // after the same lines are typed into its firmware: a tab counts as the
    // two blanks the board types for it, and a line number typed alone
    // deletes its line.
    void theFreeMemoryLabelShowsWhatTheBoardsFreeGives_data()
    {
        // Each name picks a board case, which holds the lines as typed and the free memory the
        // board gave for them.
        QTest::addColumn<QString>("name");
        QTest::newRow("line numbers typed alone") << "numbers-alone-delete";
        QTest::newRow("tabs after the number and in strings") << "tabbed-lines";
    }
    void theFreeMemoryLabelShowsWhatTheBoardsFreeGives()
    {
        QFETCH(QString, name);
        const BoardCase board = BoardCaseNamed(name);
        // Without this a case that failed to load would type nothing and the rest would compare
        // empty values.
        QVERIFY(board.loaded && !board.typed.isEmpty());
        EditWin* editor = mFixture->Make(1);
        QCOMPARE(editor->FreeLV()->text(), QStringLiteral("Free: 1024bytes"));
        for (const QByteArray& line : board.typed.split('\n')) {
            // The lines go in as real key strokes and not through SetProgramText(), so the
            // editor's own key handling takes part in the result.
            QTest::keyClicks(editor->ListEF, QString::fromLatin1(line));
            QTest::keyClick(editor->ListEF, Qt::Key_Return);
        }
        // The text stays exactly as typed, tabs and lone line numbers included; the board's rules
        // apply to the count and not to the program. The extra line end comes from the Return
        // after the last line.
        QCOMPARE(editor->ProgramText(), QString::fromLatin1(board.typed) + u'\n');
        QVERIFY(editor->CheckDataTimer()->isActive());
        QTRY_COMPARE(editor->FreeLV()->text(), QStringLiteral("Free: %1bytes").arg(board.free));
    }

    void theWindowMenuListsEditorsByTitle()
    {
        // Entries that are already in the menu are kept apart, so the test depends just on what
        // its own editors add and take away.
        const QStringList before = EntryCaptions();
        EditWin* first = mFixture->Make(1, QString(), QString(), 1);
        EditWin* second = mFixture->Make(2, QStringLiteral("led(1)"), mFixture->Path("led.js"), 2);
        const QStringList both{"Untitled01 (1)", "led.js (2)"};
        QCOMPARE(EntryCaptions(), before + both);
        first->close();
        // The event loop gets a turn, in which posted deletions are carried out, before the menu
        // is read again.
        QTest::qWait(1);
        const QStringList left{"led.js (2)"};
        QCOMPARE(EntryCaptions(), before + left);
        second->close();
        QTest::qWait(1);
        QCOMPARE(EntryCaptions(), before);
    }

    void aSavedEditorsWindowMenuEntryTakesItsNewTitle()
    {
        const QStringList before = EntryCaptions();
        EditWin* editor = mFixture->Make(1);
        editor->SetProgramText(QStringLiteral("10 CLS\n"));
        // The answer to the save question is queued beforehand, because DoSave() asks for it
        // before it returns and a test has no user to give it.
        mFixture->messages.saveChoices.enqueue({mFixture->Path("named.TXT"), QStringLiteral("TXTBASIC")});
        QVERIFY(editor->DoSave());
        // The menu shows the file's name with its case kept and without its folder, followed by
        // the editor's number.
        const QStringList renamed{"named.TXT (1)"};
        QCOMPARE(EntryCaptions(), before + renamed);
    }

    // With colouring on, the rules colour the text as display formats: the
    // text, the change check and the history see no change.
    void theCharacterChartAppendsToTheProgramInView()
    {
        // The character set is loaded before the chart is made and clicked.
        CharModule::InitChar(BuiltinCharsets::kChrIJ14(), mFixture->pref->mChrSelFrm);
        EditWin* editor = mFixture->Make(1, QStringLiteral("10 PRINT"), mFixture->Path("c.txt"));
        // Switching the wrap first makes ListEFw(1) the area in view, so text sent to the first
        // area by mistake would be noticed.
        editor->WrapBB()->click();
        QTextCursor caret = editor->ListEF->textCursor();
        // The caret is put inside the first line, away from the end, to tell appending from
        // inserting at the caret.
        caret.setPosition(2);
        editor->ListEF->setTextCursor(caret);
        // A QPointer, so that the delete at the end does nothing if the chart has already gone.
        const QPointer<ChrWin> chart = new ChrWin;
        chart->ChrWinShow(static_cast<ProgramEditor*>(editor));
        IJCharPanel* panel = chart->IJCharPcc();
        QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QApplication::sendEvent(panel, &space);
        QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(panel, &a);
        // The cells are 18 wide and high, and adding 9 aims at the middle of one. Column 1 of row
        // 11 is 11 * 16 + 1 = 177, with 16 codes to a row.
        const QPoint kana(1 * 18 + 9, 11 * 18 + 9);  // code 177
        QTest::mouseMove(panel->CharCV(), kana);
        QTest::mouseClick(panel->CharCV(), Qt::LeftButton, {}, kana);
        // Return adds the line end that closes the new line in the expected text. The a typed
        // above arrives there as a capital.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(panel, &enter);
        // At the end, after the opened program's last line end; the kana's
        // full-width form is folded into the board's character, as anything
        // typed into the program is.
        QCOMPARE(editor->ProgramText(), QStringLiteral("10 PRINT\n A\u01B1\n"));
        QCOMPARE(editor->ListEF, editor->ListEFw(1));
        // The caret stays where the user left it, although text was added after it.
        QCOMPARE(editor->ListEF->textCursor().position(), 2);
        // While the chart is tied to an editor, its characters go into the program and no call
        // reaches the terminal.
        QVERIFY(mFixture->terminal.calls.isEmpty());
        delete chart.data();
    }

    void colouringChangesNoText()
    {
        EditWin* editor = mFixture->Make(1, QStringLiteral("10 PRINT \"A\""), mFixture->Path("col.txt"));
        // The pending check is run and its timer stopped, so that a timer found active later must
        // have been started by the colouring.
        editor->CheckDataTimer_Action();
        editor->CheckDataTimer()->stop();
        editor->SyntaxBB()->setChecked(true);
        // Called directly, so the formats can be checked on the next lines without waiting.
        editor->ChangeSyntaxColor(true, -1, -1);
        const QTextBlock line = editor->ListEF->document()->firstBlock();
        // Formats held by a block's layout affect how it is drawn but are not part of the
        // document's contents, so they leave the text alone.
        QVERIFY(!line.layout()->formats().isEmpty());
        QVERIFY(!editor->CheckDataTimer()->isActive());
        // Still the one state from opening; colouring that counted as an edit could add a second.
        QCOMPARE(editor->Document().mPastData.size(), 1);
        editor->SyntaxBB()->setChecked(false);
        editor->ChangeSyntaxColor(true, -1, -1);
        // Switching off must remove the formats again, and doing so must not start the change
        // check either.
        QVERIFY(editor->ListEF->document()->firstBlock().layout()->formats().isEmpty());
        QVERIFY(!editor->CheckDataTimer()->isActive());
    }

private:
    std::unique_ptr<EditorFixture> mFixture;
};

// The class is declared in a source file, so the moc output is included below it to supply the
// code that Q_OBJECT needs.
HALVICK_TEST_MAIN(TestEditWin)
#include "tst_editwin.moc"
