// The picker chain on screen: each picker a modal window against the right
// edge of the one before, keys and clicks handed to its picker, the number
// entry and the dot picture, and the line edit menu.

#include "modalscript.h"
#include "quest/qdrawwin.h"
#include "quest/questlanguage.h"
#include "quest/questboxnames.h"
#include "questwin/questdrawdialog.h"
#include "questwin/questpickerwindows.h"
#include "recordingmessageservice.h"
#include "testenvironment.h"
#include "testmain.h"

#include <QListWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

namespace {

// The picker windows with rows keep them in a list named "lb". The number entry and the dot
// picture are worked through other widgets, so this is for windows with rows only.
QListWidget* List(QDialog* dialog)
{
    return dialog->findChild<QListWidget*>(QStringLiteral("lb"));
}

// The key goes to the list and not to the dialog, as it would for a user whose focus is on the
// rows.
void Key(QDialog* dialog, Qt::Key key)
{
    QTest::keyClick(List(dialog), key);
}

// Rows count from 0. The click goes to the viewport because a list view takes its mouse events
// there, and visualItemRect gives the row's place in the viewport's coordinates.
void ClickRow(QDialog* dialog, int row, Qt::MouseButton button = Qt::LeftButton)
{
    QListWidget* list = List(dialog);
    QTest::mouseClick(list->viewport(), button, {}, list->visualItemRect(list->item(row)).center());
}

const QString kListing = QStringLiteral(" 1 CLS\n 2 END\n\n");

} // namespace

// A test queues its steps first and then calls the picker, which returns only when the chain of
// windows is over. The steps run from a timer inside that call, so anything they capture by
// reference outlives them.
class TestQuestPickerWindows : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Done once, before any window opens. The language tables are set up here too, since init
        // only selects a variant from them.
        TestEnvironment::RegisterBoardFonts();
        QuestLanguage::SetQuestLang();
    }
    // The steps find their windows by English titles, so variant 0 has to be selected before each
    // test.
    void init()
    {
        QuestLanguage::UseVariant(0);
        QuestModule::SetBoxLang();
    }
    void returnInEveryWindowGivesTheFirstRecord();
    void eachWindowOpensBesideTheOneBefore();
    void clicksChooseAndRightClicksCancel();
    void theCloseBoxCancels();
    void theNumberEntryTakesTypedNumbersAndArrows();
    void aNumberBeyondItsFieldKeepsTheEntryOpen();
    void theDotPictureTogglesDots();
    void thePrintRowsAreBoardGlyphs();
    void theLineMenuGivesTheRow();
};

void TestQuestPickerWindows::returnInEveryWindowGivesTheFirstRecord()
{
    ModalScript script;
    script.Then(QStringLiteral("Spell or Item"), [](QDialog* d) { Key(d, Qt::Key_Return); });
    script.Then(QStringLiteral("SPELL"), [](QDialog* d) { Key(d, Qt::Key_Return); });
    script.Then(QStringLiteral("ON OFF ITEM"), [](QDialog* d) { Key(d, Qt::Key_Return); });
    // The first rows are SPELL, LED and ON: code 01, no flags, and a first word of 1.
    QCOMPARE(QuestPickerWindows::PickRecord(QPoint(100, 100), kListing), QStringLiteral("0100010000000000"));
    QVERIFY(script.Done());
}

void TestQuestPickerWindows::eachWindowOpensBesideTheOneBefore()
{
    ModalScript script;
    QRect first;
    QRect second;
    script.Then(QStringLiteral("Spell or Item"), [&](QDialog* d) {
        first = d->frameGeometry();
        Key(d, Qt::Key_Return);
    });
    script.Then(QStringLiteral("SPELL"), [&](QDialog* d) {
        second = d->frameGeometry();
        // Escape in a later window ends the whole chain, so the result is empty even though the
        // first window had its choice.
        Key(d, Qt::Key_Escape);
    });
    QCOMPARE(QuestPickerWindows::PickRecord(QPoint(120, 80), kListing), QString());
    QCOMPARE(first.topLeft(), QPoint(120, 80));
    // QRect::right() is the last column inside the rectangle, so one more is the first free
    // column. A frame 200 wide at 120 ends at 319, and the next window starts at 320.
    QCOMPARE(second.left(), first.right() + 1);
    QCOMPARE(second.top(), first.top());
}

