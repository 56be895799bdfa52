// The sprite picker and the stamp editors as the user drives them: the
// number picked (never outside the sheet, none on Cancel, Esc or the close
// box), the exact hex text after scripted edits, and the grid's Edit menu.

#include "pancaketestsheets.h"
#include "controls/backdropcanvas.h"
#include "pancake/gridlockindexcolor.h"
#include "pancake/sprwin.h"
#include "pancake/stampbwwin.h"
#include "pancake/stampcolwin.h"
#include "testmain.h"

#include <QClipboard>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

using namespace PanCakeTestSheets;

namespace {

// Runs steps on the dialog once it shows, inside its modal loop.
template <class Dialog, class Steps>
void WhenShown(Steps steps)
{
    // Call this before the function that opens the dialog, as that one does not return until the
    // dialog closes; the timer then fires inside its loop. The steps are copied into the lambda
    // because WhenShown has long returned by then. They must end by closing the dialog, or the
    // test hangs.
    QTimer::singleShot(0, [steps] {
        Dialog* dialog = Dialog::existing();
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        steps(dialog);
    });
}

// A click on the middle of grid cell (row, column), both from 1, once the
// grid has been drawn (it measures its cells as it draws).
void ClickCell(GridLockIndexColor* grid, int row, int column)
{
    // repaint() draws at once, where update() would wait for the event loop and the click could
    // come before the grid has its measures. The position is x first, so column gives x and row
    // gives y.
    grid->repaint();
    QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint((column - 1) * 16 + 8, (row - 1) * 16 + 8));
}

} // namespace

