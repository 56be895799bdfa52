// The wait for an IchigonQuest program dumped by the board: the bar follows
// the bytes, a whole program (512 bytes, or records up to an end record)
// fills the editor's panes, and Cancel, a closed editor, a closing during
// the conversion or a wait that lasts too long leave the editor as it was.
// The terminal's views are emptied as the wait starts, so that they show the
// dump alone. Also through the real terminal core and the board simulator,
// and the upload that takes the program's 512 bytes to the board unchanged
// while the terminal's views echo them.

#include "boardsim.h"
#include "boardtext/rbtmodule.h"
#include "fakequesteditor.h"
#include "faketerminal.h"
#include "quest/questprogram.h"
#include "quest/questtojam.h"
#include "questwin/questreqwin.h"
#include "recordingmessageservice.h"
#include "services/appmodule.h"
#include "terminal/serialsettings.h"
#include "terminal/terminalcore.h"
#include "testmain.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

namespace {

// A program of three commands and the end record, then zero records.
QByteArray Dump()
{
    QByteArray image = QByteArray::fromHex("1200000000000000" "0100010000000000" "0500000000000000" "FF00000000000000");
    image.append(QuestModule::kImageBytes - image.size(), '\0');
    return image;
}

// A whole image holding no end record: 64 LED records.
QByteArray FullDump()
{
    return QByteArray::fromHex("0100010000000000").repeated(QuestModule::kImageRecords);
}

// Runs a wait on terminal for editor while during(window) runs once the
// window shows; returns when the wait is over.
void Wait(Terminal& terminal, FakeQuestEditor& editor, const std::function<void(QuestReqWin*)>& during,
          int firstByteMs = 5000, int pauseMs = 2000)
{
    QuestReqWin* window = QuestReqWin::instance();
    window->SetWaitLimits(firstByteMs, pauseMs);
    QTimer::singleShot(0, window, [window, during] { during(window); });
    window->StartWaitingData(&terminal, &editor);
}

// A terminal whose board output comes from a real serial link.
class CoreTerminal : public FakeTerminal {
public:
    explicit CoreTerminal(TerminalCore& core) : mCore(core) {}
    void WatchBoardOutput(QObject* owner, std::function<void(const QByteArray&)> watcher) override
    {
        connect(&mCore.MySerial(), &SerialLink::received, owner, std::move(watcher));
    }
    void ClearViews() override { mCore.ClearViews(); }

private:
    TerminalCore& mCore;
};

} // namespace

class TestQuestReqWin : public QObject {
    Q_OBJECT

private slots:
    void init() { AppModule::InitLineEnds(); }
    void aWholeDumpFillsTheEditor();
    void theBarFollowsTheBytes();
    void aDumpEndsAtItsEndRecord();
    void cancelLeavesTheEditorAsItWas();
    void aClosedEditorEndsTheWait();
    void closingDuringTheConversionStopsIt();
    void aWaitWithoutBytesEnds();
    void aDumpThatStopsHalfWayIsSaid();
    void aDumpArrivesThroughTheTerminalCore();
    void theViewsAreEmptiedWhenTheWaitStarts();
    void theUploadArrivesUnchanged_data();
    void theUploadArrivesUnchanged();
};

void TestQuestReqWin::aWholeDumpFillsTheEditor()
{
    FakeTerminal terminal;
    FakeQuestEditor editor;
    Wait(terminal, editor, [&](QuestReqWin*) { terminal.boardSays(FullDump()); });
    QCOMPARE(terminal.calls, (QStringList{QStringLiteral("ClearViews"), QStringLiteral("WatchBoardOutput")}));
    QCOMPARE(editor.calls, QStringList{QStringLiteral("TakeQuestProgram")});
    QCOMPARE(editor.hex, QString::fromLatin1(FullDump().toHex().toUpper()));
    QCOMPARE(editor.basic, QuestModule::ConvHextoJam(editor.hex));
    QCOMPARE(editor.basic.count(u'\n'), 64);
    QTRY_VERIFY(!QuestReqWin::instance()->isVisible());
}

