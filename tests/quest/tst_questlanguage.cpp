// The IchigonQuest word lists: empty until filled, filled once with the words
// of all six variants, read in the variant in use, and a stored variant that
// is no variant falls back to the first.

#include "quest/questboxnames.h"
#include "quest/questlanguage.h"
#include "testmain.h"

#include <QtTest>

#include <climits>

namespace {

// Holds the addresses of the global lists, not copies, so the tests see the lists change as they
// are filled. A new word list must be added here, or the tests for empty and filled lists pass it
// over; its words need a row in words_data as well.
const QList<const QStringList*> kAllLists = {
        &QuestLanguage::gQSpell,
        &QuestLanguage::gQItem,
        &QuestLanguage::gQModify,
        &QuestLanguage::gQInsert,
        &QuestLanguage::gQDelete,
        &QuestLanguage::gQDelEmpLine,
        &QuestLanguage::gQDeleteAll,
        &QuestLanguage::gQCopy,
        &QuestLanguage::gQOn,
        &QuestLanguage::gQOff,
        &QuestLanguage::gQBoxM,
        &QuestLanguage::gQNum,
        &QuestLanguage::gQSec,
        &QuestLanguage::gQJourney,
        &QuestLanguage::gQLet,
        &QuestLanguage::gQAdd,
        &QuestLanguage::gQSub,
        &QuestLanguage::gQMul,
        &QuestLanguage::gQDiv,
        &QuestLanguage::gQMod,
        &QuestLanguage::gQEqual,
        &QuestLanguage::gQOver,
        &QuestLanguage::gQUnder,
        &QuestLanguage::gQUnequal,
        &QuestLanguage::gQButton,
        &QuestLanguage::gQUp,
        &QuestLanguage::gQDown,
        &QuestLanguage::gQLeft,
        &QuestLanguage::gQRight,
        &QuestLanguage::gQEnter,
        &QuestLanguage::gQOk,
        &QuestLanguage::gQLED,
        &QuestLanguage::gQOut,
        &QuestLanguage::gQPwm,
        &QuestLanguage::gQWait,
        &QuestLanguage::gQGoto,
        &QuestLanguage::gQIn,
        &QuestLanguage::gQAna,
        &QuestLanguage::gQBtn,
        &QuestLanguage::gQRnd,
        &QuestLanguage::gQGoif,
        &QuestLanguage::gQEnd,
        &QuestLanguage::gQCls,
        &QuestLanguage::gQPrint,
        &QuestLanguage::gQLc,
        &QuestLanguage::gQScr,
        &QuestLanguage::gQLrun,
        &QuestLanguage::gQBeep,
        &QuestLanguage::gQClt,
        &QuestLanguage::gQTick,
        &QuestLanguage::gQOutp,
        &QuestLanguage::gQAccel,
        &QuestLanguage::gQMagnet,
        &QuestLanguage::gQTemp,
        &QuestLanguage::gQRadioT,
        &QuestLanguage::gQRadioR,
        &QuestLanguage::gQCh,
        &QuestLanguage::gQDraw
};

QStringList boxNames()
{
    return QStringList(QuestModule::gQBoxA.begin(), QuestModule::gQBoxA.end());
}

// Builds the eight names in box order: with the word "Box" these are "Box#" for box 0, then "BoxA"
// to "BoxG".
QStringList expectedBoxNames(const QString& boxWord)
{
    QStringList names{boxWord + u'#'};
    for (char16_t letter = u'A'; letter <= u'G'; ++letter)
        names.append(boxWord + QChar(letter));
    return names;
}

} // namespace

// Lets a pointer to a list be a column of test data, stored by addColumn and read back by QFETCH.
Q_DECLARE_METATYPE(const QStringList*)

class TestQuestLanguage : public QObject {
    Q_OBJECT

private slots:
    // These three run first and in this order: the lists can be filled only once.
    void emptyUntilFilled();
    // Every later test reads the lists filled here, so none of them can be run on its own.
    void fillingUsesStoredVariant();
    void secondFillingChangesNothing();

