// The IchigonQuest side of the editor: the pane shown and the tools for it,
// the records and listing following the BASIC text, editing the listing by
// clicking its lines through the pickers, the upload of the program's 512
// bytes to the simulated board under every line end, and the board's dump
// coming into the three panes. Saved forms reopen as the same program.
#include "connectionlost.h"
#include "coreterminal.h"
#include "editorfixture.h"
#include "testenvironment.h"
#include "../questwin/modalscript.h"
#include "testmain.h"

#include "boardtext/ijpkmodule.h"
#include "boardtext/programfile.h"
#include "boardtext/programsave.h"
#include "boardtext/rbtmodule.h"
#include "controls/ijlistef.h"
#include "controls/txbbb.h"
#include "editor/questprogramfile.h"
#include "quest/questboxnames.h"
#include "quest/questlanguage.h"
#include "quest/questlineedit.h"
#include "quest/questprogram.h"
#include "quest/questtojam.h"
#include "quest/questtoquest.h"
#include "services/filereader.h"
#include "terminal/portlister.h"
#include "terminal/termwin.h"
#include "panels/comquestfunkcc.h"
#include "palette/toolwin.h"
#include "panels/navicc.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

namespace {

// Bounds the wait for the upload to end and the wait for its bytes to arrive. The QTRY macros go
// on as soon as their condition holds, so a long limit costs time in failing runs alone.
constexpr int kUploadMs = 30000;
// How long the terminal may take to tell that its port went away.
constexpr int kLossMs = 5000;
// Five commands; the two PRINTs hold the codes 10 and 13.
const QString kProgram = QStringLiteral(u"1 ?\"\u010A\"\n2 ?\"\u010D\"\n3 WAIT10\n4 GOTO1\n5 END");
// One record is 8 bytes, written as 16 hex digits. The 512 bytes of a program hold 64 of them, and
// the last is needed for the end record, which leaves 63 commands.
const QString kLed = QStringLiteral("0100010000000000");

// The list is found by its object name, so Key and ClickRow work on dialogs that hold a list
// called lb and on no others.
QListWidget* List(QDialog* dialog)
{
    return dialog->findChild<QListWidget*>(QStringLiteral("lb"));
}

void Key(QDialog* dialog, Qt::Key key)
{
    QTest::keyClick(List(dialog), key);
}

// visualItemRect gives viewport coordinates, so the click goes to the viewport and not to the list
// itself. The row counts from 0 and must exist.
void ClickRow(QDialog* dialog, int row)
{
    QListWidget* list = List(dialog);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

// The picker chain that builds kLed.
void PickLed(ModalScript& script)
{
    // Return takes the row a picker opens on. The record built therefore depends on those opening
    // rows, and a picker that opened on another row would no longer lead to kLed.
    script.Then(QStringLiteral("Spell or Item"), [](QDialog* d) { Key(d, Qt::Key_Return); });
    script.Then(QStringLiteral("SPELL"), [](QDialog* d) { Key(d, Qt::Key_Return); });
    script.Then(QStringLiteral("ON OFF ITEM"), [](QDialog* d) { Key(d, Qt::Key_Return); });
}

QStringList Records(const QString& basic)
{
    // The expected records come from the program's own converter. The tests using this check that
    // the editor passes the right data between its panes, not that the conversion itself is right.
    return QuestProgram::FromBasic(basic).records;
}

// One character as font draws it, on white.
QImage Drawn(const QFont& font, QChar glyph)
{
    const QFontMetrics metrics(font);
    // The two extra pixels leave a margin of one on each side of the glyph, which is drawn from x
    // = 1. The size follows the glyph's advance, so glyphs of different widths give unequal
    // pictures.
    QImage image(metrics.horizontalAdvance(glyph) + 2, metrics.height() + 2, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(1, 1 + metrics.ascent(), QString(glyph));
    return image;
}

QPoint LinePoint(EditWin* editor, int line)
{
    const QTextBlock block = editor->QPrgEF()->document()->findBlockByNumber(line);
    // The cursor's rectangle at a block's start is a thin strip at the left edge, in viewport
    // coordinates. Five pixels to the right put the point inside the line, and this works for an
    // empty line too.
    return editor->QPrgEF()->cursorRect(QTextCursor(block)).center() + QPoint(5, 0);
}

void ClickLine(EditWin* editor, int line, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseClick(editor->QPrgEF()->viewport(), button, {}, LinePoint(editor, line));
}

// A board's dump of three commands and the end record.
QByteArray Dump()
{
    // Four records make 32 bytes. Zeros fill the rest, unlike the editor's own padding, which
    // repeats the end record (see EndRecordsAfter), so the import test can tell the board's bytes
    // from padding made by the editor.
    QByteArray image = QByteArray::fromHex("1200000000000000" "0100010000000000" "0500000000000000" "FF00000000000000");
    image.append(QuestModule::kImageBytes - image.size(), '\0');
    return image;
}

} // namespace

class TestEditQuest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TestEnvironment::UseCleanStandardPaths();
        // The fonts have to be there before the first pane is made, because
        // theListingShowsItsLineNumbersAsDigits compares the glyphs that the pane's font draws.
        QVERIFY(TestEnvironment::RegisterBoardFonts() > 0);
        QuestLanguage::SetQuestLang();
    }
    void init()
    {
        // Line ends and language are global settings that outlive a test.
        // theUploadArrivesByteExact changes gRTR, so they are set up again before each test and
        // ahead of the fixture.
        AppModule::InitLineEnds();
        QuestLanguage::UseVariant(0);
        QuestModule::SetBoxLang();
        mFixture = std::make_unique<EditorFixture>();
    }
    void cleanup()
    {
        // The order matters: the fixture goes while the terminal its editors may use still exists,
        // and the terminal goes before the board it was built on.
        mFixture.reset();
        mTerminal.reset();
        mBoard.reset();
    }

