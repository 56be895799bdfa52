// The web emulator window in a real web view against the stand-in emulator
// page on loopback: "to Editor", sending to the board and importing a slot
// through the terminal, typing into the page, the files, the site switch,
// the File menu, and the addresses it refuses.
#include "app/programeditor.h"
#include "captionfit.h"
#include "app/toolpalette.h"
#include "app/webemulatorfactory.h"
#include "app/webhost.h"
#include "app/windowdirectory.h"
#include "boardtext/boardbreak.h"
#include "boardtext/rbtmodule.h"
#include "boardtext/ijpkmodule.h"
#include "boardtext/webemulator.h"
#include "controls/canvas.h"
#include "controls/txbbb.h"
#include "emulatorpageserver.h"
#include "services/filetypes.h"
#include "services/localize.h"
#include "support/boardsettled.h"
#include "support/coreterminal.h"
#include "support/faketerminal.h"
#include "support/recordingmessageservice.h"
#include "support/menuchoice.h"
#include "support/stubprogrameditor.h"
#include "support/testfiles.h"
#include "support/unsavedprogram.h"
#include "webemu/ravarscripts.h"
#include "webemu/ravarsites.h"
#include "webemu/ravarview.h"
#include "webemu/ravarwin.h"
#include "testmain.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <csignal>

namespace {

// The longest wait for one step of the real web engine. A wait ends as soon as its condition
// holds, so a high limit costs time only when a test fails.
constexpr int kLoadWaitMs = 20000;

// Stands in for the tool palette and notes the calls the tests ask about as text, in order. It
// hands out stub editors, so that a test can see whether the window asked for a new one and what
// text it then received.
class StubPalette : public QWidget, public ToolPalette {
public:
    QStringList calls;
    // An entry turns null once its editor is deleted, so the list still counts the editors made
    // after some have closed.
    QList<QPointer<StubProgramEditor>> made;
    ProgramEditor* DoFileNew(int boardType) override
    {
        calls.append(QStringLiteral("DoFileNew %1").arg(boardType));
        auto* editor = new StubProgramEditor;
        // Closing must delete the editor, because toEditorOpensOneEditorAndKeepsIt relies on the
        // window noticing that its editor is gone.
        editor->setAttribute(Qt::WA_DeleteOnClose);
        made.append(editor);
        return editor;
    }
    ProgramEditor* DoFileOpen(const QString&) override { return nullptr; }
    void DoBasicCmd() override {}
    void DoPinAssign() override {}
    void DoData() override { calls.append(QStringLiteral("DoData")); }
    void DoHTML() override {}
    void SetRAVarBool(bool on) override { calls.append(QStringLiteral("SetRAVarBool %1").arg(on)); }
    void SetTermBtnIcon(bool) override {}
    void MakeLinkMenu() override {}
};

// Windows that are closed but not yet deleted are hidden and therefore left out. The order is that
// of topLevelWidgets(), which promises none, so callers looking for a second window must not rely
// on its place in the list.
QList<RAVarWin*> OpenWindows()
{
    QList<RAVarWin*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<RAVarWin*>(widget); window && window->isVisible())
            windows.append(window);
    }
    return windows;
}

} // namespace

// The server, the site bases and the web helper process are shared by all tests, while the
// messages, the terminal and the palette are made anew by init(). Page work is asynchronous: a
// click starts a step and returns, and the result arrives through the event loop, so tests wait
// for an effect with QTRY macros or a signal spy before they check it.
class TestRAVarWin : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void toEditorReplacesTheLinkedEditorsWholeText();
    void toEditorOpensOneEditorAndKeepsIt();
    void everyBoardCodeGoesToTheEditorAndBack_data();
    void everyBoardCodeGoesToTheEditorAndBack();
    void aPageWithoutExportChangesNothing();
    void exportStepsNeverOverlap();
    void sendsTheProgramToTheBoardLineByLine();
    void aSendWithoutAConnectionSendsNothing();
    void aLineTheBoardWouldNotStoreIsNotSent();
    void importLoadsTheBoardsSlotIntoThePage();
    void aCancelledImportAsksTheTerminalNothing();
    void importSaysFirstThatTheBoardsProgramIsReplaced_data();
    void importSaysFirstThatTheBoardsProgramIsReplaced();
    void charactersAreTypedIntoThePage();
    void theScriptFieldClicksEscape();
    void savesAndOpensEveryType_data();
    void savesAndOpensEveryType();
    void aNameWithoutItsEndingAsksBeforeReplacing();
    void aMemorySaveNamesALineTheImageWouldChange_data();
    void aMemorySaveNamesALineTheImageWouldChange();
    void theSiteSwitchMovesTheProgram();
    void addressesElsewhereAreRefused();
    void newAndLoadShowTheirPages();
    void theFileMenuActsOnTheWebEmulator();
    void closingTheWindowClosesItsChart();
    void thePageComesBackAfterTheHelperDied();
    void aHelperEndingRightAfterTheViewIsMadeIsTold_data();
    void aHelperEndingRightAfterTheViewIsMadeIsTold();
    void everyCaptionFitsItsControl();

private:
    RAVarWin* OpenOn(const QString& base, const QString& address);
    bool WaitLoaded(RAVarWin* window);
    QVariant Evaluate(RAVarWin* window, const QString& script);
    void SetPageProgram(RAVarWin* window, const QString& text);

    // Started once; its port is part of the two site bases, so it has to outlive every window.
    EmulatorPageServer mServer;
    // Made anew for each test, so the counts of messages, beeps and file dialogs start at zero.
    std::unique_ptr<RecordingMessageService> mMessages;
    // Owned by the test: made in init() and deleted in cleanup(). The window reaches it only
    // through WindowDirectory.
    FakeTerminal* mTerminal = nullptr;
    StubPalette* mPalette = nullptr;
    QTemporaryDir mFolder;
};

void TestRAVarWin::initTestCase()
{
    // Keeps QStandardPaths away from the user's real settings and data folders.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(mServer.start());
    // The port is chosen when the server starts, so the bases are known only after start().
    IJPKModule::SetRAVarBaseURLs(mServer.makerBase(), mServer.publicBase());
    RAVarWin::Install();
}