void TestQuestPickerWindows::clicksChooseAndRightClicksCancel()
{
    ModalScript script;
    script.Then(QStringLiteral("Spell or Item"), [](QDialog* d) { ClickRow(d, 0); });
    script.Then(QStringLiteral("SPELL"), [](QDialog* d) { ClickRow(d, 4); });
    script.Then(QStringLiteral("WAIT"), [](QDialog* d) {
        QCOMPARE(List(d)->count(), 5);
        ClickRow(d, 2);
    });
    // Row 4 is WAIT, code 04, and its third row stores D007, which is 0x07D0 or 2000 milliseconds.
    QCOMPARE(QuestPickerWindows::PickRecord(QPoint(0, 0), kListing), QStringLiteral("0400D00700000000"));

    // The first script is still polling here, but its steps are used up, so it leaves these
    // windows to the new one.
    ModalScript cancelled;
    cancelled.Then(QStringLiteral("Spell or Item"), [](QDialog* d) { ClickRow(d, 0); });
    // The click lands on a valid row, so the empty result comes from the button and not from a
    // missed row.
    cancelled.Then(QStringLiteral("SPELL"), [](QDialog* d) { ClickRow(d, 3, Qt::RightButton); });
    QCOMPARE(QuestPickerWindows::PickRecord(QPoint(0, 0), kListing), QString());
    QVERIFY(cancelled.Done());
}

void TestQuestPickerWindows::theCloseBoxCancels()
{
    ModalScript script;
    script.Then(QStringLiteral("Spell or Item"), [](QDialog* d) { ClickRow(d, 1); });
    // Closing the window by its frame counts as a cancel, with the same empty result as Escape.
    script.Then(QStringLiteral("ITEM"), [](QDialog* d) { d->close(); });
    QCOMPARE(QuestPickerWindows::PickRecord(QPoint(0, 0), kListing), QString());
    QVERIFY(script.Done());
}

void TestQuestPickerWindows::theNumberEntryTakesTypedNumbersAndArrows()
{
    ModalScript script;
    script.Then(QStringLiteral("Spell or Item"), [](QDialog* d) { ClickRow(d, 1); });
    // Row 0 is Box#, so row 1 is BoxA, number 1 in the record.
    script.Then(QStringLiteral("ITEM"), [](QDialog* d) { ClickRow(d, 1); });
    script.Then(QStringLiteral("HOW?"), [](QDialog* d) { ClickRow(d, 1); });
    script.Then(QStringLiteral("What?"), [](QDialog* d) { ClickRow(d, 0); });
    script.Then(QStringLiteral("NUMBER"), [](QDialog* d) {
        auto* num = d->findChild<QLineEdit*>(QStringLiteral("num"));
        QCOMPARE(num->text(), QStringLiteral("0"));
        // The entry starts with a 0. Selecting it lets the typed digits replace it instead of
        // joining it.
        num->selectAll();
        QTest::keyClicks(num, QStringLiteral("29"));
        // The arrow has to work on the text just typed: 29 becomes 30.
        QTest::mouseClick(d->findChild<QToolButton*>(QStringLiteral("UpDownArrows1Up")), Qt::LeftButton);
        QCOMPARE(num->text(), QStringLiteral("30"));
        QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("DBtn")), Qt::LeftButton);
    });
    // Code 0A is ADD, the first word is box 1 and the second is 1E, the 30 from the entry.
    QCOMPARE(QuestPickerWindows::PickRecord(QPoint(0, 0), kListing), QStringLiteral("0A0001001E000000"));
    QVERIFY(script.Done());
}

void TestQuestPickerWindows::aNumberBeyondItsFieldKeepsTheEntryOpen()
{
    // Records the message that the refused number raises, so that its count and text can be
    // checked at the end.
    RecordingMessageService messages;
    ModalScript script;
    script.Then(QStringLiteral("Spell or Item"), [](QDialog* d) { Key(d, Qt::Key_Return); });
    script.Then(QStringLiteral("SPELL"), [](QDialog* d) { ClickRow(d, 7); });
    script.Then(QStringLiteral("Value?"), [](QDialog* d) { Key(d, Qt::Key_Return); });
    script.Then(QStringLiteral("NUMBER"), [](QDialog* d) {
        auto* num = d->findChild<QLineEdit*>(QStringLiteral("num"));
        num->selectAll();
        QTest::keyClicks(num, QStringLiteral("9"));
        QTest::keyClick(num, Qt::Key_Return);
        // The 9 is refused and the window stays open. The second try belongs in this same step,
        // because the script does not run two steps in a row on one window.
        QVERIFY(d->isVisible());
        num->selectAll();
        QTest::keyClicks(num, QStringLiteral("4"));
        QTest::keyClick(num, Qt::Key_Return);
    });
    QCOMPARE(QuestPickerWindows::PickRecord(QPoint(0, 0), kListing), QStringLiteral("0F00040000000000"));
    QCOMPARE(messages.messages.size(), 1);
    QCOMPARE(messages.messages[0].message, QStringLiteral("Enter a number from 1 to 4."));
}