    // An IchigonQuest board takes its program without echoing it, so the
    // terminal's views hold what the terminal put there alone.
    void UseBoard()
    {
        BoardSim::Options options;
        // Larger than the 512 bytes of a program, so a whole upload fits into the board's buffer.
        options.inputBufferBytes = 4096;
        options.echo = false;
        mBoard = std::make_unique<BoardSim>(options);
        QVERIFY2(mBoard->start(), qPrintable(mBoard->errorString()));
        mTerminal = std::make_unique<CoreTerminal>(*mBoard);
        // The lambda reads mTerminal at each call instead of keeping the pointer, so it does not
        // hand out a terminal that cleanup() has already deleted.
        WindowDirectory::Register<Terminal>([this] { return mTerminal.get(); });
    }

    EditWin* Editor(const QString& basic = kProgram)
    {
        // Target 3 is IchigonQuest; the last test reads the same number back from mTargetOS. The
        // save tests read quest.txt, so the path here and theirs must agree.
        return mFixture->Make(3, basic, mFixture->Path(QStringLiteral("quest.txt")));
    }

    void aNewEditorOpensOnTheListingWithItsTools()
    {
        EditWin* editor = mFixture->Make(3);
        ComQuestFunkCC* panel = editor->Navi()->CmdQtFnCC();
        // The forms are numbered 0 for BASIC, 1 for the listing and 2 for the hex digits.
        // mQEditType, the index of QDispBB and ChangeQuestDataType all use these numbers.
        QCOMPARE(editor->mQEditType, 1);
        QCOMPARE(editor->mMaxMem, 512);
        QVERIFY(editor->QPrgEF()->isVisible());
        QVERIFY(!editor->QHexEF()->isVisible());
        QVERIFY(!editor->ListEFw(0)->isVisible() && !editor->ListEFw(1)->isVisible());
        for (TxBBB* tool : {editor->WrapBB(), editor->BwBB(), editor->SyntaxBB()})
            QVERIFY(!tool->isEnabled());
        for (QWidget* journey : std::initializer_list<QWidget*>{panel->QProgCB(), panel->QStepCB(),
                                                                 panel->QestLangPM(), panel->QSaveReadableCB()})
            QVERIFY(journey->isEnabled());
        // These tools belong to the BASIC form and are off while the listing is shown. The display
        // test below finds CmdPM enabled once form 0 is chosen.
        for (QWidget* basic : std::initializer_list<QWidget*>{panel->CmdLb(), panel->CmdPM(), panel->BoxLb(),
                                                               panel->QuestBoxZeroPM()})
            QVERIFY(!basic->isEnabled());
        QVERIFY(panel->QDispBB(1)->isChecked());
        QVERIFY(!editor->SendBB(0)->isVisible());
        QVERIFY(editor->SendBB(1)->isEnabled());
    }

    void theDisplayButtonsShowEachForm_data()
    {
        QTest::addColumn<bool>("wrap");
        QTest::newRow("wrap on") << true;
        QTest::newRow("wrap off") << false;
    }
    void theDisplayButtonsShowEachForm()
    {
        QFETCH(bool, wrap);
        EditWin* editor = Editor();
        // The wrap button is disabled while the listing is shown. setChecked still works on a
        // disabled button, where click() would do nothing.
        editor->WrapBB()->setChecked(wrap);
        ComQuestFunkCC* panel = editor->Navi()->CmdQtFnCC();
        panel->QDispBB(0)->click();
        QCOMPARE(editor->mQEditType, 0);
        // BASIC has two panes, 0 wrapped and 1 unwrapped. The wrap button decides which one shows,
        // even when it was set before the form was chosen.
        QCOMPARE(editor->ListEFw(0)->isVisible(), wrap);
        QCOMPARE(editor->ListEFw(1)->isVisible(), !wrap);
        QVERIFY(!editor->QPrgEF()->isVisible() && !editor->QHexEF()->isVisible());
        QVERIFY(editor->WrapBB()->isEnabled() && editor->BwBB()->isEnabled());
        QVERIFY(!editor->SyntaxBB()->isEnabled());
        QVERIFY(panel->CmdPM()->isEnabled() && !panel->QProgCB()->isEnabled());
        panel->QDispBB(2)->click();
        QVERIFY(editor->QHexEF()->isVisible() && !editor->QPrgEF()->isVisible());
        QVERIFY(!editor->ListEFw(0)->isVisible() && !editor->ListEFw(1)->isVisible());
        QVERIFY(!panel->CmdPM()->isEnabled() && !panel->QProgCB()->isEnabled());
        QVERIFY(panel->QDispBB(2)->isChecked() && !panel->QDispBB(0)->isChecked());
    }

