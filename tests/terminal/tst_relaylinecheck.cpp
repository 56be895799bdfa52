// What the link between the board and the emulator application lets one
// side's output type into the other: program lines whole, at their line
// end, and only when the other side's line editor keeps them as they stand;
// everything else as it comes.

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
