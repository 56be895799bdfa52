// The IchigonQuest command panel: the display buttons and listing columns
// of its editor, the controls enabled for the pane shown, the word variant
// and micro:Dake option kept in the preferences, box 0's BASIC notation,
// command words put into the BASIC text, and a panel without an editor.

#include "fakequesteditor.h"
#include "prefs/preferclass.h"
#include "quest/questboxnames.h"
#include "quest/questlanguage.h"
#include "panels/comquestfunkcc.h"
#include "panels/navicc.h"
#include "testenvironment.h"
#include "testmain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// Gives the states in the order of the display buttons' indexes, which are also the pane modes: 0
// BASIC, 1 Journey, 2 HEX. {false, true, false} therefore means that Journey is pressed.
QList<bool> Pressed(const ComQuestFunkCC& panel)
{
    return {panel.QDispBB(0)->isChecked(), panel.QDispBB(1)->isChecked(), panel.QDispBB(2)->isChecked()};
}

QString PreferencesText()
{
    // Reads the file from disk on each call, so a test sees what has really been written at that
    // moment. A file that can't be opened gives an empty string, on which the contains() checks
    // fail.
    QFile file(PreferClass::PreferFile());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

// The panel works on global state: the preferences behind gPref, the word variant, and the names
// and notation of the boxes. init() puts these back before each test, so the tests don't depend on
// their order. FakeQuestEditor stands in for the editor and records the calls it gets as text,
// which makes both the calls and their order comparable.
class TestComQuestFunkCC : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TestEnvironment::UseCleanStandardPaths(); }
    void init()
    {
        // The pointer is set again for each test because cleanup() clears it; the panels read
        // their starting values through it.
        mPref = PreferClass();
        AppModule::gPref = &mPref;
        QuestLanguage::SetQuestLang();
        QuestLanguage::UseVariant(0);
        // Runs after the variant is back at 0, because the box names follow the variant: under
        // variant 2, box 1 is はこA.
        QuestModule::SetBoxLang();
        // Two tests check that no file exists after their steps, so one left by an earlier test
        // would make them fail.
        QFile::remove(PreferClass::PreferFile());
    }
    void cleanup() { AppModule::gPref = nullptr; }

    void aNewPanelShowsJourneyAndBothColumns();
    void displayButtonsSwitchTheEditorsPane();
    void withoutAnEditorTheButtonsKeepTheirValues();
    void controlsFollowThePaneShown_data();
    void controlsFollowThePaneShown();
    void columnSwitchesRebuildTheListing();
    void anotherVariantIsStoredAndShown();
    void theCurrentVariantWritesNothing();
    void microDakeIsStored();
    void boxZeroIsWrittenAsChosen();
    void commandWordsGoIntoTheText();
    void theNavigationPanelShowsItForIchigonQuest();

private:
    PreferClass mPref;
};

void TestComQuestFunkCC::aNewPanelShowsJourneyAndBothColumns()
{
    // The preference and the variant are set before the panel is built, since it takes its
    // starting values from them while it is constructed.
    mPref.mQuestMicro = 1;
    QuestLanguage::UseVariant(4);
    ComQuestFunkCC panel;
    QCOMPARE(Pressed(panel), (QList<bool>{false, true, false}));
    QVERIFY(panel.QProgCB()->isChecked());
    QVERIFY(panel.QStepCB()->isChecked());
    QVERIFY(panel.QSaveReadableCB()->isChecked());
    QVERIFY(panel.microDakeCB()->isChecked());
    QCOMPARE(panel.QestLangPM()->currentIndex(), 4);
    // No command is selected at the start, so that picking any entry, even the first, counts as a
    // change of the index.
    QCOMPARE(panel.CmdPM()->currentIndex(), -1);
    QCOMPARE(panel.CmdPM()->count(), 26);
    QCOMPARE(panel.QuestBoxZeroPM()->currentText(), QStringLiteral("[0]"));
    QCOMPARE(panel.CmdLb1()->text(), QStringLiteral("Show: "));
    // Filling the controls with the stored values must not count as a choice by the user, which
    // would write the file.
    QVERIFY(!QFile::exists(PreferClass::PreferFile()));
}

