// The PCG editor window: its layout, the target and the click protocol
// (a press on another cell only selects it, a contextual click pops up the
// Edit menu and changes nothing), the row texts after every change, copying
// board glyphs, the two grid sizes, the spacing button, the preview, the Edit
// commands of a cell, resizing, the one-shot timer and the menu item.

#include "app/windowdirectory.h"
#include "boardtext/charmodule.h"
#include "chars/gridlock.h"
#include "chars/pcgwin.h"
#include "controls/canvas.h"
#include "menus/menurouter.h"
#include "prefs/builtincharsets.h"
#include "prefs/preferclass.h"
#include "testenvironment.h"
#include "testmain.h"
#include "windowset.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

namespace {

// The text of a cell with no dot set, the same for 8 and for 5 columns because a row is written as
// one number.
const QString kEmptyHex = QStringLiteral("#0,#0,#0,#0,#0,#0,#0,#0");

// The centre of dot (row, column) of a cell of 16-pixel dots.
QPoint Dot(int row, int column)
{
    // Rows and columns count from 1, and x comes from the column: Dot(1, 3) is the point (40, 8).
    return QPoint((column - 1) * 16 + 8, (row - 1) * 16 + 8);
}

QStringList AllLines(PCGWin* window)
{
    // A line break at the end of the text makes split return an empty last entry; dropping it
    // leaves one entry per cell, so an index into the result is a cell number.
    QStringList lines = window->HexAllEF()->toPlainText().split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

// Drives the real editor window through its controls and compares cells, text fields and pixels.
// The preferences and the character set are loaded once for all tests, while each test gets its
// own window: init fetches it and stops its timer, cleanup deletes it. Tests may therefore rely on
// the opening state, with cell 0 as target and no dot set. Rows read with GetBool2IjData(1) are
// decimal, those read with GetBool2IjData(2) are in the # notation.
class TestPCGWin : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestEnvironment::UseCleanStandardPaths();
        mPref = new PreferClass();
        AppModule::gPref = mPref;
        // GridLineOf parses this same built-in set, so the expected rows and the glyphs on the
        // board have one source.
        CharModule::InitChar(BuiltinCharsets::kChrIJ14(), mPref->mChrSelFrm);
    }

    void cleanupTestCase()
    {
        // The global is cleared before the delete so that it never points at a destroyed object.
        AppModule::gPref = nullptr;
        delete mPref;
    }

    void init()
    {
        mWindow = PCGWin::instance();
        // The timer's one action would move the target back to cell 0 mid-test.
        mWindow->Timer1()->stop();
        // Waiting runs the event loop, so the timer has to be stopped before this line and not
        // after it.
        QVERIFY(QTest::qWaitForWindowExposed(mWindow));
    }

    void cleanup()
    {
        // Deleting the window makes the next init start from a new one; the QPointer turns null by
        // itself.
        delete mWindow;
        QTest::qWait(1);
    }