    void anUnknownFormChangesNoPane()
    {
        EditWin* editor = Editor();
        editor->ChangeQuestDataType(3);
        // The number is stored although no form has it. The pane stays as it was, while the tools
        // of the listing and those of the BASIC form are all disabled.
        QCOMPARE(editor->mQEditType, 3);
        QVERIFY(editor->QPrgEF()->isVisible());
        QVERIFY(!editor->WrapBB()->isEnabled());
        QVERIFY(!editor->Navi()->CmdQtFnCC()->QProgCB()->isEnabled());
        QVERIFY(!editor->Navi()->CmdQtFnCC()->CmdPM()->isEnabled());
    }

    void anOpenedProgramFillsTheThreePanes()
    {
        EditWin* editor = Editor();
        const QString hex = QuestProgram::HexText(Records(kProgram));
        QCOMPARE(editor->QHexEF()->toPlainText(), hex);
        // The listing is expected to come from the hex digits, not straight from the BASIC text:
        // text to records, records to digits, digits to listing.
        QCOMPARE(editor->QPrgEF()->toPlainText(), QuestModule::ConvHextoQuest(hex, true, true));
        QCOMPARE(editor->ProgramText(), kProgram + u'\n');
        // Filling the panes on opening must not count as a change by the user.
        QVERIFY(!editor->Document().mDirty);
    }

    // The listing writes line numbers and jump targets in the board codes
    // 128 to 137 (U+0180 + digit); the pane's font draws them as digits.
    void theListingShowsItsLineNumbersAsDigits()
    {
        EditWin* editor = Editor();
        const QPlainTextEdit* pane = editor->QPrgEF();
        QString shown;
        for (const QChar glyph : pane->toPlainText()) {
            if (glyph.unicode() >= 0x180 && glyph.unicode() <= 0x189 && !shown.contains(glyph))
                shown += glyph;
        }
        QCOMPARE(shown.size(), 5);  // lines 1 to 5; GOTO1 jumps to line 4's "1"
        for (const QChar glyph : shown) {
            // U+0184 minus 0x180 is 4, which gives the character 4. Pictures are compared because
            // the two characters have different codes and need only look the same.
            const QChar digit(u'0' + (glyph.unicode() - 0x180));
            QVERIFY2(Drawn(pane->font(), glyph) == Drawn(pane->font(), digit), qPrintable(QString(digit)));
        }
    }

    void typedBasicBecomesTheRecordsAndTheListing()
    {
        EditWin* editor = Editor();
        editor->Navi()->CmdQtFnCC()->QDispBB(0)->click();
        const QString typed = QStringLiteral("1 LED 1\n2 WAIT 10\n3 LED 0\n");
        editor->SetProgramText(typed);
        // Calls the timer's action directly instead of waiting for it. New text reaches the hex
        // digits and the listing through this step; the next test shows that changing the form
        // does not do it.
        editor->CheckDataTimer_Action();
        const QString hex = QuestProgram::HexText(Records(typed));
        QCOMPARE(editor->QHexEF()->toPlainText(), hex);
        QCOMPARE(editor->QPrgEF()->toPlainText(), QuestModule::ConvHextoQuest(hex, true, true));
        // The listing's columns follow the panel's boxes.
        editor->Navi()->CmdQtFnCC()->QDispBB(1)->click();
        // Unticking the step box has to give the listing that ConvHextoQuest makes with false as
        // its last argument. The box redraws the listing at once, with no timer action between.
        editor->Navi()->CmdQtFnCC()->QStepCB()->setChecked(false);
        QCOMPARE(editor->QPrgEF()->toPlainText(), QuestModule::ConvHextoQuest(hex, true, false));
    }

    void theListingShowsWhatTheTimerLastMade()
    {
        EditWin* editor = Editor();
        const QString listing = editor->QPrgEF()->toPlainText();
        editor->Navi()->CmdQtFnCC()->QDispBB(0)->click();
        editor->SetProgramText(QStringLiteral("1 END\n"));
        editor->Navi()->CmdQtFnCC()->QDispBB(1)->click();
        // Without the timer's action the old listing of five commands is still there, although the
        // BASIC text is now a single END. Changing the form converts nothing.
        QCOMPARE(editor->QPrgEF()->toPlainText(), listing);
    }

    void aClickBelowTheCommandsAppendsAPickedCommand()
    {
        EditWin* editor = Editor();
        ModalScript script;
        // The steps are queued before the click, since the pickers open and are answered within
        // it. Done() right after the click then tells whether each expected picker came.
        PickLed(script);
        const QRect viewport = editor->QPrgEF()->viewport()->rect();
        QTest::mouseClick(editor->QPrgEF()->viewport(), Qt::LeftButton, {}, QPoint(10, viewport.bottom() - 2));
        QVERIFY(script.Done());
        const QStringList records = Records(kProgram) << kLed;
        // Five commands and the new one make 6 records, or 96 digits. 58 end records of 16 digits
        // follow, which brings the pane to 1024.
        QCOMPARE(editor->QHexEF()->toPlainText(), records.join(QString()) + EndRecordsAfter(records.size()));
        QCOMPARE(editor->ProgramText(), QuestModule::ConvHextoJam(editor->QHexEF()->toPlainText()));
        // Six commands give seven line ends, so one more line follows the commands in the listing.
        QCOMPARE(editor->QPrgEF()->toPlainText().count(u'\n'), int(records.size()) + 1);
    }