    void words_data();
    void words();
    void wordFollowsVariant_data();
    void wordFollowsVariant();
    void sharedWordsStayInTheirLists();
    void storedVariant_data();
    void storedVariant();
};

// Depends on nothing in this program having filled the lists before, which is why it comes first.
void TestQuestLanguage::emptyUntilFilled()
{
    for (const QStringList* list : kAllLists)
        QVERIFY(list->isEmpty());
    // With no words yet, Word must give an empty string and not reach for an entry that is not
    // there.
    QCOMPARE(QuestLanguage::Word(QuestLanguage::gQSpell), QString());
}

void TestQuestLanguage::fillingUsesStoredVariant()
{
    // A variant other than 0 is chosen before filling, to show that filling keeps the choice: the
    // LED word read below is entry 3 of its list, where a reset to 0 would give "LED".
    QuestLanguage::UseVariant(3);
    QuestLanguage::SetQuestLang();
    for (const QStringList* list : kAllLists)
        QCOMPARE(list->size(), QuestLanguage::kVariantCount);
    // SetQuestLang builds the box names too; SetBoxLang is not called in this test.
    QCOMPARE(boxNames(), expectedBoxNames(QStringLiteral(u"はこ")));
    QCOMPARE(QuestLanguage::Word(QuestLanguage::gQLED), QStringLiteral(u"ぴか"));
}

void TestQuestLanguage::secondFillingChangesNothing()
{
    // Remembers where each list keeps its words. Comparing the words alone would not notice a
    // second filling, since it would write the same ones. constData is used because it does not
    // detach the list, which could move the words by itself.
    QList<const QString*> storage;
    for (const QStringList* list : kAllLists)
        storage.append(list->constData());

    // Variant 0 has another box word, so names built again would start with "Box".
    QuestLanguage::UseVariant(0);
    QuestLanguage::SetQuestLang();

    for (int i = 0; i < kAllLists.size(); ++i)
        QCOMPARE(kAllLists[i]->constData(), storage[i]);
    // The names still carry the word of variant 3: neither choosing a variant nor a second filling
    // builds them anew.
    QCOMPARE(boxNames(), expectedBoxNames(QStringLiteral(u"はこ")));
}