void TestQuestPickerWindows::theDotPictureTogglesDots()
{
    ModalScript script;
    script.Then(QStringLiteral("DRAW"), [](QDialog* d) {
        // Dot 7 is clicked twice and ends up off, so it must not show in the record.
        for (int dot : {4, 12, 20, 7, 7})
            QTest::mouseClick(d, Qt::LeftButton, {}, QuestDrawDialog::qd(dot).center());
        // On a dot the right button toggles as the left one does, so dot 24 is set too.
        QTest::mouseClick(d, Qt::RightButton, {}, QuestDrawDialog::qd(24).center());
        QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("DBtn")), Qt::LeftButton);
    });
    QuestPickerWindows windows(QPoint(0, 0));
    QDrawWin draw(windows);
    // Each word holds ten dots, with dot n at bit n % 10 of word n / 10. Dot 4 gives 0x10 in the
    // first word, dot 12 gives 0x04 in the second, and dots 20 and 24 give 0x01 + 0x10 = 0x11 in
    // the third.
    QCOMPARE(draw.DoCmd(nullptr, QStringLiteral("21")), QStringLiteral("2100100004001100"));

    ModalScript cancelled;
    cancelled.Then(QStringLiteral("DRAW"), [](QDialog* d) {
        QTest::mouseClick(d, Qt::LeftButton, {}, QuestDrawDialog::qd(0).center());
        // Away from the dots a right click cancels, and the dot set just before is dropped with
        // the window.
        QTest::mouseClick(d, Qt::RightButton, {}, QPoint(5, 5));
    });
    QDrawWin again(windows);
    QCOMPARE(again.DoCmd(nullptr, QStringLiteral("21")), QString());
}

void TestQuestPickerWindows::thePrintRowsAreBoardGlyphs()
{
    ModalScript script;
    script.Then(QStringLiteral("Spell or Item"), [](QDialog* d) { Key(d, Qt::Key_Return); });
    script.Then(QStringLiteral("SPELL"), [](QDialog* d) { ClickRow(d, 12); });
    script.Then(QStringLiteral("CHR"), [](QDialog* d) {
        QListWidget* list = List(d);
        QCOMPARE(list->count(), 34);
        // The glyphs run downwards from code 255: row 0 is U+01FF and row 31 is U+01E0, each the
        // code plus 0x100.
        QCOMPARE(list->item(0)->text(), QString(QChar(0x1FF)));
        QCOMPARE(list->item(31)->text(), QString(QChar(0x1E0)));
        QCOMPARE(list->item(33)->text(), QStringLiteral("ITEM"));
        ClickRow(d, 1);
    });
    // Row 1 is U+01FE, and the record keeps only the character code, FE.
    QCOMPARE(QuestPickerWindows::PickRecord(QPoint(0, 0), kListing), QStringLiteral("1300FE0000000000"));
}

void TestQuestPickerWindows::theLineMenuGivesTheRow()
{
    ModalScript script;
    script.Then(QStringLiteral("Modify"), [](QDialog* d) { ClickRow(d, 2); });
    QCOMPARE(QuestPickerWindows::PickLineCommand(QPoint(0, 0)), 2);
    ModalScript escaped;
    escaped.Then(QStringLiteral("Modify"), [](QDialog* d) { Key(d, Qt::Key_Escape); });
    // Escape gives -1, because 0 already stands for the first row.
    QCOMPARE(QuestPickerWindows::PickLineCommand(QPoint(0, 0)), -1);
}

HALVICK_TEST_MAIN(TestQuestPickerWindows)
#include "tst_questpickerwindows.moc"
