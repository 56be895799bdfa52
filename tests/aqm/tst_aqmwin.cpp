// The AQM0802 window: its rows start consistent with their popups, the line
// is there on opening and follows the preset popups, the number form and
// Update; a popup change rewrites only its row; the fields take no value
// the LCD cannot take; the controls keep their places; the application's
// menu item opens the one window.

#include "app/windowdirectory.h"
#include "aqm/aqmwin.h"
#include "testmain.h"
#include "windowset.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace AqmInstructions;

namespace {
// After the address and the fixed #40,#0,#2,#C0 come the eight preset bytes in position order.
// Tests that change one preset expect this line with only that number different.
const QString kInitialLine = QStringLiteral("POKE #700,#40,#0,#2,#C0,#39,#14,#70,#56,#6C,#38,#C,#1");

// The columns are 0 for binary, 1 for hex and 2 for decimal, so one comparison shows that all
// three texts of a row agree.
QStringList Fields(AqmWin* window, Row row)
{
    return {window->NumberField(row, 0)->text(), window->NumberField(row, 1)->text(),
            window->NumberField(row, 2)->text()};
}
} // namespace

Q_DECLARE_METATYPE(AqmInstructions::Row)

class TstAqmWin : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void rowsStartAtTheirPopups_data();
    void rowsStartAtTheirPopups();
    void theLineIsThereOnOpening();
    void theNumberFormRewritesTheStoredBytes();
    void aRowChangeWaitsForUpdate();
    void aPresetChangeRereadsOnlyItsRow();
    void allPresetsEmptyLeaveTheFixedValues();
    void theFunctionSetPresetsFollowBitZero();
    void cgramAddressField();
    void typedValuesAreBounded();
    void everyPresetPopupListsTheSameRows();
    void controlsKeepTheirPlaces();
    void focusOrder();
    void theMenuItemOpensTheOneWindow();
};

// QtTest calls this after each test function and after each data row. Deleting the shared window
// makes the next instance() build one in its starting state, which the tests below count on.
void TstAqmWin::cleanup()
{
    delete AqmWin::instance();
}

// These are the bytes of the starting popup choices, not the lowest byte of each row. The display
// starts at 12, which is 8 plus 4 for display on, and the function set at 56, with bit 0 clear.
void TstAqmWin::rowsStartAtTheirPopups_data()
{
    QTest::addColumn<Row>("row");
    QTest::addColumn<QStringList>("fields");
    QTest::newRow("clear display") << kClearDisplay << QStringList{"`00000001", "#1", "1"};
    QTest::newRow("return home") << kReturnHome << QStringList{"`00000010", "#2", "2"};
    QTest::newRow("entry mode") << kEntryMode << QStringList{"`00000100", "#4", "4"};
    QTest::newRow("display") << kDisplay << QStringList{"`00001100", "#C", "12"};
    QTest::newRow("DDRAM address") << kDdramAddress << QStringList{"`10000000", "#80", "128"};
    QTest::newRow("function set") << kFunctionSet << QStringList{"`00111000", "#38", "56"};
    QTest::newRow("shift") << kShift << QStringList{"`00010000", "#10", "16"};
    QTest::newRow("CGRAM address") << kCgramAddress << QStringList{"`01000000", "#40", "64"};
    QTest::newRow("oscillator") << kOscillator << QStringList{"`00010100", "#14", "20"};
    QTest::newRow("ICON address") << kIconAddress << QStringList{"`01000000", "#40", "64"};
    QTest::newRow("power") << kPower << QStringList{"`01010110", "#56", "86"};
    QTest::newRow("follower") << kFollower << QStringList{"`01101100", "#6C", "108"};
    QTest::newRow("contrast") << kContrast << QStringList{"`01110000", "#70", "112"};
}

void TstAqmWin::rowsStartAtTheirPopups()
{
    QFETCH(Row, row);
    QFETCH(QStringList, fields);
    QCOMPARE(Fields(AqmWin::instance(), row), fields);
}