    void aClickOnTheEmptyLineAfterTheCommandsAppendsToo()
    {
        EditWin* editor = Editor();
        ModalScript script;
        PickLed(script);
        ClickLine(editor, 5);
        QVERIFY(script.Done());
        QCOMPARE(QuestModule::ConvHextoJam(editor->QHexEF()->toPlainText()).count(u'\n'), 6);
    }

    void theLineMenuActsOnTheClickedLine_data()
    {
        QTest::addColumn<int>("line");
        // The row in the line menu. The tests here use 0 to modify, 1 to insert, 2 to delete, 4 to
        // delete all and 5 to copy, so a change to the menu's order touches all of them.
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("records");
        const QStringList program = Records(kProgram);
        QStringList deleted = program;
        deleted.removeAt(2);
        // GOTO1 still goes to the first command.
        QTest::newRow("delete line 2") << 2 << 2 << deleted;
        QTest::newRow("delete all") << 1 << 4 << QStringList();
        QStringList modified = program;
        modified[0] = kLed;
        QTest::newRow("modify line 0") << 0 << 0 << modified;
    }
    void theLineMenuActsOnTheClickedLine()
    {
        QFETCH(int, line);
        QFETCH(int, row);
        QFETCH(QStringList, records);
        EditWin* editor = Editor();
        ModalScript script;
        script.Then(QStringLiteral("Modify"), [row](QDialog* d) { ClickRow(d, row); });
        // Modifying is the one choice among these rows that goes on to the record pickers. Steps
        // queued for the others would stay unanswered and Done() would fail.
        if (row == 0)
            PickLed(script);
        ClickLine(editor, line);
        QVERIFY(script.Done());
        QCOMPARE(QuestLineEditCommands(editor), records);
        QCOMPARE(editor->ProgramText(), QuestModule::ConvHextoJam(editor->QHexEF()->toPlainText()));
        // The pane keeps its full size, 512 bytes as 1024 digits, even after all commands are
        // deleted. The space that becomes free is padded.
        QCOMPARE(editor->QHexEF()->toPlainText().size(), 1024);
    }

    void insertingBeforeAJumpsTargetKeepsTheJumpOnItsCommand()
    {
        EditWin* editor = Editor();
        ModalScript script;
        // Row 1 inserts before the clicked line, here ahead of the first command.
        script.Then(QStringLiteral("Modify"), [](QDialog* d) { ClickRow(d, 1); });
        PickLed(script);
        ClickLine(editor, 0);
        QVERIFY(script.Done());
        const QStringList lines = editor->ProgramText().split(u'\n');
        QCOMPARE(lines.at(0), QuestModule::ConvHextoJam(kLed + QStringLiteral("FF00000000000000")).trimmed());
        // The jump was command 4, GOTO1. Its target moves from place 1 to 2 and the jump itself
        // from 4 to 5, so it must now read 5 GOTO2. An unchanged GOTO1 would jump to the inserted
        // LED.
        QCOMPARE(lines.at(4), QStringLiteral("5 GOTO2"));
    }

    void aCancelledPickerChangesNothing_data()
    {
        QTest::addColumn<bool>("inRecordPicker");
        // Escape is tried at both depths: in the line menu itself, and in the first record picker
        // after modify was chosen, when an edit has already begun.
        QTest::newRow("line menu") << false;
        QTest::newRow("record picker after modify") << true;
    }
    void aCancelledPickerChangesNothing()
    {
        QFETCH(bool, inRecordPicker);
        EditWin* editor = Editor();
        const QString hex = editor->QHexEF()->toPlainText();
        const QString basic = editor->ProgramText();
        ModalScript script;
        if (inRecordPicker) {
            script.Then(QStringLiteral("Modify"), [](QDialog* d) { ClickRow(d, 0); });
            script.Then(QStringLiteral("Spell or Item"), [](QDialog* d) { Key(d, Qt::Key_Escape); });
        } else {
            script.Then(QStringLiteral("Modify"), [](QDialog* d) { Key(d, Qt::Key_Escape); });
        }
        ClickLine(editor, 1);
        QVERIFY(script.Done());
        // Both panes are compared, because an edit changes the hex digits and the BASIC text, and
        // a cancelled one must leave neither half done.
        QCOMPARE(editor->QHexEF()->toPlainText(), hex);
        QCOMPARE(editor->ProgramText(), basic);
    }