    void theWindowOpensWithEightEmptyCells()
    {
        QCOMPARE(mWindow->windowTitle(), u"PCG: Program Charactor Graphic"_qs);
        QCOMPARE(mWindow->minimumSize(), QSize(300, 80));
        // Control places include the menu bar, whose height depends on the platform, so vertical
        // places are given relative to it.
        const int top = Offset();
        // The opening layout steps by 140, a gap of 11 pixels, and puts the lower row at 192. The
        // size menu and the spacing button lay the cells out with a gap of 10 instead, so later
        // tests expect other numbers.
        const int lefts[] = {20, 160, 300, 440};
        for (int i = 0; i < PCGWin::kCellCount; ++i) {
            GridLock* cell = mWindow->GridCanvas(i);
            QCOMPARE(mWindow->ControlRect(cell), QRect(lefts[i % 4], top + (i < 4 ? 50 : 192), 129, 129));
            QCOMPARE(cell->geometry(), mWindow->ControlRect(cell));
            QCOMPARE(cell->RowCount(), 8);
            QCOMPARE(cell->ColumnCount(), 8);
            QCOMPARE(cell->ColorOn, QColor(255, 255, 255));
            QCOMPARE(cell->ColorOff, QColor(30, 30, 30));
            QCOMPARE(cell->mActive, i == 0);
        }
        QCOMPARE(mWindow->mTarget(), 0);
        QCOMPARE(mWindow->HexEF()->text(), kEmptyHex);
        QCOMPARE(AllLines(mWindow), QStringList(8, kEmptyHex));
        QCOMPARE(mWindow->TypePM()->currentText(), u"HEX"_qs);
        QCOMPARE(mWindow->PopupMenu2()->currentText(), u"8 x 8"_qs);
        QCOMPARE(mWindow->PCGPM()->count(), 256);
        // Board glyphs are shown as characters from 0x100 on: code 65 is 0x100 + 0x41 = 0x141.
        QCOMPARE(mWindow->PCGPM()->itemText(65), QString(QChar(0x141)));
        QCOMPARE(mWindow->PCGPM()->currentIndex(), -1);
        QCOMPARE(mWindow->PCGPM()->font().family(), mPref->mIchigoJamFont[0]);
        QCOMPARE(mWindow->ContactPB()->text(), QString::fromUtf8("密着"));
        QVERIFY(mWindow->HexAllEF()->isReadOnly());
        QVERIFY(mWindow->HexEF()->isReadOnly());
    }

    void parkedButtonsTakeNoFocus()
    {
        // Both edges are in window coordinates, so a bottom above the offset means the button lies
        // outside the content area. Without a focus policy neither Tab nor a click can give it the
        // keyboard.
        QVERIFY(mWindow->ControlRect(mWindow->GridSizeButton()).bottom() < Offset());
        QCOMPARE(mWindow->GridSizeButton()->focusPolicy(), Qt::NoFocus);
        QCOMPARE(mWindow->SaveButton()->focusPolicy(), Qt::NoFocus);
    }

    void aPressOnAnotherCellOnlySelectsIt()
    {
        GridLock* cell = mWindow->GridCanvas(2);
        // Cell 0 is the target at first, so this press moves the target to cell 2 and must leave
        // its dots alone.
        QTest::mouseClick(cell, Qt::LeftButton, {}, Dot(1, 1));
        QCOMPARE(mWindow->mTarget(), 2);
        QVERIFY(cell->mActive);
        QVERIFY(!mWindow->GridCanvas(0)->mActive);
        QCOMPARE(cell->GetBool2IjData(2), kEmptyHex);
        QTest::mouseClick(cell, Qt::LeftButton, {}, Dot(1, 1));
        // The second press finds the cell already selected and sets the dot. Column 1 is the
        // highest bit of an 8-column row, hence #80 in the first row.
        QCOMPARE(cell->GetBool2IjData(2), u"#80,#0,#0,#0,#0,#0,#0,#0"_qs);
        QCOMPARE(mWindow->HexEF()->text(), u"#80,#0,#0,#0,#0,#0,#0,#0"_qs);
        QCOMPARE(AllLines(mWindow).at(2), u"#80,#0,#0,#0,#0,#0,#0,#0"_qs);
        QCOMPARE(AllLines(mWindow).size(), 8);
    }

    void aContextualClickPopsUpTheEditMenuAndChangesNothing()
    {
        GridLock* cell = mWindow->GridCanvas(3);
        QTest::mouseClick(cell, Qt::RightButton, {}, Dot(2, 2));
        // The menu has to be open while the test goes on, so the click must return without waiting
        // for a choice.
        QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QStringList names;
        for (QAction* action : menu->actions())
            names << action->objectName();
        QVERIFY(names.contains(u"EditCopy"_qs));
        QVERIFY(names.contains(u"EditPaste"_qs));
        menu->close();
        // The click was on cell 3, yet cell 0 stays the target: a contextual click does not even
        // select.
        QCOMPARE(mWindow->mTarget(), 0);
        QCOMPARE(cell->GetBool2TextData(), QString(64, QLatin1Char('0')));
    }

