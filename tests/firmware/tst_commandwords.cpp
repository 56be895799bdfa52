// The command-line splitter and renderer: quotes group words, nothing is
// expanded, an open quote is refused, and every argument list comes back
// from its rendering unchanged.

#include "firmware/commandwords.h"
#include "testmain.h"

#include <QRandomGenerator>
#include <QTest>

// Checks CommandWords::Split and CommandWords::Render against tables of texts and word lists, then
// feeds the output of one into the other. Each _data function fills rows that QTest hands, one at
// a time, to the test of the same name, which fetches them by column name. Split returns the words
// together with ok(), so the tests look at ok() first. The tests share no state and can run in any
// order.
class TestCommandWords : public QObject {
    Q_OBJECT

private slots:
    void splitTakesQuotedPartsLiterally_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("blanks, tabs and line ends separate")
            << "a  b\tc\nd" << QStringList{"a", "b", "c", "d"};
        QTest::newRow("the stm32flash row's sequence is one word, && and all")
            << "-i \"dtr&&-rts,-dtr,\" -g 0" << QStringList{"-i", "dtr&&-rts,-dtr,", "-g", "0"};
        QTest::newRow("a quoted path with a blank")
            << "\"/home/u/my firm.bin\" x" << QStringList{"/home/u/my firm.bin", "x"};
        QTest::newRow("an empty pair is an empty word") << "a \"\" b" << QStringList{"a", "", "b"};
        QTest::newRow("touching parts make one word") << "--x=\"a b\"c" << QStringList{"--x=a bc"};
        // After C++ unescaping the text is 'a\"b' c. Inside single quotes the backslash escapes
        // nothing, so it and the double quote both stay in the word.
        QTest::newRow("single quotes keep backslashes and double quotes")
            << "'a\\\"b' c" << QStringList{"a\\\"b", "c"};
        // The text reads "a\"b\\c\d". The backslash goes away before a quote or another backslash,
        // but stays before d, which gives a"b\c\d.
        QTest::newRow("escapes inside double quotes") << "\"a\\\"b\\\\c\\d\"" << QStringList{"a\"b\\c\\d"};
        // Both backslashes survive, which the ESP presets need because they write their image
        // paths as %PATH\\boot.bin.
        QTest::newRow("a backslash outside quotes is itself") << "%PATH\\\\boot.bin" << QStringList{"%PATH\\\\boot.bin"};
        QTest::newRow("shell words are plain text") << "$(rm -rf ~) ; `x` | y"
                                                    << QStringList{"$(rm", "-rf", "~)", ";", "`x`", "|", "y"};
        QTest::newRow("nothing") << "  \n " << QStringList{};
    }
    void splitTakesQuotedPartsLiterally()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, words);
        const CommandWords::SplitResult result = CommandWords::Split(text);
        QVERIFY(result.ok());
        QCOMPARE(result.words, words);
    }

    void anOpenQuoteIsRefused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("double") << "a \"b c";
        QTest::newRow("single") << "a 'b";
        // The text is "a\" and its last quote is escaped, so it belongs to the word and the
        // opening quote stays open.
        QTest::newRow("escaped closing quote") << "\"a\\\"";
    }
    void anOpenQuoteIsRefused()
    {
        QFETCH(QString, text);
        const CommandWords::SplitResult result = CommandWords::Split(text);
        QVERIFY(!result.ok());
        // A refused text gives no words at all, so a caller cannot go on with the part before the
        // open quote.
        QVERIFY(result.words.isEmpty());
    }

    void renderingQuotesOnlyWhatNeedsIt_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("rendered");
        QTest::newRow("plain") << QStringList{"/usr/bin/lpc21isp", "-bin", "/dev/ttyUSB0"}
                               << "/usr/bin/lpc21isp -bin /dev/ttyUSB0";
        QTest::newRow("a blank") << QStringList{"my firm.bin"} << "\"my firm.bin\"";
        QTest::newRow("shell characters") << QStringList{"dtr&&-rts,-dtr,"} << "\"dtr&&-rts,-dtr,\"";
        QTest::newRow("quote and backslash escaped") << QStringList{"a\"b\\c"} << "\"a\\\"b\\\\c\"";
        // Without the pair of quotes an empty word would vanish when the text is split again.
        QTest::newRow("empty word") << QStringList{""} << "\"\"";
    }
    void renderingQuotesOnlyWhatNeedsIt()
    {
        QFETCH(QStringList, words);
        QFETCH(QString, rendered);
        QCOMPARE(CommandWords::Render(words), rendered);
    }

    void everyArgumentListComesBackFromItsRendering()
    {
        // Holds blanks, a tab, a line end, both quotes and the backslash, which are the characters
        // Split treats specially. The last letter is a single UTF-16 unit, so at() cannot cut a
        // character in half.
        const QString alphabet = QStringLiteral("ab \t\"'\\&|;$`*?!{}[]#~=%,.-/\n0日");
        // The fixed seed gives the same lists on each run, so a failing round can be repeated.
        QRandomGenerator random(24);
        for (int round = 0; round < 2000; ++round) {
            QStringList words;
            // bounded(6) gives 0 to 5 words, and bounded(8) below gives 0 to 7 characters, so
            // empty lists and empty words come up too.
            const int count = random.bounded(6);
            for (int w = 0; w < count; ++w) {
                QString word;
                const int length = random.bounded(8);
                for (int c = 0; c < length; ++c)
                    word += alphabet.at(random.bounded(int(alphabet.size())));
                words.append(word);
            }
            const CommandWords::SplitResult back = CommandWords::Split(CommandWords::Render(words));
            QVERIFY2(back.ok(), qPrintable(CommandWords::Render(words)));
            QCOMPARE(back.words, words);
        }
    }
};

HALVICK_TEST_GUILESS_MAIN(TestCommandWords)
#include "tst_commandwords.moc"
