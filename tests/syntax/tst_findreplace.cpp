// Find and replace on an editor's text: letter case (A-Z only, never board
// glyphs), whole words, regular expressions, overlapping occurrences, going
// on from the start, the Replace buttons' enabling, and Replace All.

#include "syntax/findreplace.h"
#include "testmain.h"

#include <QtTest>

using namespace RegModule;

namespace {

// Checks the search functions on plain strings, without an editor: FindNextWord finds one
// occurrence, FindStartPosition says where the next search begins, SelectionIsTerm decides whether
// the selection is an occurrence, and ReplaceAllWords rewrites the text. Options gives the rows
// their settings; without arguments it ignores case, takes the term as plain text and goes on from
// the start. Its flags are positional, so a row that wants a regular expression has to pass the
// two before it as well. Only the stepping test carries a result from one call into the next.
FindOptions Options(bool matchCase = false, bool wholeWord = false, bool regularExpression = false,
                    bool wrapAround = true)
{
    return {matchCase, wholeWord, regularExpression, wrapAround};
}

} // namespace

// Table columns pass their values through Qt's meta-type system, which has to know this type. The
// macro specialises a Qt template, so it stands outside any namespace and before the first use as
// a column.
Q_DECLARE_METATYPE(FindOptions)

class TstFindReplace : public QObject {
    Q_OBJECT
private slots:
    void findNext_data();
    void findNext();
    void findNextStepsThroughOverlappingOccurrences();
    void selectionIsTerm_data();
    void selectionIsTerm();
    void replaceAll_data();
    void replaceAll();
    void aFaultyExpressionIsReportedAndFindsNothing();
};

void TstFindReplace::findNext_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("term");
    QTest::addColumn<int>("start");
    QTest::addColumn<FindOptions>("options");
    // -1 stands for no match; the wrapped column is not checked for such rows.
    QTest::addColumn<int>("found");
    QTest::addColumn<bool>("wrapped");
    QTest::newRow("letters without case") << "10 Print A" << "PRINT" << 0 << Options() << 3 << false;
    QTest::newRow("letters with case") << "print PRINT" << "PRINT" << 0 << Options(true) << 6 << false;
    // These two codes are a capital and small letter pair in Unicode, so ordinary case folding
    // would already match at 0. The expected 1 shows that only the same code counts.
    QTest::newRow("board glyphs are not folded")
        << QStringLiteral("\u0100\u0101") << QStringLiteral("\u0101") << 0 << Options() << 1 << false;
    QTest::newRow("a glyph finds no glyph of another code")
        << QStringLiteral("\u0100") << QStringLiteral("\u0101") << 0 << Options() << -1 << false;
    QTest::newRow("from the start position on") << "A A A" << "a" << 1 << Options() << 2 << false;
    QTest::newRow("at the start position") << "A A A" << "a" << 2 << Options() << 2 << false;
    // The only AB begins before the start position, so it is found on the second round, from 0,
    // and reported as wrapped.
    QTest::newRow("going on from the start") << "AB CD" << "ab" << 1 << Options() << 0 << true;
    QTest::newRow("not going on from the start") << "AB CD" << "ab" << 1 << Options(false, false, false, false) << -1
                                                 << false;
    // The first round has already covered the whole text, so there is nothing to go round for.
    QTest::newRow("a search from 0 does not go round") << "AB CD" << "X" << 0 << Options() << -1 << false;
    // The equals sign ends a word: the single A at 3 is no match, and AB at 5 is one.
    QTest::newRow("whole word") << "IF A=AB THEN AB" << "AB" << 0 << Options(false, true) << 5 << false;
    QTest::newRow("whole word not inside a word") << "ABC" << "AB" << 0 << Options(false, true) << -1 << false;
    QTest::newRow("regular expression") << "10 GOTO 200" << "GOTO \\d+" << 0 << Options(false, false, true) << 3
                                        << false;
    QTest::newRow("regular expression without case")
        << "goto 1" << "GOTO" << 0 << Options(false, false, true) << 0 << false;
    QTest::newRow("an empty term finds nothing") << "ABC" << "" << 0 << Options() << -1 << false;
    // X* matches nothing at all at 0. Such a match would select no text, and the next search would
    // stop at the same place again.
    QTest::newRow("an empty match finds nothing") << "ABC" << "X*" << 0 << Options(false, false, true) << -1
                                                  << false;
    QTest::newRow("signs are plain text") << "A=(B+1)*2" << "(B+1)" << 0 << Options() << 2 << false;
}

void TstFindReplace::findNext()
{
    QFETCH(QString, text);
    QFETCH(QString, term);
    QFETCH(int, start);
    QFETCH(FindOptions, options);
    QFETCH(int, found);
    QFETCH(bool, wrapped);
    const FindMatch match = FindNextWord(text, term, start, options);
    // found is an int in the table and is converted because QCOMPARE wants both sides of one type.
    QCOMPARE(match.start, qsizetype(found));
    if (match.found()) {
        QCOMPARE(match.wrapped, wrapped);
        QVERIFY(match.length > 0);
    }
}