    void theEditorsCellsDoNotPaintOnDragging()
    {
        GridLock* cell = mWindow->GridCanvas(0);
        // Cell 0 is the target already, so the press acts on the dot instead of only selecting the
        // cell.
        QTest::mousePress(cell, Qt::LeftButton, {}, Dot(1, 1));
        QTest::mouseMove(cell, Dot(1, 2));
        QTest::mouseMove(cell, Dot(1, 3));
        QTest::mouseRelease(cell, Qt::LeftButton, {}, Dot(1, 3));
        // A drag step sets what it enters off: the cells keep only the click.
        QCOMPARE(cell->GetBool2IjData(1).section(QLatin1Char(','), 0, 0), u"128"_qs);
    }

    void notationsRewriteBothFields()
    {
        GridLock* cell = mWindow->GridCanvas(0);
        // The dots are written straight into the cell, not by a click, so SetPixelData is called
        // before the fields are read.
        cell->SetIJData2Bool(QStringLiteral("0,24,60,126,24,24,24,0"));
        mWindow->SetPixelData();
        mWindow->TypePM()->setCurrentIndex(3);
        // The mixed notation is chosen number by number: 24 and 60 stay decimal, while 126 becomes
        // #7E.
        QCOMPARE(mWindow->HexEF()->text(), u"0,24,60,#7E,24,24,24,0"_qs);
        QCOMPARE(AllLines(mWindow).at(0), u"0,24,60,#7E,24,24,24,0"_qs);
        mWindow->TypePM()->setCurrentIndex(0);
        // Binary rows carry no leading zeros: 24 is `11000 and an empty row is `0.
        QCOMPARE(mWindow->HexEF()->text(), u"`0,`11000,`111100,`1111110,`11000,`11000,`11000,`0"_qs);
    }

    void aBoardGlyphCopiesIntoTheTargetTwice()
    {
        mWindow->ChangeTarget(5);
        mWindow->PCGPM()->setCurrentIndex(0x41);
        const QString a = GridLineOf(0x41);
        QCOMPARE(mWindow->GridCanvas(5)->GetBool2IjData(1), a);
        // The menu falls back to no choice after each copy. A combo box reports only a changed
        // index, so without this a second pick of the same glyph would do nothing.
        QCOMPARE(mWindow->PCGPM()->currentIndex(), -1);
        QCOMPARE(AllLines(mWindow).at(5), mWindow->GridCanvas(5)->GetBool2IjData(2));
        mWindow->ClearButton1()->click();
        QCOMPARE(mWindow->GridCanvas(5)->GetBool2IjData(2), kEmptyHex);
        mWindow->PCGPM()->setCurrentIndex(0x41);
        QCOMPARE(mWindow->GridCanvas(5)->GetBool2IjData(1), a);
        // Cell 0 was the target before ChangeTarget(5), and neither copy may reach it.
        QCOMPARE(mWindow->GridCanvas(0)->GetBool2IjData(2), kEmptyHex);
    }

    void fiveByEightKeepsTheLowFiveBitsOfAGlyph()
    {
        mWindow->PopupMenu2()->setCurrentIndex(0);
        for (int i = 0; i < PCGWin::kCellCount; ++i) {
            QCOMPARE(mWindow->GridCanvas(i)->ColumnCount(), 5);
            QCOMPARE(mWindow->GridCanvas(i)->size(), QSize(81, 129));
        }
        mWindow->PCGPM()->setCurrentIndex(0xEF);
        QStringList expected;
        // The low five bits are the five rightmost columns: a row of 129 (10000001) would become
        // 1.
        for (const QString& row : GridLineOf(0xEF).split(QLatin1Char(',')))
            expected << QString::number(row.toInt() & 31);
        QCOMPARE(mWindow->GridCanvas(0)->GetBool2IjData(1), expected.join(QLatin1Char(',')));
    }

