// Picker rows written in key form show the variant's words: a whole row by
// its key (the first such row only), or the key inside every row holding
// it; the tag keeps what the row stood for.

#include "quest/questlanguage.h"
#include "quest/questpickerlist.h"
#include "testmain.h"

#include <QtTest>

// Checks how QuestLanguage rewrites the rows of a QuestPickerList in place. A test builds a list
// of key-form rows, runs a whole-row or partial replacement on it, and then reads both the shown
// texts and the tags. The language variant is state shared by all the tests, so it is set again
// before each one.
class TestQuestReplaceMenu : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once, ahead of the first init(), so the language is set before a variant
    // is chosen.
    void initTestCase() { QuestLanguage::SetQuestLang(); }
    // Runs before every test slot, which undoes the switch to variant 1 made by one of the tests.
    void init() { QuestLanguage::UseVariant(2); }
    void wholeRowsMatchTheirKeyOnly();
    void onlyTheFirstEqualRowChanges();
    void theKeyIsTaggedEvenWhenTheWordIsTheSame();
    void letterCaseDoesNotMatter();
    void partialReplacementChangesEveryRowOnce();
    void aListWithoutTheKeyStaysAsItIs();
};

void TestQuestReplaceMenu::wholeRowsMatchTheirKeyOnly()
{
    QuestPickerList list({"DELETE", "DELETE EMPTY LINE", "DELETE ALL"});
    QuestLanguage::SetReplaceMenu(list, QuestLanguage::gQDelete);
    // The parentheses keep the commas inside the braces from being taken as further macro
    // arguments.
    QCOMPARE(list.Texts(), (QStringList{u"けす"_qs, "DELETE EMPTY LINE", "DELETE ALL"}));
    QCOMPARE(list.Tag(0), u"DELETE"_qs);
    QCOMPARE(list.Tag(1), QString());
}

void TestQuestReplaceMenu::onlyTheFirstEqualRowChanges()
{
    QuestPickerList list({"ITEM", "ITEM"});
    QuestLanguage::SetReplaceMenu(list, QuestLanguage::gQItem);
    QCOMPARE(list.Texts(), (QStringList{u"どうぐ"_qs, "ITEM"}));
    QCOMPARE(list.Tag(1), QString());
}

void TestQuestReplaceMenu::theKeyIsTaggedEvenWhenTheWordIsTheSame()
{
    QuestLanguage::UseVariant(1);
    QuestPickerList list({"LED"});
    QuestLanguage::SetReplaceMenu(list, QuestLanguage::gQLED);
    QCOMPARE(list.Text(0), u"LED"_qs);
    // Text and key are equal in variant 1, so the tag is the one sign that the row was matched.
    QCOMPARE(list.Tag(0), u"LED"_qs);
}

void TestQuestReplaceMenu::letterCaseDoesNotMatter()
{
    QuestPickerList list({"Item"});
    QuestLanguage::SetReplaceMenu(list, QuestLanguage::gQItem);
    QCOMPARE(list.Text(0), u"どうぐ"_qs);
    // The tag takes the key's spelling, not the row's "Item".
    QCOMPARE(list.Tag(0), u"ITEM"_qs);
    QuestPickerList journeys({"journey0", "JOURNEY1 JOURNEY"});
    QuestLanguage::SetReplaceMenuPartially(journeys, QuestLanguage::gQJourney);
    // A row is changed at its first match alone: the second JOURNEY stays, and so does the digit
    // after the first.
    QCOMPARE(journeys.Texts(), (QStringList{u"ぼうけん0"_qs, u"ぼうけん1 JOURNEY"_qs}));
}

void TestQuestReplaceMenu::partialReplacementChangesEveryRowOnce()
{
    QuestPickerList list({"0.5 sec", "1 sec", "2 sec", "NUMBER"});
    QuestLanguage::SetReplaceMenuPartially(list, QuestLanguage::gQSec);
    QCOMPARE(list.Texts(), (QStringList{u"0.5 びょう"_qs, u"1 びょう"_qs, u"2 びょう"_qs, "NUMBER"}));
    // Partial replacement tags the row with its whole former text, not with the key "sec".
    QCOMPARE(list.Tag(0), u"0.5 sec"_qs);
    QCOMPARE(list.Tag(3), QString());
}

void TestQuestReplaceMenu::aListWithoutTheKeyStaysAsItIs()
{
    QuestPickerList list({"X", "Y"});
    QuestLanguage::SetReplaceMenu(list, QuestLanguage::gQOn);
    QuestLanguage::SetReplaceMenuPartially(list, QuestLanguage::gQSec);
    QCOMPARE(list.Texts(), (QStringList{"X", "Y"}));
    QuestPickerList empty;
    QuestLanguage::SetReplaceMenu(empty, QuestLanguage::gQOn);
    QCOMPARE(empty.RowCount(), 0);
}

HALVICK_TEST_GUILESS_MAIN(TestQuestReplaceMenu)
#include "tst_questreplacemenu.moc"