void TestRAVarWin::init()
{
    mMessages = std::make_unique<RecordingMessageService>();
    mTerminal = new FakeTerminal;
    mTerminal->connected = true;
    // The lambda reads the member when it is called, so a lookup gives the terminal of the running
    // test.
    WindowDirectory::Register<Terminal>([this] { return mTerminal; });
    mPalette = new StubPalette;
    WindowDirectory::Register<ToolPalette>([this] { return mPalette; });
    // This value is static and shared by the whole process, so it is set before each test. Nine is
    // also the longest piece that the line by line send test expects.
    RbtModule::gSSize = 9;
}

// The order matters. The windows go first, while the terminal, the palette and the message service
// they may still use exist. The registrations go before the objects, so that no lookup can return
// a deleted one. The message service goes last.
void TestRAVarWin::cleanup()
{
    for (RAVarWin* window : OpenWindows())
        window->close();
    // Between tests no event loop of the right level may run the posted deletions, so they are
    // carried out here, before the objects below are deleted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    WindowDirectory::Unregister(WindowName::TermWin);
    WindowDirectory::Unregister(WindowName::toolwin);
    delete mTerminal;
    delete mPalette;
    // A chart opener set by a test captures that test's local variables, so it must not stay
    // behind.
    WebEmulatorFactory::SetChartOpener({});
    mMessages.reset();
}

// The spy is made here, so only a load that ends after this call counts. Call it straight after
// the step that starts the load, with nothing in between that runs the event loop; otherwise the
// signal may already be gone and the wait runs into its limit.
bool TestRAVarWin::WaitLoaded(RAVarWin* window)
{
    QSignalSpy loaded(window, &RAVarWin::pageLoaded);
    return loaded.wait(kLoadWaitMs);
}

// Makes a window on the given site and returns it once the page has loaded. It gives nullptr when
// ShowAddress refuses the address or the load does not end in time, so each caller has to check
// the result before using it.
RAVarWin* TestRAVarWin::OpenOn(const QString& base, const QString& address)
{
    auto* window = new RAVarWin(base);
    QSignalSpy loaded(window, &RAVarWin::pageLoaded);
    if (!window->ShowAddress(address) || !loaded.wait(kLoadWaitMs))
        return nullptr;
    return window;
}

// Turns the page's asynchronous answer into a return value by running the event loop until it
// comes. Because of that, other pending page work can move on during the call. Without an answer
// the result is an invalid QVariant and a warning, not a failure; the caller's comparison has to
// catch it.
QVariant TestRAVarWin::Evaluate(RAVarWin* window, const QString& script)
{
    QVariant result;
    bool answered = false;
    window->hv()->runJavaScript(script, [&](const QVariant& value) {
        result = value;
        answered = true;
    });
    if (!QTest::qWaitFor([&] { return answered; }, kLoadWaitMs))
        qWarning("the page gave no answer to %s", qPrintable(script));
    return result;
}

// Puts a program into the page through its test hook, without touching the address. A failing
// QCOMPARE returns only from this helper, so the test is marked as failed but goes on.
void TestRAVarWin::SetPageProgram(RAVarWin* window, const QString& text)
{
    // The text goes through Literal() so that its quotes and line ends survive as JavaScript.
    QCOMPARE(Evaluate(window, QStringLiteral("halvickSetProgram(%1)").arg(RAVarScripts::Literal(text))),
             QVariant(true));
}

void TestRAVarWin::toEditorReplacesTheLinkedEditorsWholeText()
{
    StubProgramEditor editor;
    // The old text is far longer than the new one, so a part left over by a replacement that is
    // not complete would show in the comparison.
    editor.text = QString(12000, u'x');
    auto* window = new RAVarWin(mServer.makerBase());
    // The window was made for the maker's site, but the second argument 1 moves it to the public
    // one, as the next checks show; 0 stands for the maker's site in the tests below.
    window->ShowProgram(QStringLiteral("10 PRINT 2\n"), 1, &editor);
    QVERIFY(WaitLoaded(window));
    QCOMPARE(window->mRAVarURL, mServer.publicBase());
    QCOMPARE(window->UrlEF()->text(), mServer.publicBase() + "/#10%20PRINT%202%0A");
    // The page now differs from the address shown, so the editor can only get this text if "to
    // Editor" asks the page and does not read the old address. U+01F0 is the glyph of board code
    // 240.
    SetPageProgram(window, QStringLiteral("10 PRINT \"\u01F0\"\n20 GOTO 10\n"));
    window->IJWtoQorvBB()->click();
    QTRY_COMPARE_WITH_TIMEOUT(editor.text, QStringLiteral("10 PRINT \"\u01F0\"\n20 GOTO 10\n"), kLoadWaitMs);
    // With an editor linked, the palette must not be asked for a new one.
    QVERIFY(mPalette->calls.isEmpty());
    QVERIFY(mMessages->messages.isEmpty());
}

