// The line the board types at its prompt, followed byte by byte as the
// board's screen takes the codes: what Backspaces take it back, and when
// none can.

#include "terminal/boardline.h"
#include "testmain.h"

#include <QtTest>

class TestBoardLine : public QObject {
    Q_OBJECT

private slots:
    void theLineFollowsTheBoardsScreen_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("typed");
        QTest::addColumn<QByteArray>("held");  // what the board reads at the line end
        QTest::addColumn<bool>("erasable");
        QTest::newRow("nothing typed") << QByteArray() << QByteArray() << QByteArray() << true;
        QTest::newRow("a part line") << QByteArray("180 IF A>100 GOTO 1000:A=A+1:B=B*2:P")
                                     << QByteArray("180 IF A>100 GOTO 1000:A=A+1:B=B*2:P")
                                     << QByteArray("180 IF A>100 GOTO 1000:A=A+1:B=B*2:P") << true;
        QTest::newRow("lines entered before it") << QByteArray("10 ?1\n20 ?2\n30 A") << QByteArray("30 A")
                                                 << QByteArray("30 A") << true;
        QTest::newRow("a whole line") << QByteArray("10 ?1\n") << QByteArray() << QByteArray() << true;
        QTest::newRow("a tab types two blanks") << QByteArray("10 A=1\tB") << QByteArray("10 A=1\tB")
                                                << QByteArray("10 A=1  B") << true;
        QTest::newRow("Backspaces take cells back")
            << QByteArray("10 AB\b\b") << QByteArray("10 AB\b\b") << QByteArray("10 ") << true;
        QTest::newRow("a number taken back before a command")
            << QByteArray("5\bRUN") << QByteArray("5\bRUN") << QByteArray("RUN") << true;
        QTest::newRow("Backspace at the line's start does nothing")
            << QByteArray("\b\bA") << QByteArray("\b\bA") << QByteArray("A") << true;
        QTest::newRow("CR is no line end") << QByteArray("A\rB") << QByteArray("A\rB") << QByteArray("AB") << true;
        QTest::newRow("CR LF ends the line") << QByteArray("10 ?1\r\nA") << QByteArray("A") << QByteArray("A")
                                             << true;
        QTest::newRow("ESC at the prompt changes nothing")
            << QByteArray("AB\x1b") << QByteArray("AB\x1b") << QByteArray("AB") << true;
        QTest::newRow("kana, insert, End, Delete, clear change nothing")
            << QByteArray("AB\x0f\x11\x17\x7f\x0c") << QByteArray("AB\x0f\x11\x17\x7f\x0c") << QByteArray("AB")
            << true;
        QTest::newRow("the line delete clears it") << QByteArray("10 PRI\x18") << QByteArray("10 PRI\x18")
                                                   << QByteArray() << true;
        QTest::newRow("the line delete, then a command")
            << QByteArray("10 PRI\x18?1") << QByteArray("10 PRI\x18?1") << QByteArray("?1") << true;
        QTest::newRow("the line delete where the cursor left the typed text")
            << QByteArray("\x11\x1d\x1d\x1d\x1d?1\x18?1") << QByteArray("\x11\x1d\x1d\x1d\x1d?1\x18?1")
            << QByteArray() << false;
        QTest::newRow("board characters are cells") << QByteArray("?\xb1\x80\x04") << QByteArray("?\xb1\x80\x04")
                                                    << QByteArray("?\xb1\x80\x04") << true;
        QTest::newRow("a line longer than a screen row")
            << QByteArray(40, 'A') << QByteArray(40, 'A') << QByteArray(40, 'A') << true;
        QTest::newRow("the break's page down is undone by its line end")
            << QByteArray("\x1b\n\x14\nA") << QByteArray("A") << QByteArray("A") << true;
        QTest::newRow("page up, then a clear from the screen's start")
            << QByteArray("AB\x13\x1c\x1e\x0c?1") << QByteArray("AB\x13\x1c\x1e\x0c?1") << QByteArray("?1")
            << true;
        QTest::newRow("page up, a key, then a clear")
            << QByteArray("\x13" "A\x0c") << QByteArray("\x13" "A\x0c") << QByteArray("A") << false;
    }

    void theLineFollowsTheBoardsScreen()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, typed);
        QFETCH(QByteArray, held);
        QFETCH(bool, erasable);
        BoardLine line;
        // Taken in pieces of any size, the line comes out the same.
        for (qsizetype at = 0; at < bytes.size(); at += 3)
            line.take(bytes.mid(at, 3));
        QCOMPARE(line.typed(), typed);
        QCOMPARE(line.isErasable(), erasable);
        if (erasable)
            QCOMPARE(line.held(), held);
        QCOMPARE(line.erasure(), erasable ? QByteArray(held.size(), '\b') : QByteArray());
        QCOMPARE(line.isClear(), erasable && held.isEmpty());
    }

    // After a code that moves the board's cursor or edits its screen
    // elsewhere, no count of Backspaces is known to take the line back; a
    // line end starts afresh.
    void codesThatMoveTheCursorLeaveNoErasure_data()
    {
        QTest::addColumn<char>("code");
        for (const int code : {0, 14, 16, 18, 19, 20, 21, 28, 29, 30, 31})
            QTest::addRow("code %d", code) << char(code);
    }

    void codesThatMoveTheCursorLeaveNoErasure()
    {
        QFETCH(char, code);
        BoardLine line;
        line.take(QByteArray("10 PR") + code + "INT");
        QVERIFY(!line.isErasable());
        QVERIFY(!line.isClear());
        QCOMPARE(line.erasure(), QByteArray());
        QCOMPARE(line.typed(), QByteArray("10 PR") + code + "INT");
        line.take("\nA");
        QVERIFY(line.isErasable());
        QCOMPARE(line.erasure(), QByteArray("\b"));
    }

    // A console without the screen editor (IchigoLatte's shell) gets
    // Backspaces while what its line holds is known and nothing moved the
    // cursor; else nothing. A line end or the line delete makes it known.
    void aShellLineIsEmptiedByWhatIsKnownOfIt_data()
    {
        QTest::addColumn<bool>("forgotten");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("erasure");
        QTest::newRow("an empty line") << false << QByteArray() << QByteArray();
        QTest::newRow("keys typed") << false << QByteArray("AB") << QByteArray("\b\b");
        QTest::newRow("a line not known") << true << QByteArray() << QByteArray();
        QTest::newRow("keys on a line not known") << true << QByteArray("AB") << QByteArray();
        QTest::newRow("known after a line end") << true << QByteArray("AB\nC") << QByteArray("\b");
        QTest::newRow("known after the line delete") << true << QByteArray("AB\x18" "C") << QByteArray("\b");
        QTest::newRow("the cursor moved") << false << QByteArray("AB\x1c") << QByteArray();
        QTest::newRow("keys, then the input ended") << false << QByteArray("AB\x04") << QByteArray();
        QTest::newRow("keys after the input ended") << false << QByteArray("A\x1c" "B\x04" "CD") << QByteArray("\b\b");
        QTest::newRow("the input ended on a line not known") << true << QByteArray("AB\x04") << QByteArray();
    }

    void aShellLineIsEmptiedByWhatIsKnownOfIt()
    {
        QFETCH(bool, forgotten);
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, erasure);
        BoardLine line;
        line.take("10 ?1");
        if (forgotten)
            line.forget();
        else
            line.clear();
        line.take(bytes);
        QCOMPARE(line.knownErasure(), erasure);
    }

    // What brings the board's screen editor to an empty row does not depend
    // on what was typed (it clears the row from its start), but a LOCATE
    // waiting for its place gets a harmless one first, so that the keys
    // after it are keys again.
    void theStepsToAnEmptyRowFinishALocateFirst_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("first");
        QTest::newRow("nothing typed") << QByteArray() << QByteArray();
        QTest::newRow("keys typed before a cursor key") << QByteArray("AB\x1e") << QByteArray();
        QTest::newRow("a line long over two rows") << QByteArray(40, 'A') << QByteArray();
        QTest::newRow("LOCATE waiting for its column") << QByteArray("A\x15") << QByteArray("\x17");
        QTest::newRow("LOCATE waiting for its row") << QByteArray("A\x15\x25") << QByteArray("7");
        QTest::newRow("LOCATE that scrolled") << QByteArray("A\x15\x1e") << QByteArray();
        QTest::newRow("LOCATE placed") << QByteArray("A\x15\x25\x25" "B") << QByteArray();
    }

    void theStepsToAnEmptyRowFinishALocateFirst()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, first);
        BoardLine line;
        line.take(bytes);
        QCOMPARE(line.promptRow(), first + "\x14\x0c\x1c\x0c\x14");
        QCOMPARE(line.emptyRow(),
                 first + QByteArray(23, '\x1f') + QByteArray(32, '\b') + "\x0c\x1f" + QByteArray(32, '\b'));
    }
};

HALVICK_TEST_GUILESS_MAIN(TestBoardLine)
#include "tst_boardline.moc"
