// The board's last word decides what the terminal types next, through the
// real terminal window, on a board that echoes what it is typed and on one
// that does not: the board ends each line it runs at its prompt once, so a
// send goes once its last ending came, whatever a program printed before;
// lines typed ahead run after what runs; no old line is taken for an echo;
// nothing the user sent as lines goes to a program unless it shows a
// question of INPUT that the lines typed print; a line edited with the
// cursor keys is read from the board's screen as the terminal holds it;
// and none of it depends on where the reads split the board's output.

#include "termwinbench.h"
#include "termwinroads.h"
#include "testmain.h"

#include "terminal/boardsequence.h"
#include "terminal/boardwaitbar.h"

#include <QLabel>
#include <QPushButton>

using namespace TermWinRoads;

Q_DECLARE_METATYPE(MessageAnswer)

namespace {

BoardSim::Options Echoing(bool echo)
{
    BoardSim::Options options;
    options.echo = echo;
    return options;
}

// Keys at the terminal's text view, line ends as Return.
void TypeKeys(TermWin* window, const QString& keys)
{
    for (const QChar key : keys) {
        if (key == u'\n')
            QTest::keyClick(window->ResEF(), Qt::Key_Return);
        else
            QTest::keyClicks(window->ResEF(), QString(key));
    }
}

// Until everything sent has gone and the board has taken it.
bool AllSent(TermWinBench& bench)
{
    return QTest::qWaitFor([&] { return !bench.terminal()->core().IsTyping(); }, 4 * TermWinBench::kWaitMs)
           && bench.settled();
}

bool Shows(TermWinBench& bench, const QString& text)
{
    return QTest::qWaitFor([&] { return bench.textView().contains(text); }, 2 * TermWinBench::kWaitMs);
}

// What the board was sent since `from` (an index into what it received).
QByteArray ReceivedSince(const TermWinBench& bench, qsizetype from)
{
    return bench.board.received().mid(from);
}

// Insert (the keys type over), Right four times, keys, the line delete
// there, keys, Return, Insert again: the board reads the row from its start,
// which holds nothing (firmware).
void TypeOverThenDeleteThere(TermWin* window)
{
    QTest::keyClick(window->ResEF(), Qt::Key_Insert);
    for (int right = 0; right < 4; ++right)
        QTest::keyClick(window->ResEF(), Qt::Key_Right);
    TypeKeys(window, u"?1"_qs);
    window->core().TypeKeys("\x18", QString());
    TypeKeys(window, u"?1\n"_qs);
    QTest::keyClick(window->ResEF(), Qt::Key_Insert);
}

void AddEchoRows(const char* name)
{
    for (const bool echo : {true, false})
        QTest::addRow("%s, %s", name, echo ? "echoed" : "no echo") << echo;
}

} // namespace