void TestRAVarWin::toEditorOpensOneEditorAndKeepsIt()
{
    RAVarWin* window = OpenOn(mServer.makerBase(), mServer.makerBase() + "/");
    QVERIFY(window);
    SetPageProgram(window, QStringLiteral("10 A\n"));
    window->ToEditor();
    QTRY_COMPARE_WITH_TIMEOUT(mPalette->made.size(), 1, kLoadWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(mPalette->made[0]->text, QStringLiteral("10 A\n"), kLoadWaitMs);
    // The text reaches the editor before the page step has ended, or may do so. A second
    // ToEditor() during a running step would be turned away, so the end is awaited.
    QTRY_VERIFY(!window->pageStepRunning());
    SetPageProgram(window, QStringLiteral("20 B\n"));
    window->ToEditor();
    QTRY_COMPARE_WITH_TIMEOUT(mPalette->made[0]->text, QStringLiteral("20 B\n"), kLoadWaitMs);
    // The second transfer went into the editor made by the first.
    QCOMPARE(mPalette->made.size(), 1);
    QTRY_VERIFY(!window->pageStepRunning());

    // The editor closed: the next transfer opens a new one.
    mPalette->made[0]->close();
    // close() only posts the deletion. It has to be carried out before the next transfer, or the
    // window would still find its old editor.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    window->ToEditor();
    QTRY_COMPARE_WITH_TIMEOUT(mPalette->made.size(), 2, kLoadWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(mPalette->made[1]->text, QStringLiteral("20 B\n"), kLoadWaitMs);
    QCOMPARE(mPalette->calls, QStringList({"DoFileNew 1", "DoFileNew 1"}));
    // Nothing else owns the editors still open. The entry of the closed one is null, and deleting
    // null does nothing.
    qDeleteAll(mPalette->made);
}

void TestRAVarWin::everyBoardCodeGoesToTheEditorAndBack_data()
{
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QString>("code81");  // how the page's address writes board code 0x81
    // The address shows which encoding the page used. As the system writes it, code 0x81 is
    // U+0181, in UTF-8 C6 81; as the emulator writes it, it is the block element U+2598, in UTF-8
    // E2 96 98.
    QTest::newRow("written as this system writes them") << "display" << "%C6%81";
    QTest::newRow("written as the emulator writes them") << "own" << "%E2%96%98";
}

// Takes all codes from 128 to 255 from the page into the editor and back, once for each encoding.
// The editor must get the same text in both, as the bridge turns either encoding back into the
// system's own glyphs.
void TestRAVarWin::everyBoardCodeGoesToTheEditorAndBack()
{
    QFETCH(QString, encoding);
    QFETCH(QString, code81);
    // The codes stand inside a quoted string of one numbered line, so the page has an ordinary
    // program to hold.
    QByteArray codes = "10 PRINT \"";
    for (int code = 128; code < 256; ++code)
        codes.append(char(code));
    codes.append("\"\n");
    const QString text = IJPKModule::U16toU8(IJPKModule::ASCIItoIJPK(codes, true), true);
    StubProgramEditor editor;
    auto* window = new RAVarWin(mServer.makerBase());
    window->ShowProgram(text, 0, &editor);
    QVERIFY(WaitLoaded(window));
    // Kept from before the export, to be compared with what the page holds after the way back.
    const QString onPage = Evaluate(window, QStringLiteral("halvickProgram()")).toString();
    // An assignment in JavaScript gives the assigned value, so the comparison confirms that the
    // hook took the encoding. It has to be set before the export is clicked.
    QCOMPARE(Evaluate(window, QStringLiteral("halvickEncoding = %1").arg(RAVarScripts::Literal(encoding))).toString(),
             encoding);

    window->IJWtoQorvBB()->click();
    QTRY_COMPARE_WITH_TIMEOUT(editor.text, text, kLoadWaitMs);
    // Proves that the page really wrote the chosen encoding; otherwise both rows could pass with
    // the same one.
    QVERIFY(window->UrlEF()->text().contains(code81));

    window->ShowProgram(editor.text, 0, &editor);
    QVERIFY(WaitLoaded(window));
    QCOMPARE(Evaluate(window, QStringLiteral("halvickProgram()")).toString(), onPage);
    QVERIFY(mMessages->messages.isEmpty());
}

// An export that cannot happen must leave the linked editor's text alone, tell the user once and
// end the page step, so that the window stays usable.
void TestRAVarWin::aPageWithoutExportChangesNothing()
{
    StubProgramEditor editor;
    editor.text = QStringLiteral("10 KEEP\n");
    RAVarWin* window = OpenOn(mServer.publicBase(), mServer.publicBase() + "/noexport/#10%20LOST%0A");
    QVERIFY(window);
    // This links the editor, but it also loads an ordinary page, so the page without the button
    // has to be shown again before the click.
    window->ShowProgram(QString(), 1, &editor);
    QVERIFY(WaitLoaded(window));
    window->ShowAddress(mServer.publicBase() + "/noexport/#10%20LOST%0A");
    QVERIFY(WaitLoaded(window));
    window->IJWtoQorvBB()->click();
    QTRY_COMPARE_WITH_TIMEOUT(mMessages->messages.size(), 1, kLoadWaitMs);
    // The page's address holds "10 LOST", so this also shows that the window does not fall back on
    // the program in the address.
    QCOMPARE(editor.text, QStringLiteral("10 KEEP\n"));
    QVERIFY(!window->pageStepRunning());
}

void TestRAVarWin::exportStepsNeverOverlap()
{
    StubProgramEditor editor;
    RAVarWin* window = OpenOn(mServer.makerBase(), mServer.makerBase() + "/");
    QVERIFY(window);
    window->ShowProgram(QStringLiteral("10 A\n"), 0, &editor);
    QVERIFY(WaitLoaded(window));
    // The click only starts the export. The event loop does not run before the next two clicks, so
    // they are sure to meet the running step.
    window->IJWtoQorvBB()->click();
    QVERIFY(window->pageStepRunning());
    window->SaveBB()->click();
    window->SendBB()->click();
    QCOMPARE(mMessages->beeps, 1);
    QVERIFY(mMessages->fileDialogs.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(editor.text, QStringLiteral("10 A\n"), kLoadWaitMs);
    // Checked again after the step has ended: a refused save must not be kept and carried out
    // later. The same goes for the send in the next check.
    QVERIFY(mMessages->fileDialogs.isEmpty());
    QVERIFY(!mTerminal->calls.contains(QStringLiteral("ConnectForTransfer")));
    QVERIFY(window->SendBB()->isEnabled());
}

void TestRAVarWin::sendsTheProgramToTheBoardLineByLine()
{
    RAVarWin* window = OpenOn(mServer.makerBase(), mServer.makerBase() + "/");
    QVERIFY(window);
    // The program has an empty line and no final line end. What goes to the board is "10 PRINT
    // 12345678901\n20 END\n".
    SetPageProgram(window, QStringLiteral("10 PRINT 12345678901\n\n20 END"));
    window->SSpeedPU()->setCurrentIndex(0);
    window->SendBB()->click();
    // The button is disabled within the click itself, before the page has answered, so a second
    // send cannot start.
    QVERIFY(!window->SendBB()->isEnabled());
    QVERIFY(window->SendProgBar()->isVisible());
    // The button becoming enabled again is the sign that the whole send is over, after which the
    // recorded calls no longer change.
    QTRY_VERIFY_WITH_TIMEOUT(window->SendBB()->isEnabled(), kLoadWaitMs);
    QVERIFY(!window->SendProgBar()->isVisible());
    // A piece of the program is recorded as its bytes in hex, a blank, and the echo shown to the
    // user. The trailing blank keeps a longer piece from matching a shorter one.
    const auto sent = [](const QByteArray& bytes) {
        return QStringLiteral("SendPiece %1 ").arg(QString::fromLatin1(bytes.toHex()));
    };
    // The break and NEW go one byte at a time and without an echo, so their entries end after the
    // hex digits and are compared whole.
    const auto hidden = [](const QByteArray& bytes) {
        QStringList pieces;
        for (const char byte : bytes)
            pieces << QStringLiteral("SendPiece %1").arg(QString::fromLatin1(QByteArray(1, byte).toHex()));
        return pieces;
    };
    // The break stops the board; NEW and each line of the program go each
    // after the step that starts it on the board.
    const QStringList calls = mTerminal->calls;
    QStringList expected{QStringLiteral("ConnectForTransfer")};
    expected << hidden(BoardBreak::kBreak) << QStringLiteral("Stopped") << QStringLiteral("EmptyLine 1")
             << hidden("NEW\n") << QStringLiteral("EmptyLine 1");
    // The exact order is compared: connect, break, wait for the stop, an empty line, NEW, another
    // empty line. A program line sent before NEW would be deleted by it.
    QCOMPARE(calls.mid(0, expected.size()), expected);
    const QStringList chunks = calls.mid(expected.size());
    // The first line has 21 bytes with its line end and is cut into 9 + 9 + 3: "10 PRINT ",
    // "123456789" and "01\n". With the step between the lines and "20 END\n" in one piece that
    // makes five calls.
    QCOMPARE(chunks.size(), 5);
    QVERIFY(chunks.value(0).startsWith(sent("10 PRINT ")));
    QVERIFY(chunks.value(1).startsWith(sent("123456789")));
    QVERIFY(chunks.value(2).startsWith(sent("01\n")));
    // A new line begins a new piece, after its own EmptyLine step, although the piece before had
    // room left.
    QCOMPARE(chunks.value(3), QStringLiteral("EmptyLine 1"));
    QVERIFY(chunks.value(4).startsWith(sent("20 END\n")));
    // The text keeps its last value after the progress bar has been hidden.
    QCOMPARE(window->SendProgST()->text(), QStringLiteral("100%"));
    // In the echo each character is its code plus 256, while blanks stay blanks.
    QVERIFY(chunks.value(0).endsWith(QString(QChar(u'1' + 256)) + QChar(u'0' + 256) + u' ' + QChar(u'P' + 256)
                                    + QChar(u'R' + 256) + QChar(u'I' + 256) + QChar(u'N' + 256)
                                    + QChar(u'T' + 256) + u' '));
}

void TestRAVarWin::aSendWithoutAConnectionSendsNothing()
{
    mTerminal->connected = false;
    // Both are needed: the terminal is not connected, and the attempt to connect fails as well.
    mTerminal->connectSucceeds = false;
    RAVarWin* window = OpenOn(mServer.makerBase(), mServer.makerBase() + "/#10%20A");
    QVERIFY(window);
    window->SendBB()->click();
    QTRY_VERIFY_WITH_TIMEOUT(window->SendBB()->isEnabled(), kLoadWaitMs);
    // The attempt to connect is the only call, so neither the break nor NEW has gone to a board
    // that is not there. The button must come back, so that the user can try again.
    QCOMPARE(mTerminal->calls, QStringList{QStringLiteral("ConnectForTransfer")});
    QVERIFY(!window->SendProgBar()->isVisible());
}

// The page's program is typed into the board: a line holding a code the
// board's line editor acts on (16 splits the line and runs the NEW after
// it) is refused, naming the line and the code, before the break, the NEW
// or any line goes.
void TestRAVarWin::aLineTheBoardWouldNotStoreIsNotSent()
{
    RAVarWin* window = OpenOn(mServer.makerBase(), mServer.makerBase() + "/");
    QVERIFY(window);
    SetPageProgram(window, u"10 ?1\n20 'A\u0010NEW\n"_qs);
    window->SendBB()->click();
    QTRY_VERIFY_WITH_TIMEOUT(window->SendBB()->isEnabled(), kLoadWaitMs);
    QCOMPARE(mMessages->messages.size(), 1);
    QCOMPARE(mMessages->messages[0].message, RbtModule::UntypableLineRefusal({2, 16}));
    // Looks for any call with "Send" in its text, so a connection made before the refusal is
    // allowed, but no byte may have gone out.
    QVERIFY(mTerminal->calls.filter(QStringLiteral("Send")).isEmpty());
    QVERIFY(!window->SendProgBar()->isVisible());
}

void TestRAVarWin::importLoadsTheBoardsSlotIntoThePage()
{
    RAVarWin* window = OpenOn(mServer.publicBase(), mServer.publicBase() + "/");
    QVERIFY(window);
    window->AcquirePU()->setCurrentText(QStringLiteral("100"));
    QCOMPARE(window->AcquirePU()->count(), 143);
    // No answer is queued for the question, and the import goes ahead; the cancelled case is the
    // next test.
    window->ImportBB()->click();
    QCOMPARE(mMessages->messages.size(), 1);
    QCOMPARE(mMessages->messages[0].message,
             QStringLiteral("Do you want to import the list number 100 from IchigoJam ?"));
    QVERIFY(mTerminal->calls.contains(QStringLiteral("DoAcquireList 100 1")));
    // The window leaves a receiver with the terminal, and the listing comes later. The test plays
    // the terminal's part by calling ReceiveListing itself.
    ListingReceiver* target = mTerminal->listingTarget.get();
    QVERIFY(target);
    // The spy has to exist before the listing is handed over, as that is what starts the load.
    QSignalSpy loaded(window, &RAVarWin::pageLoaded);
    target->ReceiveListing({QStringLiteral("10 PRINT \"\u01F0\"\n20 END"), QStringLiteral("100"), 1});
    QVERIFY(loaded.wait(kLoadWaitMs));
    QVERIFY(window->UrlEF()->text().startsWith(mServer.publicBase() + "/#"));
    QCOMPARE(Evaluate(window, QStringLiteral("halvickProgram()")).toString(),
             QStringLiteral("10 PRINT \"\u01F0\"\n20 END"));

    // A closed window receives nothing later.
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The terminal's reference empties itself when the window is deleted, so a listing that
    // arrives late finds no receiver instead of a deleted window.
    QVERIFY(!mTerminal->listingTarget.get());
}

void TestRAVarWin::aCancelledImportAsksTheTerminalNothing()
{
    RAVarWin* window = OpenOn(mServer.publicBase(), mServer.publicBase() + "/");
    QVERIFY(window);
    mMessages->answers.enqueue(MessageAnswer::Cancel);
    window->ImportBB()->click();
    // The connection is made before the question is asked, so it is the one call that remains
    // after Cancel.
    QCOMPARE(mTerminal->calls, QStringList{QStringLiteral("ConnectForTransfer")});
}

// The fetch types LOAD, which puts the slot's program in place of the one in
// the board's memory: the question says so. Return and Esc answer Cancel,
// which types nothing, so a program typed on the board and not saved stays;
// OK fetches as before.
void TestRAVarWin::importSaysFirstThatTheBoardsProgramIsReplaced_data()
{
    UnsavedProgram::AddFetchRows();
}

// Runs against a simulated board with the terminal's real core, because the point is what the
// board's memory holds afterwards, which the fake terminal cannot tell.
void TestRAVarWin::importSaysFirstThatTheBoardsProgramIsReplaced()
{
    QFETCH(bool, fetch);
    BoardSim board;
    QVERIFY2(board.start(), qPrintable(board.errorString()));
    CoreTerminal terminal(board);
    WindowDirectory::Register<Terminal>([&terminal] { return &terminal; });
    // Puts the fake back on every way out, also after a failed check. It is declared after the
    // terminal and so runs before the terminal is destroyed, which keeps the directory from naming
    // a dead object while cleanup() closes the window.
    const auto fakeAgain = qScopeGuard([this] { WindowDirectory::Register<Terminal>([this] { return mTerminal; }); });
    // Sets the board up for both rows: after Cancel its program must be kTyped, and after the
    // fetch from slot 3 it must be kSaved.
    QVERIFY(UnsavedProgram::Leave(board, 3, kLoadWaitMs));
    RAVarWin* window = OpenOn(mServer.publicBase(), mServer.publicBase() + "/");
    QVERIFY(window);
    window->AcquirePU()->setCurrentText(QStringLiteral("3"));
    mMessages->answers.enqueue(fetch ? MessageAnswer::Action : MessageAnswer::Cancel);
    window->ImportBB()->click();

    QCOMPARE(mMessages->messages.size(), 1);
    const MessageRequest& question = mMessages->messages[0];
    UnsavedProgram::VerifyFetchQuestion(question, 3);
    // A failed check inside VerifyFetchQuestion returns only from that function, so the test has
    // to stop here itself.
    if (QTest::currentTestFailed())
        return;
    if (!fetch) {
        // Nothing received proves something only once the board and the terminal have come to
        // rest; checked at once, bytes still on their way would be missed.
        QVERIFY(WaitUntilBoardSettled(terminal.core, board, kLoadWaitMs));
        QCOMPARE(board.received(), QByteArray());
        QCOMPARE(board.programText(), UnsavedProgram::kTyped);
        QCOMPARE(window->UrlEF()->text(), mServer.publicBase() + "/");
        return;
    }
    // The page's program lacks the last byte of kSaved, so that byte is cut off for the
    // comparison.
    QTRY_COMPARE_WITH_TIMEOUT(Evaluate(window, QStringLiteral("halvickProgram()")).toString(),
                              QString::fromLatin1(UnsavedProgram::kSaved.chopped(1)), kLoadWaitMs);
    QVERIFY(WaitUntilBoardSettled(terminal.core, board, kLoadWaitMs));
    QCOMPARE(board.programText(), UnsavedProgram::kSaved);
}

void TestRAVarWin::charactersAreTypedIntoThePage()
{
    RAVarWin* window = OpenOn(mServer.makerBase(), mServer.makerBase() + "/");
    QVERIFY(window);
    // The five calls follow each other without waiting. Each one empties the field, fills it and
    // clicks import, so the scripts of two calls must not mix; the page has to take in every
    // character once and in order.
    window->DoImport("A");
    window->DoImport("'");
    window->DoImport(QByteArray(1, char(200)));
    window->DoImport("\n");
    window->DoImport("\\");
    // Byte 200 arrives as U+01C8, which is 456 = 200 + 256. The quote, the line end and the
    // backslash would break the script if they were not encoded.
    QTRY_COMPARE_WITH_TIMEOUT(Evaluate(window, QStringLiteral("halvickTyped")).toString(),
                              QStringLiteral("A'\u01C8\n\\"), kLoadWaitMs);
}

void TestRAVarWin::theScriptFieldClicksEscape()
{
    RAVarWin* window = OpenOn(mServer.makerBase(), mServer.makerBase() + "/");
    QVERIFY(window);
    // The script field is left as the window fills it, so this checks its preset: running it
    // clicks the page's escape button once.
    window->ExeJSBB()->click();
    QTRY_COMPARE_WITH_TIMEOUT(Evaluate(window, QStringLiteral("halvickEscapes")).toInt(), 1, kLoadWaitMs);
}

void TestRAVarWin::savesAndOpensEveryType_data()
{
    QTest::addColumn<QString>("typeName");
    QTest::addColumn<QString>("fileName");
    // The name has no ending here, so the type has to add its own. The two rows named prog.txt
    // differ only in the chosen filter, which has to decide between them.
    QTest::newRow("internet shortcut") << FileTypes1::URLTYPE().Name << "prog";
    QTest::newRow("property list") << FileTypes1::WEBLOCTYPE().Name << "prog.webloc";
    QTest::newRow("address text") << FileTypes1::IJWEBTXTTYPE().Name << "prog.txt";
    QTest::newRow("program text") << FileTypes1::TXTBASIC().Name << "prog.txt";
    QTest::newRow("memory image") << FileTypes1::MEMTYPE().Name << "prog.bin";
}

// Goes the whole way for each type: save under a chosen name, save again without a question, open
// the file in a second window and find the same program in its page.
void TestRAVarWin::savesAndOpensEveryType()
{
    QFETCH(QString, typeName);
    QFETCH(QString, fileName);
    RAVarWin* window = OpenOn(mServer.publicBase(), mServer.publicBase() + "/");
    QVERIFY(window);
    SetPageProgram(window, QStringLiteral("10 PRINT 1\n"));
    const FileType* type = FileTypes1::TypeNamed(typeName);
    QVERIFY(type);
    QTemporaryDir folder;
    mMessages->saveChoices.enqueue({folder.filePath(fileName), FileTypes1::NameFilter(*type)});
    QVERIFY(ChooseFromMenu(window, QStringLiteral("FileMenu"), QStringLiteral("FileSaveAs")));
    // The save first asks the page for its program, so it ends later than the menu choice. The
    // window takes over the file name only then, which makes mFile the sign to wait for.
    QTRY_VERIFY_WITH_TIMEOUT(!window->mFile.isEmpty(), kLoadWaitMs);
    QVERIFY(mMessages->messages.isEmpty());
    // The mark for "save as" must be cleared, or the plain save below would ask for a name again.
    QVERIFY(!window->mSaveAs);
    QVERIFY(QFileInfo::exists(window->mFile));
    QCOMPARE(window->windowTitle(), QFileInfo(window->mFile).fileName());

    // A plain save writes the same file again without asking.
    QVERIFY(TestFiles::WriteAll(window->mFile, "old"));
    window->SaveBB()->click();
    QTRY_VERIFY_WITH_TIMEOUT(TestFiles::ReadAll(window->mFile) != "old", kLoadWaitMs);
    // Still only the dialog of the first save.
    QCOMPARE(mMessages->fileDialogs.size(), 1);

    // Opened in a new window through the File menu, the program comes back.
    mMessages->openChoices.enqueue({window->mFile, FileTypes1::NameFilter(*type)});
    const int before = OpenWindows().size();
    QVERIFY(window->menuHandlers().run(QStringLiteral("FileOpen"), 0));
    QCOMPARE(OpenWindows().size(), before + 1);
    // The list of windows has no promised order, so the new window is whichever end is not the old
    // one.
    RAVarWin* opened = OpenWindows().last() == window ? OpenWindows().first() : OpenWindows().last();
    QVERIFY(WaitLoaded(opened));
    QCOMPARE(Evaluate(opened, QStringLiteral("halvickProgram()")).toString(), QStringLiteral("10 PRINT 1\n"));
    // The program comes back on the public site for every type: the shortcuts carry the address,
    // and for the program files the new window is on the same site as the old one.
    QCOMPARE(opened->mRAVarURL, mServer.publicBase());
}

// A name typed without its ending is saved with the chosen type's: an
// existing file of that name is asked about first, and No writes nothing.
void TestRAVarWin::aNameWithoutItsEndingAsksBeforeReplacing()
{
    RAVarWin* window = OpenOn(mServer.publicBase(), mServer.publicBase() + "/");
    QVERIFY(window);
    SetPageProgram(window, QStringLiteral("10 PRINT 1\n"));
    QTemporaryDir folder;
    const QString written = folder.filePath(QStringLiteral("prog.url"));
    QVERIFY(TestFiles::WriteAll(written, "mine"));
    // The same choice is used twice: "prog" with the filter for the internet shortcut, which has
    // to be saved as prog.url.
    const FileChoice typed{folder.filePath(QStringLiteral("prog")), FileTypes1::NameFilter(FileTypes1::URLTYPE())};
    mMessages->saveChoices.enqueue(typed);
    mMessages->answers.enqueue(MessageAnswer::Cancel);
    QVERIFY(ChooseFromMenu(window, QStringLiteral("FileMenu"), QStringLiteral("FileSaveAs")));
    // After the refusal the file dialog comes up a second time, so that another name can be given.
    // No second choice is queued, so that dialog is cancelled and the save ends.
    QTRY_COMPARE_WITH_TIMEOUT(mMessages->fileDialogs.size(), 2, kLoadWaitMs);
    QCOMPARE(mMessages->messages.size(), 1);
    QCOMPARE(mMessages->messages[0].message, QStringLiteral("\"prog.url\" already exists. Do you want to replace it?"));
    QCOMPARE(TestFiles::ReadAll(written), QByteArray("mine"));
    // The typed name without the ending must not be written either, as the question was about
    // another file.
    QVERIFY(!QFileInfo::exists(typed.path));
    QVERIFY(window->mFile.isEmpty());

    mMessages->saveChoices.enqueue(typed);
    QVERIFY(ChooseFromMenu(window, QStringLiteral("FileMenu"), QStringLiteral("FileSaveAs")));
    QTRY_COMPARE_WITH_TIMEOUT(window->mFile, written, kLoadWaitMs);
    // The second try asks again. No answer is queued for it, and the file is replaced.
    QCOMPARE(mMessages->messages.size(), 2);
    QVERIFY(TestFiles::ReadAll(written).startsWith("[InternetShortcut]"));
    QVERIFY(!QFileInfo::exists(typed.path));
}

// The page writes a code 10 in a line as a line end, so the rest of the
// line comes without a line number; a memory image would drop it (or, with
// a blank in it, refuse it as a line of its own). The save is refused,
// naming the line, as it is for a code 0, where the board ends the line,
// and a 13, which ends the line the image reads back; nothing is written.
void TestRAVarWin::aMemorySaveNamesALineTheImageWouldChange_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<qsizetype>("line");
    QTest::addColumn<int>("code");
    QTest::newRow("code 10") << u"10 ?\"A\nB\"\n20 PRINT 2\n"_qs << qsizetype(1) << 10;
    QTest::newRow("code 10, a blank in the rest") << u"10 ?\"A\nB C\"\n"_qs << qsizetype(1) << 10;
    QTest::newRow("code 0") << QStringLiteral("10 CLS\n20 ?\"A") + QChar(0) + QStringLiteral("B\"\n") << qsizetype(2)
                            << 0;
    QTest::newRow("code 13") << u"10 ?\"A\rB\"\n"_qs << qsizetype(1) << 13;
}

void TestRAVarWin::aMemorySaveNamesALineTheImageWouldChange()
{
    QFETCH(QString, program);
    QFETCH(qsizetype, line);
    QFETCH(int, code);
    RAVarWin* window = OpenOn(mServer.publicBase(), mServer.publicBase() + "/");
    QVERIFY(window);
    SetPageProgram(window, program);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("prog.bin"));
    mMessages->saveChoices.enqueue({path, FileTypes1::NameFilter(FileTypes1::MEMTYPE())});
    QVERIFY(ChooseFromMenu(window, QStringLiteral("FileMenu"), QStringLiteral("FileSaveAs")));
    // The message is the sign that the save has ended; only after it does the missing file prove
    // anything.
    QTRY_COMPARE_WITH_TIMEOUT(mMessages->messages.size(), 1, kLoadWaitMs);
    QCOMPARE(mMessages->messages[0].message, QStringLiteral("The web emulator's program was not saved."));
    // The placeholders are filled in order, the line first and then the code.
    QCOMPARE(mMessages->messages[0].explanation, Localize::kLineEndInImage().arg(line).arg(code));
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(window->mFile.isEmpty());
}

void TestRAVarWin::theSiteSwitchMovesTheProgram()
{
    RAVarWin* window = OpenOn(mServer.publicBase(), mServer.publicBase() + "/");
    QVERIFY(window);
    SetPageProgram(window, QStringLiteral("10 A\n"));
    QSignalSpy loaded(window, &RAVarWin::pageLoaded);
    // Only the page knows the program at this point, since the address field still shows the bare
    // site. The switch therefore has to ask the page first and then build the address on the other
    // site.
    window->RAvarBB_MenuSelected(mServer.makerBase());
    QTRY_COMPARE_WITH_TIMEOUT(window->UrlEF()->text(), mServer.makerBase() + "/#10%20A%0A", kLoadWaitMs);
    QCOMPARE(window->mRAVarURL, mServer.makerBase());
}

void TestRAVarWin::addressesElsewhereAreRefused()
{
    RAVarWin* window = OpenOn(mServer.publicBase(), mServer.publicBase() + "/");
    QVERIFY(window);
    // The address has the same host and port as the two sites and differs only in its path, so a
    // check of the origin alone would let it through.
    window->UrlEF()->setText(mServer.origin() + "/elsewhere/");
    window->LoadBB()->click();
    QCOMPARE(mMessages->messages.size(), 1);

    // A redirect to another path is stopped too.
    window->ShowAddress(mServer.publicBase() + "/redirect");
    QTRY_COMPARE_WITH_TIMEOUT(mMessages->messages.size(), 2, kLoadWaitMs);
    QVERIFY(!window->hv()->url().toString().contains(QStringLiteral("elsewhere")));
}

void TestRAVarWin::newAndLoadShowTheirPages()
{
    RAVarWin* window = OpenOn(mServer.publicBase(), mServer.publicBase() + "/#10%20A%0A");
    QVERIFY(window);
    QCOMPARE(Evaluate(window, QStringLiteral("halvickProgram()")).toString(), QStringLiteral("10 A\n"));
    window->NewBB()->click();
    // New shows the bare site, and the old program must be gone from both the address and the
    // page.
    QTRY_COMPARE_WITH_TIMEOUT(window->UrlEF()->text(), mServer.publicBase() + "/", kLoadWaitMs);
    QCOMPARE(Evaluate(window, QStringLiteral("halvickProgram()")).toString(), QString());

    // A typed address on the site, the program in it started.
    window->UrlEF()->setText(mServer.publicBase() + "/#20%20B%0A");
    window->LoadBB()->click();
    QTRY_COMPARE_WITH_TIMEOUT(Evaluate(window, QStringLiteral("halvickProgram()")).toString(), QStringLiteral("20 B\n"),
                              kLoadWaitMs);
    QCOMPARE(window->mRAVarURL, mServer.publicBase());
    QVERIFY(mMessages->messages.isEmpty());
}

void TestRAVarWin::theFileMenuActsOnTheWebEmulator()
{
    RAVarWin* window = OpenOn(mServer.publicBase(), mServer.publicBase() + "/");
    QVERIFY(window);
    QVERIFY(window->menuHandlers().run(QStringLiteral("FileNew"), 0));
    // The new window is there at once, while its page is still loading, so WaitLoaded below can
    // still catch the signal.
    QCOMPARE(OpenWindows().size(), 2);
    RAVarWin* second = OpenWindows().last() == window ? OpenWindows().first() : OpenWindows().last();
    QCOMPARE(second->mRAVarURL, mServer.publicBase());
    QVERIFY(WaitLoaded(second));
    QCOMPARE(second->UrlEF()->text(), mServer.publicBase() + "/#");

    // No choice is queued, so the file dialog counts as cancelled and no further window may
    // appear.
    QVERIFY(window->menuHandlers().run(QStringLiteral("FileOpen"), 0));
    QCOMPARE(OpenWindows().size(), 2);

    QVERIFY(window->menuHandlers().run(QStringLiteral("FileViewer"), 0));
    // The order counts: the palette is told about the web emulator before the viewer is opened.
    QCOMPARE(mPalette->calls, QStringList({"SetRAVarBool 1", "DoData"}));
}

void TestRAVarWin::closingTheWindowClosesItsChart()
{
    QPointer<QWidget> chart;
    WebEmulator* served = nullptr;
    // The opener captures this test's local variables; cleanup() takes it out again before another
    // test could call it.
    WebEmulatorFactory::SetChartOpener([&](WebEmulator* bridge) {
        served = bridge;
        chart = new QWidget;
        // The window only closes the chart, so closing has to delete it for the pointer to turn
        // null.
        chart->setAttribute(Qt::WA_DeleteOnClose);
        chart->show();
        return chart.data();
    });
    auto* window = new RAVarWin(mServer.makerBase());
    // The chart is available before the window has shown a page.
    QVERIFY(window->ChrBB()->isEnabled());
    window->ChrBB()->click();
    QVERIFY(chart);
    // The opener gets the window as a WebEmulator. The cast brings both pointers to that type, as
    // the address of a base class part can differ from that of the window.
    QCOMPARE(served, static_cast<WebEmulator*>(window));
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!chart);
}