    void copyPutsTheListingWithAsciiDigitsOnTheClipboard()
    {
        EditWin* editor = Editor();
        const QString hex = editor->QHexEF()->toPlainText();
        // Emptied first, so that text left on the clipboard by something earlier cannot pass as
        // the copy.
        QGuiApplication::clipboard()->clear();
        ModalScript script;
        script.Then(QStringLiteral("Modify"), [](QDialog* d) { ClickRow(d, 5); });
        ClickLine(editor, 0);
        QVERIFY(script.Done());
        const QString copied = QGuiApplication::clipboard()->text();
        QCOMPARE(copied, QuestModule::PlainDigits(editor->QPrgEF()->toPlainText()));
        // U+0181 is the listing's own digit 1. It has to leave the editor as a plain 1, because
        // other programs' fonts do not draw that code as a digit.
        QVERIFY(copied.contains(u'1') && !copied.contains(QChar(0x181)));
        QCOMPARE(editor->QHexEF()->toPlainText(), hex);
    }

    void aRightClickOpensNoPicker()
    {
        EditWin* editor = Editor();
        const QString hex = editor->QHexEF()->toPlainText();
        ClickLine(editor, 0, Qt::RightButton);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(editor->QHexEF()->toPlainText(), hex);
    }

    void theUploadArrivesByteExact_data()
    {
        QTest::addColumn<QByteArray>("lineEnd");
        QTest::newRow("LF") << QByteArray("\n");
        QTest::newRow("CR") << QByteArray("\r");
        QTest::newRow("CR LF") << QByteArray("\r\n");
    }
    void theUploadArrivesByteExact()
    {
        QFETCH(QByteArray, lineEnd);
        UseBoard();
        // The configured line end must not touch the upload. The image holds the bytes 10 and 13
        // as data, and replacing either by gRTR would change its content or its length.
        AppModule::gRTR = lineEnd;
        EditWin* editor = Editor();
        const QByteArray image = QuestProgram::ImageBytes(Records(kProgram));
        // Guards the test itself: with neither code in the image, an upload that did translate
        // line ends would pass unnoticed.
        QVERIFY(image.contains('\n') && image.contains('\r'));
        editor->SendBB(1)->click();
        // Checked straight after the click, before the waits below let the upload run on. The
        // bar's maximum is 512, one step for each byte.
        QVERIFY(editor->SendProgBar()->isVisible() && editor->ListEF->isReadOnly() && !editor->SendBB(1)->isEnabled()
                && editor->SendProgBar()->maximum() == 512);
        QTRY_VERIFY_WITH_TIMEOUT(!editor->IsSending(), kUploadMs);
        // The editor may be done before the last bytes have reached the board, so their number is
        // waited for on its own. The content is compared once the number is right.
        QTRY_COMPARE_WITH_TIMEOUT(mBoard->received().size(), image.size(), kUploadMs);
        QCOMPARE(mBoard->received(), image);
        QVERIFY(editor->SendBB(1)->isEnabled());
        QVERIFY(!editor->ListEF->isReadOnly());
        QVERIFY(!editor->SendProgBar()->isVisible() && !editor->SendProgST()->isVisible());
        QCOMPARE(editor->SendProgST()->text(), QStringLiteral("0%"));
        if (mBoard->isRelaying())
            QSKIP("A relayed board program answers the upload as typed IchigoJam BASIC, where an IchigonQuest "
                  "board taking a program says nothing");
        QString display;
        // Each byte is shown as one character, 10 and 13 too, so the text view is expected to hold
        // one character per byte instead of line breaks.
        for (char byte : image)
            display += RbtModule::HexToZenKana(uchar(byte));
        QCOMPARE(mTerminal->core.hexView().text(), RbtModule::StrToHex(image));
        QCOMPARE(mTerminal->core.textView().text(), display);
    }

    void anUploadWithoutAConnectionSendsNothing()
    {
        FakeTerminal& terminal = mFixture->terminal;
        terminal.connectSucceeds = false;
        EditWin* editor = Editor();
        editor->SendBB(1)->click();
        // One recorded call means that the editor asked for the connection and gave up when it
        // failed, without trying again or going on to send.
        QCOMPARE(terminal.calls, QStringList{QStringLiteral("ConnectForTransfer")});
        QVERIFY(terminal.sent.isEmpty());
        QVERIFY(!editor->IsSending());
    }

    // The user disconnects part-way: the upload ends there, without a word.
    void aConnectionEndedOnTheWayEndsTheUpload()
    {
        UseBoard();
        EditWin* editor = Editor();
        editor->SendBB(1)->click();
        // After 64 of the 512 bytes the upload is surely under way and still has most of its way
        // to go, so the disconnect falls in the middle.
        QTRY_VERIFY_WITH_TIMEOUT(mBoard->received().size() >= 64, kUploadMs);
        mTerminal->DoDisconnect();
        QTRY_VERIFY_WITH_TIMEOUT(!editor->IsSending(), kUploadMs);
        QVERIFY(mBoard->received().size() < 512);
        QVERIFY(editor->SendBB(1)->isEnabled());
        QCOMPARE(editor->SendProgST()->text(), QStringLiteral("0%"));
        QVERIFY(mFixture->messages.messages.isEmpty());
    }