void TestQuestReqWin::theBarFollowsTheBytes()
{
    FakeTerminal terminal;
    FakeQuestEditor editor;
    int waitingValue = -1;
    int waitingMaximum = -1;
    bool convertingShown = false;
    Wait(terminal, editor, [&](QuestReqWin* window) {
        QCOMPARE(window->QuestPB()->maximum(), 0);
        QVERIFY(window->ConvPB()->isHidden());
        terminal.boardSays(FullDump().left(300));
        QTest::qWait(3 * QuestReqWin::kTickMs);
        waitingValue = window->QuestPB()->value();
        waitingMaximum = window->QuestPB()->maximum();
        QTimer::singleShot(2 * QuestReqWin::kTickMs, window, [&, window] {
            convertingShown = window->ConvPB()->isVisible() && window->ConvLV()->isVisible()
                              && window->QuestPB()->value() == 1024;
        });
        terminal.boardSays(FullDump().mid(300));
    });
    QCOMPARE(waitingValue, 600);
    QCOMPARE(waitingMaximum, 1024);
    QVERIFY(convertingShown);
    QCOMPARE(editor.calls.size(), 1);
}

void TestQuestReqWin::aDumpEndsAtItsEndRecord()
{
    FakeTerminal terminal;
    FakeQuestEditor editor;
    Wait(terminal, editor, [&](QuestReqWin*) { terminal.boardSays(Dump().left(36)); });
    QCOMPARE(editor.hex, QStringLiteral("1200000000000000" "0100010000000000" "0500000000000000" "FF00000000000000")
                             + QString(1024 - 64, u'0'));
    QCOMPARE(editor.basic, QStringLiteral("1 CLS\n2 LED1\n3 GOTO1\n"));
}

void TestQuestReqWin::cancelLeavesTheEditorAsItWas()
{
    FakeTerminal terminal;
    FakeQuestEditor editor;
    QPointer<QuestReqWin> first = QuestReqWin::instance();
    Wait(terminal, editor, [&](QuestReqWin* window) {
        // Short of the end record, so the wait cannot finish before the click.
        terminal.boardSays(Dump().left(20));
        QTest::qWait(QuestReqWin::kTickMs);
        QTest::mouseClick(window->PushButton1(), Qt::LeftButton);
    });
    QVERIFY(editor.calls.isEmpty());
    QTRY_VERIFY(!first);
    QuestReqWin* next = QuestReqWin::instance();
    QVERIFY(next != first);
    QCOMPARE(next->QuestPB()->maximum(), 0);
    Wait(terminal, editor, [&](QuestReqWin* window) { QTest::keyClick(window, Qt::Key_Escape); });
    QVERIFY(editor.calls.isEmpty());
}

void TestQuestReqWin::aClosedEditorEndsTheWait()
{
    RecordingMessageService messages;
    FakeTerminal terminal;
    auto* editor = new FakeQuestEditor;
    Wait(terminal, *editor, [&](QuestReqWin*) { delete editor; });
    QVERIFY(messages.messages.isEmpty());
    terminal.boardSays(Dump());
}

void TestQuestReqWin::closingDuringTheConversionStopsIt()
{
    FakeTerminal terminal;
    FakeQuestEditor editor;
    bool closed = false;
    Wait(terminal, editor, [&](QuestReqWin* window) {
        // The conversion runs in the window's own wait: a timer closes it there.
        auto* poll = new QTimer(window);
        connect(poll, &QTimer::timeout, window, [window, &closed] {
            if (!closed && window->ConvPB()->isVisible() && window->ConvPB()->value() > 0) {
                closed = true;
                window->close();
            }
        });
        poll->start(5);
        terminal.boardSays(FullDump());
    });
    QVERIFY(closed);
    QVERIFY(editor.calls.isEmpty());
}

void TestQuestReqWin::aWaitWithoutBytesEnds()
{
    RecordingMessageService messages;
    FakeTerminal terminal;
    FakeQuestEditor editor;
    Wait(terminal, editor, [](QuestReqWin*) {}, 300, 100);
    QVERIFY(editor.calls.isEmpty());
    QCOMPARE(messages.messages.size(), 1);
    QCOMPARE(messages.messages[0].message, QStringLiteral("No IchigonQuest program came from the board."));
}

void TestQuestReqWin::aDumpThatStopsHalfWayIsSaid()
{
    RecordingMessageService messages;
    FakeTerminal terminal;
    FakeQuestEditor editor;
    Wait(terminal, editor, [&](QuestReqWin*) { terminal.boardSays(FullDump().left(100)); }, 5000, 300);
    QVERIFY(editor.calls.isEmpty());
    QCOMPARE(messages.messages.size(), 1);
    QCOMPARE(messages.messages[0].explanation, QStringLiteral("100 of its bytes came, then the board stopped."));
}