// Each row gives the full content of one list in the order of the variants: English, ABC,
// hiragana, Fukui, Kansai, Hokkaido. The order counts, as the number of the variant is the index
// into the list.
void TestQuestLanguage::words_data()
{
    QTest::addColumn<const QStringList*>("list");
    QTest::addColumn<QStringList>("expected");
    // Words of the interface exist in two forms only: English for variant 0 and one hiragana word
    // that fills the other five entries.
    const auto interfaceRow = [](const char* name, const QStringList& list, const char16_t* english,
                                 const char16_t* hiragana) {
        const QString word = QString::fromUtf16(hiragana);
        // The list is taken by reference so that its address is that of the global list and stays
        // valid when the row is used later. A parameter by value would leave a dangling pointer.
        QTest::newRow(name) << &list << QStringList{QString::fromUtf16(english), word, word, word, word, word};
    };
    // Command words differ by dialect. The keyword fills both of the first two entries, because
    // the ABC variant shows commands in Latin letters although its interface words are hiragana.
    const auto commandRow = [](const char* name, const QStringList& list, const char16_t* keyword,
                               const char16_t* hiragana, const char16_t* fukui, const char16_t* kansai,
                               const char16_t* hokkaido) {
        const QString key = QString::fromUtf16(keyword);
        QTest::newRow(name) << &list
                            << QStringList{key,
                                           key,
                                           QString::fromUtf16(hiragana),
                                           QString::fromUtf16(fukui),
                                           QString::fromUtf16(kansai),
                                           QString::fromUtf16(hokkaido)};
    };
    interfaceRow("gQSpell", QuestLanguage::gQSpell, u"SPELL", u"じゅもん");
    interfaceRow("gQItem", QuestLanguage::gQItem, u"ITEM", u"どうぐ");
    interfaceRow("gQModify", QuestLanguage::gQModify, u"MODIFY", u"かえる");
    interfaceRow("gQInsert", QuestLanguage::gQInsert, u"INSERT", u"いれる");
    interfaceRow("gQDelete", QuestLanguage::gQDelete, u"DELETE", u"けす");
    interfaceRow("gQDelEmpLine", QuestLanguage::gQDelEmpLine, u"DELETE EMPTY LINE", u"からの ぎょうを けす");
    interfaceRow("gQDeleteAll", QuestLanguage::gQDeleteAll, u"DELETE ALL", u"すべてを けす");
    interfaceRow("gQCopy", QuestLanguage::gQCopy, u"COPY", u"こぴー");
    interfaceRow("gQOn", QuestLanguage::gQOn, u"ON", u"つける");
    interfaceRow("gQOff", QuestLanguage::gQOff, u"OFF", u"けす");
    // The box names are built from this word, so a change here also changes what expectedBoxNames
    // must be given.
    interfaceRow("gQBoxM", QuestLanguage::gQBoxM, u"Box", u"はこ");
    interfaceRow("gQNum", QuestLanguage::gQNum, u"NUMBER", u"かず");
    interfaceRow("gQSec", QuestLanguage::gQSec, u"sec", u"びょう");
    interfaceRow("gQJourney", QuestLanguage::gQJourney, u"JOURNEY", u"ぼうけん");
    // For the calculations the sign is part of the word in both languages.
    interfaceRow("gQLet", QuestLanguage::gQLet, u"= LET", u"= いれる");
    interfaceRow("gQAdd", QuestLanguage::gQAdd, u"+ ADD", u"+ たす");
    interfaceRow("gQSub", QuestLanguage::gQSub, u"- SUB", u"- ひく");
    interfaceRow("gQMul", QuestLanguage::gQMul, u"* MUL", u"* かける");
    interfaceRow("gQDiv", QuestLanguage::gQDiv, u"/ DIV", u"/ わる");
    interfaceRow("gQMod", QuestLanguage::gQMod, u"% MOD", u"% あまり");
    interfaceRow("gQEqual", QuestLanguage::gQEqual, u"EQUAL", u"ひとしい");
    interfaceRow("gQOver", QuestLanguage::gQOver, u"OVER", u"おおきい");
    interfaceRow("gQUnder", QuestLanguage::gQUnder, u"UNDER", u"ちいさい");
    interfaceRow("gQUnequal", QuestLanguage::gQUnequal, u"UNEQUAL", u"ひとしくない");
    interfaceRow("gQButton", QuestLanguage::gQButton, u"BUTTON", u"ぼたん");
    interfaceRow("gQUp", QuestLanguage::gQUp, u"UP", u"うえ");
    interfaceRow("gQDown", QuestLanguage::gQDown, u"DOWN", u"した");
    interfaceRow("gQLeft", QuestLanguage::gQLeft, u"LEFT", u"ひだり");
    interfaceRow("gQRight", QuestLanguage::gQRight, u"RIGHT", u"みぎ");
    interfaceRow("gQEnter", QuestLanguage::gQEnter, u"ENTER", u"えんたー");
    interfaceRow("gQOk", QuestLanguage::gQOk, u"OK", u"けってい");

    // The four words after the keyword are hiragana, Fukui, Kansai and Hokkaido, so the Fukui word
    // lands at index 3.
    commandRow("gQLED", QuestLanguage::gQLED, u"LED", u"らいと", u"ぴか", u"ちか", u"でんき");
    commandRow("gQOut", QuestLanguage::gQOut, u"OUT", u"あうと", u"だすの", u"おら", u"はばく");
    commandRow("gQPwm", QuestLanguage::gQPwm, u"PWM", u"ぱるす", u"たまにの", u"ちら", u"どんだけ");
    // Two dialects may share a word, as Fukui and Kansai do here; each still has its own entry.
    commandRow("gQWait", QuestLanguage::gQWait, u"WAIT", u"うぇいと", u"たんま", u"たんま", u"まつべし");
    commandRow("gQGoto", QuestLanguage::gQGoto, u"GOTO", u"ごーとぅ", u"いくでの", u"とぶん", u"いくべさ");
    commandRow("gQIn", QuestLanguage::gQIn, u"IN", u"いん", u"どっち", u"あるん", u"あてがう");
    commandRow("gQAna", QuestLanguage::gQAna, u"ANA", u"あなろぐ", u"どんくらい", u"あなん", u"なんぼきた");
    commandRow("gQBtn", QuestLanguage::gQBtn, u"BTN", u"ぼたん", u"おすんか", u"おすん", u"おささる");
    commandRow("gQRnd", QuestLanguage::gQRnd, u"RND", u"らんだむ", u"なんか", u"なんか", u"わやくちゃ");
    commandRow("gQGoif", QuestLanguage::gQGoif, u"GOIF", u"ごーいふ", u"いくんか", u"とぶんか", u"したらいくさ");
    commandRow("gQEnd", QuestLanguage::gQEnd, u"END", u"えんど", u"やーめぴ", u"やんぴ", u"したっけ");
    commandRow("gQCls", QuestLanguage::gQCls, u"CLS", u"しーえるえす", u"なしの", u"なしや", u"けしてけれ");
    commandRow("gQPrint", QuestLanguage::gQPrint, u"PRINT", u"ぷりんと", u"ぷ", u"ぷ", u"かくべ");
    commandRow("gQLc", QuestLanguage::gQLc, u"LC", u"ろけーと", u"そこの", u"そこな", u"どこさかく");
    commandRow("gQScr", QuestLanguage::gQScr, u"SCR", u"すくりーん", u"なんやし", u"それな", u"なにあるさ");
    commandRow("gQLrun", QuestLanguage::gQLrun, u"LRUN", u"えるらん", u"やろっさ", u"やんで", u"どれやるさ");
    commandRow("gQBeep", QuestLanguage::gQBeep, u"BEEP", u"びーぷ", u"ぴっ", u"ぴー", u"そだれー");
    commandRow("gQClt", QuestLanguage::gQClt, u"CLT", u"しーえるてぃ", u"いまからの", u"ぜろや", u"とけいなおせ");
    commandRow("gQTick", QuestLanguage::gQTick, u"TICK", u"てぃっく", u"いつやし", u"いつや", u"なんぼたつ");
    commandRow("gQOutp", QuestLanguage::gQOutp, u"OUTP", u"あうとぴー", u"だすのぴ", u"おらぴ", u"ぱるすはく");
    // From here on the dialects have no words of their own, yet the word is written four times,
    // since commandRow fills each entry from its own argument.
    commandRow("gQAccel", QuestLanguage::gQAccel, u"ACCEL", u"あくせる", u"あくせる", u"あくせる", u"あくせる");
    commandRow("gQMagnet", QuestLanguage::gQMagnet, u"MAGNET", u"じしゃく", u"じしゃく", u"じしゃく", u"じしゃく");
    commandRow("gQTemp", QuestLanguage::gQTemp, u"TEMP", u"おんど", u"おんど", u"おんど", u"おんど");
    // Only the closing Latin letter tells this word from the next one.
    commandRow("gQRadioT", QuestLanguage::gQRadioT, u"RADIOT", u"でんぱT", u"でんぱT", u"でんぱT", u"でんぱT");
    commandRow("gQRadioR", QuestLanguage::gQRadioR, u"RADIOR", u"でんぱR", u"でんぱR", u"でんぱR", u"でんぱR");
    commandRow("gQCh", QuestLanguage::gQCh, u"CH", u"ちゃんねる", u"ちゃんねる", u"ちゃんねる", u"ちゃんねる");
    commandRow("gQDraw", QuestLanguage::gQDraw, u"DRAW", u"おえかき", u"おえかき", u"おえかき", u"おえかき");
}

