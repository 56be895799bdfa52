// How the board's answers are read: line ends and code pairs cleaned across
// reads, the answer found after the echo of the command typed (or after the
// request, from a board that does not echo), the lines before the board's
// "OK", and the texts that may be typed into a command.

#include "terminal/boardanswer.h"
#include "terminal/boardrecording.h"
#include "terminal/listingacquisition.h"
#include "testmain.h"

#include <QtTest>

namespace {

// The answer made of the reads, each given as one string.
BoardAnswer Answer(const QList<QByteArray>& reads)
{
    BoardAnswer answer;
    for (const QByteArray& read : reads)
        answer.append(read);
    return answer;
}

// Each value gets its own LF, the last one included: CharData(2, "0") gives "0\n0\n". The rows
// that want a broken ending cut or add to this.
QByteArray CharData(int lines, const QByteArray& value = "255")
{
    QByteArray data;
    for (int line = 0; line < lines; ++line)
        data += value + '\n';
    return data;
}

} // namespace

// QtTest runs each test slot once for every row its namesake ending in _data adds. QFETCH finds a
// column by name and type, so both must match addColumn exactly.
class TestBoardAnswer : public QObject {
    Q_OBJECT

private slots:
    void readsAreCleaned_data()
    {
        QTest::addColumn<QList<QByteArray>>("reads");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("CR LF, CR and LF are each one LF")
            << QList<QByteArray>{"A\r\nB\rC\nD"} << QByteArray("A\nB\nC\nD");
        // The LF opening the second read belongs to the CR that closed the first, so both give one
        // LF. This needs the answer to remember across append calls how the last read ended.
        QTest::newRow("a CR LF split between reads")
            << QList<QByteArray>{"OK\r", "\nNEXT"} << QByteArray("OK\nNEXT");
        // The literals are broken before B and C because a hex escape takes in every hex digit
        // that follows: "\x1eB" would be one escape, not two characters.
        QTest::newRow("the pairs 21 30 and 19 12 go")
            << QList<QByteArray>{"A\x15\x1e" "B\x13\x0c" "C"} << QByteArray("ABC");
        QTest::newRow("a pair split between reads")
            << QList<QByteArray>{"A\x13", "\x0c" "B"} << QByteArray("AB");
        // Taking out the inner 21 30 brings 19 and 12 side by side, and they must go too. A single
        // pass that looked only at the bytes as received would leave them.
        QTest::newRow("a pair that encloses another")
            << QList<QByteArray>{"A\x13\x15\x1e\x0c" "B"} << QByteArray("AB");
        QTest::newRow("single codes and other orders stay")
            << QList<QByteArray>{"\x13" "A\x0c\x1e\x15\x0c\x13"} << QByteArray("\x13" "A\x0c\x1e\x15\x0c\x13");
    }

    void readsAreCleaned()
    {
        QFETCH(QList<QByteArray>, reads);
        QFETCH(QByteArray, text);
        QCOMPARE(Answer(reads).text(), text);
    }

    void theAnswerFollowsTheFirstEcho_data()
    {
        QTest::addColumn<QByteArray>("received");
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<std::optional<QByteArray>>("answer");
        QTest::newRow("no echo yet") << QByteArray("OK\r\nLOAD") << QByteArray("LOAD3")
                                     << std::optional<QByteArray>();
        // Until the line end arrives the text could still grow into another command, such as
        // LOAD30.
        QTest::newRow("an echo without its line end is not yet one")
            << QByteArray("LOAD3") << QByteArray("LOAD3") << std::optional<QByteArray>();
        // The answer starts right behind the command, so it keeps the LF that ended the echo. The
        // OK from before the command is left out.
        QTest::newRow("earlier answers are not in it")
            << QByteArray("OK\r\nLOAD3\r\nLoaded 20byte\r\nOK\r\n") << QByteArray("LOAD3")
            << std::optional<QByteArray>("\nLoaded 20byte\nOK\n");
        QTest::newRow("a program line holding the command is not the echo")
            << QByteArray("LIST 0,32767\r\n10 LIST 0,32767\r\nOK\r\n") << QByteArray("LIST 0,32767")
            << std::optional<QByteArray>("\n10 LIST 0,32767\nOK\n");
        // The echo's LF gives OK a line end on both sides even when nothing is listed, which is
        // the form LinesBeforeEnd gets in its row for an empty answer.
        QTest::newRow("an answer of OK alone holds the end mark")
            << QByteArray("LIST 0,32767\r\nOK\r\n") << QByteArray("LIST 0,32767")
            << std::optional<QByteArray>("\nOK\n");
    }