void TstAqmWin::theLineIsThereOnOpening()
{
    AqmWin* window = AqmWin::instance();
    // Nothing calls show() here: instance() itself has to give back a window that is already on
    // the screen.
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("AQM0802A Utilities"));
    QCOMPARE(window->TypePM()->currentText(), QStringLiteral("HEX"));
    QCOMPARE(window->AqmEF()->text(), kInitialLine);
    // These choices explain two of the starting bytes: the normal set leaves bit 0 of 56 clear,
    // and the 1/5 bias with frequency 4 gives 16 + 0 + 4 = 20.
    QCOMPARE(window->FieldPopup(kFunctionSet, 3)->currentText(), QStringLiteral("ノーマル"));
    QCOMPARE(window->FieldPopup(kOscillator, 0)->currentText(), QStringLiteral("1/5bias"));
    QCOMPARE(window->FieldPopup(kOscillator, 1)->currentText(), QStringLiteral("4"));
}

// The form popup lists BIN, DEC, HEX and MIX at 0 to 3. Choosing one writes the line again at
// once, without Update, from the bytes already stored.
void TstAqmWin::theNumberFormRewritesTheStoredBytes()
{
    AqmWin* window = AqmWin::instance();
    window->TypePM()->setCurrentIndex(1);
    QCOMPARE(window->AqmEF()->text(), QStringLiteral("POKE #700,64,0,2,192,57,20,112,86,108,56,12,1"));
    window->TypePM()->setCurrentIndex(3);
    QCOMPARE(window->AqmEF()->text(), QStringLiteral("POKE #700,64,0,2,#C0,57,20,#70,86,#6C,56,#C,1"));
    window->TypePM()->setCurrentIndex(0);
    QVERIFY(window->AqmEF()->text().startsWith(QStringLiteral("POKE #700,`1000000,`0,`10,`11000000,")));
}

// Turning the display off takes 4 from 12, and the row shows 8 at once. The line still ends in
// 12,1 after a change of form, because it is made from the stored presets; only PushButton1 reads
// the rows again.
void TstAqmWin::aRowChangeWaitsForUpdate()
{
    AqmWin* window = AqmWin::instance();
    window->FieldPopup(kDisplay, 0)->setCurrentIndex(0);
    QCOMPARE(Fields(window, kDisplay), (QStringList{"`00001000", "#8", "8"}));
    QCOMPARE(window->AqmEF()->text(), kInitialLine);
    window->TypePM()->setCurrentIndex(1);
    QVERIFY(window->AqmEF()->text().endsWith(QStringLiteral(",12,1")));
    // Back to HEX, so that the last line differs from the first only in the display byte.
    window->TypePM()->setCurrentIndex(2);
    QTest::mouseClick(window->PushButton1(), Qt::LeftButton);
    QCOMPARE(window->AqmEF()->text(), QStringLiteral("POKE #700,#40,#0,#2,#C0,#39,#14,#70,#56,#6C,#38,#8,#1"));
}

// Positions 6 and 7 end up naming the same row but hold different bytes, which shows that a preset
// popup stores a byte for its own position only.
void TstAqmWin::aPresetChangeRereadsOnlyItsRow()
{
    AqmWin* window = AqmWin::instance();
    window->FieldPopup(kDisplay, 0)->setCurrentIndex(0);  // display off: 8, not yet in the line
    window->PrisetPM(7)->setCurrentIndex(4);               // position 7 names the display row too
    // Position 6 has named the display row since opening, and it keeps the 12 read then, although
    // the row now shows 8.
    QCOMPARE(window->mPriset()[6], qint64(12));
    QCOMPARE(window->mPriset()[7], qint64(8));
    QCOMPARE(window->AqmEF()->text(), QStringLiteral("POKE #700,#40,#0,#2,#C0,#39,#14,#70,#56,#6C,#38,#C,#8"));
}

