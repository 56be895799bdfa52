// The line a typed line is stored as, read as the board's tokenizer reads
// it: every row was typed into the board's own BASIC and listed or saved.

#include "boardtext/boardnumber.h"
#include "testmain.h"

#include <QtTest>

using namespace IJPKModule;

namespace {

// A marker in place of stored text for a line that carries no number. A stored line begins with
// the digits of its number, so neither this marker nor the next can be mistaken for one.
const QString kCommand = QStringLiteral("(a command)");
const QString kSyntaxError = QStringLiteral("Syntax error");

// What the board does with a typed line, in the words of the table: the line
// as LIST shows it, nothing ("" when its line is deleted), a syntax error, or
// running it as a command.
QString BoardOutcome(const QString& typed)
{
    // An empty optional means no number could be read, which is a different outcome from a number
    // out of range: the line runs as a command instead of failing.
    const std::optional<TypedLineNumber> number = ReadTypedLineNumber(typed);
    if (!number)
        return kCommand;
    // The check is on the value left after the cut to 16 bits, so 65556 passes as 20 while 65536
    // fails as 0. Testing both ends also catches numbers such as 32768 that leave the range.
    if (number->line < 1 || number->line > kLargestLineNumber)
        return kSyntaxError;
    // The number is written back in decimal with one blank, and the text follows from textStart,
    // which lies past one blank after the number if there is one. For "10   ?1" the text is "
    // ?1", so the three blanks come out again; for "10 " it is empty and the line is deleted.
    const QString text = typed.sliced(number->textStart);
    return text.isEmpty() ? QString() : QString::number(number->line) + u' ' + text;
}

} // namespace

