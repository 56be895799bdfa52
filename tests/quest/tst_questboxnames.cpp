// The box names: empty until first built, then the box word of the variant in
// use followed by "#" for box 0 and "A" to "G" for boxes 1 to 7.

#include "quest/questboxnames.h"
#include "quest/questlanguage.h"
#include "testmain.h"

#include <QtTest>

namespace {

// Copies the names into a QStringList, so that QCOMPARE can check all of them at once and name the
// first that differs.
QStringList boxNames()
{
    return QStringList(QuestModule::gQBoxA.begin(), QuestModule::gQBoxA.end());
}

} // namespace

class TestQuestBoxNames : public QObject {
    Q_OBJECT

private slots:
    // Has to stay the first slot: Qt Test runs slots in the order they are declared, and the names
    // are global and stay built once a later test has built them.
    void emptyBeforeFirstBuild();
    void namesFollowVariant_data();
    void namesFollowVariant();
};

void TestQuestBoxNames::emptyBeforeFirstBuild()
{
    QCOMPARE(boxNames(), QStringList(8, QString()));
}

void TestQuestBoxNames::namesFollowVariant_data()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<QStringList>("names");
    const QStringList english{"Box#", "BoxA", "BoxB", "BoxC", "BoxD", "BoxE", "BoxF", "BoxG"};
    const QStringList hiragana{QStringLiteral(u"はこ#"), QStringLiteral(u"はこA"), QStringLiteral(u"はこB"),
                               QStringLiteral(u"はこC"), QStringLiteral(u"はこD"), QStringLiteral(u"はこE"),
                               QStringLiteral(u"はこF"), QStringLiteral(u"はこG")};
    QTest::newRow("en") << 0 << english;
    QTest::newRow("ABC") << 1 << hiragana;
    QTest::newRow("hiragana") << 2 << hiragana;
    QTest::newRow("Fukui") << 3 << hiragana;
    QTest::newRow("Kansai") << 4 << hiragana;
    QTest::newRow("Hokkaido") << 5 << hiragana;
}

void TestQuestBoxNames::namesFollowVariant()
{
    QFETCH(int, variant);
    QFETCH(QStringList, names);
    // The order matters: the word lists must be filled before a box word can be read from them,
    // and the variant must be chosen before SetBoxLang builds the names from it.
    QuestLanguage::SetQuestLang();
    QuestLanguage::UseVariant(variant);
    QuestModule::SetBoxLang();
    QCOMPARE(boxNames(), names);
}

HALVICK_TEST_GUILESS_MAIN(TestQuestBoxNames)
#include "tst_questboxnames.moc"