// Each popup set to its first entry empties its position, so the line shrinks to the fixed values
// without Update.
void TstAqmWin::allPresetsEmptyLeaveTheFixedValues()
{
    AqmWin* window = AqmWin::instance();
    for (int i = 0; i < kPresetCount; ++i)
        window->PrisetPM(i)->setCurrentIndex(0);
    QCOMPARE(window->AqmEF()->text(), QStringLiteral("POKE #700,#40,#0,#2,#C0"));
    // Entry 4 is the display row, which shows 12. Positions 2 and 5 follow each other directly in
    // the line, with nothing for the empty ones between.
    window->PrisetPM(2)->setCurrentIndex(4);
    window->PrisetPM(5)->setCurrentIndex(4);
    QCOMPARE(window->AqmEF()->text(), QStringLiteral("POKE #700,#40,#0,#2,#C0,#C,#C"));
}

// The field goes from 56 to 57, yet after Update position 5 still holds 56, as its preset row 6
// clears bit 0. Position 0 holds 57 whichever set the popup selects, as its row 7 sets that bit.
void TstAqmWin::theFunctionSetPresetsFollowBitZero()
{
    AqmWin* window = AqmWin::instance();
    window->FieldPopup(kFunctionSet, 3)->setCurrentIndex(1);
    QCOMPARE(window->NumberField(kFunctionSet, 2)->text(), QStringLiteral("57"));
    QTest::mouseClick(window->PushButton1(), Qt::LeftButton);
    QCOMPARE(window->mPriset()[0], qint64(57));  // preset row 7
    QCOMPARE(window->mPriset()[5], qint64(56));  // preset row 6
}

// setText() sends textChanged but not textEdited, so the row has to follow changes made by code as
// well as typing. An empty field counts as address 0 and leaves the fixed 64; 5 gives 69.
void TstAqmWin::cgramAddressField()
{
    AqmWin* window = AqmWin::instance();
    window->CgramEF()->setText(QString());
    QCOMPARE(Fields(window, kCgramAddress), (QStringList{"`01000000", "#40", "64"}));
    window->CgramEF()->setText(QStringLiteral("5"));
    QCOMPARE(Fields(window, kCgramAddress), (QStringList{"`01000101", "#45", "69"}));
}

// keyClicks() sends one key after another, and each is taken or refused by itself. Of 300 the last
// 0 is refused and 30 stays; of -1 the minus is refused and 1 stays.
void TstAqmWin::typedValuesAreBounded()
{
    AqmWin* window = AqmWin::instance();
    QLineEdit* decimal = window->NumberField(kDisplay, 2);
    decimal->clear();
    QTest::keyClicks(decimal, QStringLiteral("300"));
    QCOMPARE(decimal->text(), QStringLiteral("30"));
    decimal->clear();
    QTest::keyClicks(decimal, QStringLiteral("-1"));
    QCOMPARE(decimal->text(), QStringLiteral("1"));
    window->CgramEF()->clear();
    // 64 would be past the last address 63, so the 4 is refused and 6 stays. The row then shows 64
    // + 6 = 70.
    QTest::keyClicks(window->CgramEF(), QStringLiteral("64"));
    QCOMPARE(window->CgramEF()->text(), QStringLiteral("6"));
    QCOMPARE(window->NumberField(kCgramAddress, 2)->text(), QStringLiteral("70"));
}

// The first popup is the pattern for the others. Its entry numbers are the preset rows that
// PresetSource() and PresetByte() take, so a different order in one popup would make it store the
// byte of another row.
void TstAqmWin::everyPresetPopupListsTheSameRows()
{
    AqmWin* window = AqmWin::instance();
    QStringList first;
    for (int row = 0; row < window->PrisetPM(0)->count(); ++row)
        first << window->PrisetPM(0)->itemText(row);
    QCOMPARE(first.size(), kPresetRowCount);
    // The first entry means not selected and matches preset row 0, which has no source.
    QCOMPARE(first.front(), QStringLiteral("未選択"));
    for (int i = 1; i < kPresetCount; ++i) {
        QCOMPARE(window->PrisetPM(i)->count(), kPresetRowCount);
        for (int row = 0; row < kPresetRowCount; ++row)
            QCOMPARE(window->PrisetPM(i)->itemText(row), first[row]);
    }
    QCOMPARE(window->FieldPopup(kOscillator, 0)->count(), 2);
    QCOMPARE(window->FieldPopup(kShift, 0)->itemText(0), QStringLiteral("カーソル"));
    QCOMPARE(window->FieldPopup(kShift, 0)->itemText(1), QStringLiteral("スクリーン"));
}