void TestComQuestFunkCC::displayButtonsSwitchTheEditorsPane()
{
    FakeQuestEditor editor;
    ComQuestFunkCC panel;
    panel.SetEw(&editor);
    QTest::mouseClick(panel.QDispBB(2), Qt::LeftButton);
    QCOMPARE(Pressed(panel), (QList<bool>{false, false, true}));
    // The second click finds the button already pressed. It must stay down instead of toggling
    // off, and the editor is still asked for the pane again.
    QTest::mouseClick(panel.QDispBB(2), Qt::LeftButton);
    QCOMPARE(Pressed(panel), (QList<bool>{false, false, true}));
    QTest::mouseClick(panel.QDispBB(0), Qt::LeftButton);
    QCOMPARE(Pressed(panel), (QList<bool>{true, false, false}));
    QCOMPARE(editor.calls, (QStringList{"ChangeQuestDataType 2", "ChangeQuestDataType 2", "ChangeQuestDataType 0"}));
}

void TestComQuestFunkCC::withoutAnEditorTheButtonsKeepTheirValues()
{
    ComQuestFunkCC panel;
    for (int index : {0, 1, 2})
        QTest::mouseClick(panel.QDispBB(index), Qt::LeftButton);
    // Without an editor no pane can change, so Journey stays pressed whichever button is clicked.
    QCOMPARE(Pressed(panel), (QList<bool>{false, true, false}));
    auto* editor = new FakeQuestEditor;
    panel.SetEw(editor);
    // The panel isn't told of the deletion. The next click must find the editor gone and behave as
    // if none had been set.
    delete editor;
    QTest::mouseClick(panel.QDispBB(2), Qt::LeftButton);
    QCOMPARE(Pressed(panel), (QList<bool>{false, true, false}));
}

void TestComQuestFunkCC::controlsFollowThePaneShown_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("basic");
    QTest::addColumn<bool>("journey");
    QTest::newRow("BASIC") << 0 << true << false;
    QTest::newRow("Journey") << 1 << false << true;
    QTest::newRow("HEX") << 2 << false << false;
    // A mode outside 0 to 2 disables both groups, just as HEX does.
    QTest::newRow("any other") << 3 << false << false;
}

void TestComQuestFunkCC::controlsFollowThePaneShown()
{
    QFETCH(int, mode);
    QFETCH(bool, basic);
    QFETCH(bool, journey);
    ComQuestFunkCC panel;
    panel.SetDataTypeControls(mode);
    // The list's type is written out because labels and combo boxes have different pointer types,
    // from which a plain braced list can't deduce one.
    for (QWidget* control : std::initializer_list<QWidget*>{panel.CmdLb(), panel.CmdPM(), panel.BoxLb(), panel.QuestBoxZeroPM()})
        QCOMPARE(control->isEnabled(), basic);
    for (QWidget* control : std::initializer_list<QWidget*>{panel.QProgCB(), panel.QStepCB(), panel.QestLangPM(), panel.QSaveReadableCB()})
        QCOMPARE(control->isEnabled(), journey);
    // These two don't follow the mode: the label is disabled and the check box enabled in all four
    // rows.
    QVERIFY(!panel.CmdLb1()->isEnabled());
    QVERIFY(panel.microDakeCB()->isEnabled());
}

void TestComQuestFunkCC::columnSwitchesRebuildTheListing()
{
    FakeQuestEditor editor;
    ComQuestFunkCC panel;
    panel.show();
    // Clicked before an editor is set, this only turns the column off and records nothing. That is
    // why the later click on the same box gives "SetShowQuestProg 1", while the first click on
    // QStepCB gives 0.
    panel.QProgCB()->click();
    panel.SetEw(&editor);
    panel.QStepCB()->click();
    panel.QProgCB()->click();
    QCOMPARE(editor.calls, (QStringList{"SetShowQuestStep 0", "RefreshQuestListing", "SetShowQuestProg 1", "RefreshQuestListing"}));
}

