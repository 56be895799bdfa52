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
        QVERIFY2(bench.connectToEmptyBoard(), qPrintable(bench.board.errorString()));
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
        QVERIFY2(bench.connectToEmptyBoard(), qPrintable(bench.board.errorString()));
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