    void theAnswerFollowsTheFirstEcho()
    {
        QFETCH(QByteArray, received);
        QFETCH(QByteArray, command);
        QFETCH(std::optional<QByteArray>, answer);
        QCOMPARE(Answer({received}).answerTo(command), answer);
    }

    // A board that does not echo: once that is known, the answer is what
    // came after the request went out, behind an LF for the echo's line end.
    void withoutEchoesTheAnswerFollowsTheRequest_data()
    {
        QTest::addColumn<QByteArray>("beforeRequest");
        QTest::addColumn<QByteArray>("afterRequest");
        QTest::addColumn<bool>("withoutEcho");
        QTest::addColumn<std::optional<QByteArray>>("answer");
        // An OK has come after the request, yet there is no answer until acceptWithoutEcho is
        // called.
        QTest::newRow("not known yet") << QByteArray("OK\r\n") << QByteArray("OK\r\n") << false
                                       << std::optional<QByteArray>();
        QTest::newRow("what came after the request") << QByteArray("OK\r\n") << QByteArray("Loaded 20byte\nOK\n")
                                                     << true << std::optional<QByteArray>("\nLoaded 20byte\nOK\n");
        QTest::newRow("nothing came yet") << QByteArray("OK\r\n") << QByteArray() << true
                                          << std::optional<QByteArray>("\n");
        // The echo wins over the request mark, so LOAD3 itself is not in the answer. It is found
        // although the X before it has no line end.
        QTest::newRow("an echo that comes is still read") << QByteArray("X") << QByteArray("LOAD3\r\nOK\r\n") << true
                                                          << std::optional<QByteArray>("\nOK\n");
    }

    void withoutEchoesTheAnswerFollowsTheRequest()
    {
        QFETCH(QByteArray, beforeRequest);
        QFETCH(QByteArray, afterRequest);
        QFETCH(bool, withoutEcho);
        QFETCH(std::optional<QByteArray>, answer);
        BoardAnswer board;
        board.append(beforeRequest);
        // The mark splits what came before from what comes after, so it has to stand between the
        // two appends. acceptWithoutEcho comes later and still covers bytes already received.
        board.markRequest();
        board.append(afterRequest);
        if (withoutEcho)
            board.acceptWithoutEcho();
        QCOMPARE(board.answerTo("LOAD3"), answer);
    }