void TestComQuestFunkCC::anotherVariantIsStoredAndShown()
{
    FakeQuestEditor editor;
    ComQuestFunkCC panel;
    panel.SetEw(&editor);
    panel.QestLangPM()->setCurrentIndex(2);
    QCOMPARE(QuestLanguage::gQLn, 2);
    QCOMPARE(mPref.mQuestLang, 2);
    QVERIFY(PreferencesText().contains(QStringLiteral("QuestLang=2")));
    QCOMPARE(QuestModule::gQBoxA[1], QStringLiteral(u"はこA"));
    // One refresh is expected, since the listing shows words of the variant.
    QCOMPARE(editor.calls, QStringList{"RefreshQuestListing"});
}

void TestComQuestFunkCC::theCurrentVariantWritesNothing()
{
    ComQuestFunkCC panel;
    // The panel opens at the current variant, so index 0 is no change. Index -1 is a change, but
    // means no selection and must not be stored as a variant.
    panel.QestLangPM()->setCurrentIndex(0);
    panel.QestLangPM()->setCurrentIndex(-1);
    QVERIFY(!QFile::exists(PreferClass::PreferFile()));
    QCOMPARE(QuestLanguage::gQLn, 0);
}

void TestComQuestFunkCC::microDakeIsStored()
{
    ComQuestFunkCC panel;
    panel.show();
    panel.microDakeCB()->click();
    QCOMPARE(mPref.mQuestMicro, 1);
    QVERIFY(PreferencesText().contains(QStringLiteral("QuestMicro=1")));
    panel.microDakeCB()->click();
    QCOMPARE(mPref.mQuestMicro, 0);
    QVERIFY(PreferencesText().contains(QStringLiteral("QuestMicro=0")));
    // A panel built afterwards takes the stored 0, so the option outlives the panel that set it.
    ComQuestFunkCC later;
    QVERIFY(!later.microDakeCB()->isChecked());
}

void TestComQuestFunkCC::boxZeroIsWrittenAsChosen()
{
    ComQuestFunkCC panel;
    panel.QuestBoxZeroPM()->setCurrentIndex(0);
    QCOMPARE(QuestModule::gQuestBoxZero, QStringLiteral("#"));
    QCOMPARE(QuestModule::gQBoxA[0], QStringLiteral("Box#"));
    // Building a panel puts the shared notation back to [0], even while the first panel, where #
    // was chosen, still exists.
    ComQuestFunkCC another;
    QCOMPARE(QuestModule::gQuestBoxZero, QStringLiteral("[0]"));
}

void TestComQuestFunkCC::commandWordsGoIntoTheText()
{
    QPlainTextEdit text(QStringLiteral("1 OUT1\n"));
    QTextCursor cursor = text.textCursor();
    // Positions 2 to 5 select OUT in "1 OUT1", so the word picked replaces the selection and the 1
    // after it stays.
    cursor.setPosition(2);
    cursor.setPosition(5, QTextCursor::KeepAnchor);
    text.setTextCursor(cursor);
    ComQuestFunkCC panel;
    panel.SetEF(&text);
    panel.CmdPM()->setCurrentIndex(3);
    QCOMPARE(text.toPlainText(), QStringLiteral("1 WAIT1\n"));
    // The list goes back to no selection after each word. Otherwise picking entry 3 again would be
    // no change of index, and the second WAIT would not go in.
    QCOMPARE(panel.CmdPM()->currentIndex(), -1);
    panel.CmdPM()->setCurrentIndex(3);
    QCOMPARE(text.toPlainText(), QStringLiteral("1 WAITWAIT1\n"));
    ComQuestFunkCC alone;
    // With no text field set the word goes nowhere, yet the list must still be cleared for the
    // next choice.
    alone.CmdPM()->setCurrentIndex(5);
    QCOMPARE(alone.CmdPM()->currentIndex(), -1);
}

void TestComQuestFunkCC::theNavigationPanelShowsItForIchigonQuest()
{
    NaviCC navi;
    navi.show();
    // Board type 3 brings up this panel and passes the type on to it; type 1 hides it again.
    navi.ChangeOS(3);
    QVERIFY(navi.CmdQtFnCC()->isVisible());
    QCOMPARE(navi.CmdQtFnCC()->TargetOS(), 3);
    navi.ChangeOS(1);
    QVERIFY(!navi.CmdQtFnCC()->isVisible());
}

HALVICK_TEST_MAIN(TestComQuestFunkCC)
#include "tst_comquestfunkcc.moc"
