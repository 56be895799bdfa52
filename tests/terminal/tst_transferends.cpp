// How an editor's transfer through the terminal window ends before its last
// line, read from the board simulator: stopped or closed part-way through a
// line, the board holds the whole lines that went and nothing of the line
// under way; a port lost on the way ends the transfer with one word to the
// user.

#include "termwinbench.h"
#include "termwinroads.h"
#include "testmain.h"

#include "controls/ijlistef.h"
#include "quest/questlanguage.h"

#include <QComboBox>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>

using namespace TermWinRoads;

namespace {

// How often the board's arrivals are compared to tell that they have stopped,
// and long enough for whatever a send's next step would say.
constexpr int kSettleMs = 100;

} // namespace

class TestTransferEnds : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TermWinBench::SetUpProgram();
        QuestLanguage::SetQuestLang();
    }

    // The board keeps a line when its line end comes, whatever came of it
    // before: a transfer stopped between two chunks of "10 IF A>100 GOTO
    // 1000" must not leave "10 IF A>100 GOTO 1" in place of the line 10 the
    // board held, a line that jumps elsewhere. Lines that went whole stay.
    void aTransferEndedPartWayLeavesNoPartOfALine_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<int>("chunks");
        QTest::addColumn<bool>("close");
        QTest::addColumn<QByteArray>("held");
        // The chunks: "10 ?1", "20 ?2", "10 IF A>1", "00 GOTO 1", "000", "30 END".
        const QString program = u"10 ?1\n20 ?2\n10 IF A>100 GOTO 1000\n30 END"_qs;
        QTest::newRow("Stop between two lines") << program << 2 << false << QByteArray("10 ?1\n20 ?2\n");
        QTest::newRow("Stop after a line's first chunk") << program << 3 << false << QByteArray("10 ?1\n20 ?2\n");
        QTest::newRow("Stop in the middle of a line") << program << 4 << false << QByteArray("10 ?1\n20 ?2\n");
        QTest::newRow("the editor closed in the middle of a line")
            << program << 4 << true << QByteArray("10 ?1\n20 ?2\n");
        QTest::newRow("Stop when the line has gone whole")
            << program << 5 << false << QByteArray("10 IF A>100 GOTO 1000\n20 ?2\n");
        // The chunks: "1 ?1", "2 ?2", "10 IF A>1", "00\tGOTO 1": the tab typed
        // two blanks, so one Backspace a byte would leave the "1" that
        // enters as the deletion of line 1.
        QTest::newRow("Stop after a tab in the line")
            << u"1 ?1\n2 ?2\n10 IF A>100\tGOTO 1000\n30 END"_qs << 4 << false << QByteArray("1 ?1\n2 ?2\n");
    }

    void aTransferEndedPartWayLeavesNoPartOfALine()
    {
        QFETCH(QString, program);
        QFETCH(int, chunks);
        QFETCH(bool, close);
        QFETCH(QByteArray, held);
        TermWinBench bench;
        QVERIFY2(bench.started, qPrintable(bench.board.errorString()));
        QVERIFY(bench.connect());
        QPointer<EditWin> editor = Editor(1, program);
        int sent = 0;
        // Right after a chunk of the program has gone to the board.
        connect(&bench.terminal()->core().pieceQueue(), &SendQueue::pieceDue, editor, [&](const SendPiece& piece) {
            if (!piece.echo || ++sent != chunks)
                return;
            if (close)
                editor->close();
            else
                editor->StopSendBB()->click();
        });
        editor->SendBB(0)->click();
        QTRY_VERIFY_WITH_TIMEOUT(!editor || !editor->IsSending(), TermWinBench::kWaitMs);
        QCOMPARE(sent, chunks);
        QVERIFY(WaitUntilBoardSettled(bench.terminal()->core(), bench.board, TermWinBench::kWaitMs, kSettleMs));
        QTRY_COMPARE_WITH_TIMEOUT(bench.board.programText(), held, TermWinBench::kWaitMs);
        QCOMPARE(bench.board.lostBytes(), 0);
        if (editor) {
            QVERIFY(!editor->ListEF->isReadOnly());
            QVERIFY(editor->SendBB(0)->isEnabled());
            editor->close();
        }
        QTRY_VERIFY(!editor);
    }

    // The port goes away part-way: the transfer ends there and the editor is
    // free again; the user hears it once, from the terminal, and no "Not
    // connected..." after it, whose box would take the user's next click.
    void aPortLostDuringATransferIsToldOnce_data()
    {
        QTest::addColumn<int>("boardType");
        QTest::addColumn<QString>("program");
        QTest::newRow("Send All") << 1 << QStringList(40, u"10 PRINT \"HELLO\""_qs).join(u'\n');
        QTest::newRow("an IchigonQuest upload") << 3 << u"1 WAIT10\n2 GOTO1"_qs;
    }

    void aPortLostDuringATransferIsToldOnce()
    {
        QFETCH(int, boardType);
        QFETCH(QString, program);
        TermWinBench bench;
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
        QVERIFY(!unplug.isActive());
        QVERIFY(!window->Connected());
        QVERIFY(!editor->ListEF->isReadOnly());
        QVERIFY(!editor->SendProgBar()->isVisible());
        QVERIFY(bench.waitUntilLost());
        // Whatever the send's next step would have said has had its time.
        QTest::qWait(kSettleMs);
        QCOMPARE(bench.told(), QStringList{kConnectionLostMessage});
        editor->close();
        QTRY_VERIFY(!editor);
    }
};

HALVICK_TEST_MAIN(TestTransferEnds)
#include "tst_transferends.moc"