class TestBoardWords : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TermWinBench::SetUpProgram(); }

    // A program whose last printed line ends in the board's own words, and
    // that then ends: the board's own ending comes last, and the text sent
    // after it goes at once.
    void aProgramEndingOnTheBoardsWordsLeavesItAtItsPrompt_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("echo");
        const std::pair<const char*, const char*> programs[] = {
            {"LOOK", "1 ?\"LOOK\""},
            {"OK", "1 ?\"OK\""},
            {"Take a Break", "1 ?\"Take a Break\""},
            {"a score ending in OK", "1 CLS:?\"SCORE 10 OK\""},
            {"LOOK, then an error", "1 ?\"LOOK\":?1/0"},
        };
        for (const auto& [name, program] : programs) {
            for (const bool echo : {true, false})
                QTest::addRow("%s, %s", name, echo ? "echoed" : "no echo") << QString::fromLatin1(program) << echo;
        }
    }

    void aProgramEndingOnTheBoardsWordsLeavesItAtItsPrompt()
    {
        QFETCH(QString, program);
        QFETCH(bool, echo);
        TermWinBench bench(Echoing(echo));
        QVERIFY2(bench.connectToEmptyBoard(), qPrintable(bench.board.errorString()));
        TermWin* window = bench.terminal();
        QVERIFY(bench.typeLine(program));
        QVERIFY(bench.typeLine(u"RUN"_qs));
        SendUserText(window, UserText::SendClip, u"?5\n30 ?3\n"_qs);
        QVERIFY2(AllSent(bench), qPrintable(bench.textView()));
        QVERIFY2(Shows(bench, u"\n5\nOK\n"_qs), qPrintable(bench.textView()));
        QTRY_COMPARE_WITH_TIMEOUT(bench.board.programText(), program.toLatin1() + "\n30 ?3\n", TermWinBench::kWaitMs);
        QCOMPARE(bench.told(), QStringList());
    }

    // Lines typed while a program runs wait in the board, which runs them at
    // its prompt once the program has ended: a send after them goes once
    // the last of them has ended.
    void linesTypedAheadRunAfterTheProgram_data()
    {
        QTest::addColumn<QString>("ahead");
        QTest::addColumn<QByteArray>("program");  // the board's program in the end
        QTest::addColumn<bool>("echo");
        const QByteArray waiting("1 WAIT 60:?\"D\"\n");
        const std::tuple<const char*, const char*, QByteArray> rows[] = {
            {"CLS", "CLS", waiting + "30 ?3\n"},
            {"a variable set", "A=1", waiting + "30 ?3\n"},
            {"NEW", "NEW", "30 ?3\n"},
            {"a command printing OK", "?\"OK\"", waiting + "30 ?3\n"},
        };
        for (const auto& [name, ahead, program] : rows) {
            for (const bool echo : {true, false})
                QTest::addRow("%s, %s", name, echo ? "echoed" : "no echo")
                    << QString::fromLatin1(ahead) << program << echo;
        }
    }

    void linesTypedAheadRunAfterTheProgram()
    {
        QFETCH(QString, ahead);
        QFETCH(QByteArray, program);
        QFETCH(bool, echo);
        TermWinBench bench(Echoing(echo));
        QVERIFY2(bench.connectToEmptyBoard(), qPrintable(bench.board.errorString()));
        TermWin* window = bench.terminal();
        QVERIFY(bench.typeLine(u"1 WAIT 60:?\"D\""_qs));
        TypeKeys(window, u"RUN\n"_qs + ahead + u'\n');
        QVERIFY(bench.settled());
        SendUserText(window, UserText::SendClip, u"?5\n30 ?3\n"_qs);
        QVERIFY2(AllSent(bench), qPrintable(bench.textView()));
        QVERIFY2(Shows(bench, u"\n5\nOK\n"_qs), qPrintable(bench.textView()));
        QTRY_COMPARE_WITH_TIMEOUT(bench.board.programText(), program, TermWinBench::kWaitMs);
        QCOMPARE(bench.told(), QStringList());
    }

    // A line typed while a command runs waits in the board, which runs it
    // once the command has ended: a send after it goes once that line has
    // ended too, and its answer reaches INPUT.
    void linesTypedDuringACommandRunAfterIt_data()
    {
        QTest::addColumn<bool>("echo");
        AddEchoRows("typed ahead");
    }

    void linesTypedDuringACommandRunAfterIt()
    {
        QFETCH(bool, echo);
        TermWinBench bench(Echoing(echo));
        QVERIFY2(bench.connectToClearedBoard(), qPrintable(bench.board.errorString()));
        TermWin* window = bench.terminal();
        // The program says nothing for a while before INPUT asks.
        QVERIFY(bench.typeLine(u"10 WAIT 30:INPUT A:?A*2"_qs));
        TypeKeys(window, u"WAIT 60\nWAIT 30\n"_qs);
        SendUserText(window, UserText::SendClip, u"RUN\n21\n"_qs);
        QVERIFY2(AllSent(bench), qPrintable(bench.textView()));
        // INPUT's line end, after an answer not echoed, may not show.
        QVERIFY2(Shows(bench, u"42\nOK\n"_qs), qPrintable(bench.textView()));
        QCOMPARE(bench.told(), QStringList());
    }

    // A command that stops on an error drops what the board held: the send
    // after it does not wait for the lines typed meanwhile.
    void anErrorDropsTheLinesTypedDuringIt()
    {
        TermWinBench bench;
        QVERIFY2(bench.connectToClearedBoard(), qPrintable(bench.board.errorString()));
        TermWin* window = bench.terminal();
        TypeKeys(window, u"WAIT 60:?1/0\n?5\n"_qs);
        SendUserText(window, UserText::SendClip, u"?7\n"_qs);
        QVERIFY2(AllSent(bench), qPrintable(bench.textView()));
        QVERIFY2(Shows(bench, u"\n7\nOK\n"_qs), qPrintable(bench.textView()));
        QCOMPARE(bench.told(), QStringList());
    }

    // Under OK2 the board says no OK after a program: nothing tells whether
    // it still runs, and the user is asked before the next send; Type Lines
    // has it typed. So too where the program printed the board's words and
    // went on, and where OK2 and RUN were typed while a program ran: the
    // board runs them after the program's OK.
    void quietAnswersAskBeforeTheNextSend_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("typedAhead");
        QTest::newRow("a program") << u"1 ?\"HI\""_qs << false;
        QTest::newRow("a program printing OK, then more") << u"1 ?\"OK\":WAIT 6:?\"HI\""_qs << false;
        QTest::newRow("OK2 and RUN typed while a program waits") << u"1 WAIT 30:?\"HI\""_qs << true;
    }

    void quietAnswersAskBeforeTheNextSend()
    {
        QFETCH(QString, program);
        QFETCH(bool, typedAhead);
        TermWinBench bench;
        QVERIFY2(bench.connectToEmptyBoard(), qPrintable(bench.board.errorString()));
        TermWin* window = bench.terminal();
        QVERIFY(bench.typeLine(program));
        if (typedAhead) {
            TypeKeys(window, u"RUN\nOK2\nRUN\n"_qs);
            QVERIFY2(QTest::qWaitFor([&] { return bench.textView().count(u"\nHI\n"_qs) == 2; }, TermWinBench::kWaitMs),
                     qPrintable(bench.textView()));
        } else {
            QVERIFY(bench.typeLine(u"OK2"_qs));
            QVERIFY(bench.typeLine(u"RUN"_qs));
            QVERIFY2(Shows(bench, u"HI\n"_qs), qPrintable(bench.textView()));
        }
        bench.messages.answers.enqueue(MessageAnswer::Action);
        SendUserText(window, UserText::SendClip, u"30 ?3\n"_qs);
        QVERIFY2(AllSent(bench), qPrintable(bench.textView()));
        QCOMPARE(bench.told(), QStringList{BoardSequence::UnsureQuestion()});
        // Answers again, for the board's listing.
        QVERIFY(bench.typeLine(u"OK1"_qs));
        QTRY_COMPARE_WITH_TIMEOUT(bench.board.programText(), program.toLatin1() + "\n30 ?3\n", TermWinBench::kWaitMs);
    }

    // A program under OK2 that prints on and on never lets the board fall
    // quiet: the send asks all the same, and Cancel types nothing.
    void aBoardThatNeverFallsQuietIsAskedAbout()
    {
        TermWinBench bench;
        QVERIFY2(bench.connectToEmptyBoard(), qPrintable(bench.board.errorString()));
        TermWin* window = bench.terminal();
        QVERIFY(bench.typeLine(u"1 ?\"*\";:GOTO 1"_qs));
        QVERIFY(bench.typeLine(u"OK2"_qs));
        TypeKeys(window, u"RUN\n"_qs);
        QVERIFY2(Shows(bench, u"*****"_qs), qPrintable(bench.textView().right(200)));
        const qsizetype sent = bench.board.received().size();
        bench.messages.answers.enqueue(MessageAnswer::Cancel);
        SendUserText(window, UserText::SendClip, u"?3\n"_qs);
        QTRY_VERIFY_WITH_TIMEOUT(!window->core().IsTyping(), TermWinBench::kWaitMs);
        QCOMPARE(bench.told(), QStringList{BoardSequence::UnsureQuestion()});
        QCOMPARE(bench.board.received().size(), sent);
        QTest::keyClick(window->ResEF(), Qt::Key_Escape);
    }

    // A line the board printed that equals a line typed before is no echo
    // of it: an echo comes of the keys the board takes, before anything it
    // prints for them, or never.
    void noOldLineIsTakenForAnEcho_data()
    {
        QTest::addColumn<bool>("echo");
        AddEchoRows("typed");
    }

    void noOldLineIsTakenForAnEcho()
    {
        QFETCH(bool, echo);
        TermWinBench bench(Echoing(echo));
        QVERIFY2(bench.connectToEmptyBoard(), qPrintable(bench.board.errorString()));
        TermWin* window = bench.terminal();
        // OK typed as a statement says nothing; the OK after ?1 is the board's.
        QVERIFY(bench.typeLine(u"OK"_qs));
        QVERIFY(bench.typeLine(u"?1"_qs));
        SendUserText(window, UserText::SendClip, u"?2\n"_qs);
        QVERIFY2(AllSent(bench), qPrintable(bench.textView()));
        QVERIFY2(Shows(bench, u"\n2\nOK\n"_qs), qPrintable(bench.textView()));
        // INPUT's question mark after ?1 is no echo of it: the answer goes to INPUT.
        QVERIFY(bench.typeLine(u"10 ?\"OK\":INPUT A:?\"A=\";A"_qs));
        TypeKeys(window, u"RUN\n"_qs);
        QTRY_VERIFY_WITH_TIMEOUT(bench.textView().endsWith(u"OK\n?"_qs), TermWinBench::kWaitMs);
        SendUserText(window, UserText::SendClip, u"123\n"_qs);
        QVERIFY2(AllSent(bench), qPrintable(bench.textView()));
        QVERIFY2(Shows(bench, u"A=123\nOK\n"_qs), qPrintable(bench.textView()));
        QCOMPARE(bench.told(), QStringList());
    }

    // A program that prints without a line end and reads keys shows no
    // question of INPUT that its lines print: lines pasted meanwhile wait,
    // and the bar names what the board shows, the end of a longer line
    // marked as its end; none goes into the program.
    void linesWaitForAProgramThatShowsNoQuestionOfItsLines_data()
    {
        QTest::addColumn<QStringList>("program");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("named");
        QTest::newRow("a score line") << QStringList{u"1 S=10:T=0"_qs,
                                                     u"2 LC 0,23:?\"SCORE \";S;\" TIME \";T;"_qs,
                                                     u"3 T=T+1:K=INKEY():IF K=0 GOTO 2"_qs}
                                      << u"TIME"_qs << u"TIME"_qs;
        QTest::newRow("stars") << QStringList{u"10 ?\"*\";:K=INKEY():GOTO 10"_qs} << u"**"_qs << u"**"_qs;
        QTest::newRow("a key asked for") << QStringList{u"1 ?\"PRESS A KEY\";"_qs, u"2 K=INKEY():IF K=0 GOTO 2"_qs}
                                         << u"PRESS A KEY"_qs << u"\u201cPRESS A KEY\u201d"_qs;
        QTest::newRow("a line as long as the bar names")
            << QStringList{u"1 ?\"SCORE 20 TIME 42\";"_qs, u"2 K=INKEY():IF K=0 GOTO 2"_qs}
            << u"SCORE 20 TIME 42"_qs << u"\u201cSCORE 20 TIME 42\u201d"_qs;
        QTest::newRow("a longer line")
            << QStringList{u"1 ?\"BEST 90 SCORE 20 TIME 428\";"_qs, u"2 K=INKEY():IF K=0 GOTO 2"_qs}
            << u"BEST 90 SCORE 20 TIME 428"_qs << u"\u201c\u2026CORE 20 TIME 428\u201d"_qs;
    }

    void linesWaitForAProgramThatShowsNoQuestionOfItsLines()
    {
        QFETCH(QStringList, program);
        QFETCH(QString, shown);
        QFETCH(QString, named);
        TermWinBench bench;
        QVERIFY2(bench.started, qPrintable(bench.board.errorString()));
        BOARDSIM_SKIP_WHEN_KEYS_UNWATCHED(bench.board);
        TermWin* window = bench.terminal();
        QVERIFY(bench.connect());
        QVERIFY(bench.typeLine(u"NEW"_qs));
        for (const QString& line : program)
            QVERIFY(bench.typeLine(line));
        TypeKeys(window, u"RUN\n"_qs);
        QTRY_VERIFY_WITH_TIMEOUT(bench.board.received().endsWith("RUN\n"), TermWinBench::kWaitMs);
        const qsizetype shownFrom = bench.textView().size();
        QTRY_VERIFY_WITH_TIMEOUT(bench.textView().indexOf(shown, shownFrom) >= 0, TermWinBench::kWaitMs);
        const qsizetype before = bench.board.received().size();
        SendUserText(window, UserText::Paste, u"300 REM LATE\n310 REM LATER\n"_qs);
        QTRY_VERIFY_WITH_TIMEOUT(window->WaitBar()->isVisible(), TermWinBench::kWaitMs);
        QTRY_VERIFY2_WITH_TIMEOUT(window->WaitBar()->WaitST()->text().contains(named),
                                  qPrintable(window->WaitBar()->WaitST()->text()), TermWinBench::kWaitMs);
        QTest::qWait(300);
        QCOMPARE(ReceivedSince(bench, before), QByteArray());
        window->WaitBar()->StopPB()->click();
        QTRY_VERIFY(!window->core().IsTyping());
        QTest::keyClick(window->ResEF(), Qt::Key_Escape);
        QVERIFY(bench.settled());
        QCOMPARE(bench.told(), QStringList());
    }

    // A program that prints the board's words and goes on right away: the
    // line waits however the board's output is split into reads, and the
    // pause that lets a read come whole only delays it.
    void whereTheReadsSplitTheOutputDecidesNothing()
    {
        TermWinBench bench;
        QVERIFY2(bench.started, qPrintable(bench.board.errorString()));
        BOARDSIM_SKIP_WHEN_RELAYING(bench.board);
        TermWin* window = bench.terminal();
        QVERIFY(bench.connect());
        QVERIFY(bench.typeLine(u"NEW"_qs));
        QVERIFY(bench.typeLine(u"CLS"_qs));
        QVERIFY(bench.typeLine(u"1 WAIT 6000"_qs));
        TypeKeys(window, u"RUN\n"_qs);
        QTRY_VERIFY_WITH_TIMEOUT(bench.board.received().endsWith("RUN\n"), TermWinBench::kWaitMs);
        SendUserText(window, UserText::SendClip, u"?5\n"_qs);
        QTRY_VERIFY_WITH_TIMEOUT(window->WaitBar()->isVisible(), TermWinBench::kWaitMs);
        const qsizetype before = bench.board.received().size();
        const QByteArray said("OK\r\nTICK 1\r\n");
        for (qsizetype split = 0; split <= said.size(); ++split) {
            bench.board.sendFromBoard(said.left(split));
            QTest::qWait(2);
            bench.board.sendFromBoard(said.mid(split));
            QTest::qWait(2 * BoardSequence::kSettleMs);
            QVERIFY2(ReceivedSince(bench, before).isEmpty(), qPrintable(u"split at %1"_qs.arg(split)));
        }
        window->WaitBar()->StopPB()->click();
        QTRY_VERIFY(!window->core().IsTyping());
        QCOMPARE(bench.told(), QStringList());
    }

    // A line edited with the cursor keys on rows the board printed is read
    // there as the board reads it: the send after it asks nothing and goes
    // once the board has answered, if it did.
    void aLineEditedOnTheScreenIsReadThere_data()
    {
        QTest::addColumn<bool>("echo");
        AddEchoRows("edited");
    }

    void aLineEditedOnTheScreenIsReadThere()
    {
        QFETCH(bool, echo);
        TermWinBench bench(Echoing(echo));
        QVERIFY2(bench.connectToEmptyBoard(), qPrintable(bench.board.errorString()));
        TermWin* window = bench.terminal();
        SendUserText(window, UserText::SendClip, u"10 PRINT 1\n"_qs);
        QVERIFY(AllSent(bench));
        // LIST, then Up to the listed line, End, a key, Return.
        QVERIFY(bench.typeLine(u"LIST"_qs));
        for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Up, Qt::Key_End})
            QTest::keyClick(window->ResEF(), key);
        TypeKeys(window, u"0\n"_qs);
        QVERIFY(bench.settled());
        SendUserText(window, UserText::SendClip, u"20 PRINT 2\n"_qs);
        QVERIFY2(AllSent(bench), qPrintable(bench.textView()));
        QTRY_COMPARE_WITH_TIMEOUT(bench.board.programText(), QByteArray("10 PRINT 10\n20 PRINT 2\n"),
                                  TermWinBench::kWaitMs);
        TypeOverThenDeleteThere(window);
        QVERIFY(bench.settled());
        SendUserText(window, UserText::SendClip, u"30 PRINT 3\n"_qs);
        QVERIFY2(AllSent(bench), qPrintable(bench.textView()));
        QTRY_COMPARE_WITH_TIMEOUT(bench.board.programText(), QByteArray("10 PRINT 10\n20 PRINT 2\n30 PRINT 3\n"),
                                  TermWinBench::kWaitMs);
        QCOMPARE(bench.told(), QStringList());
    }

    // A program line typed and then listed, on a board that echoes what it
    // is typed and on one that echoes nothing (the firmware's default): the
    // listing shows the line where the cursor keys reach it, the board
    // stores the line edited there, and the paste after it goes at once.
    void aListedLineIsEditedWhereTheBoardShowsIt_data()
    {
        QTest::addColumn<QStringList>("before");  // typed before the line
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("sent");  // the line and LIST sent with Send Clip
        QTest::addColumn<bool>("echo");
        for (const bool echo : {true, false}) {
            const char* board = echo ? "echoed" : "no echo";
            QTest::addRow("typed, %s", board) << QStringList() << u"10 PRINT A"_qs << false << echo;
            QTest::addRow("sent, %s", board) << QStringList() << u"10 PRINT A"_qs << true << echo;
            QTest::addRow("typed after CLS and NEW, %s", board)
                << QStringList{u"CLS"_qs, u"NEW"_qs} << u"10 ?1"_qs << false << echo;
        }
    }

    void aListedLineIsEditedWhereTheBoardShowsIt()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, line);
        QFETCH(bool, sent);
        QFETCH(bool, echo);
        TermWinBench bench(Echoing(echo));
        QVERIFY2(bench.connectToEmptyBoard(), qPrintable(bench.board.errorString()));
        TermWin* window = bench.terminal();
        // A send puts the board's cursor on its last row, which the terminal then knows.
        SendUserText(window, UserText::SendClip, u"?7\n"_qs);
        QVERIFY(AllSent(bench));
        for (const QString& typed : before)
            QVERIFY(bench.typeLine(typed));
        if (sent) {
            SendUserText(window, UserText::SendClip, line + u'\n');
            QVERIFY(AllSent(bench));
            SendUserText(window, UserText::SendClip, u"LIST\n"_qs);
            QVERIFY(AllSent(bench));
        } else {
            QVERIFY(bench.typeLine(line));
            QVERIFY(bench.typeLine(u"LIST"_qs));
        }
        for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Up, Qt::Key_End})
            QTest::keyClick(window->ResEF(), key);
        TypeKeys(window, u"1\n"_qs);
        QVERIFY(bench.settled());
        SendUserText(window, UserText::Paste, u"?5\n"_qs);
        QVERIFY2(AllSent(bench), qPrintable(bench.textView()));
        QVERIFY2(Shows(bench, u"\n5\nOK\n"_qs), qPrintable(bench.textView()));
        QTRY_COMPARE_WITH_TIMEOUT(bench.board.programText(), line.toLatin1() + "1\n", TermWinBench::kWaitMs);
        QCOMPARE(bench.told(), QStringList());
    }

    // OK typed as a statement says nothing, and NEW then says OK: that OK
    // is the board's answer to NEW, and the paste after it goes at once.
    void anAnswerIsNoEchoOfALineThatSaidNothing_data()
    {
        QTest::addColumn<bool>("echo");
        AddEchoRows("OK, then NEW");
    }

    void anAnswerIsNoEchoOfALineThatSaidNothing()
    {
        QFETCH(bool, echo);
        TermWinBench bench(Echoing(echo));
        QVERIFY2(bench.connectToEmptyBoard(), qPrintable(bench.board.errorString()));
        TermWin* window = bench.terminal();
        QVERIFY(bench.typeLine(u"OK"_qs));
        QVERIFY(bench.typeLine(u"NEW"_qs));
        SendUserText(window, UserText::Paste, u"?5\n20 ?2\n"_qs);
        QVERIFY2(AllSent(bench), qPrintable(bench.textView()));
        QVERIFY2(Shows(bench, u"\n5\nOK\n"_qs), qPrintable(bench.textView()));
        QTRY_COMPARE_WITH_TIMEOUT(bench.board.programText(), QByteArray("20 ?2\n"), TermWinBench::kWaitMs);
        QCOMPARE(bench.told(), QStringList());
    }

    // A program that prints one line past the board's screen many times
    // over and ends: the board's ending stands at the end of that line, and
    // the paste after it goes at once.
    void anEndingAfterALongLineIsTheBoards_data()
    {
        QTest::addColumn<int>("tens");  // the line's length in tens of characters
        QTest::addColumn<bool>("echo");
        for (const bool echo : {true, false}) {
            QTest::addRow("1,030 characters, %s", echo ? "echoed" : "no echo") << 103 << echo;
            QTest::addRow("5,000 characters, %s", echo ? "echoed" : "no echo") << 500 << echo;
        }
    }

    void anEndingAfterALongLineIsTheBoards()
    {
        QFETCH(int, tens);
        QFETCH(bool, echo);
        TermWinBench bench(Echoing(echo));
        QVERIFY2(bench.connectToEmptyBoard(), qPrintable(bench.board.errorString()));
        TermWin* window = bench.terminal();
        const QString program = u"10 FOR I=1 TO %1:?\"ABCDEFGHIJ\";:NEXT"_qs.arg(tens);
        QVERIFY(bench.typeLine(program));
        QVERIFY(bench.typeLine(u"RUN"_qs));
        QVERIFY2(Shows(bench, u"HIJOK\n"_qs), qPrintable(bench.textView().right(100)));
        SendUserText(window, UserText::Paste, u"?5\n20 ?2\n"_qs);
        QVERIFY2(AllSent(bench), qPrintable(bench.textView().right(100)));
        QVERIFY2(Shows(bench, u"\n5\nOK\n"_qs), qPrintable(bench.textView().right(100)));
        QTRY_COMPARE_WITH_TIMEOUT(bench.board.programText(), program.toLatin1() + "\n20 ?2\n", TermWinBench::kWaitMs);
        QCOMPARE(bench.told(), QStringList());
    }

    // A game that prints its score with no line end, stopped with ESC once
    // the line is long: the board's Break stands at the line's end.
    void aBreakAfterALongLineIsTheBoards()
    {
        TermWinBench bench;
        QVERIFY2(bench.connectToEmptyBoard(), qPrintable(bench.board.errorString()));
        BOARDSIM_SKIP_WHEN_KEYS_UNWATCHED(bench.board);
        TermWin* window = bench.terminal();
        const QStringList game{u"1 S=20:T=0"_qs, u"2 ?\"SCORE \";S;\" TIME \";T;"_qs,
                               u"3 T=T+1:WAIT 1:K=INKEY():IF K=0 GOTO 2"_qs};
        for (const QString& line : game)
            QVERIFY(bench.typeLine(line));
        TypeKeys(window, u"RUN\n"_qs);
        // Past the board's screen many times over: 18 characters a round.
        QVERIFY2(QTest::qWaitFor([&] { return bench.textView().contains(u"TIME 80SCORE"_qs); }, TermWinBench::kWaitMs),
                 qPrintable(bench.textView().right(100)));
        QTest::keyClick(window->ResEF(), Qt::Key_Escape);
        QVERIFY2(Shows(bench, u"Break in "_qs), qPrintable(bench.textView().right(100)));
        QVERIFY(bench.settled());
        SendUserText(window, UserText::Paste, u"?5\n20 ?2\n"_qs);
        QVERIFY2(AllSent(bench), qPrintable(bench.textView().right(100)));
        QVERIFY2(Shows(bench, u"\n5\nOK\n"_qs), qPrintable(bench.textView().right(100)));
        QTRY_COMPARE_WITH_TIMEOUT(bench.board.programText(), (game.join(u'\n') + u"\n20 ?2\n"_qs).toLatin1(),
                                  TermWinBench::kWaitMs);
        QCOMPARE(bench.told(), QStringList());
    }

    // A command that prints the board's words, with a program line typed
    // while it runs: the board takes the line after its own ending (and
    // echoes it then, if it echoes), so the send after it goes once it has.
    void aLineHeldPastACommandsOwnWordsRunsAfterIt_data()
    {
        QTest::addColumn<bool>("echo");
        AddEchoRows("WAIT, then OK printed");
    }

    void aLineHeldPastACommandsOwnWordsRunsAfterIt()
    {
        QFETCH(bool, echo);
        TermWinBench bench(Echoing(echo));
        QVERIFY2(bench.connectToClearedBoard(), qPrintable(bench.board.errorString()));
        TermWin* window = bench.terminal();
        TypeKeys(window, u"WAIT 30:?\"OK\"\n10 ?1\n"_qs);
        SendUserText(window, UserText::SendClip, u"?5\n20 ?2\n"_qs);
        QVERIFY2(AllSent(bench), qPrintable(bench.textView()));
        QVERIFY2(Shows(bench, u"\n5\nOK\n"_qs), qPrintable(bench.textView()));
        QTRY_COMPARE_WITH_TIMEOUT(bench.board.programText(), QByteArray("10 ?1\n20 ?2\n"), TermWinBench::kWaitMs);
        QCOMPARE(bench.told(), QStringList());
    }

    // Keys typed to a program that ends without reading them all: the board
    // takes what is left at its prompt, with what is typed after it on the
    // same line (a board that echoes sends back just that), and the send
    // after them goes once the board has done with them.
    void keysAProgramLeftAreTakenAtThePrompt_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("keys");  // typed after RUN
        QTest::addColumn<QString>("shown");  // what the program shows of them
        QTest::addColumn<bool>("echo");
        for (const bool echo : {true, false}) {
            const char* board = echo ? "echoed" : "no echo";
            // INKEY() reads 5; 67 is a line number alone, which deletes nothing.
            QTest::addRow("INKEY() reads one of them, %s", board)
                << u"10 WAIT 30:K=INKEY():?K"_qs << u"567\n"_qs << u"\n53\nOK\n"_qs << echo;
            // XYZ stands on the line the send empties first.
            QTest::addRow("no line end, a program that reads none, %s", board)
                << u"10 WAIT 30:?\"D\""_qs << u"XYZ"_qs << u"D\nOK\n"_qs << echo;
        }
    }

    void keysAProgramLeftAreTakenAtThePrompt()
    {
        QFETCH(QString, program);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        QFETCH(bool, echo);
        TermWinBench bench(Echoing(echo));
        QVERIFY2(bench.connectToClearedBoard(), qPrintable(bench.board.errorString()));
        if (!echo && bench.board.relaysAnEcho() && keys.endsWith(u'\n'))
            QSKIP("The relayed program echoes what INKEY() left, which the simulator cannot tell from output");
        TermWin* window = bench.terminal();
        QVERIFY(bench.typeLine(program));
        TypeKeys(window, u"RUN\n"_qs + keys);
        SendUserText(window, UserText::SendClip, u"20 ?2\n30 ?3\n"_qs);
        QVERIFY2(AllSent(bench), qPrintable(bench.textView()));
        QVERIFY2(Shows(bench, shown), qPrintable(bench.textView()));
        QTRY_COMPARE_WITH_TIMEOUT(bench.board.programText(), program.toLatin1() + "\n20 ?2\n30 ?3\n",
                                  TermWinBench::kWaitMs);
        QCOMPARE(bench.told(), QStringList());
    }

    // Keys left on the board's line by an earlier run of Halvick: the line
    // typed after them is one the board reads with them, which nothing
    // tells. The send after it asks, where it would wait for an end that
    // may never come, and types once told.
    void aLineTypedAfterKeysLeftOnTheLineAsks_data()
    {
        QTest::addColumn<bool>("echo");
        AddEchoRows(":21, Halvick anew, RUN");
    }

    void aLineTypedAfterKeysLeftOnTheLineAsks()
    {
        QFETCH(bool, echo);
        TermWinBench bench(Echoing(echo));
        QVERIFY2(bench.connectToEmptyBoard(), qPrintable(bench.board.errorString()));
        TermWin* window = bench.terminal();
        TypeKeys(window, u":21"_qs);
        QVERIFY(bench.settled());
        // Halvick starts anew: nothing of it knows what it left on the line.
        delete window;
        QVERIFY(bench.connect());
        window = bench.terminal();
        QVERIFY(bench.typeLine(u"RUN"_qs));
        bench.messages.answers.enqueue(MessageAnswer::Action);
        SendUserText(window, UserText::SendClip, u"?5\n"_qs);
        QVERIFY2(AllSent(bench), qPrintable(bench.textView()));
        // The view is new: what the board says first starts it.
        QVERIFY2(Shows(bench, u"5\nOK\n"_qs), qPrintable(bench.textView()));
        QCOMPARE(bench.told(), QStringList{BoardSequence::UnsureQuestion()});
        // The board stored the line it read (firmware).
        QTRY_COMPARE_WITH_TIMEOUT(bench.board.programText(), QByteArray("21 RUN\n"), TermWinBench::kWaitMs);
    }

    // A program waiting for a key, two sends waiting for it to end, then a
    // key typed: the key goes to the program (the sends wait for it too),
    // which ends, and both sends go.
    void aKeyGoesToTheProgramTheSendsWaitFor()
    {
        TermWinBench bench;
        QVERIFY2(bench.connectToClearedBoard(), qPrintable(bench.board.errorString()));
        TermWin* window = bench.terminal();
        QVERIFY(bench.typeLine(u"10 K=INKEY():IF K=0 GOTO 10"_qs));
        QVERIFY(bench.typeLine(u"20 ?\"KEY\";K"_qs));
        TypeKeys(window, u"RUN\n"_qs);
        QTRY_VERIFY_WITH_TIMEOUT(bench.board.received().endsWith("RUN\n"), TermWinBench::kWaitMs);
        SendUserText(window, UserText::SendClip, u"?5\n"_qs);
        QTRY_VERIFY_WITH_TIMEOUT(window->WaitBar()->isVisible(), TermWinBench::kWaitMs);
        SendUserText(window, UserText::SendClip, u"?6\n"_qs);
        TypeKeys(window, u"A"_qs);
        QVERIFY2(AllSent(bench), qPrintable(bench.textView()));
        QVERIFY2(Shows(bench, u"KEY65\nOK\n"_qs), qPrintable(bench.textView()));
        QVERIFY2(Shows(bench, u"\n5\nOK\n"_qs), qPrintable(bench.textView()));
        QVERIFY2(Shows(bench, u"\n6\nOK\n"_qs), qPrintable(bench.textView()));
        QCOMPARE(bench.told(), QStringList());
    }

    // A program line typed while a command prints: the board takes it, and
    // a board that echoes echoes it, only once the command has ended.
    void aLineTypedWhileACommandPrintsIsTakenAfterIt_data()
    {
        QTest::addColumn<bool>("echo");
        AddEchoRows("a count printed");
    }

    void aLineTypedWhileACommandPrintsIsTakenAfterIt()
    {
        QFETCH(bool, echo);
        TermWinBench bench(Echoing(echo));
        QVERIFY2(bench.connectToClearedBoard(), qPrintable(bench.board.errorString()));
        TermWin* window = bench.terminal();
        TypeKeys(window, u"FOR I=1 TO 20:?I:WAIT 2:NEXT\n10 ?1\n"_qs);
        SendUserText(window, UserText::SendClip, u"?5\n20 ?2\n"_qs);
        QVERIFY2(AllSent(bench), qPrintable(bench.textView()));
        QVERIFY2(Shows(bench, u"\n5\nOK\n"_qs), qPrintable(bench.textView()));
        QTRY_COMPARE_WITH_TIMEOUT(bench.board.programText(), QByteArray("10 ?1\n20 ?2\n"), TermWinBench::kWaitMs);
        QCOMPARE(bench.told(), QStringList());
    }

    // A line typed while a program that reads no keys runs: the board runs
    // it after the program's OK, and the send after it waits for it.
    void aLineLeftByAProgramRunsBeforeTheSend_data()
    {
        QTest::addColumn<bool>("echo");
        AddEchoRows("WAIT typed during the program");
    }

    void aLineLeftByAProgramRunsBeforeTheSend()
    {
        QFETCH(bool, echo);
        TermWinBench bench(Echoing(echo));
        QVERIFY2(bench.connectToClearedBoard(), qPrintable(bench.board.errorString()));
        TermWin* window = bench.terminal();
        QVERIFY(bench.typeLine(u"10 WAIT 20:?\"D\""_qs));
        TypeKeys(window, u"RUN\nWAIT 180\n"_qs);
        SendUserText(window, UserText::SendClip, u"?5\n"_qs);
        QVERIFY2(Shows(bench, u"D\nOK\n"_qs), qPrintable(bench.textView()));
        // The board waits three seconds: the send waits with it.
        QTest::qWait(4 * BoardSequence::kSettleMs);
        QVERIFY(window->WaitBar()->isVisible());
        QVERIFY(!bench.board.received().contains("?5"));
        QTest::keyClick(window->ResEF(), Qt::Key_Escape);
        QVERIFY2(AllSent(bench), qPrintable(bench.textView()));
        QVERIFY2(Shows(bench, u"\n5\nOK\n"_qs), qPrintable(bench.textView()));
        QCOMPARE(bench.told(), QStringList());
    }

    // OK typed while a WAIT runs says nothing once the board takes it; the
    // WAIT's own OK, read before that, is no echo of it: the sends after
    // NEW go.
    void anOkTypedDuringAWaitIsNoEcho_data()
    {
        QTest::addColumn<bool>("echo");
        AddEchoRows("OK, then NEW");
    }

    void anOkTypedDuringAWaitIsNoEcho()
    {
        QFETCH(bool, echo);
        TermWinBench bench(Echoing(echo));
        QVERIFY2(bench.connectToClearedBoard(), qPrintable(bench.board.errorString()));
        TermWin* window = bench.terminal();
        TypeKeys(window, u"WAIT 30\nOK\n"_qs);
        QVERIFY(bench.settled());
        QVERIFY(bench.typeLine(u"NEW"_qs));
        SendUserText(window, UserText::Paste, u"\n?5\n20 ?2\n"_qs);
        QVERIFY2(AllSent(bench), qPrintable(bench.textView()));
        QVERIFY2(Shows(bench, u"\n5\nOK\n"_qs), qPrintable(bench.textView()));
        QTRY_COMPARE_WITH_TIMEOUT(bench.board.programText(), QByteArray("20 ?2\n"), TermWinBench::kWaitMs);
        QCOMPARE(bench.told(), QStringList());
    }

    // The line delete where the cursor went, on rows the terminal has not
    // seen (right after connecting): the line the board runs is not the one
    // typed, and nothing tells it; the next send asks, and types once told.
    void aLineDeletedWhereTheCursorWentIsNotTakenForTheTypedOne()
    {
        TermWinBench bench;
        QVERIFY2(bench.connectToEmptyBoard(), qPrintable(bench.board.errorString()));
        TermWin* window = bench.terminal();
        TypeOverThenDeleteThere(window);
        QVERIFY(bench.settled());
        bench.messages.answers.enqueue(MessageAnswer::Action);
        SendUserText(window, UserText::SendClip, u"?7\n"_qs);
        QVERIFY2(AllSent(bench), qPrintable(bench.textView()));
        QVERIFY2(Shows(bench, u"\n7\nOK\n"_qs), qPrintable(bench.textView()));
        QCOMPARE(bench.told(), QStringList{BoardSequence::UnsureQuestion()});
    }
};

HALVICK_TEST_MAIN(TestBoardWords)
#include "tst_boardwords.moc"