// The page, with the program as the page last wrote it into its address,
// shows again in a new helper at once; when the helper dies again before
// anything loaded since, the refresh button shows it again.
void TestRAVarWin::thePageComesBackAfterTheHelperDied()
{
    StubProgramEditor editor;
    auto* window = new RAVarWin(mServer.makerBase());
    window->ShowProgram(QStringLiteral("10 A\n"), 0, &editor);
    QVERIFY(WaitLoaded(window));
    SetPageProgram(window, QStringLiteral("20 B\n"));
    // The transfer makes the page write "20 B" into its address. Without it the address would
    // still hold "10 A", and that is what would come back.
    window->IJWtoQorvBB()->click();
    QTRY_COMPARE_WITH_TIMEOUT(editor.text, QStringLiteral("20 B\n"), kLoadWaitMs);
    QTRY_VERIFY(!window->pageStepRunning());
    const QString address = window->UrlEF()->text();

    QSignalSpy loaded(window, &RAVarWin::pageLoaded);
    // Both spies are made before the helper is killed, so that neither its end nor the reload can
    // be missed.
    QSignalSpy stopped(&WebHost::instance(), &WebHost::Stopped);
    const qint64 helper = WebHost::instance().processId();
    ::kill(pid_t(helper), SIGKILL);
    QVERIFY(stopped.wait(kLoadWaitMs));
    // The page may be back while the line above still waits, so the test looks for a signal
    // already recorded and does not wait for a new one.
    QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), kLoadWaitMs);
    QVERIFY(WebHost::instance().processId() != helper);
    QCOMPARE(loaded.first().first().toString(), address);
    QCOMPARE(Evaluate(window, QStringLiteral("halvickProgram()")).toString(), QStringLiteral("20 B\n"));

    ::kill(pid_t(WebHost::instance().processId()), SIGKILL);
    QVERIFY(stopped.wait(kLoadWaitMs));
    QCoreApplication::processEvents();
    // This time the page does not come back by itself. That keeps a page which ends its helper
    // each time from starting new ones without end.
    QVERIFY(!window->hv()->hasPage());
    // The signal of the first return is dropped, so that only the load started by the refresh
    // button counts.
    loaded.clear();
    QTest::mouseClick(window->RefreshCV(), Qt::LeftButton);
    QVERIFY(window->pageStepRunning());
    QTRY_VERIFY_WITH_TIMEOUT(!window->pageStepRunning(), kLoadWaitMs);
    QVERIFY(!loaded.isEmpty());
    QCOMPARE(window->UrlEF()->text(), address);
    QCOMPARE(Evaluate(window, QStringLiteral("halvickProgram()")).toString(), QStringLiteral("20 B\n"));
    // One message for each of the two deaths, also for the one after which the page came back by
    // itself.
    QCOMPARE(mMessages->messages.size(), 2);
    for (const MessageRequest& message : mMessages->messages)
        QCOMPARE(message.message, QStringLiteral("The web pages stopped."));
}