    void aSizeChangeClearsEveryCellAndKeepsTheSpacing()
    {
        // Cell 4 is not the target, so its dots show that a size change clears the other cells
        // too.
        mWindow->GridCanvas(4)->SetText2BoolData(QStringLiteral("1111"));
        mWindow->SetPixelData();
        mWindow->PopupMenu2()->setCurrentIndex(0);
        const int top = Offset();
        const int lefts[] = {20, 111, 202, 293};
        // The lower row lands at 50 + 129 + 10 = 189, and the step is 81 + 10 = 91.
        for (int i = 0; i < PCGWin::kCellCount; ++i)
            QCOMPARE(mWindow->ControlRect(mWindow->GridCanvas(i)).topLeft(),
                     QPoint(lefts[i % 4], top + (i < 4 ? 50 : 189)));
        // The width follows the cells: 293 + 81 + 20 = 394, and back at 8 columns 437 + 129 + 20 =
        // 586.
        QCOMPARE(mWindow->width(), 394);
        QCOMPARE(AllLines(mWindow), QStringList(8, kEmptyHex));
        mWindow->PopupMenu2()->setCurrentIndex(1);
        QCOMPARE(mWindow->width(), 586);
        QCOMPARE(mWindow->GridCanvas(0)->size(), QSize(129, 129));
    }

    void theSpacingButtonToggles()
    {
        // Starting from a width that fits neither spacing shows that the button sets the width
        // itself.
        mWindow->resize(700, mWindow->height());
        mWindow->ContactPB()->click();
        QCOMPARE(mWindow->width(), 556);
        // The label names what the next click will do, so it changes together with the layout.
        QCOMPARE(mWindow->ContactPB()->text(), QString::fromUtf8("分離"));
        const int top = Offset();
        QCOMPARE(mWindow->ControlRect(mWindow->GridCanvas(3)).topLeft(), QPoint(407, top + 50));
        QCOMPARE(mWindow->ControlRect(mWindow->GridCanvas(7)).topLeft(), QPoint(407, top + 179));
        mWindow->ContactPB()->click();
        QCOMPARE(mWindow->width(), 586);
        QCOMPARE(mWindow->ContactPB()->text(), QString::fromUtf8("密着"));
        // Going apart again uses the gap of 10, so cell 3 lands at 437 and not at its opening
        // place of 440.
        QCOMPARE(mWindow->ControlRect(mWindow->GridCanvas(3)).topLeft(), QPoint(437, top + 50));
    }

    void thePreviewShowsTheCharactersTouching()
    {
        mWindow->GridCanvas(0)->SetText2BoolData(QStringLiteral("1"));
        mWindow->GridCanvas(1)->SetText2BoolData(QStringLiteral("1"));
        mWindow->GridCanvas(7)->SetText2BoolData(QString(64, QLatin1Char('1')));
        mWindow->SetPixelData();
        const QImage preview = mWindow->PrevCV()->grab().toImage();
        // Four characters of 16 pixels and a border of 1 on each side give 66, two rows give 34. A
        // grab counts device pixels, so this holds at a pixel ratio of 1.
        QCOMPARE(preview.size(), QSize(66, 34));
        const QRgb white = qRgb(255, 255, 255);
        const QRgb black = qRgb(0, 0, 0);
        QCOMPARE(preview.pixel(0, 0), black);
        // One dot covers 2 x 2 pixels, here (1, 1) to (2, 2), so (3, 1) already belongs to the
        // next, unset dot.
        QCOMPARE(preview.pixel(1, 1), white);
        QCOMPARE(preview.pixel(2, 2), white);
        QCOMPARE(preview.pixel(3, 1), black);
        QCOMPARE(preview.pixel(17, 1), white);
        // Cell 7 starts at 1 + 3 * 16 = 49 and 1 + 16 = 17 and ends at (64, 32); beyond that is
        // border.
        QCOMPARE(preview.pixel(49, 17), white);
        QCOMPARE(preview.pixel(64, 32), white);
        QCOMPARE(preview.pixel(65, 33), black);
    }

