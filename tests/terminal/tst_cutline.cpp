// A line the board was typing when its connection ended, read from the
// board's program after the next connection and a line typed there, through
// the terminal window and the windows that send through it. Plugged in again
// on the same port, the board has the cut line taken back before anything
// else goes, so the line typed next is its own; on another port, after an
// upload, or after a line whose typing moved the board's cursor, the user is
// told what was cut and nothing is sent.

#include "termwinbench.h"
#include "termwinroads.h"
#include "testmain.h"

#include "quest/questlanguage.h"
#include "terminal/cutline.h"

#include <QComboBox>
#include <QPointer>
#include <QTimer>

using namespace TermWinRoads;

namespace {

// The line typed once the connection is back: the board lists its program
// when the line is its own, and stores it in a program line when it is
// joined to a cut one.
const QString kListing = u"LIST 0,32767"_qs;

enum class Road { SendAll, SendClip, Drop, Typed };

BoardSim::Options KeepsPortName(bool latteShell = false)
{
    BoardSim::Options options;
    options.keepsPortName = true;
    options.latteShell = latteShell;
    return options;
}

void TypeLine(TermWin* window, const QString& line)
{
    QTest::keyClicks(window->ResEF(), line);
    QTest::keyClick(window->ResEF(), Qt::Key_Return);
}

// Connects to the board's port again, as the user does once the cable is
// back and the terminal has said that the connection was lost.
bool Reconnect(TermWinBench& bench)
{
    if (!bench.board.plugIn())
        return false;
    bench.terminal()->MakeSerialPortPopupMenu();
    return bench.connect();
}

} // namespace