void TestQuestLanguage::words()
{
    QFETCH(const QStringList*, list);
    QFETCH(QStringList, expected);
    // Comparing whole lists checks their length and order along with the words, so a missing or
    // extra entry fails too.
    QCOMPARE(*list, expected);
}

// One interface word and one command word are followed, because the two kinds change at different
// places: variant 1 already has the hiragana interface word but still the keyword WAIT, and the
// command changes only at variant 2.
void TestQuestLanguage::wordFollowsVariant_data()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<QString>("confirm");
    QTest::addColumn<QString>("wait");
    QTest::newRow("en") << 0 << QStringLiteral("OK") << QStringLiteral("WAIT");
    QTest::newRow("ABC") << 1 << QStringLiteral(u"けってい") << QStringLiteral("WAIT");
    QTest::newRow("hiragana") << 2 << QStringLiteral(u"けってい") << QStringLiteral(u"うぇいと");
    QTest::newRow("Fukui") << 3 << QStringLiteral(u"けってい") << QStringLiteral(u"たんま");
    // Expects the same words as Fukui, so this table alone would not notice variants 3 and 4 being
    // mixed up; the table of all words does.
    QTest::newRow("Kansai") << 4 << QStringLiteral(u"けってい") << QStringLiteral(u"たんま");
    QTest::newRow("Hokkaido") << 5 << QStringLiteral(u"けってい") << QStringLiteral(u"まつべし");
}

