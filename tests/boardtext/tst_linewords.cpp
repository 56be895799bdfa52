// What a line typed at the board's prompt holds as the board reads its
// keywords: whether it may run on (a program, INPUT, INKEY(), machine code),
// whether it may change the screen unseen, and what its INPUT statements
// print as their prompt.

#include "boardtext/inputprompts.h"
#include "boardtext/runson.h"
#include "boardtext/screenchanges.h"
#include "testmain.h"

#include <QtTest>

// Puts one table of typed lines to three readers: MayRunOn, MayChangeScreen and InputPrompts. Each
// row holds a line with the answer expected from each of them, and the single test slot asks all
// three about that same line. In every row where the line may run on, the screen may change too,
// while the CLS, LC and POKE rows change the screen without running on.
class TestLineWords : public QObject {
    Q_OBJECT

private slots:
    void aLineIsReadByItsKeywords_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("runsOn");
        QTest::addColumn<bool>("changesScreen");
        QTest::addColumn<QByteArrayList>("prompts");
        QTest::newRow("a print") << u"?1"_qs << false << false << QByteArrayList{};
        QTest::newRow("RUN") << u"RUN"_qs << true << true << QByteArrayList{};
        QTest::newRow("a jump into the program") << u"GOTO 10"_qs << true << true << QByteArrayList{};
        QTest::newRow("INKEY() with its parenthesis") << u"K=INKEY()"_qs << true << true << QByteArrayList{};
        QTest::newRow("machine code") << u"A=USR(#700,0)"_qs << true << true << QByteArrayList{};
        // A bare INPUT still yields one entry, the question mark the board prints by itself.
        QTest::newRow("INPUT with no prompt of its own") << u"INPUT A"_qs << true << true << QByteArrayList{"?"};
        QTest::newRow("INPUT's prompt") << u"INPUT \"N?\",A"_qs << true << true << QByteArrayList{"N?"};
        // The expected list has no entry at all; a list holding one empty prompt would compare
        // unequal.
        QTest::newRow("an empty prompt prints nothing") << u"INPUT \"\",A"_qs << true << true << QByteArrayList{};
        // The quote is never closed, so the prompt is everything after it.
        QTest::newRow("a prompt to the line's end") << u"INPUT \"NAME"_qs << true << true << QByteArrayList{"NAME"};
        QTest::newRow("keywords in lower case, blanks between their letters")
            << u"?1:i n p u t b"_qs << true << true << QByteArrayList{"?"};
        // RUN stands in a string and CLS after REM, so both answers are false; taking either word
        // for a keyword would turn changesScreen true.
        QTest::newRow("a keyword in a string or a comment") << u"?\"RUN\":REM CLS"_qs << false << false
                                                            << QByteArrayList{};
        QTest::newRow("CLS") << u"CLS"_qs << false << true << QByteArrayList{};
        QTest::newRow("LC") << u"LC 0,5:?1"_qs << false << true << QByteArrayList{};
        QTest::newRow("POKE") << u"POKE #900,65"_qs << false << true << QByteArrayList{};
        QTest::newRow("WAIT") << u"WAIT 60"_qs << false << false << QByteArrayList{};
    }

    void aLineIsReadByItsKeywords()
    {
        QFETCH(QString, line);
        QFETCH(bool, runsOn);
        QFETCH(bool, changesScreen);
        QFETCH(QByteArrayList, prompts);
        QCOMPARE(IJPKModule::MayRunOn(line), runsOn);
        QCOMPARE(IJPKModule::MayChangeScreen(line), changesScreen);
        QCOMPARE(IJPKModule::InputPrompts(line), prompts);
    }
};

HALVICK_TEST_GUILESS_MAIN(TestLineWords)
#include "tst_linewords.moc"
