// What a generated program's lines take on the board and which of their
// numbers it keeps no line for, the numbers read as the board reads them.
#include "boardcases.h"
#include "machinecode/programlimits.h"
#include "testmain.h"

#include <QtTest>

class TestProgramLimits : public QObject {
    Q_OBJECT
private slots:
    // Bytes as the board's own SAVE counts them after the lines are typed.
    void theStoredBytesAreTheLinesTheBoardStores_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<qint64>("bytes");
        QTest::newRow("plain") << "10 PRINT 5" << qint64(12);
        QTest::newRow("11 9 is line 119 with ?\"X\"") << "11 9?\"X\"" << qint64(8);
        QTest::newRow("1 0 is line 10") << "1 0 PRINT 5" << qint64(12);
        QTest::newRow("a hexadecimal number") << "#14 ?7" << qint64(6);
        QTest::newRow("blanks before the number") << "  10 PRINT 5" << qint64(12);
        QTest::newRow("a number alone stores nothing") << "10\n10 " << qint64(0);
        QTest::newRow("no line for 0 or 65536") << "0 ?1\n65536 ?1" << qint64(0);
        QTest::newRow("a line typed again replaces it") << "10 ?1\n10 ?22" << qint64(8);
        QTest::newRow("a number alone deletes its line") << "10 ?1\n20 ?2\n10" << qint64(6);
        // Lines the board's firmware saved once they were typed: each tab
        // two blanks, in a string, a comment or code.
        for (const char* name : {"tab-in-string", "tabs-in-rem", "tabs-in-comment", "tabs-in-code-and-string",
                                 "tabbed-lines", "numbers-alone-delete"}) {
            const BoardCase board = BoardCaseNamed(QString::fromLatin1(name));
            QTest::newRow(name) << QString::fromLatin1(board.typed) << qint64(board.file.size());
        }
    }

    void theStoredBytesAreTheLinesTheBoardStores()
    {
        QFETCH(QString, program);
        QFETCH(qint64, bytes);
        QCOMPARE(ProgramLimits::StoredBytes(program), bytes);
    }

    // The board reads a typed line with each tab as two blanks: 200 bytes
    // with a tab among them are 201 on the board, which answers "Too long".
    void aTabCountsTwiceInALinesLength_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("tooLong");
        QTest::newRow("200 bytes") << "10 '" + QString(196, u'x') << false;
        QTest::newRow("200 bytes with a tab") << "10 '\t" + QString(195, u'x') << true;
        QTest::newRow("199 bytes with a tab") << "10 '\t" + QString(194, u'x') << false;
    }

    void aTabCountsTwiceInALinesLength()
    {
        QFETCH(QString, line);
        QFETCH(bool, tooLong);
        const QStringList messages = ProgramLimits::Check(line);
        QCOMPARE(messages.size(), tooLong ? 1 : 0);
        if (tooLong)
            QVERIFY2(messages[0].contains(u"has 201 characters"_qs), qPrintable(messages[0]));
    }

    void numbersOutsideTheLinesAreNamedAsWritten_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("first");  // empty when every number is a line
        QTest::newRow("the largest line") << "32767 ?1" << "";
        QTest::newRow("1 0 0 0 0 0 is 100000") << "10 ?1\n1 0 0 0 0 0 ?1" << "1 0 0 0 0 0";
        QTest::newRow("65556, though the board stores it as line 20") << "65556 ?1" << "65556";
        QTest::newRow("#8000 is negative") << "#8000 ?1" << "#8000";
        QTest::newRow("0") << "0 ?1" << "0";
    }

    void numbersOutsideTheLinesAreNamedAsWritten()
    {
        QFETCH(QString, program);
        QFETCH(QString, first);
        const QStringList messages = ProgramLimits::Check(program);
        if (first.isEmpty()) {
            QCOMPARE(messages, QStringList());
            return;
        }
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].contains(u"(the first is "_qs + first + u')'), qPrintable(messages[0]));
    }
};

HALVICK_TEST_GUILESS_MAIN(TestProgramLimits)
#include "tst_programlimits.moc"
