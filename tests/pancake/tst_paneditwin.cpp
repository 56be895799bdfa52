// The PanCake command assistant: opening (the CLEAR command in the fields
// half a second later), each page's commands as the worked examples give
// them, Apply on the simulated screen, the coordinate rows, the pickers and
// palettes, the stamp data filter, Copy (refused for short stamp data), the
// quick buttons, the previews and the decoder's round trips.

#include "pancaketestsheets.h"
#include "recordingmessageservice.h"
#include "screenops.h"
#include "app/windowdirectory.h"
#include "controls/txbbb.h"
#include "controls/backdropcanvas.h"
#include "pancake/gridlockindexcolor.h"
#include "pancake/pancakecan.h"
#include "pancake/paneditwin.h"
#include "pancake/pcimgcan.h"
#include "pancake/pcpalcan.h"
#include "pancake/segmentedcontrol.h"
#include "pancake/sprwin.h"
#include "pancake/stampbwwin.h"
#include "pancake/stampcolwin.h"
#include "pancake/updownarrows.h"
#include "testmain.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <functional>

using namespace PanCakeTestSheets;

// QVariant can carry a type of one's own once it is declared as a metatype. The Choice column of
// applyRunsTheTextFormOnTheScreen_data needs this, since addColumn and QFETCH pass their values
// through QVariant. The macro has to stand at global scope, ahead of that use; Choice is an alias
// of the same type and needs no declaration of its own.
Q_DECLARE_METATYPE(std::function<void(PanEditWin*)>)

namespace {

// 64 hex digits make 32 bytes of stamp data, one digit for each dot of an 8 by 8 tile, row by row.
// The third digit, 8, is thus the colour of the dot at column 2 of the top row, which
// theStampPreviewShowsTheChosenPattern relies on.
const QString kData = QStringLiteral("2282828222288822222282222202222020222022222202222202222022222022");
// The same 32 bytes in the packet's spelling, each as # and two digits. If kData changes, this has
// to change with it, as the expected packets are compared character by character.
const QString kDataPieces = QStringLiteral(
    "#22,#82,#82,#82,#22,#28,#88,#22,#22,#22,#82,#22,#22,#02,#22,#20,#20,#22,#20,#22,#22,#22,#02,#22,#22,#02,#22,"
    "#20,#22,#22,#20,#22");

// Sets controls of the assistant.
using Choice = std::function<void(PanEditWin*)>;

// What a command does on the screen: the picture, the OUT values and the bit
// rates it sets, and whether sprites run.
struct Effect {
    QImage picture;
    QList<QList<bool>> outs;
    QList<qint64> rates;
    bool spritting = false;

    // All four parts count, so a command that leaves the picture alone, such as OUT or BPS, still
    // differs from doing nothing through the signal it sends.
    bool operator==(const Effect& other) const
    {
        return picture == other.picture && outs == other.outs && rates == other.rates
               && spritting == other.spritting;
    }
};

// Runs act and gathers what came of it. The spies are set up before act and live only in this
// call, so signals sent earlier are not counted. The picture and the sprite flag are read after
// act and show the state it leaves.
template <class Act>
Effect EffectOf(PanCakeScreen& screen, Act act)
{
    QSignalSpy outs(&screen, &PanCakeScreen::Out);
    QSignalSpy rates(&screen, &PanCakeScreen::Bps);
    act();
    Effect effect{screen.Composed(), {}, {}, screen.mNowSpritting};
    for (const QList<QVariant>& signal : std::as_const(outs))
        effect.outs.append(signal.at(0).value<QList<bool>>());
    for (const QList<QVariant>& signal : std::as_const(rates))
        effect.rates.append(signal.at(0).toLongLong());
    return effect;
}

// Prepares steps for a dialog that the next click opens. The click does not return until the
// dialog is done, so the steps are queued first on a zero timer and run from the dialog's own
// event loop. Call it before the click, and let steps end the dialog, or the click would wait on.
template <class Dialog, class Steps>
void WhenShown(Steps steps)
{
    QTimer::singleShot(0, [steps] {
        // A failed QVERIFY leaves only this lambda, not the test function; the failure is still
        // recorded against the running test.
        Dialog* dialog = Dialog::existing();
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        steps(dialog);
    });
}

} // namespace

