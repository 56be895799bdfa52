// Building the colouring rules of the three firmwares: counts, compiled
// patterns and their options, the order of the token types, and the colours
// each rule takes from the user's colour pairs or carries fixed.

#include "syntax/regmodule.h"
#include "testmain.h"

#include <QtTest>

using namespace RegModule;

namespace {

// Checks the rule tables themselves: how many places they have, what each place holds, and where
// its colour comes from. The tables and the colour pairs are global, and MakeSyntaxColor is the
// step that carries the pairs into the rules, so the tests set pairs, rebuild and then read. There
// is no initTestCase, because the first test needs the state before any build. A statement takes
// two neighbouring places, light and then dark, and gSyncCount gives the last place rather than
// the number of places.
constexpr int kJam = 1;
constexpr int kLatte = 2;
constexpr int kQuest = 3;

// Place of the light-background rule of statement `number` (counted from 1).
int LightPlace(int number)
{
    // Statement 18 has its light rule at place 34 and its dark one at 35.
    return 2 * (number - 1);
}

QList<int> TypesInOrder(int board)
{
    QList<int> types;
    // The bound is inclusive because gSyncCount is the last place: 53 gives the places 0 to 52 in
    // steps of two, which is 27 statements. With -1 the list stays empty.
    for (int place = 0; place <= gSyncCount(board); place += 2)
        types << gSyc(board, place).mType;
    return types;
}

} // namespace

class TstSyntaxRules : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs the slots in the order they are declared, so this one has to stay first; any
    // test that builds the rules would change what it looks at.
    void nothingIsBuiltAndPairsAreBlackAtStart();
    void rebuildingGivesTheSameCounts();
    void everyRuleCompilesWithItsSetsOptions();
    void neighbouringPlacesHoldOneRule();
    void tokenTypesComeInTheirOrder_data();
    void tokenTypesComeInTheirOrder();
    void kindRulesTakeThePairsAtTheRebuild();
    void fixedColours_data();
    void fixedColours();
};

void TstSyntaxRules::nothingIsBuiltAndPairsAreBlackAtStart()
{
    // Boards 0 and 4 lie just outside the three sets and have to answer -1 like a set that is not
    // built yet.
    for (int board = 0; board <= 4; ++board)
        QCOMPARE(gSyncCount(board), -1);
    for (int kind = 0; kind < kSyntaxColorPairCount; ++kind) {
        // A default QColor is invalid and differs from black, so the pairs must hold real black
        // from the start.
        QCOMPARE(SyntaxColorPairOf(kind)[kLightBackground], QColor(Qt::black));
        QCOMPARE(SyntaxColorPairOf(kind)[kBlackBackground], QColor(Qt::black));
    }
}

void TstSyntaxRules::rebuildingGivesTheSameCounts()
{
    // The second round shows that a build replaces the tables. If it appended, the 54 places of
    // IchigoJam would become 108 and the last place 107.
    for (int round = 0; round < 2; ++round) {
        MakeSyntaxColor();
        QCOMPARE(gSyncCount(kJam), 53);
        QCOMPARE(gSyncCount(kLatte), 35);
        QCOMPARE(gSyncCount(kQuest), 51);
        QCOMPARE(gSyncCount(0), -1);
        QCOMPARE(gSyncCount(4), -1);
    }
}

void TstSyntaxRules::everyRuleCompilesWithItsSetsOptions()
{
    MakeSyntaxColor();
    const QRegularExpression::PatternOptions basic =
        QRegularExpression::MultilineOption | QRegularExpression::CaseInsensitiveOption;
    const QMap<int, QRegularExpression::PatternOptions> optionsOfBoard{
        {kJam, basic}, {kLatte, QRegularExpression::MultilineOption}, {kQuest, basic}};
    int statements = 0;
    for (int board = kJam; board <= kQuest; ++board) {
        for (int place = 0; place <= gSyncCount(board); ++place) {
            const QRegularExpression& pattern = gSyc(board, place).mPattern;
            // Checked first, since an invalid pattern has no usable group count for the comparison
            // further down.
            QVERIFY2(pattern.isValid(), qPrintable(QStringLiteral("board %1 place %2: %3")
                                                       .arg(board).arg(place).arg(pattern.errorString())));
            QCOMPARE(pattern.patternOptions(), optionsOfBoard[board]);
            // A group number above the pattern's count would never capture anything, and the rule
            // would mark nothing.
            QVERIFY(gSyc(board, place).mMatch <= pattern.captureCount());
            if (place % 2 == 0)
                ++statements;
        }
    }
    // The last places 53, 35 and 51 mean 27, 18 and 26 statements, 71 together.
    QCOMPARE(statements, 71);
}

void TstSyntaxRules::neighbouringPlacesHoldOneRule()
{
    MakeSyntaxColor();
    for (int board = kJam; board <= kQuest; ++board) {
        // An odd last place means an even number of places, so place + 1 in the loop below always
        // exists.
        QCOMPARE(gSyncCount(board) % 2, 1);
        for (int place = 0; place < gSyncCount(board); place += 2) {
            const MyRegStyle& light = gSyc(board, place);
            const MyRegStyle& dark = gSyc(board, place + 1);
            QCOMPARE(dark.mPattern, light.mPattern);
            QCOMPARE(dark.mType, light.mType);
            QCOMPARE(dark.mMatch, light.mMatch);
        }
    }
}