    // The real terminal on the simulated board, unplugged part-way through
    // the upload: the upload stops there, the editor is free again and the
    // user is told once that the connection was lost.
    void aPortThatGoesAwayOnTheWayEndsTheUploadAndIsToldOnce()
    {
        BoardSim::Options options;
        options.inputBufferBytes = 4096;
        options.echo = false;
        BoardSim board(options);
        QVERIFY2(board.start(), qPrintable(board.errorString()));
        // Puts the simulated port among those the terminal lists. Without it indexOf below gives
        // -1 and no port is selected.
        PortLister::Register(board.portPath());
        WindowDirectory::Register<Terminal>(&TermWin::instance);
        const std::unique_ptr<TermWin> terminal(TermWin::instance());
        // Being declared after the terminal, the guard runs before the terminal is deleted, so the
        // directory no longer leads to it by then. It also runs when a QVERIFY returns early.
        const auto restore = qScopeGuard([this, &board] {
            PortLister::Unregister(board.portPath());
            WindowDirectory::Register<Terminal>([this] { return &mFixture->terminal; });
        });
        terminal->PortPM()->setCurrentIndex(terminal->PortRows().indexOf(board.portPath()));
        terminal->DoConnect();
        QVERIFY(terminal->Connected());
        // Messages from connecting would otherwise be counted with the single one expected at the
        // end.
        mFixture->messages.messages.clear();
        EditWin* editor = Editor();
        QTimer unplug;
        // The timer unplugs the board while the test waits in the event loop. It stops itself
        // first, so the port goes once, and an inactive timer later proves that the unplugging
        // took place.
        QObject::connect(&unplug, &QTimer::timeout, &board, [&board, &unplug] {
            if (board.received().size() >= 64) {
                unplug.stop();
                board.unplug();
            }
        });
        unplug.start(5);
        editor->SendBB(1)->click();
        QTRY_VERIFY_WITH_TIMEOUT(!editor->IsSending(), kUploadMs);
        QVERIFY(!unplug.isActive());
        QVERIFY(board.received().size() < 512);
        QVERIFY(!terminal->Connected());
        QVERIFY(!editor->IsSending());
        QVERIFY(editor->SendBB(1)->isEnabled());
        QVERIFY(!editor->ListEF->isReadOnly());
        QVERIFY(!editor->SendProgBar()->isVisible());
        // The loss may be told later than the upload ends, so it has a wait of its own. The count
        // after it makes sure there is one message, not one from the terminal and another from the
        // editor.
        QVERIFY(WaitUntilConnectionLost(terminal->core(), mFixture->messages, kLossMs));
        QCOMPARE(mFixture->messages.messages.size(), 1);
        QCOMPARE(mFixture->messages.messages.constFirst().message, kConnectionLostMessage);
    }

    void closingTheEditorDuringTheUploadStopsIt()
    {
        UseBoard();
        // A QPointer becomes null when the editor is deleted, which the wait after close() looks
        // for. A plain pointer would be left dangling.
        QPointer<EditWin> editor = Editor();
        editor->SendBB(1)->click();
        QTRY_VERIFY_WITH_TIMEOUT(mBoard->received().size() >= 64, kUploadMs);
        editor->close();
        QTRY_VERIFY(!editor);
        // Bytes already written may still be on their way, so they get 200 ms to arrive before the
        // count is taken. A second 200 ms must then add nothing.
        QTest::qWait(200);
        const qsizetype sent = mBoard->received().size();
        QVERIFY(sent > 0 && sent < 512);
        QTest::qWait(200);
        QCOMPARE(mBoard->received().size(), sent);
    }

    void theBoardsDumpFillsTheThreePanes()
    {
        UseBoard();
        EditWin* editor = mFixture->Make(3);
        // Both views start with the same old text, OK and a line end. The import has to remove it,
        // since the hex view is expected to hold the dump alone.
        mTerminal->core.textView().append(QStringLiteral("OK\n"));
        mTerminal->core.hexView().append(QStringLiteral("4F4B0A"));
        // The dump leaves the board 300 ms later, so that the click below has started the import
        // by the time the first byte comes.
        QTimer::singleShot(300, mBoard.get(), [this] { mBoard->sendFromBoard(Dump()); });
        editor->ImportBB()->click();
        const QString hex = QString::fromLatin1(Dump().toHex().toUpper());
        QTRY_COMPARE(mTerminal->core.hexView().text(), hex);
        QTRY_COMPARE(editor->QHexEF()->toPlainText(), hex);
        QCOMPARE(editor->ProgramText(), QuestModule::ConvHextoJam(hex));
        // Three commands give three lines: the end record stops the conversion, and the zeros
        // after it add none.
        QCOMPARE(editor->ProgramText().count(u'\n'), 3);
        QCOMPARE(editor->QPrgEF()->toPlainText(), QuestModule::ConvHextoQuest(hex, true, true));
    }