// The first test sends each row through BoardOutcome, which turns the parsed number into what LIST
// would show. The second checks the positions inside the typed line, which that outcome does not
// reveal.
class TestBoardNumber : public QObject {
    Q_OBJECT

private slots:
    void aTypedLineIsStoredAsTheBoardReadsItsNumber_data()
    {
        // The values streamed into a row must follow the order and types of these columns; the
        // test fetches them by these names.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("writtenTooLarge");
        QTest::newRow("plain") << "10 PRINT 1" << "10 PRINT 1" << false;
        QTest::newRow("blanks between digits: 11 9 is 119") << "11 9?\"X\"" << "119 ?\"X\"" << false;
        QTest::newRow("1 0 is 10") << "1 0 PRINT 5" << "10 PRINT 5" << false;
        QTest::newRow("a blank after the digits alone stores nothing") << "1 0 " << "" << false;
        QTest::newRow("digits alone store nothing") << "1 0" << "" << false;
        // Hexadecimal 14 is 1 * 16 + 4 = 20, and LIST shows it in decimal.
        QTest::newRow("hexadecimal") << "#14 ?7" << "20 ?7" << false;
        QTest::newRow("blanks after # and between hex digits") << "# 1 4 ?7" << "20 ?7" << false;
        QTest::newRow("hex digits in lower case") << "#1e ?7" << "30 ?7" << false;
        QTest::newRow("hex alone stores nothing") << "#14" << "" << false;
        // Binary 1010 is 8 + 2 = 10.
        QTest::newRow("binary") << "`1010 ?1" << "10 ?1" << false;
        QTest::newRow("blanks in binary") << "` 1 0 ?1" << "2 ?1" << false;
        // 65556 - 65536 = 20: the line is stored under the wrapped number, and the flag is what
        // tells that a larger one was typed.
        QTest::newRow("16 bits: 65556 is 20") << "65556 ?8" << "20 ?8" << true;
        QTest::newRow("16 bits: 70000 is 4464") << "70000 ?1" << "4464 ?1" << true;
        QTest::newRow("the largest line") << "32767 ?1" << "32767 ?1" << false;
        QTest::newRow("the largest line in hex") << "#7FFF ?1" << "32767 ?1" << false;
        QTest::newRow("leading zeros") << "0010 ?1" << "10 ?1" << false;
        QTest::newRow("blanks before the number") << "   10 PRINT 1" << "10 PRINT 1" << false;
        QTest::newRow("a colon before the number") << ":10 PRINT 1" << "10 PRINT 1" << false;
        QTest::newRow("colons and blanks before the number") << ": :10 PRINT 1" << "10 PRINT 1" << false;
        QTest::newRow("no blank after the number") << "10?1" << "10 ?1" << false;
        QTest::newRow("blanks after the number but one stay") << "10   ?1" << "10   ?1" << false;
        QTest::newRow("two blanks alone store one") << "10  " << "10  " << false;
        QTest::newRow("one blank alone stores nothing") << "10 " << "" << false;
        QTest::newRow("a colon after the number stays") << "10 :?1" << "10 :?1" << false;
        QTest::newRow("a fraction: the number ends at the point") << "1.5 ?1" << "1 .5 ?1" << false;
        // The hex digits run on through 1, E and E up to the L. Giving back the last E leaves #1E
        // = 30 and lets the text begin with ELSE.
        QTest::newRow("hex before ELSE gives its last digit back") << "#1EELSE ?1" << "30 ELSE ?1" << false;
        QTest::newRow("hex before AND gives its last digit back") << "#1AND 1" << "1 AND 1" << false;
        // The digit goes back even where no keyword comes of it: 1 is the line and "4L" its text.
        QTest::newRow("hex before L gives its last digit back") << "#14L" << "1 4L" << false;
        QTest::newRow("zero is no line") << "0 ?1" << kSyntaxError << false;
        QTest::newRow("32768 is negative in 16 bits") << "32768 ?1" << kSyntaxError << true;
        QTest::newRow("#FFFF is negative in 16 bits") << "#FFFF ?1" << kSyntaxError << true;
        // The stored outcome is the same as for a typed 0; the flag tells the two apart.
        QTest::newRow("65536 is 0 in 16 bits") << "65536 ?1" << kSyntaxError << true;
        // The blanks drop out and leave 100000, which is 34464 after 65536 is taken off, still
        // above 32767.
        QTest::newRow("blanks between digits count for 16 bits") << "1 0 0 0 0 0 ?1" << kSyntaxError << true;
        // In the rows that expect a command the last column is not compared, because there is no
        // number to carry the flag.
        QTest::newRow("# without hex digits is no number") << "#G ?1" << kCommand << false;
        QTest::newRow("` without binary digits is no number") << "`2 ?1" << kCommand << false;
        QTest::newRow("a word first") << "PRINT 1" << kCommand << false;
    }

    void aTypedLineIsStoredAsTheBoardReadsItsNumber()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(bool, writtenTooLarge);
        QCOMPARE(BoardOutcome(typed), stored);
        // The flag is checked for numbers that end in a syntax error too, so BoardOutcome's range
        // check does not hide it.
        if (const std::optional<TypedLineNumber> number = ReadTypedLineNumber(typed))
            QCOMPARE(number->writtenTooLarge, writtenTooLarge);
    }

    // Where the number is written, as renumbering rewrites it.
    void theNumberAsWrittenEndsAtItsLastDigit()
    {
        // The digits stand at 3 and 5 with a blank between them, so the number spans 3 up to but
        // not including 6, and the text starts at 7, after one of the two blanks.
        const QString typed = u" : 1 0  PRINT"_qs;
        const std::optional<TypedLineNumber> number = ReadTypedLineNumber(typed);
        // This has to come before the optional is dereferenced: a failed QVERIFY leaves the test
        // function.
        QVERIFY(number);
        QCOMPARE(typed.sliced(number->numberStart, number->numberEnd - number->numberStart), u"1 0"_qs);
        QCOMPARE(typed.sliced(number->textStart), u" PRINT"_qs);
    }
};

HALVICK_TEST_GUILESS_MAIN(TestBoardNumber)
#include "tst_boardnumber.moc"