class TestCutLine : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TermWinBench::SetUpProgram();
        QuestLanguage::SetQuestLang();
    }

    // The cable comes out while the board types a line, by every road that
    // types into it; plugged in and connected again, the board holds the
    // whole lines that went and nothing of the cut one, and the line typed
    // next runs. The piece at which the cable comes out was handed to the
    // port, never passed on: it is not counted as the board's.
    void aLineCutByALostConnectionIsTakenBackAtTheNext_data()
    {
        QTest::addColumn<Road>("road");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cutAtPiece");
        QTest::addColumn<QByteArray>("cut");
        QTest::addColumn<QByteArray>("held");
        // The chunks: "10 A=0", "20 B=1", "180 IF A>", "100 GOTO ", "1000:A=A+", "1:B=B*2:P", "RINT A,B".
        QTest::newRow("Send All, cut 36 bytes into line 180")
            << Road::SendAll << u"10 A=0\n20 B=1\n180 IF A>100 GOTO 1000:A=A+1:B=B*2:PRINT A,B\n190 GOTO 180"_qs << 7
            << QByteArray("180 IF A>100 GOTO 1000:A=A+1:B=B*2:P") << QByteArray("10 A=0\n20 B=1\n");
        // The chunks: "10 A=0", "30 IF A>1", "00\tGOTO 1", "000:A=A+1"; the tab takes two cells.
        QTest::newRow("Send All, cut after a tab")
            << Road::SendAll << u"10 A=0\n30 IF A>100\tGOTO 1000:A=A+1\n40 END"_qs << 4
            << QByteArray("30 IF A>100\tGOTO 1") << QByteArray("10 A=0\n");
        // The chunks: "10 A=0", "20 PRINT ", "\"HELLO\"".
        QTest::newRow("Send Clip") << Road::SendClip << u"10 A=0\n20 PRINT \"HELLO\""_qs << 3
                                   << QByteArray("20 PRINT ") << QByteArray("10 A=0\n");
        // One character a piece, the line end one piece; cut at the B.
        QTest::newRow("text dropped on the terminal")
            << Road::Drop << u"10 A=0\n20 B=1"_qs << 11 << QByteArray("20 ") << QByteArray("10 A=0\n");
        QTest::newRow("typed at the keyboard")
            << Road::Typed << u"10 PRINT 5"_qs << 0 << QByteArray("10 PRINT 5") << QByteArray();
    }

    void aLineCutByALostConnectionIsTakenBackAtTheNext()
    {
        QFETCH(Road, road);
        QFETCH(QString, text);
        QFETCH(int, cutAtPiece);
        QFETCH(QByteArray, cut);
        QFETCH(QByteArray, held);
        TermWinBench bench(KeepsPortName());
        QVERIFY2(bench.started, qPrintable(bench.board.errorString()));
        TermWin* window = bench.terminal();
        QVERIFY(bench.connect());
        QVERIFY(bench.typeLine(u"NEW"_qs));
        QPointer<EditWin> editor;
        // The pieces of the text, each with its echo: not the hidden ones
        // that break in or empty the board's line.
        int pieces = 0;
        connect(&window->core().pieceQueue(), &SendQueue::pieceDue, window, [&](const SendPiece& piece) {
            if (piece.echo && ++pieces == cutAtPiece)
                bench.board.unplug();
        });
        switch (road) {
        case Road::SendAll:
            editor = Editor(1, text);
            editor->SendBB(0)->click();
            break;
        case Road::SendClip:
            SendUserText(window, UserText::SendClip, text);
            break;
        case Road::Drop:
            SendUserText(window, UserText::Drop, text);
            break;
        case Road::Typed:
            QTest::keyClicks(window->ResEF(), text);
            QVERIFY(bench.settled());
            bench.board.unplug();
            break;
        }
        QVERIFY(bench.waitUntilLost());
        QTRY_VERIFY_WITH_TIMEOUT(!editor || !editor->IsSending(), TermWinBench::kWaitMs);
        // The editor's next tick finds the port gone and ends there.
        QVERIFY(pieces >= cutAtPiece);
        QVERIFY(Reconnect(bench));
        TypeLine(window, kListing);
        QVERIFY(bench.settled());
        QTRY_COMPARE_WITH_TIMEOUT(bench.board.programText(), held, TermWinBench::kWaitMs);
        QVERIFY2(bench.textView().contains(CutLine::ErasedNote(cut)), qPrintable(bench.textView()));
        QCOMPARE(bench.told(), QStringList{kConnectionLostMessage});
        QCOMPARE(bench.board.lostBytes(), 0);
        if (editor) {
            editor->close();
            QTRY_VERIFY(!editor);
        }
    }

    // Connected to another port, the terminal cannot know the board there is
    // the one holding the cut line, nor that its own line is empty: it tells
    // the user which line was cut where, and sends that board nothing.
    void aLineCutOnOnePortIsToldWhenAnotherConnects()
    {
        TermWinBench bench(KeepsPortName());
        QVERIFY2(bench.started, qPrintable(bench.board.errorString()));
        BoardSim other;
        QVERIFY2(other.start(), qPrintable(other.errorString()));
        PortLister::Register(other.portPath());
        const auto unregister = qScopeGuard([&other] { PortLister::Unregister(other.portPath()); });
        TermWin* window = bench.terminal();
        QVERIFY(bench.connect());
        QTest::keyClicks(window->ResEF(), u"10 PRINT 5"_qs);
        QVERIFY(bench.settled());
        bench.board.unplug();
        QVERIFY(bench.waitUntilLost());
        window->MakeSerialPortPopupMenu();
        window->PortPM()->setCurrentIndex(window->PortRows().indexOf(other.portPath()));
        window->ConnectPB()->click();
        QVERIFY(window->Connected());
        QCOMPARE(bench.told(),
                 (QStringList{kConnectionLostMessage, CutLine::CutLineMessage(bench.board.portPath(), "10 PRINT 5", false)}));
        TypeLine(window, kListing);
        QVERIFY(bench.settled(other));
        QCOMPARE(other.received(), (kListing + u'\n').toLatin1());
        QTRY_COMPARE_WITH_TIMEOUT(other.programText(), QByteArray(), TermWinBench::kWaitMs);
    }

    // An arrow typed in the line moved the board's cursor: no count of
    // Backspaces is known to take the line back, so the user is told and
    // the board is sent nothing.
    void aLineWhoseTypingMovedTheCursorIsTold()
    {
        TermWinBench bench(KeepsPortName());
        QVERIFY2(bench.started, qPrintable(bench.board.errorString()));
        TermWin* window = bench.terminal();
        QVERIFY(bench.connect());
        QTest::keyClicks(window->ResEF(), u"10 PRINT 5"_qs);
        QTest::keyClick(window->ResEF(), Qt::Key_Left);
        QVERIFY(bench.settled());
        const QByteArray typed = bench.board.received();
        bench.board.unplug();
        QVERIFY(bench.waitUntilLost());
        QVERIFY(Reconnect(bench));
        QCOMPARE(bench.told(),
                 (QStringList{kConnectionLostMessage, CutLine::CutLineMessage(bench.board.portPath(), typed, true)}));
        QVERIFY(bench.settled());
        QCOMPARE(bench.board.received(), typed);
    }

    // An upload's bytes are no line typed at the prompt: the board may still
    // wait for the rest of the file or program image, which Backspaces would
    // only add to. The next connection tells the user; nothing is sent.
    void anUploadCutByALostConnectionIsTold_data()
    {
        QTest::addColumn<int>("boardType");
        QTest::addColumn<QString>("program");
        QTest::newRow("an IchigoLatte upload") << 2 << QStringList(20, u"led(1);wait(100);"_qs).join(u'\n');
        QTest::newRow("an IchigonQuest upload") << 3 << u"1 WAIT10\n2 GOTO1"_qs;
    }

    void anUploadCutByALostConnectionIsTold()
    {
        QFETCH(int, boardType);
        QFETCH(QString, program);
        TermWinBench bench(KeepsPortName(boardType == 2));
        QVERIFY2(bench.started, qPrintable(bench.board.errorString()));
        TermWin* window = bench.terminal();
        QVERIFY(bench.connect());
        QPointer<EditWin> editor = Editor(boardType, program);
        const qsizetype before = bench.board.received().size();
        QTimer unplug;
        connect(&unplug, &QTimer::timeout, &bench.board, [&] {
            if (bench.board.received().size() >= before + 40) {
                unplug.stop();
                bench.board.unplug();
            }
        });
        unplug.start(5);
        // An IchigonQuest editor has its one send button at index 1.
        editor->SendBB(boardType == 3 ? 1 : 0)->click();
        QTRY_VERIFY_WITH_TIMEOUT(!editor->IsSending(), TermWinBench::kWaitMs);
        QVERIFY(!window->Connected());
        QVERIFY(bench.waitUntilLost());
        const qsizetype arrived = bench.board.received().size();
        QVERIFY(Reconnect(bench));
        QCOMPARE(bench.told(),
                 (QStringList{kConnectionLostMessage, CutLine::CutUploadMessage(editor->windowTitle(), bench.board.portPath())}));
        QVERIFY(bench.settled());
        QCOMPARE(bench.board.received().size(), arrived);
        editor->close();
        QTRY_VERIFY(!editor);
    }

    // An upload that has ended is over for the terminal: a line typed after
    // it and cut is taken back like any other.
    void aLineCutAfterAFinishedUploadIsTakenBack()
    {
        TermWinBench bench(KeepsPortName(true));
        QVERIFY2(bench.started, qPrintable(bench.board.errorString()));
        TermWin* window = bench.terminal();
        QVERIFY(bench.connect());
        QPointer<EditWin> editor = Editor(2, u"led(1);"_qs);
        editor->SendBB(0)->click();
        QTRY_VERIFY_WITH_TIMEOUT(!editor->IsSending(), TermWinBench::kWaitMs);
        QVERIFY(bench.settled());
        QVERIFY(bench.board.received().endsWith("\x04"));
        QTest::keyClicks(window->ResEF(), u"cat"_qs);
        QVERIFY(bench.settled());
        bench.board.unplug();
        QVERIFY(bench.waitUntilLost());
        const qsizetype arrived = bench.board.received().size();
        QVERIFY(Reconnect(bench));
        QVERIFY(bench.settled());
        QCOMPARE(bench.board.received().mid(arrived), QByteArray("\b\b\b"));
        QCOMPARE(bench.told(), QStringList{kConnectionLostMessage});
        QVERIFY(bench.textView().contains(CutLine::ErasedNote("cat")));
        editor->close();
        QTRY_VERIFY(!editor);
    }
};

HALVICK_TEST_MAIN(TestCutLine)
#include "tst_cutline.moc"