void TstFindReplace::findNextStepsThroughOverlappingOccurrences()
{
    // The first search after the term changed starts at the selection, the
    // later ones one past its start: aa in aaaa at 0, 1, 2, then round to 0.
    const QString text = QStringLiteral("aaaa");
    // These two play the editor's selection: each match becomes the selection from which the next
    // start is worked out.
    qsizetype selectionStart = 0;
    qsizetype selectionLength = 0;
    QList<qsizetype> found;
    for (int press = 0; press < 4; ++press) {
        // The starts are 0, 1, 2 and 3. From 3 a single a is left, too short for aa, so the last
        // search goes round to 0.
        const FindMatch match = FindNextWord(
            text, QStringLiteral("aa"), FindStartPosition(selectionStart, selectionLength, press > 0), Options());
        QVERIFY(match.found());
        found << match.start;
        selectionStart = match.start;
        selectionLength = match.length;
    }
    // The extra parentheses keep the preprocessor from splitting the braced list at its commas.
    QCOMPARE(found, (QList<qsizetype>{0, 1, 2, 0}));
    // With nothing selected the start is not moved on; going to 6 would miss an occurrence right
    // at the cursor.
    QCOMPARE(FindStartPosition(5, 0, true), qsizetype(5));
    // A negative position counts as the start of the text.
    QCOMPARE(FindStartPosition(-1, 0, false), qsizetype(0));
}

void TstFindReplace::selectionIsTerm_data()
{
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("term");
    QTest::addColumn<FindOptions>("options");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("the term in other letters") << "Print" << "PRINT" << Options() << true;
    QTest::newRow("part of the term") << "PRIN" << "PRINT" << Options() << false;
    QTest::newRow("case asked for") << "Print" << "PRINT" << Options(true) << false;
    // Selection and term are equal here, yet an empty term never counts as selected, just as it is
    // never found.
    QTest::newRow("empty term") << "" << "" << Options() << false;
    QTest::newRow("a match of the expression") << "GOTO 20" << "GOTO \\d+" << Options(false, false, true) << true;
    // The expression has to match the whole selection; a match inside it would pass despite the
    // blank at the end, and replacing would then take the blank too.
    QTest::newRow("more than a match of the expression")
        << "GOTO 20 " << "GOTO \\d+" << Options(false, false, true) << false;
}

void TstFindReplace::selectionIsTerm()
{
    QFETCH(QString, selected);
    QFETCH(QString, term);
    QFETCH(FindOptions, options);
    QFETCH(bool, enabled);
    QCOMPARE(SelectionIsTerm(selected, term, options), enabled);
}

void TstFindReplace::replaceAll_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("term");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<FindOptions>("options");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("count");
    // The search goes on behind the inserted text. Searching it again would find the new a each
    // time and never end.
    QTest::newRow("growth is not searched again") << "aXa" << "a" << "aa" << Options() << "aaXaa" << 2;
    QTest::newRow("without case") << "Abab" << "ab" << "AB" << Options() << "ABAB" << 2;
    // Ab differs in its first letter and stays; only the second pair is replaced and counted.
    QTest::newRow("with case") << "Abab" << "ab" << "AB" << Options(true) << "AbAB" << 1;
    // Matches are taken at 0 and 2. The one at 1, which stepping through with find would stop at,
    // shares a letter with the first and is passed over.
    QTest::newRow("without overlap") << "aaaa" << "aa" << "b" << Options() << "bb" << 2;
    QTest::newRow("whole words") << "A AB BA A" << "A" << "C" << Options(false, true) << "C AB BA C" << 2;
    // After C++ escaping the replacement is \1 @L\2, so GOTO 10 gives GOTO, a blank, @L and 10.
    QTest::newRow("expression with groups")
        << "GOTO 10:GOSUB 20" << "(GOTO|GOSUB) (\\d+)" << "\\1 @L\\2" << Options(false, false, true)
        << "GOTO @L10:GOSUB @L20" << 2;
    // The quotes are part of the match and disappear, while the group puts the glyph back with its
    // code unchanged.
    QTest::newRow("groups keep the text's glyphs")
        << QStringLiteral("?\"\u0101\"") << "\"(.)\"" << "[\\1]" << Options(false, false, true)
        << QStringLiteral("?[\u0101]") << 1;
    QTest::newRow("nothing to replace") << "ABC" << "X" << "Y" << Options() << "ABC" << 0;
    // An empty term must not match between the characters, which would put a Y at each gap.
    QTest::newRow("empty term") << "ABC" << "" << "Y" << Options() << "ABC" << 0;
}

void TstFindReplace::replaceAll()
{
    QFETCH(QString, text);
    QFETCH(QString, term);
    QFETCH(QString, replacement);
    QFETCH(FindOptions, options);
    QFETCH(QString, result);
    QFETCH(int, count);
    const ReplaceAllResult replaced = ReplaceAllWords(text, term, replacement, options);
    QCOMPARE(replaced.text, result);
    QCOMPARE(replaced.count, count);
}

void TstFindReplace::aFaultyExpressionIsReportedAndFindsNothing()
{
    const FindOptions regex = Options(false, false, true);
    QVERIFY(!FindTermError(QStringLiteral("(A"), regex).isEmpty());
    // The same characters are no error as plain text, so the check depends on the regular
    // expression option.
    QVERIFY(FindTermError(QStringLiteral("(A"), Options()).isEmpty());
    // The text contains the faulty term literally, so falling back to a plain search would find it
    // at 0. The replacement below would likewise count 1 instead of 0.
    QVERIFY(!FindNextWord(QStringLiteral("(A"), QStringLiteral("(A"), 0, regex).found());
    QCOMPARE(ReplaceAllWords(QStringLiteral("(A"), QStringLiteral("(A"), QStringLiteral("B"), regex).count, 0);
}

HALVICK_TEST_GUILESS_MAIN(TstFindReplace)
#include "tst_findreplace.moc"
