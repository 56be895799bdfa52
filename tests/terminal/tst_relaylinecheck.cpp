// What the link between the board and the emulator application lets one
// side's output type into the other: program lines whole, at their line
// end, and only when the other side's line editor keeps them as they stand;
// everything else as it comes. A program line is read where the board reads
// one: after blanks, tabs and colons, and where a later statement begins.

#include "terminal/relaylinecheck.h"
#include "testmain.h"

#include <QtTest>

class TestRelayLineCheck : public QObject {
    Q_OBJECT

private slots:
    void whatGoesOn_data()
    {
        QTest::addColumn<QByteArrayList>("reads");
        QTest::addColumn<QByteArrayList>("passed");
        QTest::addColumn<QByteArrayList>("refused");
        QTest::newRow("a program line, whole at its end")
            << QByteArrayList{"10 ?1", "\n"} << QByteArrayList{"", "10 ?1\n"} << QByteArrayList{};
        QTest::newRow("answers and keys as they come")
            << QByteArrayList{"OK\n?", "\x08" "A"} << QByteArrayList{"OK\n?", "\x08" "A"} << QByteArrayList{};
        QTest::newRow("blanks before the number")
            << QByteArrayList{"  20 'A\n  X"} << QByteArrayList{"  20 'A\n  X"} << QByteArrayList{};
        QTest::newRow("code 16 splits the line: none of it goes")
            << QByteArrayList{"10 ?1\n20 'A\x10NEW\n30 ?3\n"} << QByteArrayList{"10 ?1\n30 ?3\n"}
            << QByteArrayList{"20:16"};
        // The board takes these as program lines too: its tokenizer reads
        // the number after blanks and colons, in every form it knows.
        QTest::newRow("numbers in the other forms the board reads")
            << QByteArrayList{"#14 'A\x10NEW\n1 0 'A\x1c" "B\n`101 'A\x08\n:30 'A\x10NEW\n"} << QByteArrayList{""}
            << QByteArrayList{"#14:16", "1 0:28", "`101:8", "30:16"};
        // The board types a tab as two blanks, before the number too: a tab
        // starts a program line as blanks do ("\t10 ?\"AB<8>C\"" stores
        // 10 ?"AC"), and one between digits joins them as blanks do.
        QTest::newRow("a tab before the number")
            << QByteArrayList{"\t10 ?\"AB\x08" "C\"\n:\t20 'A\x10NEW\n"} << QByteArrayList{""}
            << QByteArrayList{"10:8", "20:16"};
        QTest::newRow("a tab between the digits")
            << QByteArrayList{"1\t0 'A\x08\n"} << QByteArrayList{""} << QByteArrayList{"1  0:8"};
        // The board runs a typed line statement by statement; a number where
        // a statement begins stores the rest as a line ("?1:10 ?2" prints 1
        // and stores 10 ?2, "IF 1 THEN10 ?2" and "IF 0 ?1 ELSE 10 ?2" store
        // 10 ?2). What went before the number went as it came; its line end
        // still goes, closing it.
        QTest::newRow("a number after a statement and a colon")
            << QByteArrayList{"?1:10 ?\"AB\x08" "C\"\n?1 : : #A 'A\x10NEW\n"} << QByteArrayList{"?1:\n?1 :\n"}
            << QByteArrayList{"10:8", "#A:16"};
        QTest::newRow("a number after THEN or ELSE")
            << QByteArrayList{"IF 1 THEN10 'A\x08\nif 0 ?1 else 10 'A\x08\n"}
            << QByteArrayList{"IF 1 THEN\nif 0 ?1 else\n"} << QByteArrayList{"10:8", "10:8"};
        // The board reads a keyword with blanks between its letters:
        // "IF 1 T HEN10 ?2" and "IF 0 ?1 E LSE 10 ?2" store 10 ?2, and
        // "R E M:10 ?2" is a comment.
        QTest::newRow("THEN, ELSE and REM with blanks between their letters")
            << QByteArrayList{"IF 1 T HEN10 'A\x08\nif 0 ?1 e l s e 10 'A\x08\nR E M:10 ?\x08\n"}
            << QByteArrayList{"IF 1 T HEN\nif 0 ?1 e l s e\nR E M:10 ?\x08\n"} << QByteArrayList{"10:8", "10:8"};
        // The board skips a label statement up to the next colon, a string
        // or a comment in it too: "@L'A:10 ?\"AB<8>C\"", "@L\"A:10 ..." and
        // "@L REM:10 ..." store line 10 as "?1:10 ..." does. Letters that
        // run together are keywords and variables: "IF 1OREM=5:10 ..." holds
        // no comment (OR, E, M) and stores line 10 too.
        QTest::newRow("a number after a label statement")
            << QByteArrayList{"@L'A:10 ?\"AB\x08" "C\"\n@L\"A:20 'A\x10NEW\n@L REM:30 'A\x08\n"}
            << QByteArrayList{"@L'A:\n@L\"A:\n@L REM:\n"} << QByteArrayList{"10:8", "20:16", "30:8"};
        QTest::newRow("a number after letters that hold no REM")
            << QByteArrayList{"IF 1OREM=5:40 'A\x08\n"} << QByteArrayList{"IF 1OREM=5:\n"} << QByteArrayList{"40:8"};
        QTest::newRow("a number after a label statement behind THEN")
            << QByteArrayList{"IF 1 THEN @L'A:50 'A\x08\n"} << QByteArrayList{"IF 1 THEN @L'A:\n"}
            << QByteArrayList{"50:8"};
        // A false IF looks for ELSE through a label statement after THEN
        // and runs on after it: "IF 0 THEN @A ELSE 10 ?\"A<8>B\"" stores
        // 10 ?"B".
        QTest::newRow("a number after the ELSE behind a label statement after THEN")
            << QByteArrayList{"IF 0 THEN @A ELSE 10 ?\"A\x08" "B\"\n"} << QByteArrayList{"IF 0 THEN @A ELSE\n"}
            << QByteArrayList{"10:8"};
        // A false IF's search for ELSE reads a label's letters as keywords:
        // "IF 0 @LABELSE10 ?\"A<8>B\"" stores 10 ?"B".
        QTest::newRow("a number after the ELSE in a label's letters")
            << QByteArrayList{"IF 0 @LABELSE10 'A\x08\n"} << QByteArrayList{"IF 0 @LABELSE\n"}
            << QByteArrayList{"10:8"};
        // Where an IF's condition ends without THEN a statement begins:
        // with A not 0, "IF A 10 ?\"A<8>B\"" stores 10 ?"B".
        QTest::newRow("a number where an IF's condition ends")
            << QByteArrayList{"IF A 10 'A\x08\n"} << QByteArrayList{"IF A\n"} << QByteArrayList{"10:8"};
        QTest::newRow("a label that is no statement skips nothing")
            << QByteArrayList{"?@L'A:10 'A\x08\n"} << QByteArrayList{"?@L'A:10 'A\x08\n"} << QByteArrayList{};
        QTest::newRow("a program line after a statement, whole at its end")
            << QByteArrayList{"?1:10 ?2", "\n"} << QByteArrayList{"?1:", "10 ?2\n"} << QByteArrayList{};
        // Where no statement begins a number makes no line: "?\"A:10 ?1\""
        // prints its string, "'X:10 ?1" and "REM:10 ?1" are comments, and
        // "?1 10 ?1" prints 110 and is a syntax error; none stores a line.
        QTest::newRow("a colon in a string or a comment, a number after no colon")
            << QByteArrayList{"?\"A:10 \x08\"\n'X:10 ?\x08\nREM:10 ?\x08\n?1 10 ?\x08\n"}
            << QByteArrayList{"?\"A:10 \x08\"\n'X:10 ?\x08\nREM:10 ?\x08\n?1 10 ?\x08\n"} << QByteArrayList{};
        QTest::newRow("a # or ` that starts no number is no program line")
            << QByteArrayList{"#Z\x10" "A\n"} << QByteArrayList{"#Z\x10" "A\n"} << QByteArrayList{};
        QTest::newRow("the code in a later read")
            << QByteArrayList{"20 'A", "\x1c" "B", "\n"} << QByteArrayList{"", "", ""} << QByteArrayList{"20:28"};
        QTest::newRow("a tab goes: the other side types two blanks")
            << QByteArrayList{"20 ?\"A\tB\"\n"} << QByteArrayList{"20 ?\"A\tB\"\n"} << QByteArrayList{};
        QTest::newRow("a kana and code 22 are kept")
            << QByteArrayList{"20 '\xB1\x16\n"} << QByteArrayList{"20 '\xB1\x16\n"} << QByteArrayList{};
        QTest::newRow("a code in output that is no program line")
            << QByteArrayList{"A\x10" "B\n"} << QByteArrayList{"A\x10" "B\n"} << QByteArrayList{};
        const QByteArray longLine = "40 '" + QByteArray(RelayLineCheck::kLongestHeld, 'X');
        QTest::newRow("a line longer than any typed goes as it comes, to its first code")
            << QByteArrayList{longLine, "YZ\x08NEW\n50 ?5\n"}
            << QByteArrayList{longLine, "YZ\n50 ?5\n"}
            << QByteArrayList{"40:8"};
        QTest::newRow("a long line refused before any of it went")
            << QByteArrayList{"40 '\x10" + QByteArray(RelayLineCheck::kLongestHeld, 'X') + "\n"}
            << QByteArrayList{""} << QByteArrayList{"40:16"};
    }

    void whatGoesOn()
    {
        QFETCH(QByteArrayList, reads);
        QFETCH(QByteArrayList, passed);
        QFETCH(QByteArrayList, refused);
        RelayLineCheck check;
        QByteArrayList gone;
        QByteArrayList told;
        for (const QByteArray& read : reads) {
            gone << check.pass(read);
            for (const RelayLineCheck::Refused& line : check.takeRefused())
                told << line.number + ':' + QByteArray::number(line.code);
        }
        QCOMPARE(gone, passed);
        QCOMPARE(told, refused);
    }

    // A new link starts with no line under way.
    void aResetForgetsTheLineHeld()
    {
        RelayLineCheck check;
        QCOMPARE(check.pass("20 'A"), QByteArray());
        check.reset();
        QCOMPARE(check.pass("OK\n"), QByteArray("OK\n"));
    }
};

HALVICK_TEST_GUILESS_MAIN(TestRelayLineCheck)
#include "tst_relaylinecheck.moc"