void TestQuestLanguage::wordFollowsVariant()
{
    QFETCH(int, variant);
    QFETCH(QString, confirm);
    QFETCH(QString, wait);
    // The lists are not filled again here: Word picks the entry of the variant in use at each
    // call, so a change of variant takes effect at once.
    QuestLanguage::UseVariant(variant);
    QCOMPARE(QuestLanguage::Word(QuestLanguage::gQOk), confirm);
    QCOMPARE(QuestLanguage::Word(QuestLanguage::gQWait), wait);
}

void TestQuestLanguage::sharedWordsStayInTheirLists()
{
    // Equal words in different lists are allowed; each list keeps its own key.
    QuestLanguage::UseVariant(2);
    // In hiragana both are the word for erasing, so a word on screen does not tell which list it
    // came from.
    QCOMPARE(QuestLanguage::Word(QuestLanguage::gQOff), QuestLanguage::Word(QuestLanguage::gQDelete));
    QCOMPARE(QuestLanguage::Word(QuestLanguage::gQButton), QuestLanguage::Word(QuestLanguage::gQBtn));
    // The first entry is the English word and serves as the key: OFF against DELETE, and BUTTON
    // against BTN below.
    QCOMPARE_NE(QuestLanguage::gQOff.first(), QuestLanguage::gQDelete.first());
    QCOMPARE_NE(QuestLanguage::gQButton.first(), QuestLanguage::gQBtn.first());
}

void TestQuestLanguage::storedVariant_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("variant");
    // Numbers from 0 to the last variant must come back unchanged.
    for (int v = 0; v < QuestLanguage::kVariantCount; ++v)
        QTest::addRow("variant %d", v) << v << v;
    // The six variants are numbered 0 to 5, so 6 is the first number that is none.
    QTest::newRow("one past the last") << 6 << 0;
    QTest::newRow("negative") << -1 << 0;
    // The two extremes of int catch a range test that calculates with the number and overflows.
    QTest::newRow("large") << INT_MAX << 0;
    QTest::newRow("most negative") << INT_MIN << 0;
}

void TestQuestLanguage::storedVariant()
{
    QFETCH(int, stored);
    QFETCH(int, variant);
    // Starts from the last variant so that a fallback shows: if a bad number were merely ignored,
    // 5 would remain instead of 0.
    QuestLanguage::UseVariant(5);
    QuestLanguage::UseVariant(stored);
    QCOMPARE(QuestLanguage::gQLn, variant);
    // The number kept must also work as an index, so a word is read with it; this needs the lists
    // filled by the earlier test.
    QVERIFY(!QuestLanguage::Word(QuestLanguage::gQBoxM).isEmpty());
}

HALVICK_TEST_GUILESS_MAIN(TestQuestLanguage)
#include "tst_questlanguage.moc"