void TstAqmWin::controlsKeepTheirPlaces()
{
    AqmWin* window = AqmWin::instance();
    // Only the first comparison waits, since the geometry may settle after the window is shown;
    // the ones after it read places that are set by then.
    QTRY_COMPARE(window->PrisetPM(3)->geometry(), QRect(265, 34, 250, 20));
    QCOMPARE(window->PrisetPM(6)->geometry(), QRect(15, 84, 250, 20));
    QCOMPARE(window->AqmEF()->geometry(), QRect(96, 115, 430, 22));
    QCOMPARE(window->FncLV(9)->geometry(), QRect(380, 470, 250, 20));
    QCOMPARE(window->NumberField(kIconAddress, 1)->geometry(), QRect(465, 492, 40, 22));
    QCOMPARE(window->FieldPopup(kContrast, 0)->geometry(), QRect(562, 582, 50, 20));
    QCOMPARE(window->CgramEF()->geometry(), QRect(203, 447, 80, 22));
    // A larger window must not move or stretch the controls: the contrast popup has the same
    // rectangle before and after. The short wait lets the event loop deliver what the resize
    // causes.
    window->resize(800, 700);
    QTest::qWait(10);
    QCOMPARE(window->PushButton1()->geometry(), QRect(540, 114, 80, 20));
    QCOMPARE(window->FieldPopup(kContrast, 0)->geometry(), QRect(562, 582, 50, 20));
    // The least size is far below the 612 by 602 pixels that the contrast popup reaches, so the
    // window can be made smaller than its contents.
    QCOMPARE(window->minimumSize(), QSize(64, 64));
}

// nextInFocusChain() also returns widgets that take no focus, such as labels, so the names match
// only if none of those stands between the controls.
void TstAqmWin::focusOrder()
{
    AqmWin* window = AqmWin::instance();
    QStringList names;
    QWidget* widget = window->NumberField(kClearDisplay, 0);
    for (int i = 0; i < 12; ++i) {
        names << widget->objectName();
        widget = widget->nextInFocusChain();
    }
    QCOMPARE(names, (QStringList{"d1ef(0)", "d1ef(1)", "d1ef(2)", "d2ef(0)", "d2ef(1)", "d2ef(2)", "d4ef(0)",
                                 "d4ef(1)", "d4ef(2)", "d4pm(0)", "d4pm(1)", "d8ef(0)"}));
    // This loop steps before it notes a name, so the starting field is not in the list. The CGRAM
    // popup and address field come after the contrast row, not beside their own number fields.
    widget = window->NumberField(kContrast, 2);
    names.clear();
    for (int i = 0; i < 14; ++i) {
        widget = widget->nextInFocusChain();
        names << widget->objectName();
    }
    QCOMPARE(names, (QStringList{"d112epm", "d64epm", "CgramEF", "PrisetPM(0)", "PrisetPM(1)", "PrisetPM(2)",
                                 "PrisetPM(3)", "PrisetPM(4)", "PrisetPM(5)", "PrisetPM(6)", "PrisetPM(7)",
                                 "AqmEF", "TypePM", "PushButton1"}));
}

// Here the window is opened through the directory instead of by instance(). The second Show() must
// find the window already made, so instance() still gives the same pointer.
void TstAqmWin::theMenuItemOpensTheOneWindow()
{
    WindowSet::RegisterAll();
    QVERIFY(WindowDirectory::Has(WindowName::AqmWin));
    QVERIFY(WindowDirectory::Show(WindowName::AqmWin));
    AqmWin* window = AqmWin::instance();
    QVERIFY(window->isVisible());
    QVERIFY(WindowDirectory::Show(WindowName::AqmWin));
    QCOMPARE(AqmWin::instance(), window);
}

HALVICK_TEST_MAIN(TstAqmWin)
#include "tst_aqmwin.moc"