    void linesEndAtTheFirstOk_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<std::optional<QByteArray>>("lines");
        QTest::newRow("not yet ended") << QByteArray("\n10 A\nO") << std::optional<QByteArray>();
        QTest::newRow("OK inside a line is no end") << QByteArray("\n10 ?\"OK\"\n") << std::optional<QByteArray>();
        QTest::newRow("every line keeps its LF") << QByteArray("\n10 A\n20 B\nOK\n")
                                                 << std::optional<QByteArray>("10 A\n20 B\n");
        // The inner QByteArray() makes the optional hold an empty text: the answer has ended and
        // had no lines. Without it the row would expect an answer not yet ended.
        QTest::newRow("an empty answer") << QByteArray("\nOK\n") << std::optional<QByteArray>(QByteArray());
        QTest::newRow("only the first OK ends it") << QByteArray("\n1\nOK\n2\nOK\n")
                                                   << std::optional<QByteArray>("1\n");
    }

    void linesEndAtTheFirstOk()
    {
        QFETCH(QByteArray, answer);
        QFETCH(std::optional<QByteArray>, lines);
        QCOMPARE(BoardAnswer::LinesBeforeEnd(answer), lines);
    }

    void anEndlessAnswerIsOverlong()
    {
        BoardAnswer answer;
        // The limit itself is still allowed; one byte more is too long.
        answer.append(QByteArray(BoardAnswer::kLongestAnswerBytes, 'A'));
        QVERIFY(!answer.isOverlong());
        answer.append("A");
        QVERIFY(answer.isOverlong());
    }

    void slotTexts_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<bool>("typable");
        QTest::newRow("a slot of the board") << u"3"_qs << true;
        QTest::newRow("an EEPROM slot") << u"227"_qs << true;
        QTest::newRow("the program in memory") << u"."_qs << true;
        QTest::newRow("empty") << QString() << false;
        // LoadCommand puts the slot's text straight behind LOAD, so this one would be typed as
        // LOAD1:NEW and carry a second statement.
        QTest::newRow("a second command") << u"1:NEW"_qs << false;
        QTest::newRow("a line end") << u"1\n"_qs << false;
        QTest::newRow("a blank") << u" 1"_qs << false;
        // Unicode counts this character as a digit, so a check with QChar::isDigit would let it
        // through; just the ASCII digits may pass.
        QTest::newRow("full-width digits") << u"１"_qs << false;
        QTest::newRow("two dots") << u".."_qs << false;
        QTest::newRow("too many digits") << u"123456"_qs << false;
    }

    void slotTexts()
    {
        QFETCH(QString, slot);
        QFETCH(bool, typable);
        QCOMPARE(ListingAcquisition::IsSlotText(slot), typable);
    }

    void commandsForTheSlot_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QByteArray>("load");
        QTest::addColumn<QByteArray>("cat");
        // The two commands write the slot differently: cat puts an @ before a number but none
        // before the dot, while LOAD takes both as they are.
        QTest::newRow("a numbered slot") << u"3"_qs << QByteArray("LOAD3") << QByteArray("cat @3");
        QTest::newRow("the program in memory") << u"."_qs << QByteArray("LOAD.") << QByteArray("cat .");
    }

    void commandsForTheSlot()
    {
        QFETCH(QString, slot);
        QFETCH(QByteArray, load);
        QFETCH(QByteArray, cat);
        QCOMPARE(ListingAcquisition::LoadCommand(slot), load);
        QCOMPARE(ListingAcquisition::LatteCommand(slot), cat);
    }

    void charDataIsTheWholeArea_data()
    {
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<bool>("complete");
        QTest::newRow("2048 values") << CharData(2048) << true;
        QTest::newRow("zeros") << CharData(2048, "0") << true;
        QTest::newRow("a line missing") << CharData(2047) << false;
        QTest::newRow("a line too many") << CharData(2049) << false;
        // There are still 2048 values here, but without its LF the last could be cut short, as 25
        // is of 255.
        QTest::newRow("no LF after the last") << CharData(2048).chopped(1) << false;
        // The bad line is added to 2047 good ones, making 2048, so the count is right and the
        // value alone must cause the refusal. The rows below do the same.
        QTest::newRow("a value above a byte") << CharData(2047) + "256\n" << false;
        QTest::newRow("a negative value") << CharData(2047) + "-1\n" << false;
        QTest::newRow("a lost digit's neighbour") << CharData(2047) + "2X\n" << false;
        // Counting LFs would find 2048 and accept this, so each line must also be checked for
        // holding a number.
        QTest::newRow("an empty line") << CharData(2047) + "\n" << false;
    }

    void charDataIsTheWholeArea()
    {
        QFETCH(QByteArray, lines);
        QFETCH(bool, complete);
        QCOMPARE(BoardRecording::IsCharData(lines), complete);
    }
};

HALVICK_TEST_GUILESS_MAIN(TestBoardAnswer)
#include "tst_boardanswer.moc"