// The picker, the editors and the picture store are shared by the whole program, so a test that
// changes the store has to put it back.
class TestPanCakeEditors : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the tests, as the picker needs the store filled with the build's pictures
    // before it first shows.
    void initTestCase() { Use(); }

    void aClickOnTheSheetPicksItsSprite_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("sprite");
        // Cells are 25 pixels wide and high, 16 to a row: 80 / 25 is column 3, 60 / 25 is row 2,
        // and 2 * 16 + 3 is 35.
        QTest::newRow("column 3 of row 2") << QPoint(80, 60) << 35;
        QTest::newRow("top left") << QPoint(1, 1) << 0;
        // Column 15 of row 10 gives 10 * 16 + 15 = 175, the last sprite of the sheet.
        QTest::newRow("bottom right") << QPoint(399, 274) << 175;
        // 400 / 25 would be column 16, which is held to 15; without that the click would give 32,
        // the first sprite of the next row.
        QTest::newRow("last pixel column") << QPoint(400, 30) << 31;
        // 275 / 25 would be row 11, past the sheet; it is held to 10, so the result is 160 + 1.
        QTest::newRow("last pixel row") << QPoint(30, 275) << 161;
    }
    void aClickOnTheSheetPicksItsSprite()
    {
        QFETCH(QPoint, at);
        QFETCH(int, sprite);
        // Queued first; SelSprite below then shows the picker, the click ends it, and the number
        // comes back as the return value.
        WhenShown<SprWin>([at](SprWin* picker) { QTest::mouseClick(picker->sprcan(), Qt::LeftButton, {}, at); });
        QCOMPARE(SprWin::instance()->SelSprite(), sprite);
    }

    void cancelEscAndTheCloseBoxPickNothing_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("Cancel") << 0;
        QTest::newRow("Esc") << 1;
        QTest::newRow("close box") << 2;
    }
    void cancelEscAndTheCloseBoxPickNothing()
    {
        QFETCH(int, how);
        // Three ways out that must all end the modal loop with the same answer.
        WhenShown<SprWin>([how](SprWin* picker) {
            if (how == 0)
                picker->PushButton1()->click();
            else if (how == 1)
                QTest::keyClick(picker, Qt::Key_Escape);
            else
                picker->close();
        });
        // kNoChoice has to differ from 0, which is a real choice, the top left sprite.
        QCOMPARE(SprWin::instance()->SelSprite(), SprWin::kNoChoice);
    }

    void theFrameFollowsTheMouseAndEachPickerStartsAfresh()
    {
        WhenShown<SprWin>([](SprWin* picker) {
            QCOMPARE(picker->FramedCell(), QPoint(0, 0));
            // 60 / 25 is 2 and 30 / 25 is 1; the framed cell is given as column, then row.
            QTest::mouseMove(picker->sprcan(), QPoint(60, 30));
            QCOMPARE(picker->FramedCell(), QPoint(2, 1));
            const QImage framed = picker->sprcan()->Backdrop();
            // (50, 25) is the corner of the framed cell, 2 * 25 and 1 * 25. The old corner at (0,
            // 0) must be white again, or frames would pile up as the mouse moves.
            QCOMPARE(framed.pixel(50, 25), QRgb(0xFFFF0000));
            QCOMPARE(framed.pixel(0, 0), QRgb(0xFFFFFFFF));
            picker->PushButton1()->click();
        });
        // Runs the steps queued above; the answer is of no interest, only the frame left behind on
        // cell (2, 1).
        SprWin::instance()->SelSprite();
        // The second opening must not remember that frame. The close box is used this time, so the
        // choice is kNoChoice as well.
        WhenShown<SprWin>([](SprWin* picker) {
            QCOMPARE(picker->FramedCell(), QPoint(0, 0));
            picker->close();
        });
        QCOMPARE(SprWin::instance()->SelSprite(), SprWin::kNoChoice);
    }

    void theSheetShowsTheStoresPictures()
    {
        // Starts from the plain store, then replaces sprite 20 with 64 cells of colour 5, a
        // picture that can be told from the sheet's own.
        pancakemodule::pcinit();
        QVERIFY(pancakemodule::MakeUserSprite(20, 0, QByteArray(64, '5')));
        WhenShown<SprWin>([](SprWin* picker) {
            const QImage sheet = picker->sprcan()->Backdrop();
            // Sprite 0 three times enlarged at (1, 1); sprite 20 (column 4, row 1) the user's yellow.
            QCOMPARE(sheet.pixel(1 + 3 * 2 + 1, 1 + 3 * 0 + 1), PanCakeSheets::TilePixel(0, 2, 0));
            QCOMPARE(sheet.pixel(25 * 4 + 5, 25 * 1 + 5), Colour(5));
            picker->PushButton1()->click();
        });
        SprWin::instance()->SelSprite();
        // Takes the user's sprite 20 out again, so that later tests see the sheet's own pictures.
        pancakemodule::pcinit();
    }

    void theOneColourEditorReturnsExactHex_data()
    {
        // The text has two hex digits for each row of the grid. The clicks are given as column,
        // then row, both from 1.
        QTest::addColumn<QString>("given");
        QTest::addColumn<QList<QPoint>>("clicks");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("returned");
        QTest::newRow("unchanged") << "FF00FF00FF00FF00" << QList<QPoint>{} << true << "FF00FF00FF00FF00";
        // OK writes the text anew from the cells, hence the capitals; Cancel, in the next row,
        // hands back the very text that came in.
        QTest::newRow("lower case, OK") << "ff00ff00ff00ff00" << QList<QPoint>{} << true << "FF00FF00FF00FF00";
        QTest::newRow("lower case, Cancel") << "ff00ff00ff00ff00" << QList<QPoint>{} << false << "ff00ff00ff00ff00";
        // OK turns an empty text into 16 zeros, while Cancel keeps it empty, so the caller can
        // still tell that nothing was set.
        QTest::newRow("empty, OK") << "" << QList<QPoint>{} << true << "0000000000000000";
        QTest::newRow("empty, Cancel") << "" << QList<QPoint>{} << false << "";
        QTest::newRow("ff sets row 1") << "ff" << QList<QPoint>{} << true << "FF00000000000000";
        // Seven pairs and a single F: the lone digit is read as a number of its own, 0F, and not
        // as the first half of F0.
        QTest::newRow("15 digits") << "00000000000000F" << QList<QPoint>{} << true << "000000000000000F";
        // The leftmost cell is the highest bit of its row, so it gives 80; the rightmost, in the
        // next row, gives 01.
        QTest::newRow("top left cell") << "" << QList<QPoint>{QPoint(1, 1)} << true << "8000000000000000";
        QTest::newRow("bottom right cell") << "" << QList<QPoint>{QPoint(8, 8)} << true << "0000000000000001";
        // Clearing the highest bit of FF leaves 7F; the other rows stay untouched.
        QTest::newRow("a click clears a set cell") << "FF00FF00FF00FF00" << QList<QPoint>{QPoint(1, 1)} << true
                                                   << "7F00FF00FF00FF00";
        QTest::newRow("edits, then Cancel") << "FF00FF00FF00FF00" << QList<QPoint>{QPoint(1, 1), QPoint(2, 2)}
                                            << false << "FF00FF00FF00FF00";
    }
    void theOneColourEditorReturnsExactHex()
    {
        QFETCH(QString, given);
        QFETCH(QList<QPoint>, clicks);
        QFETCH(bool, ok);
        QFETCH(QString, returned);
        // clicks and ok are captured by value, as the lambda runs later, inside EditStamp.
        WhenShown<StampBWWin>([clicks, ok](StampBWWin* editor) {
            for (const QPoint& cell : clicks)
                ClickCell(editor->sprcan(), cell.y(), cell.x());
            (ok ? editor->OkPB() : editor->CancelPB())->click();
        });
        QCOMPARE(StampBWWin::instance()->EditStamp(given), returned);
    }

    void theOneColourEditorShowsSetCellsBlack()
    {
        // Cells are 16 pixels apart, so (8, 8) is in row 1, whose FF sets all its cells, and (8,
        // 24) is in row 2, whose 00 sets none.
        WhenShown<StampBWWin>([](StampBWWin* editor) {
            const QImage shown = editor->sprcan()->grab().toImage();
            QCOMPARE(shown.pixel(8, 8), QRgb(0xFF000000));
            QCOMPARE(shown.pixel(8, 24), QRgb(0xFFFFFFFF));
            // Leaves by the close box, which must hand back the given text as Cancel does.
            editor->close();
        });
        QCOMPARE(StampBWWin::instance()->EditStamp(QStringLiteral("FF00FF00FF00FF00")),
                 QStringLiteral("FF00FF00FF00FF00"));
    }

    void theColourEditorReturnsExactHex()
    {
        // 16 + 48 digits fill all 64 cells. The lower-case letters show that OK writes the text
        // anew.
        const QString given = QStringLiteral("0123456789abcdef") + QString(48, QLatin1Char('2'));
        WhenShown<StampColWin>([](StampColWin* editor) { editor->OkPB()->click(); });
        QCOMPARE(StampColWin::instance()->EditStamp(given, 2), given.toUpper());
        // An empty text tells the two buttons apart: Cancel returns it empty, OK returns 64 zeros.
        WhenShown<StampColWin>([](StampColWin* editor) { editor->CancelPB()->click(); });
        QCOMPARE(StampColWin::instance()->EditStamp(QString(), 0), QString());
        WhenShown<StampColWin>([](StampColWin* editor) { editor->OkPB()->click(); });
        QCOMPARE(StampColWin::instance()->EditStamp(QString(), 0), QString(64, QLatin1Char('0')));
    }

    void theColourEditorPaintsWithThePickedSwatch()
    {
        WhenShown<StampColWin>([](StampColWin* editor) {
            QCOMPARE(editor->sprcan()->Grid().targetColor, 0);
            // The yellow frame marks the picked swatch, at first colour 0 in the top left corner.
            QCOMPARE(editor->palcan()->Backdrop().pixel(0, 0), QRgb(0xFFFFFF00));
            ClickCell(editor->sprcan(), 1, 1);  // black: becomes the erase colour, white
            ClickCell(editor->sprcan(), 1, 2);  // red: becomes black
            // Swatches are 17 pixels wide and high, two to a row: 20 / 17 is column 1, 40 / 17 is
            // row 2, and 2 * 2 + 1 is colour 5.
            QTest::mouseClick(editor->palcan(), Qt::LeftButton, {}, QPoint(20, 40));
            QCOMPARE(editor->sprcan()->Grid().targetColor, 5);
            // (17, 34) is the corner of swatch 5. The frame has to leave (0, 0) at the same time,
            // so that one swatch is marked.
            QCOMPARE(editor->palcan()->Backdrop().pixel(17, 34), QRgb(0xFFFFFF00));
            QCOMPARE(editor->palcan()->Backdrop().pixel(0, 0), QRgb(0xFF000000));
            ClickCell(editor->sprcan(), 1, 3);
            // One pixel past the last swatch both ways: column 2 is held to 1 and row 8 to 7,
            // which gives 7 * 2 + 1 = 15. Nothing is painted with it, so no F shows up in the
            // result.
            QTest::mouseClick(editor->palcan(), Qt::LeftButton, {}, QPoint(34, 136));
            QCOMPARE(editor->sprcan()->Grid().targetColor, 15);
            editor->OkPB()->click();
        });
        // The first cell goes from 0 to the erase colour 1, the second from 2 to 0 and the third
        // from 2 to 5, hence 105; the other 61 keep their 2.
        const QString given = QStringLiteral("022") + QString(61, QLatin1Char('2'));
        QCOMPARE(StampColWin::instance()->EditStamp(given, 1), QStringLiteral("105") + QString(61, QLatin1Char('2')));
    }

    void theGridAnswersTheEditMenu()
    {
        // The handlers are run directly, so the grid needs neither a window nor the focus.
        GridLockIndexColor grid;
        // Counts the edits that change the cells: copying raises no signal, while cut, paste and
        // clear raise one each.
        QSignalSpy edits(&grid, &GridLockIndexColor::CopyPastEvent);
        grid.SetText2IndexData(QStringLiteral("1F"));
        QVERIFY(grid.menuHandlers().run(QStringLiteral("EditCopy"), 0));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("1F") + QString(62, QLatin1Char('0')));
        QCOMPARE(edits.size(), 0);
        // Cut fills the clipboard before it empties the cells, which is why the paste below brings
        // 1F back.
        QVERIFY(grid.menuHandlers().run(QStringLiteral("EditCut"), 0));
        QCOMPARE(grid.Grid().GetIndex2TextData(), QString(64, QLatin1Char('0')));
        QCOMPARE(edits.size(), 1);
        QVERIFY(grid.menuHandlers().run(QStringLiteral("EditPaste"), 0));
        QCOMPARE(grid.Grid().GetIndex2TextData(), QStringLiteral("1F") + QString(62, QLatin1Char('0')));
        QCOMPARE(edits.size(), 2);
        QVERIFY(grid.menuHandlers().run(QStringLiteral("EditClear"), 0));
        QCOMPARE(grid.Grid().GetIndex2TextData(), QString(64, QLatin1Char('0')));
        QCOMPARE(edits.size(), 3);
        // The clipboard still holds the text from the cut, as EditClear leaves it alone, so Paste
        // is on offer.
        MenuEnabling enabling;
        grid.menuHandlers().adjust(enabling);
        QVERIFY(enabling.isEnabled(QStringLiteral("EditPaste")));
        QGuiApplication::clipboard()->clear();
        // A fresh object, so that the Paste enabled above cannot carry over into this check.
        MenuEnabling empty;
        grid.menuHandlers().adjust(empty);
        QVERIFY(!empty.isEnabled(QStringLiteral("EditPaste")));
    }
};

HALVICK_TEST_MAIN(TestPanCakeEditors)
#include "tst_pancakeeditors.moc"
