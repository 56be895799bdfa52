// The rules whose patterns were rewritten for speed mark exactly the pieces
// that their written forms mark: compared match by match on real programs
// and on seeded random texts made of the words, signs and blanks the rules
// look at. The written forms look behind some two hundred words at every
// letter, and rescan a run of blanks from each of its blanks.

#include "syntax/regmodule.h"
#include "syntax/syntaxkeywords.h"
#include "testmain.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace RegModule;

namespace {

// Compares each listed rule in the tables with a slower pattern written out here that must mark
// the same pieces. The data rows name a rule by board and statement number and supply the written
// pattern with its options; the test runs both over the whole corpus and compares the positions
// text by text. The keyword lists come from the shared header, so the written patterns follow a
// change of the words. The tables have to be built first, which initTestCase does.
constexpr int kJam = 1;
constexpr int kLatte = 2;
constexpr int kQuest = 3;

// Ignoring case makes [A-Z] take small letters and [^A-Z] refuse them, so the BASIC patterns can
// be written in capitals.
constexpr QRegularExpression::PatternOptions kBasicOptions =
    QRegularExpression::MultilineOption | QRegularExpression::CaseInsensitiveOption;

// "start-end" of group `group` of every match, as colouring walks them.
QStringList Pieces(const QRegularExpression& pattern, int group, const QString& text)
{
    QStringList pieces;
    // The search goes on after the whole match, not after the group, so characters taken outside
    // the group affect the later pieces. In " A=b+" the variable rule's written form takes "A="
    // and then "b+", giving 1-2 and 3-4.
    QRegularExpressionMatchIterator matches = pattern.globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        pieces << QStringLiteral("%1-%2").arg(match.capturedStart(group)).arg(match.capturedEnd(group));
    }
    return pieces;
}

QStringList Corpus()
{
    QStringList corpus{
        QStringLiteral("10 CLS:X=15:Y=10\n20 LC X,Y:?\"O\"\n30 K=INKEY():IF K=28 X=X-1\n"
                       "40 IF K=29 X=X+1\n50 IF SCR(X,Y)<>32 GOTO 90\n60 WAIT 3:GOTO 20\n90 END\n"),
        QStringLiteral("A=-1:B= -2:PRINT -3,ABS(-4) AND -5:IF A THEN -6\nFOR I=-1 TO -9 STEP -1:NEXT\n"),
        QStringLiteral("led -1; var a = -2;\nif(btn()) { out -3 }\n  echo   -4\n"),
        QStringLiteral("   \n\t\t-\n    -    \n A \n  a  B  \n"),
    };
    const QStringList words{
        "A", "b", "Z", "x", "IF", "THEN", "PRINT", "TO", "IN", "INKEY", "GOTO", "AND", "MOD", "LED", "led",
        "WS.LED", "BIN$", "WAITMS", "echo", "pwmt", "#", "-", "-1", "-20", "5", "0", " ", "  ", "\t", "\n", ":", ";", ",",
        "?", "=", "(", ")", "\"", "'", "[", "]", "@", "$", ".", "+", "\u00B1"};
    // The fixed seed makes the same texts on every call, so all rows see one corpus and a failure
    // can be repeated.
    QRandomGenerator random(20240601);
    for (int text = 0; text < 400; ++text) {
        QString made;
        for (int word = 0; word < 60; ++word)
            made += words[random.bounded(int(words.size()))];
        corpus << made;
    }
    return corpus;
}

} // namespace

class TstSyntaxRuleForms : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void fasterFormMarksTheSamePieces_data();
    void fasterFormMarksTheSamePieces();
};

void TstSyntaxRuleForms::initTestCase()
{
    MakeSyntaxColor();
}

void TstSyntaxRuleForms::fasterFormMarksTheSamePieces_data()
{
    QTest::addColumn<int>("board");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("written");
    QTest::addColumn<int>("options");
    const auto keywordsOf = [](int board) {
        return QString::fromLatin1(board == kJam ? kJamKeywords : board == kQuest ? kQuestKeywords : kLatteKeywords);
    };
    for (int board : {kJam, kQuest}) {
        const QString name = board == kJam ? QStringLiteral("IchigoJam") : QStringLiteral("IchigonQuest");
        const QString keywords = keywordsOf(board);
        QTest::addRow("%s variable between non-letters", qPrintable(name))
            << board << 3 << QStringLiteral(R"((?<=[^A-Z#])\s*([A-Z])\s*([^A-Z]))") << int(kBasicOptions);
        // The ")" that opens the raw text closes the look-behind. The keyword list must bring no
        // capturing group of its own, or the variable would no longer be group 1.
        QTest::addRow("%s variable after a keyword", qPrintable(name))
            << board << 4 << QStringLiteral("(?<=") + keywords + QStringLiteral(R"()\s*([A-Z]))")
            << int(kBasicOptions);
        QTest::addRow("%s variable before a keyword", qPrintable(name))
            << board << 5 << QStringLiteral(R"((?<=[^A-Z#])\s*([A-Z])\s*()") + keywords + QStringLiteral(")")
            << int(kBasicOptions);
        QTest::addRow("%s negative number after a keyword", qPrintable(name))
            << board << 11 << QStringLiteral("(?<=") + keywords + QStringLiteral(R"()\s*(\-[0-9]\d*))")
            << int(kBasicOptions);
    }
    // Case counts here: "led" can be a keyword where "LED" is not, unlike in the two BASIC sets.
    QTest::newRow("IchigoLatte negative number after a keyword")
        << kLatte << 7 << QStringLiteral("(?<=") + keywordsOf(kLatte) + QStringLiteral(R"()\s*(\-[0-9]\d*))")
        << int(QRegularExpression::MultilineOption);
}

void TstSyntaxRuleForms::fasterFormMarksTheSamePieces()
{
    QFETCH(int, board);
    QFETCH(int, number);
    QFETCH(QString, written);
    QFETCH(int, options);
    const MyRegStyle& rule = gSyc(board, 2 * (number - 1));
    // The options travel through the data table as a plain int and get their type back here.
    const QRegularExpression writtenForm(written, QRegularExpression::PatternOptions(options));
    QVERIFY(writtenForm.isValid());
    // If the table held the written pattern itself, the comparison below would prove nothing.
    QVERIFY(rule.mPattern.pattern() != written);
    int pieces = 0;
    for (const QString& text : Corpus()) {
        const QStringList expected = Pieces(writtenForm, 1, text);
        // The table's rule names its own group in mMatch, since a rewritten pattern may keep the
        // piece in another group than 1.
        QCOMPARE(Pieces(rule.mPattern, rule.mMatch, text), expected);
        pieces += expected.size();
    }
    // Two patterns that match nothing would agree everywhere, so a minimum of pieces over the
    // whole corpus is required.
    QVERIFY(pieces > 50);
}

HALVICK_TEST_GUILESS_MAIN(TstSyntaxRuleForms)
#include "tst_syntaxruleforms.moc"