    void aSavedProgramReopensInItsForm_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<QString>("header");
        QTest::newRow("BASIC") << 0 << QStringLiteral("'IchigonQuest BASIC\n");
        QTest::newRow("Journey") << 1 << QStringLiteral("'IchigonQuest JOURNEY\n");
        QTest::newRow("HEX") << 2 << QStringLiteral("'IchigonQuest HEX\n");
    }
    void aSavedProgramReopensInItsForm()
    {
        QFETCH(int, form);
        QFETCH(QString, header);
        // Codes 10 and 13 would be line ends in a text file.
        const QString program = QStringLiteral("1 LED 1\n2 WAIT 10\n3 GOTO 1\n4 END");
        EditWin* editor = Editor(program);
        editor->ChangeQuestDataType(form);
        // The headers in the rows end in a bare LF, which holds for this save type, so the default
        // is made sure of first.
        QCOMPARE(editor->SaveTypePU()->currentIndex(), int(IJPKModule::kSaveAsciiLF));
        QVERIFY(editor->DoSave());
        const FileReader::WholeFile read = FileReader::ReadWhole(mFixture->Path(QStringLiteral("quest.txt")));
        QVERIFY(read.isRead());
        const QString saved = QString::fromUtf8(read.bytes);
        QVERIFY2(saved.startsWith(header), qPrintable(saved.left(40)));
        const std::optional<QuestProgramFile::Opened> opened = QuestProgramFile::Read(saved);
        QVERIFY(opened);
        QCOMPARE(opened->editType, form);
        // Records are compared instead of text, so a difference in spacing between the two BASIC
        // texts would not count.
        QCOMPARE(QuestProgram::FromBasic(opened->basic).records, Records(program));
    }

    void aReadableJourneySaveWritesTheListingWithAsciiDigits()
    {
        const QString program = QStringLiteral("1 LED 1\n2 END");
        EditWin* editor = Editor(program);
        editor->Navi()->CmdQtFnCC()->QSaveReadableCB()->setChecked(true);
        QVERIFY(editor->DoSave());
        const FileReader::WholeFile read = FileReader::ReadWhole(mFixture->Path(QStringLiteral("quest.txt")));
        QVERIFY(read.isRead());
        // A readable save opens with the three bytes of the UTF-8 byte order mark. They are cut
        // off below before the text is decoded.
        QVERIFY(read.bytes.startsWith("\xEF\xBB\xBF'IchigonQuest JOURNEY\n"));
        const QString saved = QString::fromUtf8(read.bytes.mid(3));
        QVERIFY(saved.contains(QuestModule::PlainDigits(editor->QPrgEF()->toPlainText())));
        QVERIFY(!saved.contains(QChar(0x181)));
        const std::optional<QuestProgramFile::Opened> opened = QuestProgramFile::Read(saved);
        QVERIFY(opened);
        QCOMPARE(QuestProgram::FromBasic(opened->basic).records, Records(program));
    }

    // As a send refuses them, a save refuses records beyond the board's
    // image in the forms that hold records; the BASIC form and the memory
    // image hold the text as typed.
    void aSaveOfMoreCommandsThanTheBoardHoldsIsRefused_data()
    {
        QTest::addColumn<int>("commands");
        QTest::addColumn<int>("form");
        QTest::addColumn<int>("saveType");
        QTest::addColumn<bool>("saved");
        // 64 commands of 8 bytes fill all 512 bytes and leave no room for the end record. 63
        // commands take 504 and the end record the last 8.
        QTest::newRow("64 commands, HEX, ASCII (LF)") << 64 << 2 << int(IJPKModule::kSaveAsciiLF) << false;
        QTest::newRow("64 commands, HEX, UTF-16") << 64 << 2 << int(IJPKModule::kSaveUtf16) << false;
        QTest::newRow("64 commands, Journey, UTF-8") << 64 << 1 << int(IJPKModule::kSaveUtf8) << false;
        QTest::newRow("64 commands, Journey, ASCII (CRLF)") << 64 << 1 << int(IJPKModule::kSaveAsciiCRLF) << false;
        QTest::newRow("64 commands, Journey, HTML export") << 64 << 1 << int(IJPKModule::kSaveHtml) << false;
        QTest::newRow("63 commands, HEX, ASCII (LF)") << 63 << 2 << int(IJPKModule::kSaveAsciiLF) << true;
        QTest::newRow("63 commands, Journey, UTF-8") << 63 << 1 << int(IJPKModule::kSaveUtf8) << true;
        QTest::newRow("64 commands, BASIC, ASCII (LF)") << 64 << 0 << int(IJPKModule::kSaveAsciiLF) << true;
    }
    void aSaveOfMoreCommandsThanTheBoardHoldsIsRefused()
    {
        QFETCH(int, commands);
        QFETCH(int, form);
        QFETCH(int, saveType);
        QFETCH(bool, saved);
        const QString file = mFixture->Path(QStringLiteral("long.TXT"));
        EditWin* editor = mFixture->Make(3, QString(), file);
        const QString hex = kLed.repeated(commands) + QStringLiteral("FF00000000000000");
        editor->TakeQuestProgram(hex, QuestModule::ConvHextoJam(hex));
        editor->ChangeQuestDataType(form);
        // Makes sure the editor holds every command given to it. Had it cut the program to 63, the
        // save would have nothing to refuse.
        QCOMPARE(QuestLineEditCommands(editor).size(), commands);
        editor->SaveTypePU()->setCurrentIndex(saveType);
        // Answers the file dialog that the HTML export opens. The refused rows must not get that
        // far, which the empty fileDialogs shows further down.
        mFixture->messages.saveChoices.enqueue({mFixture->Path(QStringLiteral("long.html")), QStringLiteral("TXTHTML")});
        QCOMPARE(editor->DoSave(), saved);
        QCOMPARE(QFileInfo::exists(file) || QFileInfo::exists(mFixture->Path(QStringLiteral("long.html"))), saved);
        editor->CheckDirty();
        if (saved) {
            QVERIFY(mFixture->messages.messages.isEmpty());
            return;
        }
        QVERIFY(mFixture->messages.fileDialogs.isEmpty());
        // A refused save must leave the program marked as changed, so that the user is still asked
        // about it. CheckDirty brings the flag up to date before it is read.
        QVERIFY(editor->Document().mDirty);
        QCOMPARE(mFixture->messages.messages.size(), 1);
        QCOMPARE(mFixture->messages.messages.constFirst().message,
                 QStringLiteral("An IchigonQuest program holds at most 63 commands."));
    }

    // A readable Journey save in each text type: its listing reads back as
    // written, the line numbers in plain digits and the characters the
    // PRINTs show (codes 128 to 137, whose glyphs are also the digit
    // glyphs, among them) as the board's own; the palette opens it again as
    // the same program in the same pane.
    void aReadableJourneySaveReadsBackAsWritten_data()
    {
        QTest::addColumn<int>("saveType");
        QTest::newRow("ASCII (CRLF)") << int(IJPKModule::kSaveAsciiCRLF);
        QTest::newRow("UTF-16") << int(IJPKModule::kSaveUtf16);
        QTest::newRow("UTF-8") << int(IJPKModule::kSaveUtf8);
        QTest::newRow("ASCII (LF)") << int(IJPKModule::kSaveAsciiLF);
    }
    void aReadableJourneySaveReadsBackAsWritten()
    {
        QFETCH(int, saveType);
        EditWin::Register();
        toolwin::Register();
        const std::unique_ptr<toolwin> palette(toolwin::instance());
        // U+0180 and U+0189 are the first and last of the digit codes and U+018A is the one just
        // past them, so a range that is off by one shows up.
        const QString program = QStringLiteral(u"1 ?\"\u0180\"\n2 ?\"\u0189\"\n3 ?\"\u018A\"\n4 GOTO1");
        EditWin* editor = Editor(program);
        editor->Navi()->CmdQtFnCC()->QSaveReadableCB()->setChecked(true);
        editor->SaveTypePU()->setCurrentIndex(saveType);
        QVERIFY(editor->DoSave());
        const QString path = mFixture->Path(QStringLiteral("quest.txt"));
        const IJPKModule::ProgramLoad load = IJPKModule::LoadIJPK(path, 0, false);
        QVERIFY(load.isRead());
        const QStringList lines = IJPKModule::U16toU8(load.text, false).split(u'\n');
        QCOMPARE(lines.mid(0, 5), (QStringList{QStringLiteral("'IchigonQuest JOURNEY"),
                                               QStringLiteral(u" 1 Print '\u0180'   :  SPELL > PRINT > '\u0180'"),
                                               QStringLiteral(u" 2 Print '\u0189'   :  SPELL > PRINT > '\u0189'"),
                                               QStringLiteral(u" 3 Print '\u018A'   :  SPELL > PRINT > '\u018A'"),
                                               QStringLiteral(u" 4 Go To 1     :  SPELL > GOTO > 1")}));
        ProgramEditor* opened = palette->DoFileOpen(path);
        QVERIFY(opened);
        auto* reopened = static_cast<EditWin*>(opened->editorWindow());
        QCOMPARE(reopened->mTargetOS, 3);
        QCOMPARE(reopened->mQEditType, 1);
        // All three panes must agree with the first editor's. A printed board character taken for
        // a digit, or the reverse, would change the records and show here.
        QCOMPARE(reopened->QHexEF()->toPlainText(), editor->QHexEF()->toPlainText());
        QCOMPARE(reopened->ProgramText(), editor->ProgramText());
        QCOMPARE(reopened->QPrgEF()->toPlainText(), editor->QPrgEF()->toPlainText());
        // This editor came from the palette and not from the fixture's Make, so the test closes it
        // itself.
        reopened->close();
    }

private:
    static QString EndRecordsAfter(qsizetype records)
    {
        QString padding;
        // Counts in digits, 16 to a record: 6 records start at 96 and get 58 end records, while 64
        // records start at 1024 and get none.
        for (qsizetype at = records * 16; at < 1024; at += 16)
            padding += QStringLiteral("FF00000000000000");
        return padding;
    }
    static QStringList QuestLineEditCommands(EditWin* editor)
    {
        // Gives the commands without the end records, so a pane of 1024 digits yields an empty
        // list after delete all.
        return QuestLineEdit::Commands(editor->QHexEF()->toPlainText());
    }

    std::unique_ptr<EditorFixture> mFixture;
    // Both stay null in tests that do not call UseBoard. The terminal is declared after the board
    // and so is destroyed before it, as in cleanup().
    std::unique_ptr<BoardSim> mBoard;
    std::unique_ptr<CoreTerminal> mTerminal;
};

HALVICK_TEST_MAIN(TestEditQuest)
#include "tst_editquest.moc"