void TestRAVarWin::aHelperEndingRightAfterTheViewIsMadeIsTold_data()
{
    QTest::addColumn<QString>("step");  // what makes the window's view
    QTest::newRow("a program shown") << QStringLiteral("program");
    QTest::newRow("the script field, no page yet") << QStringLiteral("script");
    QTest::newRow("the refresh button, no page yet") << QStringLiteral("refresh");
}

// The helper ends as soon as the window has made its view, whether or not
// a page was asked for: the user is told once, and the window's next page
// shows in a new helper.
void TestRAVarWin::aHelperEndingRightAfterTheViewIsMadeIsTold()
{
    QFETCH(QString, step);
    QSignalSpy stopped(&WebHost::instance(), &WebHost::Stopped);
    // The helper the tests before left goes first, so that the window's
    // step starts a helper of its own.
    if (const qint64 earlier = WebHost::instance().processId()) {
        ::kill(pid_t(earlier), SIGKILL);
        QVERIFY(stopped.wait(kLoadWaitMs));
        QCoreApplication::processEvents();
        stopped.clear();
        // The end of the earlier helper may have been reported too, and the count below must hold
        // only the message for the new one.
        mMessages->messages.clear();
    }
    auto* window = new RAVarWin(mServer.makerBase());
    if (step == QLatin1String("program"))
        window->ShowProgram(QStringLiteral("10 A\n"), 0, nullptr);
    else if (step == QLatin1String("script"))
        window->ExeJSBB()->click();
    else
        QTest::mouseClick(window->RefreshCV(), Qt::LeftButton);
    // Read without running the event loop in between: the helper has to be started within the step
    // itself, and it is killed before its page can load.
    const qint64 helper = WebHost::instance().processId();
    QVERIFY(helper > 0);
    ::kill(pid_t(helper), SIGKILL);
    QVERIFY(stopped.wait(kLoadWaitMs));
    // Lets reactions that were queued behind the signal run before the state is checked.
    QCoreApplication::processEvents();
    QCOMPARE(stopped.size(), 1);
    QVERIFY(!window->hv()->hasPage());
    QVERIFY(!window->pageStepRunning());
    QStringList told;
    for (const MessageRequest& message : mMessages->messages)
        told << message.message;
    // Only this message is counted, so another one does not disturb the check, but a second
    // telling of the same end does.
    QCOMPARE(told.count(QStringLiteral("The web pages stopped.")), 1);

    // A page asked for before may show on the way, in the new helper.
    window->ShowProgram(QStringLiteral("20 B\n"), 0, nullptr);
    const QString address = RAVarSites::ProgramPage(QStringLiteral("20 B\n"), mServer.makerBase());
    // The wait is for this exact address, because the earlier page may load first and a plain wait
    // for a load would take it for the new one.
    QTRY_COMPARE_WITH_TIMEOUT(window->UrlEF()->text(), address, kLoadWaitMs);
    QVERIFY(WebHost::instance().processId() != helper);
    QCOMPARE(Evaluate(window, QStringLiteral("halvickProgram()")).toString(), QStringLiteral("20 B\n"));
}

// The web emulator lives in a library of its own that the program loads on
// first use, so the caption test over the registered windows never opens it.
void TestRAVarWin::everyCaptionFitsItsControl()
{
    RAVarWin* window = OpenOn(mServer.makerBase(), mServer.makerBase() + "/");
    QVERIFY(window);
    const QStringList cut = CaptionFit::CutCaptions(window, QStringLiteral("RAVarWin"));
    // The cut captions are listed in the failure text, one to a line.
    QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("\n") + cut.join(u'\n')));
}

HALVICK_TEST_MAIN(TestRAVarWin)
#include "tst_ravarwin.moc"