void TstSyntaxRules::tokenTypesComeInTheirOrder_data()
{
    // Later rules paint over earlier ones, so the order decides which type
    // wins: strings and comments last, over everything inside them.
    QTest::addColumn<int>("board");
    QTest::addColumn<QList<int>>("types");
    // The place in this list is the statement number less one: the 15 at index 20 is statement 21,
    // the micro:bit words.
    QTest::newRow("IchigoJam BASIC")
        << kJam << QList<int>{1, 0, 6, 6, 6, 6, 3, 2, 11, 11, 1, 1, 1, 1,
                              9, 8, 10, 12, 12, 12, 15, 13, 14, 7, 1, 4, 5};
    QTest::newRow("IchigoLatte")
        << kLatte << QList<int>{1, 6, 3, 11, 11, 11, 1, 1, 9, 8, 10, 8, 12, 12, 13, 14, 4, 5};
    // Without the 15, the statements after number 20 move up by one, so comments are number 26
    // here and 27 for IchigoJam.
    QTest::newRow("IchigonQuest, no micro:bit words")
        << kQuest << QList<int>{1, 0, 6, 6, 6, 6, 3, 2, 11, 11, 1, 1, 1, 1,
                                9, 8, 10, 12, 12, 12, 13, 14, 7, 1, 4, 5};
}

void TstSyntaxRules::tokenTypesComeInTheirOrder()
{
    QFETCH(int, board);
    QFETCH(QList<int>, types);
    MakeSyntaxColor();
    QCOMPARE(TypesInOrder(board), types);
}

void TstSyntaxRules::kindRulesTakeThePairsAtTheRebuild()
{
    // Red holds the kind, while green and blue tell the background, so a rule that took the wrong
    // pair or the wrong half would show it.
    for (int kind = 0; kind < kSyntaxColorPairCount; ++kind)
        SyntaxColorPairOf(kind) = {QColor(kind, 10, 20), QColor(kind, 30, 40)};
    MakeSyntaxColor();
    int kindRules = 0;
    for (int board = kJam; board <= kQuest; ++board) {
        for (int place = 0; place < gSyncCount(board); place += 2) {
            const int type = gSyc(board, place).mType;
            // Types from this count upwards have no pair; their rules carry fixed colours.
            if (type >= kSyntaxColorPairCount)
                continue;
            ++kindRules;
            QCOMPARE(gSyc(board, place).mColor, QColor(type, 10, 20));
            QCOMPARE(gSyc(board, place + 1).mColor, QColor(type, 30, 40));
        }
    }
    // Makes sure the loop did not skip every rule.
    QVERIFY(kindRules > 0);

    // gNumcolor is the pair of kind 1, the type of the first IchigoJam rule. The check before the
    // rebuild still finds the old colour, the ones after it the new pair.
    gNumcolor = {QColor(0x112233), QColor(0x445566)};
    QCOMPARE(gSyc(kJam, 0).mColor, QColor(1, 10, 20));
    MakeSyntaxColor();
    QCOMPARE(gSyc(kJam, 0).mColor, QColor(0x112233));
    QCOMPARE(gSyc(kJam, 1).mColor, QColor(0x445566));
    // FindColor derives another colour from the rule's own: here the channels 17, 34 and 51 become
    // 50, 101 and 152.
    QCOMPARE(gSyc(kJam, 0).FindColor(), QColor(0x326598));
}

void TstSyntaxRules::fixedColours_data()
{
    QTest::addColumn<int>("board");
    QTest::addColumn<int>("number");
    QTest::addColumn<QRgb>("light");
    QTest::addColumn<QRgb>("dark");
    QTest::newRow("IchigoJam IN") << kJam << 18 << QRgb(0x000000) << QRgb(0xFFFFFF);
    QTest::newRow("IchigoJam FILES") << kJam << 19 << QRgb(0x000000) << QRgb(0xFFFFFF);
    QTest::newRow("IchigoJam commands") << kJam << 20 << QRgb(0x0F0F0F) << QRgb(0xF0F0F0);
    // The one row with the same colour on both backgrounds.
    QTest::newRow("IchigoJam micro:bit words") << kJam << 21 << QRgb(0xCD6906) << QRgb(0xCD6906);
    QTest::newRow("IchigoJam delimiters") << kJam << 22 << QRgb(0x050505) << QRgb(0xFAFAFA);
    QTest::newRow("IchigoJam white space") << kJam << 23 << QRgb(0x000000) << QRgb(0xFFFFFF);
    QTest::newRow("IchigoLatte commands") << kLatte << 14 << QRgb(0x0F0F0F) << QRgb(0xF0F0F0);
    QTest::newRow("IchigoLatte white space") << kLatte << 16 << QRgb(0x000000) << QRgb(0xFFFFFF);
    QTest::newRow("IchigonQuest commands") << kQuest << 20 << QRgb(0x0F0F0F) << QRgb(0xF0F0F0);
    QTest::newRow("IchigonQuest delimiters") << kQuest << 21 << QRgb(0x050505) << QRgb(0xFAFAFA);
}

void TstSyntaxRules::fixedColours()
{
    QFETCH(int, board);
    QFETCH(int, number);
    QFETCH(QRgb, light);
    QFETCH(QRgb, dark);
    for (int kind = 0; kind < kSyntaxColorPairCount; ++kind)
        SyntaxColorPairOf(kind) = {QColor(Qt::red), QColor(Qt::green)};
    MakeSyntaxColor();
    // QColor made from a QRgb ignores the alpha byte and is opaque, so the six-digit values can be
    // compared as they are.
    QCOMPARE(gSyc(board, LightPlace(number)).mColor, QColor(light));
    QCOMPARE(gSyc(board, LightPlace(number) + 1).mColor, QColor(dark));
}

HALVICK_TEST_GUILESS_MAIN(TstSyntaxRules)
#include "tst_syntaxrules.moc"