void TestQuestReqWin::aDumpArrivesThroughTheTerminalCore()
{
    BoardSim sim;
    QVERIFY2(sim.start(), qPrintable(sim.errorString()));
    TerminalCore core;
    SerialSettings settings;
    settings.location = sim.portPath();
    QVERIFY(core.MySerial().open(settings));
    CoreTerminal terminal(core);
    FakeQuestEditor editor;
    Wait(terminal, editor, [&](QuestReqWin*) {
        sim.sendFromBoard(FullDump().left(200));
        QTest::qWait(50);
        sim.sendFromBoard(FullDump().mid(200));
    });
    QCOMPARE(editor.hex, QString::fromLatin1(FullDump().toHex().toUpper()));
}

void TestQuestReqWin::theViewsAreEmptiedWhenTheWaitStarts()
{
    BoardSim sim;
    QVERIFY2(sim.start(), qPrintable(sim.errorString()));
    TerminalCore core;
    SerialSettings settings;
    settings.location = sim.portPath();
    QVERIFY(core.MySerial().open(settings));
    core.textView().append(QStringLiteral("LIST\nOK\n"));
    core.hexView().append(QStringLiteral("4C4953540A"));
    CoreTerminal terminal(core);
    FakeQuestEditor editor;
    QString textAtStart = QStringLiteral("unread");
    QString hexAtStart = QStringLiteral("unread");
    Wait(terminal, editor, [&](QuestReqWin*) {
        textAtStart = core.textView().text();
        hexAtStart = core.hexView().text();
        sim.sendFromBoard(Dump());
    });
    QCOMPARE(textAtStart, QString());
    QCOMPARE(hexAtStart, QString());
    QTRY_COMPARE(core.hexView().text(), RbtModule::StrToHex(Dump()));
    QCOMPARE(editor.calls, QStringList{QStringLiteral("TakeQuestProgram")});
}

void TestQuestReqWin::theUploadArrivesUnchanged_data()
{
    QTest::addColumn<QByteArray>("lineEnd");
    QTest::addColumn<bool>("echo");
    QTest::newRow("LF") << QByteArray("\n") << true;
    QTest::newRow("CR") << QByteArray("\r") << true;
    QTest::newRow("CR LF") << QByteArray("\r\n") << true;
    QTest::newRow("CR LF, no echo") << QByteArray("\r\n") << false;
}

// Each byte goes as the editor sends it: raw, with its display form for the
// text view. A board taking a program echoes nothing, so the views hold the
// local echo alone.
void TestQuestReqWin::theUploadArrivesUnchanged()
{
    QFETCH(QByteArray, lineEnd);
    QFETCH(bool, echo);
    BoardSim::Options options;
    options.inputBufferBytes = 4096;
    options.echo = false;
    BoardSim sim(options);
    QVERIFY2(sim.start(), qPrintable(sim.errorString()));
    TerminalCore core;
    core.setLocalEcho(echo);
    SerialSettings settings;
    settings.location = sim.portPath();
    QVERIFY(core.MySerial().open(settings));
    AppModule::gRTR = lineEnd;
    const QuestProgram::Conversion program =
        QuestProgram::FromBasic(QStringLiteral(u"1 ?\"\u010A\"\n2 ?\"\u010D\"\n3 WAIT10\n4 GOTO11\n5 END\n"));
    const QByteArray image = QuestProgram::ImageBytes(program.records);
    QCOMPARE(image.size(), 512);
    QVERIFY(image.contains('\n') && image.contains('\r'));
    QString display;
    for (char byte : image) {
        display += RbtModule::HexToZenKana(uchar(byte));
        core.DoSendHexAscRaw(QByteArray(1, byte), RbtModule::HexToZenKana(uchar(byte)));
    }
    QTRY_COMPARE(sim.received().size(), image.size());
    QCOMPARE(sim.received(), image);
    if (sim.isRelaying())
        QSKIP("A relayed board program answers the upload as typed IchigoJam BASIC, where an IchigonQuest "
              "board taking a program says nothing");
    QCOMPARE(core.hexView().text(), echo ? RbtModule::StrToHex(image) : QString());
    QCOMPARE(core.textView().text(), echo ? display : QString());
    QVERIFY(!echo || display.contains(QChar(0x10D)));
}

HALVICK_TEST_MAIN(TestQuestReqWin)
#include "tst_questreqwin.moc"