    void theEditCommandsOfTheFocusedCell()
    {
        mWindow->activateWindow();
        // Focus reaches a cell only in the active window, and the commands below depend on the
        // focused cell being the target.
        QVERIFY(QTest::qWaitForWindowActive(mWindow));
        GridLock* cell = mWindow->GridCanvas(6);
        cell->setFocus();
        QCOMPARE(mWindow->mTarget(), 6);
        cell->SetIJData2Bool(QStringLiteral("#FF,1"));
        QVERIFY(MenuRouter::Choose(mWindow, u"EditCopy"_qs, 0));
        // The copy holds all 64 dots: #FF gives eight ones, the row 1 gives 00000001, and 48 zeros
        // follow.
        QCOMPARE(QApplication::clipboard()->text(), u"11111111000000010"_qs + QString(47, QLatin1Char('0')));
        QVERIFY(MenuRouter::Choose(mWindow, u"EditCut"_qs, 0));
        QCOMPARE(AllLines(mWindow).at(6), kEmptyHex);
        // The address #700 is left out of the rows: #18 and #3C fill the first two, and the
        // remaining rows become 0.
        QApplication::clipboard()->setText(QStringLiteral("POKE #700,#18,#3C"));
        QVERIFY(MenuRouter::Choose(mWindow, u"EditPaste"_qs, 0));
        QCOMPARE(mWindow->HexEF()->text(), u"#18,#3C,#0,#0,#0,#0,#0,#0"_qs);
        QVERIFY(MenuRouter::Choose(mWindow, u"EditClear"_qs, 0));
        QCOMPARE(mWindow->HexEF()->text(), kEmptyHex);
        QApplication::clipboard()->clear();
        QVERIFY(!MenuRouter::Enabling(mWindow).isEnabled(u"EditPaste"_qs));
    }

    void resizingMovesNoCellAndChangesNoDot()
    {
        mWindow->GridCanvas(0)->SetText2BoolData(QStringLiteral("101"));
        const QRect before = mWindow->GridCanvas(1)->geometry();
        mWindow->resize(900, 800);
        // One turn of the event loop lets the resize be handled before places are compared.
        QTest::qWait(1);
        QCOMPARE(mWindow->GridCanvas(1)->geometry(), before);
        QCOMPARE(mWindow->GridCanvas(0)->size(), QSize(129, 129));
        QVERIFY(mWindow->GridCanvas(0)->GetBool2TextData().startsWith(u"101"_qs));
        // The cells keep their places while this field takes 860 of the window's 900 pixels.
        QCOMPARE(mWindow->HexAllEF()->width(), 550 + 310);
    }

    void theTimerFiresOnceAndSelectsCellZero()
    {
        QVERIFY(mWindow->Timer1()->isSingleShot());
        QCOMPARE(mWindow->Timer1()->interval(), 1000);
        // The target must differ from 0 first, or the timer's effect could not be seen.
        mWindow->ChangeTarget(3);
        mWindow->Timer1()->start();
        // The macro polls for up to five seconds by default, well beyond the interval of 1000 ms.
        QTRY_COMPARE(mWindow->mTarget(), 0);
        QVERIFY(!mWindow->Timer1()->isActive());
    }

    void theMenuItemOpensTheOneWindow()
    {
        // Has and Get look the window up by name, so registration comes first. Show must then
        // reuse the window made in init and not build a second one.
        WindowSet::RegisterAll();
        QVERIFY(WindowDirectory::Has(WindowName::PCGWin));
        QCOMPARE(WindowDirectory::Get(WindowName::PCGWin), mWindow);
        QVERIFY(WindowDirectory::Show(WindowName::PCGWin));
        QCOMPARE(PCGWin::instance(), mWindow);
    }

private:
    // The height of the menu bar above the content area.
    int Offset() const { return mWindow->ControlRect(mWindow->PrevCV()).top() - 8; }

    // The decimal rows of a board glyph of the character set.
    static QString GridLineOf(int code)
    {
        // Each character takes eight decimal numbers, one per row, so the rows of code 0x41 start
        // at number 65 * 8 = 520.
        const QStringList numbers =
            BuiltinCharsets::kChrIJ14().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        return numbers.mid(code * 8, 8).join(QLatin1Char(','));
    }

    PreferClass* mPref = nullptr;
    // A QPointer, because cleanup deletes the window and a plain pointer would be left dangling.
    QPointer<PCGWin> mWindow;
};

HALVICK_TEST_MAIN(TestPCGWin)
#include "tst_pcgwin.moc"