// init and cleanup run around each test function and each data row, so every case starts on a
// newly opened window and needs nothing from the cases before it.
class TestPanEditWin : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Use();
        // Done once ahead of all tests; theDirectoryShowsTheOneWindowAndANewOneAfterClosing later
        // asks WindowDirectory for the window by its name.
        PanEditWin::Register();
    }

    void init()
    {
        pancakemodule::pcinit();
        mWindow = PanEditWin::instance();
    }

    // Asks existing() and not mWindow, because a test may have closed the window itself. The short
    // wait turns the event loop, so that deferred deletions and posted events of the closed window
    // are dealt with before the next init.
    void cleanup()
    {
        if (PanEditWin* window = PanEditWin::existing())
            window->close();
        QTest::qWait(1);
    }

    void theClearCommandStandsInTheFieldsHalfASecondAfterOpening()
    {
        QCOMPARE(mWindow->windowTitle(), QStringLiteral("PanCake Command Assistant"));
        // Right after opening no command is chosen, although the stack already shows page 0. Tests
        // that act at once therefore choose their row themselves, and those that need the CLEAR
        // line wait for it with QTRY_COMPARE.
        QCOMPARE(mWindow->CommandPM()->currentIndex(), -1);
        QCOMPARE(mWindow->CmdPP()->currentIndex(), 0);
        QCOMPARE(mWindow->PanCan()->geometry(), QRect(20, 15, 400, 225));
        QCOMPARE(mWindow->PanCan()->Screen().Composed(), Image(0));
        QCOMPARE(mWindow->StampPM(0)->count(), 179);
        QCOMPARE(mWindow->StampPM(0)->currentText(), QStringLiteral("00"));
        QCOMPARE(mWindow->StampPM(1)->count(), 179);
        // This popup begins with FF, which shifts the patterns by one row: pattern n stands at
        // index n + 1. Other tests count on it, with index 11 for 0A and index 17 for 10.
        QCOMPARE(mWindow->StampPM(1)->currentText(), QStringLiteral("FF"));
        QCOMPARE(mWindow->StampPM(2)->count(), 2);
        QCOMPARE(mWindow->StampPM(2)->currentText(), QStringLiteral("FD"));
        QCOMPARE(mWindow->mFlip[0] + mWindow->mRotete[0] + mWindow->mVideo + mWindow->mPlayNow + mWindow->mMusicPlay, 0);
        // QTRY_COMPARE keeps the event loop turning until the value fits or its time runs out,
        // which lets the window's delayed start happen. The checks below hold only after that.
        QTRY_COMPARE(mWindow->CommandPM()->currentIndex(), 0);
        QCOMPARE(text(), QStringLiteral("PC CLEAR 00"));
        QCOMPARE(packet(), QStringLiteral("CHR$(#80,4,0,#0)"));
        QVERIFY(mWindow->ExeBtn()->isEnabled());
    }

    void theDirectoryShowsTheOneWindowAndANewOneAfterClosing()
    {
        QVERIFY(WindowDirectory::Show(WindowName::PanEditWin));
        QCOMPARE(WindowDirectory::Get(WindowName::PanEditWin), mWindow);
        // Leaves a choice other than the starting one, so that the checks at the end can tell a
        // new window from the old one with its state kept.
        mWindow->CommandPM()->setCurrentIndex(11);
        QVERIFY(mWindow->menuHandlers().run(QStringLiteral("FileClose"), 0));
        // The window counts as gone as soon as the close command returns, before the event loop
        // has turned.
        QVERIFY(!PanEditWin::existing());
        QTest::qWait(1);
        // The old pointer must not be used after the close, so mWindow is set to the new window
        // here.
        mWindow = PanEditWin::instance();
        QCOMPARE(mWindow->CommandPM()->currentIndex(), -1);
        QCOMPARE(mWindow->CmdPP()->currentIndex(), 0);
    }

    // Numbers typed in decimal appear in hex: the line from 20, 5 to 60, 40 gives 14 05 3C 28. In
    // the packet the second value is the length of the whole packet: LINE has 8 values, STAMP has
    // 6 + 32 = 38 = #26, SPRITE USER 5 + 32 = 37 = #25. Forms such as 4, #0 and #00 are mixed, and
    // the comparison is by characters, so the spelling matters as well as the value.
    void eachPageBuildsItsCommand_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("packet");
        QTest::newRow("0 CLEAR") << 0 << "PC CLEAR 00" << "CHR$(#80,4,0,#0)";
        QTest::newRow("1 LINE") << 1 << "PC LINE 14 05 3C 28 00" << "CHR$(#80,8,1,#14,#5,#3C,#28,#0)";
        QTest::newRow("2 CIRCLE") << 2 << "PC CIRCLE 28 16 14 00" << "CHR$(#80,7,#E,#28,#16,#14,#0)";
        QTest::newRow("3 STAMP") << 3 << "PC STAMP 28 16 00 " + kData << "CHR$(#80,#26,2,#28,#16,#0," + kDataPieces + ")";
        QTest::newRow("4 STAMP1") << 4 << "PC STAMP1 28 16 00 FF00FF00FF00FF00"
                                  << "CHR$(#80,#E,3,#28,#16,#0,#FF,#00,#FF,#00,#FF,#00,#FF,#00)";
        QTest::newRow("5 STAMPS") << 5 << "PC STAMPS 28 16 00" << "CHR$(#80,6,#14,#28,#16,#00)";
        QTest::newRow("6 IMAGE") << 6 << "PC IMAGE 00" << "CHR$(#80,4,4,#0)";
        QTest::newRow("7 VIDEO") << 7 << "PC VIDEO 00" << "CHR$(#80,4,5,#0)";
        QTest::newRow("8 SPRITE START") << 8 << "PC SPRITE START 00" << "CHR$(#80,4,6,#00)";
        QTest::newRow("9 SPRITE CREATE") << 9 << "PC SPRITE CREATE 00 FF" << "CHR$(#80,5,7,#0,#FF)";
        QTest::newRow("10 SPRITE MOVE") << 10 << "PC SPRITE MOVE 00 28 16" << "CHR$(#80,6,8,#0,#28,#16)";
        QTest::newRow("11 SPRITE FLIP") << 11 << "PC SPRITE FLIP 00 00" << "CHR$(#80,5,#10,#0,#0)";
        QTest::newRow("12 SPRITE ROTATE") << 12 << "PC SPRITE ROTATE 00 00" << "CHR$(#80,5,#11,#0,#0)";
        QTest::newRow("13 SPRITE USER") << 13 << "PC SPRITE USER FD 00 " + kData
                                        << "CHR$(#80,#25,#12,#FD,#0," + kDataPieces + ")";
        QTest::newRow("14 SOUND") << 14 << "PC SOUND 04 00 04 00 04 00 04 00"
                                  << "CHR$(#80,#B,9,#04,#00,#04,#00,#04,#00,#04,#00)";
        QTest::newRow("15 SOUND1") << 15 << "PC SOUND1 00 04 00" << "CHR$(#80,6,#A,#00,#04,#00)";
        // The last ten bytes are the character codes of the default score, $CDEFGAB>C. The length
        // follows as 7 + 10 = 17 = #11.
        QTest::newRow("16 MUSIC SCORE") << 16 << "PC MUSIC SCORE 00 04 00 00 24 43 44 45 46 47 41 42 3E 43"
                                        << "CHR$(#80,#11,#B,#00,#04,#00,#00,#24,#43,#44,#45,#46,#47,#41,#42,#3E,#43)";
        QTest::newRow("17 MUSIC PLAY") << 17 << "PC MUSIC PLAY 00 00" << "CHR$(#80,5,#C,#00,#00)";
        QTest::newRow("18 MUSIC LOAD") << 18 << "PC MUSIC LOAD 00 00" << "CHR$(#80,5,#15,#00,#00)";
        QTest::newRow("19 RESET") << 19 << "PC RESET" << "CHR$(#80,3,#D)";
        QTest::newRow("20 OUT") << 20 << "PC OUT 00" << "CHR$(#80,4,#F,#0)";
        // The text form writes the rate as one number, C200, while the packet sends its low byte
        // first, #00 and then #C2.
        QTest::newRow("21 BPS") << 21 << "PC BPS C200" << "CHR$(#80,5,#13,#00,#C2)";
    }
    void eachPageBuildsItsCommand()
    {
        QFETCH(int, row);
        QFETCH(QString, text);
        QFETCH(QString, packet);
        mWindow->CommandPM()->setCurrentIndex(row);
        QCOMPARE(mWindow->CmdPP()->currentIndex(), row);
        // The fetched locals hide the member functions of the same names, so this-> is needed to
        // reach the fields.
        QCOMPARE(this->text(), text);
        QCOMPARE(this->packet(), packet);
        // Rows 14 to 18 are the sound and music commands, which the simulated screen cannot show;
        // Apply is off for them and on for the other rows.
        QCOMPARE(mWindow->ExeBtn()->isEnabled(), row < 14 || row > 18);
    }

    // Each row must change something that Effect records, or the check against doing nothing
    // fails. These rows do so with the page's default settings; the others below need a control
    // set or a command run first.
    void applyRunsTheTextFormOnTheScreen_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("before");  // run on the screen first
        QTest::addColumn<Choice>("choose");   // the page's controls set
        const Choice none = [](PanEditWin*) {};
        for (const int row : {0, 1, 2, 3, 4, 5, 7})
            QTest::addRow("row %d", row) << row << QString() << none;
        // Image 0 is on the screen from the start, so IMAGE with its default number would change
        // nothing. Image 3 makes the command visible.
        QTest::newRow("row 6, image 3") << 6 << QString()
                                        << Choice([](PanEditWin* w) { w->ImageNumPM(0)->setCurrentIndex(3); });
        QTest::newRow("row 8, sprites on background 0") << 8 << QString() << none;
        // A reset brings back image 0, which is already there on a new screen. The clear
        // beforehand gives it something to undo.
        QTest::newRow("row 19, after a clear") << 19 << QStringLiteral("PC CLEAR 05") << none;
        QTest::newRow("row 20, OUT 1 and OUT 8") << 20 << QString() << Choice([](PanEditWin* w) {
            w->OutPortCB(0)->setChecked(true);
            w->OutPortCB(7)->setChecked(true);
        });
        QTest::newRow("row 21, 9600 bps") << 21 << QString()
                                          << Choice([](PanEditWin* w) { w->BpsCB()->setCurrentText("9600"); });
    }
    // Apply is clicked in the window, then the window's text line is run on a second screen that
    // has nothing to do with the window. Both must have the same effect, which ties the button to
    // the line shown. Whether the picture itself is right is checked in
    // applyDrawsWhatTheControlsSay.
    void applyRunsTheTextFormOnTheScreen()
    {
        QFETCH(int, row);
        QFETCH(QString, before);
        QFETCH(Choice, choose);
        mWindow->CommandPM()->setCurrentIndex(row);
        choose(mWindow);
        PanCakeScreen& screen = mWindow->PanCan()->Screen();
        // Both screens get the same line first and outside EffectOf, so they start equal and its
        // signals are not counted.
        screen.Execute(before.toUtf8());
        const Effect applied = EffectOf(screen, [this] { mWindow->ExeBtn()->click(); });

        PanCakeScreen reference;
        reference.Open();
        reference.Execute(before.toUtf8());
        // The effect of no action at all, taken after the preparing line: the state that the
        // command has to move away from.
        const Effect nothing = EffectOf(reference, [] {});
        const Effect expected = EffectOf(reference, [&] { reference.Execute(text().toUtf8()); });
        // The row shows the command: Apply doing nothing would fail it.
        QVERIFY2(!(expected == nothing), qPrintable(text()));
        QVERIFY2(applied == expected, qPrintable(text()));
    }

    // Here the expected picture is built by hand and not by a second screen, so an error shared by
    // both screens would show. The screen is 80 dots wide, so a line from 0 to 79 at height 3
    // fills one whole row in colour 1 over the fill of colour 10.
    void applyDrawsWhatTheControlsSay()
    {
        mWindow->CommandPM()->setCurrentIndex(0);
        mWindow->ColorPM(0)->setCurrentIndex(10);
        mWindow->ExeBtn()->click();
        QCOMPARE(mWindow->PanCan()->Screen().Composed(), Filled(Colour(10)));
        mWindow->CommandPM()->setCurrentIndex(1);
        mWindow->xyEF(0)->setText(QStringLiteral("0"));
        mWindow->xyEF(1)->setText(QStringLiteral("3"));
        mWindow->xyEF(2)->setText(QStringLiteral("79"));
        mWindow->xyEF(3)->setText(QStringLiteral("3"));
        mWindow->ColorPM(1)->setCurrentIndex(1);
        mWindow->ExeBtn()->click();
        QImage expected = Filled(Colour(10));
        for (int x = 0; x < 80; ++x)
            expected.setPixel(x, 3, Colour(1));
        QCOMPARE(mWindow->PanCan()->Screen().Composed(), expected);
    }

    // No command row has been chosen at this point, so the result can come only from the text in
    // the field: Apply runs that text and does not build a line from the controls.
    void applyRunsAHandEditedLine()
    {
        mWindow->CmdEF(0)->setText(QStringLiteral("PC CLEAR 05"));
        mWindow->ExeBtn()->click();
        QCOMPARE(mWindow->PanCan()->Screen().Composed(), Filled(Colour(5)));
    }

    void theSoundPagesCannotBeApplied()
    {
        for (int row = 14; row <= 18; ++row) {
            mWindow->CommandPM()->setCurrentIndex(row);
            QVERIFY(!mWindow->ExeBtn()->isEnabled());
        }
        // Going on to BPS must switch Apply on again. Applying it sets a rate and draws nothing,
        // so the picture is still image 0.
        mWindow->CommandPM()->setCurrentIndex(21);
        QVERIFY(mWindow->ExeBtn()->isEnabled());
        mWindow->ExeBtn()->click();
        QCOMPARE(mWindow->PanCan()->Screen().Composed(), Image(0));
    }

    // Each row gives the typed text, the slider's value and the text left in the field. Too large
    // or too small a number goes to the nearer bound, 12.7 is cut to 12 and the field rewritten,
    // but 12.0 already equals its whole number and is left as typed. The bounds belong to the
    // single coordinate: x1 goes up to 80, y1 to 45, yc to 80, and ra starts at 1.
    void aCoordinateStaysWithinItsSlidersRange_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("100 into x1") << 0 << "100" << 80 << "80";
        QTest::newRow("0 into ra") << 6 << "0" << 1 << "1";
        QTest::newRow("12.7 into x1") << 0 << "12.7" << 12 << "12";
        QTest::newRow("12.0 stays as typed") << 0 << "12.0" << 12 << "12.0";
        QTest::newRow("yc reaches 80") << 5 << "80" << 80 << "80";
        QTest::newRow("y1 stops at 45") << 1 << "70" << 45 << "45";
    }
    void aCoordinateStaysWithinItsSlidersRange()
    {
        QFETCH(int, row);
        QFETCH(QString, typed);
        QFETCH(int, value);
        QFETCH(QString, shown);
        mWindow->xyEF(row)->setText(typed);
        QCOMPARE(mWindow->xySld(row)->value(), value);
        QCOMPARE(mWindow->xyEF(row)->text(), shown);
    }

    // The second text finds the slider already at 80. A slider sends no valueChanged when its
    // value stays the same, so correcting the field cannot depend on that signal alone. 80 is #50
    // in the command.
    void aNumberBeyondTheBoundIsShownAsTheBoundAlsoAtTheBound()
    {
        mWindow->CommandPM()->setCurrentIndex(1);
        mWindow->xyEF(0)->setText(QStringLiteral("80"));
        mWindow->xyEF(0)->setText(QStringLiteral("255"));
        QCOMPARE(mWindow->xyEF(0)->text(), QStringLiteral("80"));
        QVERIFY(text().startsWith(QStringLiteral("PC LINE 50 ")));
    }

    // One step from 79 reaches the bound of 80 and a further click stays there; at the lower end
    // the radius stays at 1.
    void theArrowsStepWithinTheRange()
    {
        mWindow->xyEF(0)->setText(QStringLiteral("79"));
        mWindow->xyUD(0)->UpButton()->click();
        QCOMPARE(mWindow->xyEF(0)->text(), QStringLiteral("80"));
        mWindow->xyUD(0)->UpButton()->click();
        QCOMPARE(mWindow->xySld(0)->value(), 80);
        mWindow->xyEF(6)->setText(QStringLiteral("1"));
        mWindow->xyUD(6)->DownButton()->click();
        QCOMPARE(mWindow->xySld(6)->value(), 1);
    }

    // The slider is moved directly, the opposite way from typing in the field. 33 is #21, and the
    // other coordinates keep their defaults.
    void theSliderWritesItsFieldAndTheCommand()
    {
        mWindow->CommandPM()->setCurrentIndex(1);
        mWindow->xySld(0)->setValue(33);
        QCOMPARE(mWindow->xyEF(0)->text(), QStringLiteral("33"));
        QCOMPARE(text(), QStringLiteral("PC LINE 21 05 3C 28 00"));
    }

    void thePickersChooseRowsWithinThePopups()
    {
        mWindow->CommandPM()->setCurrentIndex(2);
        // Both points fit cells 24 dots wide: 100 / 24 gives 4, and 383 / 24 gives 15, the last
        // colour.
        QTest::mouseClick(mWindow->palcan(2), Qt::LeftButton, {}, QPoint(100, 5));
        QCOMPARE(mWindow->ColorPM(2)->currentIndex(), 4);
        QCOMPARE(text(), QStringLiteral("PC CIRCLE 28 16 14 04"));
        QTest::mouseClick(mWindow->palcan(2), Qt::LeftButton, {}, QPoint(383, 23));
        QCOMPARE(mWindow->ColorPM(2)->currentIndex(), 15);
        mWindow->CommandPM()->setCurrentIndex(8);
        // The same point is again colour 4, but this page wants a background number, where plain
        // colours start at 10 hex. Colour 4 is therefore chosen as 14.
        QTest::mouseClick(mWindow->palcan(6), Qt::LeftButton, {}, QPoint(100, 5));
        QCOMPARE(mWindow->ImageNumPM(1)->currentText(), QStringLiteral("14: orange (橙)"));
        QCOMPARE(text(), QStringLiteral("PC SPRITE START 14"));
        // A point near the right edge in the lower row gives image 7; the click at 200, 120
        // further down lands one image to its left, on 6.
        QTest::mouseClick(mWindow->imgcan(1), Qt::LeftButton, {}, QPoint(379, 119));
        QCOMPARE(mWindow->ImageNumPM(1)->currentIndex(), 7);
        mWindow->CommandPM()->setCurrentIndex(6);
        QTest::mouseClick(mWindow->imgcan(0), Qt::LeftButton, {}, QPoint(200, 120));
        QCOMPARE(mWindow->ImageNumPM(0)->currentIndex(), 6);
        QCOMPARE(text(), QStringLiteral("PC IMAGE 06"));
    }

    // Clicking a sprite must fetch its state from the screen into the page's controls. The popup
    // is therefore set to something else before the second click, so that the expected 10 can come
    // only from the sprite.
    void theSpriteStripChoosesASpriteAndShowsItsState()
    {
        mWindow->CommandPM()->setCurrentIndex(9);
        // The strip has eight sprites in a row, each 24 dots square. The point 30, 30 is column 1
        // of row 1, so sprite 8 + 1 = 9.
        QTest::mouseClick(mWindow->sprcan(0), Qt::LeftButton, {}, QPoint(30, 30));
        QCOMPARE(mWindow->SpriteNumPM(0)->currentIndex(), 9);
        QCOMPARE(mWindow->StampPM(1)->currentText(), QStringLiteral("FF"));
        mWindow->StampPM(1)->setCurrentIndex(17);
        mWindow->ExeBtn2()->click();
        mWindow->StampPM(1)->setCurrentIndex(0);
        QTest::mouseClick(mWindow->sprcan(0), Qt::LeftButton, {}, QPoint(30, 30));
        QCOMPARE(mWindow->StampPM(1)->currentText(), QStringLiteral("10"));
        // Moves the sprite without touching the page's controls. The sliders can show 12 and 7
        // afterwards only if the click on the strip reads them from the screen.
        mWindow->PanCan()->Execute("PC SPRITE MOVE 09 0C 07");
        mWindow->CommandPM()->setCurrentIndex(10);
        QTest::mouseClick(mWindow->sprcan(1), Qt::LeftButton, {}, QPoint(30, 30));
        QCOMPARE(mWindow->xySld(13)->value(), 12);
        QCOMPARE(mWindow->xySld(14)->value(), 7);
        QCOMPARE(text(), QStringLiteral("PC SPRITE MOVE 09 0C 07"));
    }

    // The strip is 192 by 48 dots, two rows of eight sprites. Sprites without a pattern stay fully
    // transparent, which is why alpha is tested and not colour. Sprite 3 starts at 3 * 24 = 72,
    // and each dot of its 8 by 8 pattern is drawn three times as large, hence the division by 3.
    void theSpriteStripShowsTheScreensSprites()
    {
        mWindow->CommandPM()->setCurrentIndex(9);
        const QImage blank = mWindow->sprcan(0)->Backdrop();
        QCOMPARE(blank.size(), QSize(192, 48));
        for (int y = 0; y < 48; ++y) {
            for (int x = 0; x < 192; ++x)
                QCOMPARE(qAlpha(blank.pixel(x, y)), 0);
        }
        mWindow->SpriteNumPM(0)->setCurrentIndex(3);
        mWindow->StampPM(1)->setCurrentIndex(11);  // 0A
        mWindow->ExeBtn2()->click();
        const QImage strip = mWindow->sprcan(0)->Backdrop();
        for (int y = 0; y < 24; ++y) {
            for (int x = 0; x < 24; ++x)
                QCOMPARE(strip.pixel(72 + x, y), PanCakeSheets::TilePixel(10, x / 3, y / 3));
        }
        mWindow->ResetBB()->click();
        // The strip of the page entered after the reset is tested here; 80, 10 lies inside sprite
        // 3's cell. The strip of a page that stays in view has its own test below.
        mWindow->CommandPM()->setCurrentIndex(10);
        QCOMPARE(qAlpha(mWindow->sprcan(1)->Backdrop().pixel(80, 10)), 0);
    }

    void theSpriteStripInViewFollowsAReset_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("byApply");  // PC RESET applied, else the Reset button
        QTest::newRow("SPRITE CREATE, Reset button") << 9 << false;
        QTest::newRow("SPRITE MOVE, Reset button") << 10 << false;
        QTest::newRow("SPRITE FLIP, Reset button") << 11 << false;
        QTest::newRow("SPRITE ROTATE, Reset button") << 12 << false;
        QTest::newRow("SPRITE MOVE, PC RESET applied") << 10 << true;
    }
    // The page is not changed between the reset and the last check, so the strip must be redrawn
    // by the reset itself and not by entering the page. This has to hold both for the Reset button
    // and for a reset run through Apply.
    void theSpriteStripInViewFollowsAReset()
    {
        QFETCH(int, row);
        QFETCH(bool, byApply);
        // Rows 9 to 12 are the sprite pages with strips 0 to 3, so the strip's index is the row
        // less 9.
        BackdropCanvas* strip = mWindow->sprcan(row - 9);
        // Created before the page is chosen, so that entering the page draws the sprite. The loop
        // below proves it is there; without that, an empty strip at the end would show nothing
        // about the reset.
        mWindow->PanCan()->Execute("PC SPRITE CREATE 03 0A");
        mWindow->CommandPM()->setCurrentIndex(row);
        for (int y = 0; y < 24; ++y) {
            for (int x = 0; x < 24; ++x)
                QCOMPARE(strip->Backdrop().pixel(72 + x, y), PanCakeSheets::TilePixel(10, x / 3, y / 3));
        }
        if (byApply) {
            mWindow->CmdEF(0)->setText(QStringLiteral("PC RESET"));
            mWindow->ExeBtn()->click();
        } else {
            mWindow->ResetBB()->click();
        }
        // The reset hides the sprite; the strip of the page still in view shows so.
        QVERIFY(!mWindow->PanCan()->Screen().mSprite[3].Visible());
        for (int y = 0; y < 24; ++y) {
            for (int x = 72; x < 96; ++x)
                QCOMPARE(qAlpha(strip->Backdrop().pixel(x, y)), 0);
        }
    }

    void theStampPreviewShowsTheChosenPattern()
    {
        mWindow->CommandPM()->setCurrentIndex(9);
        // The popup still stands at FF, which has no pattern to show, so the preview is
        // transparent.
        QCOMPARE(qAlpha(mWindow->sprprev(1)->Backdrop().pixel(20, 20)), 0);
        mWindow->StampPM(1)->setCurrentIndex(1);
        const QImage preview = mWindow->sprprev(1)->Backdrop();
        for (int y = 0; y < 48; ++y) {
            // The preview is 48 dots wide for 8 dots of pattern, so each is six times as large.
            // Index 1 is pattern 00, after FF.
            for (int x = 0; x < 48; ++x)
                QCOMPARE(preview.pixel(x, y), PanCakeSheets::TilePixel(0, x / 6, y / 6));
        }
        mWindow->CommandPM()->setCurrentIndex(13);
        QCOMPARE(mWindow->sprprev(2)->Backdrop().pixel(10, 10), QRgb(0xFFFFFFFF));
        mWindow->ColorPM(5)->setCurrentIndex(2);
        mWindow->ExeBtn1()->click();
        // 13 / 6 = 2 and 1 / 6 = 0, the third dot of the top row, whose digit in the default data
        // is 8. It differs from the 2 chosen in ColorPM(5), so the colour must come from the data.
        QCOMPARE(mWindow->sprprev(2)->Backdrop().pixel(13, 1), Colour(8));
    }

    // Small letters become capitals, blanks and line ends are dropped, and other characters turn
    // into the digit of a chosen colour. In "22 8z" the z becomes 0 as colour 0 is chosen; with
    // ColorPM(5) at 10 a question mark becomes A. DataCEF(0) and DataBEF take the digit from
    // ColorPM(3), DataCEF(1) from ColorPM(5). Data beyond 64 digits is cut off.
    void theStampDataFieldsKeepToHexDigits()
    {
        mWindow->DataCEF(0)->setPlainText(QStringLiteral("ab"));
        QCOMPARE(mWindow->DataCEF(0)->toPlainText(), QStringLiteral("AB"));
        mWindow->DataCEF(0)->setPlainText(QStringLiteral("22 8z\n"));
        QCOMPARE(mWindow->DataCEF(0)->toPlainText(), QStringLiteral("2280"));
        mWindow->ColorPM(5)->setCurrentIndex(10);
        mWindow->DataCEF(1)->setPlainText(QStringLiteral("1?"));
        QCOMPARE(mWindow->DataCEF(1)->toPlainText(), QStringLiteral("1A"));
        mWindow->ColorPM(3)->setCurrentIndex(2);
        mWindow->DataBEF()->setText(QStringLiteral("F?"));
        QCOMPARE(mWindow->DataBEF()->text(), QStringLiteral("F2"));
        mWindow->DataCEF(0)->setPlainText(QString(70, QLatin1Char('1')));
        QCOMPARE(mWindow->DataCEF(0)->toPlainText(), QString(64, QLatin1Char('1')));
    }

    void copyPutsAPrintStatementOnTheClipboard()
    {
        // Waits for the delayed CLEAR command, as there is no line to copy before it.
        QTRY_COMPARE(text(), QStringLiteral("PC CLEAR 00"));
        mWindow->CopyBtn(0)->click();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("?\"PC CLEAR 00\""));
        mWindow->CopyBtn(1)->click();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("?CHR$(#80,4,0,#0)"));
    }

    // The bound is 200 characters for the whole statement, with the question mark and quotes
    // counted. In packet form each MML byte takes four characters after 33 fixed ones: 33 + 41 * 4
    // = 197 passes and 33 + 42 * 4 = 201 does not. In text form it takes three after 29: 29 + 57 *
    // 3 = 200 just passes, 58 bytes give 203.
    void copyRefusesAStatementLongerThanTheBoardsLine_data()
    {
        QTest::addColumn<int>("mmlBytes");
        QTest::addColumn<int>("form");
        QTest::addColumn<bool>("refused");
        QTest::newRow("packet form of 41 MML bytes, 197 characters") << 41 << 1 << false;
        QTest::newRow("packet form of 42 MML bytes, 201 characters") << 42 << 1 << true;
        QTest::newRow("text form of 57 MML bytes, 200 characters") << 57 << 0 << false;
        QTest::newRow("text form of 58 MML bytes, 203 characters") << 58 << 0 << true;
    }
    void copyRefusesAStatementLongerThanTheBoardsLine()
    {
        QFETCH(int, mmlBytes);
        QFETCH(int, form);
        QFETCH(bool, refused);
        RecordingMessageService messages;
        mWindow->CommandPM()->setCurrentIndex(16);
        mWindow->MMLEF()->setPlainText(QString(mmlBytes, QLatin1Char('C')));
        // A known text put there first shows whether a refused copy leaves the clipboard as it
        // was.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        mWindow->CopyBtn(form)->click();
        const QString statement = form == 0 ? "?\"" + text() + "\"" : "?" + packet();
        if (refused) {
            QCOMPARE(messages.messages.size(), 1);
            // The message has to name the actual length of the statement, so the user can see how
            // far to shorten it.
            QVERIFY2(messages.messages[0].message.contains(QString::number(statement.size())),
                     qPrintable(messages.messages[0].message));
            QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
        } else {
            QCOMPARE(messages.messages.size(), 0);
            QCOMPARE(QGuiApplication::clipboard()->text(), statement);
        }
    }

    void shortStampDataIsRefusedBeforeCopy_data()
    {
        QTest::addColumn<int>("row");
        QTest::newRow("STAMP") << 3;
        QTest::newRow("STAMP1") << 4;
        QTest::newRow("SPRITE USER") << 13;
    }
    // Both buttons are pressed, since the packet and the text form must each be refused: two
    // messages, and the clipboard untouched. STAMP1 gets 6 digits in place of 16, the other two
    // pages 61 in place of 64.
    void shortStampDataIsRefusedBeforeCopy()
    {
        QFETCH(int, row);
        RecordingMessageService messages;
        mWindow->CommandPM()->setCurrentIndex(row);
        if (row == 4)
            mWindow->DataBEF()->setText(QStringLiteral("FF00FF"));
        else
            mWindow->DataCEF(row == 3 ? 0 : 1)->setPlainText(kData.left(61));
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        mWindow->CopyBtn(1)->click();
        mWindow->CopyBtn(0)->click();
        QCOMPARE(messages.messages.size(), 2);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    }

    void theQuickButtonsActOnTheScreen()
    {
        mWindow->PopupMenu1()->setCurrentIndex(10);
        QCOMPARE(mWindow->ClearBB()->text(), QStringLiteral("Clear a"));
        // The popup goes back to no choice after each pick. A combo box signals a change only when
        // its index changes, so without this the same row could not be picked twice in a row, as
        // is done again below.
        QCOMPARE(mWindow->PopupMenu1()->currentIndex(), -1);
        // Picking a row only sets up the button; nothing is drawn until the button is clicked.
        QCOMPARE(mWindow->PanCan()->Screen().Composed(), Image(0));
        mWindow->ClearBB()->click();
        QCOMPARE(mWindow->PanCan()->Screen().Composed(), Filled(Colour(10)));
        mWindow->PopupMenu1()->setCurrentIndex(10);
        QCOMPARE(mWindow->ClearBB()->text(), QStringLiteral("Clear a"));
        // The backgrounds come as eight images, 0 to 7, and then sixteen colours, 10 to 1F. Row 23
        // is thus 8 + 15, code 1F, and the sprites run over colour 15. Row 24 is FF, which stops
        // them.
        mWindow->PopupMenu3()->setCurrentIndex(23);
        QCOMPARE(mWindow->SpriteStartBB()->text(), QStringLiteral("SpriteStart 1F"));
        mWindow->SpriteStartBB()->click();
        QVERIFY(mWindow->PanCan()->Screen().mNowSpritting);
        QCOMPARE(mWindow->PanCan()->Screen().Composed(), Filled(Colour(15)));
        mWindow->PopupMenu3()->setCurrentIndex(24);
        QCOMPARE(mWindow->SpriteStartBB()->text(), QStringLiteral("SpriteStop FF"));
        mWindow->SpriteStartBB()->click();
        QVERIFY(!mWindow->PanCan()->Screen().mNowSpritting);
        mWindow->PopupMenu2()->setCurrentIndex(5);
        QCOMPARE(mWindow->ImageBB()->text(), QStringLiteral("Image 5"));
        mWindow->ImageBB()->click();
        QCOMPARE(mWindow->PanCan()->Screen().Composed(), Image(5));
        mWindow->ResetBB()->click();
        QCOMPARE(mWindow->PanCan()->Screen().Composed(), Image(0));
    }

    // With nothing picked from the popups, the buttons must still act, and with code 0. That means
    // colour 0 for the clear but image 0 for the sprite background, as codes below 10 hex are
    // images.
    void theQuickButtonsActWithCodeZeroBeforeAnyChoice()
    {
        mWindow->ClearBB()->click();
        QCOMPARE(mWindow->PanCan()->Screen().Composed(), Filled(Colour(0)));
        mWindow->SpriteStartBB()->click();
        QVERIFY(mWindow->PanCan()->Screen().mNowSpritting);
        QCOMPARE(mWindow->PanCan()->Screen().Composed(), Image(0));
    }

    void theSoundPagesFollowTheirControls()
    {
        mWindow->CommandPM()->setCurrentIndex(14);
        mWindow->MuteBtn(2)->click();
        // Each voice has two bytes in the command, so muting the third turns the sixth byte into
        // FF and leaves its octave byte alone.
        QCOMPARE(text(), QStringLiteral("PC SOUND 04 00 04 00 04 FF 04 00"));
        mWindow->OctavePM(3)->setCurrentIndex(5);
        mWindow->TonePM(3)->setCurrentIndex(2);
        mWindow->PitchPM(3)->setCurrentIndex(12);
        // The octave gives 05. In the second byte the tone's index 2 is the upper digit, and row
        // 12 of the pitch popup gives the lower digit E.
        QCOMPARE(text(), QStringLiteral("PC SOUND 04 00 04 00 04 FF 05 2E"));
        // This button belongs to SOUND1, although the SOUND page is in view. The command line
        // follows the control that was used last, not the page shown.
        mWindow->MuteBtn(4)->click();
        QCOMPARE(text(), QStringLiteral("PC SOUND1 00 04 FF"));
        mWindow->CommandPM()->setCurrentIndex(15);
        mWindow->TonePM(4)->setCurrentIndex(0);
        mWindow->PitchPM(4)->setCurrentIndex(10);
        // Setting tone and pitch lifts the mute: FF gives way to the new byte. The small a is part
        // of what is compared.
        QCOMPARE(text(), QStringLiteral("PC SOUND1 00 04 0a"));
    }

    void theMusicPagesFollowTheirControls()
    {
        mWindow->CommandPM()->setCurrentIndex(16);
        mWindow->TempoPM()->setCurrentIndex(10);
        mWindow->TonePM(5)->setCurrentIndex(4);
        mWindow->MMLEF()->setPlainText(QStringLiteral("C"));
        // The fourth byte joins two popups: tempo row 10 gives the upper digit A, tone row 4 the
        // lower digit F. 43 is the code of the letter C.
        QCOMPARE(text(), QStringLiteral("PC MUSIC SCORE 00 04 00 AF 43"));
        QTest::mouseClick(mWindow->PlaySC()->Segment(1), Qt::LeftButton);
        QCOMPARE(mWindow->mPlayNow, 1);
        // The play switch changes the third value to 01. With one MML byte the packet has 7 + 1 =
        // 8 values.
        QCOMPARE(packet(), QStringLiteral("CHR$(#80,#8,#B,#00,#04,#01,#AF,#43)"));
        mWindow->CommandPM()->setCurrentIndex(17);
        QTest::mouseClick(mWindow->PlayPlaySC()->Segment(1), Qt::LeftButton);
        mWindow->SoundNumPM(2)->setCurrentIndex(2);
        QCOMPARE(text(), QStringLiteral("PC MUSIC PLAY 01 02"));
        mWindow->CommandPM()->setCurrentIndex(18);
        mWindow->SoundNumPM(3)->setCurrentIndex(1);
        mWindow->MMLNumPM()->setCurrentIndex(4);
        QCOMPARE(text(), QStringLiteral("PC MUSIC LOAD 01 FF"));
    }

    void theOutAndSpeedPagesFollowTheirControls()
    {
        mWindow->CommandPM()->setCurrentIndex(20);
        mWindow->OutPortCB(0)->click();
        mWindow->OutPortCB(7)->click();
        // Each port is one bit, the first the lowest: ports 1 and 8 give #01 + #80 = #81.
        // Unticking the first must clear its bit and leave #80.
        QCOMPARE(text(), QStringLiteral("PC OUT 81"));
        mWindow->OutPortCB(0)->click();
        QCOMPARE(packet(), QStringLiteral("CHR$(#80,4,#F,#80)"));
        mWindow->CommandPM()->setCurrentIndex(21);
        // Typed into the box and not picked from its list; a typed rate has to reach the command
        // too. 300 is #012C.
        mWindow->BpsCB()->setEditText(QStringLiteral("300"));
        QCOMPARE(text(), QStringLiteral("PC BPS 012C"));
    }

    void theSegmentsAreStoredAndBuilt()
    {
        mWindow->CommandPM()->setCurrentIndex(5);
        QTest::mouseClick(mWindow->FlipSC(0)->Segment(1), Qt::LeftButton);
        QTest::mouseClick(mWindow->RotateSC(0)->Segment(1), Qt::LeftButton);
        QCOMPARE(mWindow->FlipSC(0)->Selected(), 1);
        // Flip and rotation appear as two added values once they are set; with both at 0 the line
        // ends after the stamp number. The packet's length grows with them from 6 to 8.
        QCOMPARE(text(), QStringLiteral("PC STAMPS 28 16 00 01 01"));
        QCOMPARE(packet(), QStringLiteral("CHR$(#80,8,#14,#28,#16,#00,01,01)"));
        // STAMPS and SPRITE FLIP keep their settings apart, so a click on the one must leave the
        // other at 0.
        QCOMPARE(mWindow->mFlip[1], 0);
        mWindow->CommandPM()->setCurrentIndex(12);
        QTest::mouseClick(mWindow->RotateSC(1)->Segment(3), Qt::LeftButton);
        QCOMPARE(text(), QStringLiteral("PC SPRITE ROTATE 00 03"));
        mWindow->CommandPM()->setCurrentIndex(7);
        QTest::mouseClick(mWindow->SegmentedControl3()->Segment(1), Qt::LeftButton);
        QCOMPARE(text(), QStringLiteral("PC VIDEO 01"));
    }

    void theSpritePickerChoosesTheStamp()
    {
        mWindow->CommandPM()->setCurrentIndex(5);
        // The expected AF is 175. That fits cells of 24 dots with sixteen in a row, and a point
        // past the right edge counted to the last column: row 260 / 24 = 10, and 10 * 16 + 15 =
        // 175.
        WhenShown<SprWin>([](SprWin* picker) { QTest::mouseClick(picker->sprcan(), Qt::LeftButton, {}, QPoint(390, 260)); });
        mWindow->StampPB(0)->click();
        QCOMPARE(mWindow->StampPM(0)->currentText(), QStringLiteral("AF"));
        QCOMPARE(text(), QStringLiteral("PC STAMPS 28 16 AF"));
        // Closing the picker without a click must keep the stamp chosen before.
        WhenShown<SprWin>([](SprWin* picker) { picker->close(); });
        mWindow->StampPB(0)->click();
        QCOMPARE(mWindow->StampPM(0)->currentText(), QStringLiteral("AF"));
    }

    void theStampEditorsEditTheDataFields()
    {
        mWindow->CommandPM()->setCurrentIndex(4);
        WhenShown<StampBWWin>([](StampBWWin* editor) {
            editor->sprcan()->repaint();
            QTest::mouseClick(editor->sprcan(), Qt::LeftButton, {}, QPoint(8, 8));
            editor->OkPB()->click();
        });
        mWindow->EditBWSprPB()->click();
        // One click on the top left dot turns FF into 7F. The highest bit of a byte is therefore
        // the leftmost dot, and the first byte is the top row.
        QCOMPARE(mWindow->DataBEF()->text(), QStringLiteral("7F00FF00FF00FF00"));
        QCOMPARE(text(), QStringLiteral("PC STAMP1 28 16 00 7F00FF00FF00FF00"));
        mWindow->CommandPM()->setCurrentIndex(3);
        mWindow->ColorPM(3)->setCurrentIndex(2);
        WhenShown<StampColWin>([](StampColWin* editor) {
            // The colour chosen on the page has to reach the editor. The steps then cancel, so the
            // data field must keep its text.
            QCOMPARE(editor->sprcan()->Grid().ColorOff, 2);
            editor->CancelPB()->click();
        });
        mWindow->EditColSprPB(0)->click();
        QCOMPARE(mWindow->DataCEF(0)->toPlainText(), kData);
    }

    void theDecoderSetsTheControlsBack_data()
    {
        QTest::addColumn<int>("form");
        QTest::newRow("text form") << 0;
        QTest::newRow("packet form") << 1;
    }
    // Each part takes a line from the window, changes the controls away from it and decodes the
    // line. What the controls show afterwards can come only from the decoder. The form column
    // selects the field the line is taken from, so both spellings are decoded.
    void theDecoderSetsTheControlsBack()
    {
        QFETCH(int, form);
        mWindow->CommandPM()->setCurrentIndex(1);
        mWindow->xyEF(0)->setText(QStringLiteral("7"));
        mWindow->ColorPM(1)->setCurrentIndex(12);
        const QString line = mWindow->CmdEF(form)->text();
        mWindow->xyEF(0)->setText(QStringLiteral("70"));
        mWindow->ColorPM(1)->setCurrentIndex(3);
        mWindow->DecodePanCmd(line.toLatin1());
        QCOMPARE(mWindow->xySld(0)->value(), 7);
        QCOMPARE(mWindow->xyEF(0)->text(), QStringLiteral("7"));
        QCOMPARE(mWindow->ColorPM(1)->currentIndex(), 12);
        QCOMPARE(mWindow->CommandPM()->currentIndex(), 1);

        mWindow->CommandPM()->setCurrentIndex(2);
        mWindow->xyEF(6)->setText(QStringLiteral("200"));
        const QString circle = mWindow->CmdEF(form)->text();
        mWindow->xyEF(6)->setText(QStringLiteral("5"));
        mWindow->DecodePanCmd(circle.toLatin1());
        QCOMPARE(mWindow->xySld(6)->value(), 200);

        mWindow->CommandPM()->setCurrentIndex(0);
        mWindow->ColorPM(0)->setCurrentIndex(9);
        const QString clear = mWindow->CmdEF(form)->text();
        mWindow->ColorPM(0)->setCurrentIndex(0);
        // Another command is chosen on purpose: decoding the CLEAR line must also bring its page
        // back, besides setting the colour.
        mWindow->CommandPM()->setCurrentIndex(2);
        mWindow->DecodePanCmd(clear.toLatin1());
        QCOMPARE(mWindow->ColorPM(0)->currentIndex(), 9);
        QCOMPARE(mWindow->CommandPM()->currentIndex(), 0);
    }

    // Lines that break off are ignored as a whole. Were the first one used as far as it goes, x1
    // would become #14 = 20 and not stay at 9.
    void aShortLineSetsNothing()
    {
        mWindow->xyEF(0)->setText(QStringLiteral("9"));
        mWindow->DecodePanCmd("PC LINE 14 05");
        mWindow->DecodePanCmd("PC");
        mWindow->DecodePanCmd("CHR$(#80,8");
        QCOMPARE(mWindow->xySld(0)->value(), 9);
    }

    void theLayoutStaysWhenTheWindowIsResized()
    {
        mWindow->resize(1000, 900);
        QCOMPARE(mWindow->CmdPP()->geometry(), QRect(0, 363, 440, 202));
        QCOMPARE(mWindow->ExeBtn()->geometry(), QRect(360, 338, 60, 20));
        // The negative top is part of the fixed layout, which places this label above the visible
        // area. The positions must stay the same both in a larger window and in one far too small
        // for its content.
        QCOMPARE(mWindow->Label17()->geometry().top(), -67);
        mWindow->resize(64, 64);
        QCOMPARE(mWindow->PanCan()->geometry(), QRect(20, 15, 400, 225));
    }

    // Indexes outside a set give a null pointer, so callers may ask and test the result. The
    // coordinate sliders run from 0 to 14, as 14 is used above and 15 is missing here.
    void anIndexASetLacksGivesNoControl()
    {
        QVERIFY(!mWindow->xySld(15));
        QVERIFY(!mWindow->ColorPM(-1));
        QVERIFY(mWindow->palcan(6));
    }

private:
    // text and packet read the fields anew on each call, so they give the line after the latest
    // change to a control. Field 0 holds the text form and field 1 the packet form, the same order
    // as the copy buttons.
    QString text() const { return mWindow->CmdEF(0)->text(); }
    QString packet() const { return mWindow->CmdEF(1)->text(); }

    // Set anew by init for each case and closed by cleanup through existing(). The class does not
    // delete it, and a test that closes the window must not use the pointer again until it is
    // replaced.
    PanEditWin* mWindow = nullptr;
};

// The test class with Q_OBJECT is defined in a source file, so the code moc makes for it has to be
// included below the class; without that the test would not link.
HALVICK_TEST_MAIN(TestPanEditWin)
#include "tst_paneditwin.moc"
