// The navigation panel on screen: its controls' places, the pages shown by
// the page buttons, the arrows and the wheel, what each board type shows,
// the terminal's board switch, and the characters and keys it types and sends.
#include "panels/navicc.h"
#include "buildpaths.h"
#include "testmain.h"

#include "services/appmodule.h"
#include "services/imageset.h"
#include "controls/canvas.h"
#include "controls/ijlistef.h"
#include "controls/textareaex.h"
#include "controls/txbbb.h"
#include "prefs/preferclass.h"
#include "recordingnaviterminal.h"
#include "panels/chrbtncc.h"
#include "panels/chrbtncodes.h"
#include "panels/keytypea.h"
#include "testenvironment.h"

#include <QApplication>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QWheelEvent>
#include <QSpontaneKeyEvent>

namespace {

// These must be the exact family names, because the tests compare them with what font().family()
// returns.
const QString kIchigoJamFont = QStringLiteral("IchigoJam-per-Kesmit 1.4");
const QString kLatteFont = QStringLiteral("IchigoLatte-per-Kesmit");
const QString kQuestFont = QStringLiteral("IchigonQuest-per-Kesmit");

// A window holding a panel where its hosts put it; counts the wheel
// movements that reach it.
class Host : public QWidget {
public:
    Host()
    {
        // The panel is a child of this window, which deletes it. Its offset of 32 shows up in
        // geometry(), but not in the places measured by InPanel.
        resize(600, 300);
        panel = new NaviCC(this);
        panel->move(0, 32);
    }
    NaviCC* panel;
    int wheels = 0;

protected:
    void wheelEvent(QWheelEvent* event) override
    {
        // A wheel movement gets here only when neither the control under it nor the panel has kept
        // it, so the count shows that the movement was passed on.
        ++wheels;
        event->accept();
    }
};

QRect InPanel(const NaviCC& panel, const QWidget* control)
{
    // Most controls sit on a page inside the stack, so their own geometry() is relative to that
    // page. Mapping their corner to the panel makes all places comparable.
    return QRect(control->mapTo(&panel, QPoint(0, 0)), control->size());
}

QList<QWidget*> PanelControls(const NaviCC& panel)
{
    return {panel.ChrPP(),      panel.ChrBtn00c(), panel.ChrBtn20c(),  panel.ChrBtn40c(),  panel.ChrBtn60c(),
            panel.ChrBtn80c(),  panel.ChrBtnA0c(), panel.ChrBtnC0c(),  panel.ChrBtnE0c(),  panel.KeyTypeAc(),
            panel.ChrPPBB(0),   panel.ChrPPBB(1),  panel.ChrPPBB(2),   panel.ChrPPBB(3),   panel.ChrPPBB(4),
            panel.LeftBB(),     panel.rightBB(),   panel.TargetOSCV()};
}

QWidget* ControlNamed(const NaviCC& panel, const QString& name)
{
    // Finds a control by its object name, since the data rows are written before a panel exists. A
    // name that isn't there gives nullptr, which the caller checks.
    for (QWidget* control : PanelControls(panel))
        if (control->objectName() == name)
            return control;
    return nullptr;
}

QImage FaceOf(QPushButton* button)
{
    // The size is that of a button's face. The fixed pixel format matters because images in
    // different formats compare as unequal even when they show the same thing.
    return button->icon().pixmap(QSize(25, 22)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QList<ChrBtnCC*> CharPages(const NaviCC& panel)
{
    // Ordered by the codes they hold, not by page: the block of E0 shares page 3 with that of 80,
    // while A0 and C0 are together on page 4.
    return {panel.ChrBtn00c(), panel.ChrBtn20c(), panel.ChrBtn40c(), panel.ChrBtn60c(),
            panel.ChrBtn80c(), panel.ChrBtnA0c(), panel.ChrBtnC0c(), panel.ChrBtnE0c()};
}

// A wheel movement (Qt's angles, a positive horizontal one to the left) over
// a control, marked as coming from the window system so that it travels up
// to the parents as a real one does.
void Wheel(QWidget* over, const QPoint& angleDelta)
{
    const QPointF at = QPointF(over->rect().center());
    // The movement is given as an angle alone, with an empty pixel distance, as a plain mouse
    // wheel reports it.
    QWheelEvent event(at, over->mapToGlobal(at), QPoint(), angleDelta, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&event);
    // Calls notify() directly, because sendEvent() would clear the mark set on the line above and
    // the movement would stop at the first widget.
    qApp->notify(over, &event);
}

} // namespace

// Most tests follow one path: set the shared board type and the preferences, build a panel, bind
// it with InitNavi, then click. The panel settles its board type when it is bound, and a switch of
// board carries the fonts, captions and picture along. The preferences live for the whole class,
// while init() resets the parts that the tests change.
class TestNaviCC : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TestEnvironment::UseCleanStandardPaths();
        // Faces and families are compared below, and without the board fonts installed Qt would
        // put another font in their place.
        QVERIFY(TestEnvironment::RegisterBoardFonts() > 0);
        mPref = new PreferClass();
        AppModule::gPref = mPref;
    }
    void cleanupTestCase()
    {
        // Cleared before the preferences are deleted, so that the global pointer never refers to
        // freed memory.
        AppModule::gPref = nullptr;
        delete mPref;
        // Undoes the folder set by theBoardPictureShowsTheBoard.
        ImageSet::SetFolder(QString());
    }
    void init()
    {
        // Clicks on the board picture write this shared type, so it would otherwise carry over
        // into the next test. 0 means that no board has been chosen yet.
        AppModule::gTargetOS = 0;
        mPref->mMainOS = 0;
        // Indexed by board type, with the main font at 0. Elements 0 and 1 hold the same family
        // here, so falling back to the main font looks like choosing IchigoJam.
        mPref->mIchigoJamFont = {kIchigoJamFont, kIchigoJamFont, kLatteFont, kQuestFont};
    }

    void controlsSitAtTheirPlaces_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<int>("page");
        // The places are relative to the panel. A page of -1 marks a control that sits on the
        // panel itself and is there whichever page is shown.
        QTest::newRow("page panel") << "ChrPP" << QRect(30, 0, 410, 90) << -1;
        // Two blocks of 32 codes fill a page: the upper one covers 1 to 45 in height and the lower
        // one 45 to 89, inside the 90 of the page panel.
        QTest::newRow("codes 0 to 31") << "ChrBtn00c" << QRect(35, 1, 400, 44) << 1;
        QTest::newRow("codes 32 to 63") << "ChrBtn20c" << QRect(35, 45, 400, 44) << 1;
        QTest::newRow("codes 64 to 95") << "ChrBtn40c" << QRect(35, 1, 400, 44) << 2;
        QTest::newRow("codes 96 to 127") << "ChrBtn60c" << QRect(35, 45, 400, 44) << 2;
        QTest::newRow("codes 128 to 159") << "ChrBtn80c" << QRect(35, 1, 400, 44) << 3;
        // The last two pages don't run in the order of the codes: 224 to 255 comes right after 128
        // to 159, and page 4 holds 160 to 223.
        QTest::newRow("codes 224 to 255") << "ChrBtnE0c" << QRect(35, 45, 400, 44) << 3;
        QTest::newRow("codes 160 to 191") << "ChrBtnA0c" << QRect(35, 1, 400, 44) << 4;
        QTest::newRow("codes 192 to 223") << "ChrBtnC0c" << QRect(35, 45, 400, 44) << 4;
        // Ends at 68 + 22 = 90, flush with the bottom of the page panel.
        QTest::newRow("key pad") << "KeyTypeAc" << QRect(35, 68, 400, 22) << 0;
        // The buttons join without gaps: they start at 25, 114, 203, 292 and 381, and the last one
        // ends at 381 + 89 = 470, the panel's full width.
        for (int index = 0; index < 5; ++index)
            QTest::addRow("page button %d", index)
                << QStringLiteral("ChrPPBB%1").arg(index) << QRect(25 + 89 * index, 92, 89, 22) << -1;
        QTest::newRow("left arrow") << "LeftBB" << QRect(1, 2, 30, 86) << -1;
        QTest::newRow("right arrow") << "rightBB" << QRect(439, 2, 30, 86) << -1;
        QTest::newRow("board picture") << "TargetOSCV" << QRect(5, 95, 16, 16) << -1;
    }
    void controlsSitAtTheirPlaces()
    {
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        QFETCH(int, page);
        Host host;
        host.show();
        NaviCC& panel = *host.panel;
        QCOMPARE(panel.geometry(), QRect(0, 32, 470, 114));
        QWidget* control = ControlNamed(panel, name);
        QVERIFY(control);
        // The page is brought to the front before measuring, because a stacked widget lays out the
        // page it shows, and one not shown yet may still have its old place.
        if (page >= 0)
            panel.ChrPP()->setCurrentIndex(page);
        QCOMPARE(InPanel(panel, control), rect);
        // A control on a page may be nested deeper than one level, so any ancestor will do there,
        // while the others must be direct children of the panel.
        if (page >= 0)
            QVERIFY(panel.ChrPP()->widget(page)->isAncestorOf(control));
        else
            QCOMPARE(control->parentWidget(), &panel);
    }

    void thePageButtonsCarryTheirCaptions()
    {
        NaviCC panel;
        // Binding to no text and no terminal must still write the captions.
        panel.InitNavi(NaviTextArea(), nullptr);
        // The last caption follows the display font. No board is chosen and the main board is 0,
        // so the type is 1 and its font gives KataKana.
        const QStringList captions = {"Function", "Char / Num", "Alphabet", "Character", "KataKana"};
        for (int index = 0; index < 5; ++index) {
            QCOMPARE(panel.ChrPPBB(index)->text(), captions[index]);
            QCOMPARE(panel.ChrPPBB(index)->font().pixelSize(), 11);
        }
        QCOMPARE(panel.LeftBB()->text(), QStringLiteral("<"));
        QCOMPARE(panel.rightBB()->text(), QStringLiteral(">"));
        QCOMPARE(panel.LeftBB()->font().pixelSize(), 16);
    }

    void aPageButtonShowsItsPageAndRewritesItsTooltips()
    {
        NaviCC panel;
        panel.show();
        QCOMPARE(panel.ChrPP()->currentIndex(), 0);
        // A marker on one button of each block shows afterwards which tooltips have been
        // rewritten.
        for (ChrBtnCC* page : CharPages(panel))
            page->Chr80BB(3)->setToolTip(QStringLiteral("stale"));
        QTest::mouseClick(panel.ChrPPBB(3), Qt::LeftButton);
        QCOMPARE(panel.ChrPP()->currentIndex(), 3);
        QVERIFY(panel.ChrBtn80c()->isVisible());
        QVERIFY(!panel.ChrBtn00c()->isVisible());
        // The number is the block's first code plus the button's index: 128 + 3 = 131, or 83 in
        // hexadecimal. The other block of this page gives 224 + 3 = 227, while the blocks of
        // hidden pages keep the marker.
        QCOMPARE(panel.ChrBtn80c()->Chr80BB(3)->toolTip(), QStringLiteral("#83 (131)"));
        QCOMPARE(panel.ChrBtnE0c()->Chr80BB(3)->toolTip(), QStringLiteral("#E3 (227)"));
        QCOMPARE(panel.ChrBtn00c()->Chr80BB(3)->toolTip(), QStringLiteral("stale"));
        QCOMPARE(panel.ChrBtnA0c()->Chr80BB(3)->toolTip(), QStringLiteral("stale"));
    }

    void theArrowsStepThroughThePagesAndWrap_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<bool>("right");
        QTest::addColumn<int>("to");
        // The pages form a ring of five: one step right of page 4 is page 0, and one step left of
        // page 0 is page 4.
        QTest::newRow("right from page 4 to page 0") << 4 << true << 0;
        QTest::newRow("left from page 0 to page 4") << 0 << false << 4;
        QTest::newRow("right from page 1 to page 2") << 1 << true << 2;
        QTest::newRow("left from page 3 to page 2") << 3 << false << 2;
    }
    void theArrowsStepThroughThePagesAndWrap()
    {
        QFETCH(int, from);
        QFETCH(bool, right);
        QFETCH(int, to);
        NaviCC panel;
        panel.show();
        QTest::mouseClick(panel.ChrPPBB(from), Qt::LeftButton);
        QTest::mouseClick(right ? panel.rightBB() : panel.LeftBB(), Qt::LeftButton);
        QCOMPARE(panel.ChrPP()->currentIndex(), to);
    }

    void theHorizontalWheelTurnsThePageAndTravelsOn_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<QPoint>("angleDelta");
        QTest::addColumn<int>("to");
        // A horizontal movement must be larger than 30 to turn the page: 31 does and 30 doesn't,
        // in either direction. Qt's negative angles go to the right and show the next page.
        QTest::newRow("31 to the right on page 4 shows page 0") << 4 << QPoint(-31, 0) << 0;
        QTest::newRow("31 to the left on page 0 shows page 4") << 0 << QPoint(31, 0) << 4;
        QTest::newRow("a notch to the right on page 1") << 1 << QPoint(-120, 0) << 2;
        QTest::newRow("30 to the right changes nothing") << 2 << QPoint(-30, 0) << 2;
        QTest::newRow("30 to the left changes nothing") << 2 << QPoint(30, 0) << 2;
        // The vertical part doesn't count, however large it is, so that scrolling up and down
        // never turns a page.
        QTest::newRow("a long vertical movement changes nothing") << 2 << QPoint(0, -960) << 2;
    }
    void theHorizontalWheelTurnsThePageAndTravelsOn()
    {
        QFETCH(int, from);
        QFETCH(QPoint, angleDelta);
        QFETCH(int, to);
        Host host;
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        NaviCC& panel = *host.panel;
        QTest::mouseClick(panel.ChrPPBB(from), Qt::LeftButton);
        // The movement starts over a button, the deepest widget, so that it has to travel up
        // through the page and the panel. Page 0 holds the key pad, so ESC is used there;
        // elsewhere it is the page's sixth button.
        QWidget* over = from == 0 ? static_cast<QWidget*>(panel.KeyTypeAc()->EcsBB())
                                  : panel.ChrPP()->currentWidget()->findChildren<QPushButton*>().value(5);
        // value(5) gives a null pointer when the page has fewer than six buttons, which is caught
        // here before it is used.
        QVERIFY(over && over->isVisible());
        Wheel(over, angleDelta);
        QCOMPARE(panel.ChrPP()->currentIndex(), to);
        // The window gets the movement exactly once, whether or not it turned a page.
        QCOMPARE(host.wheels, 1);
    }

    void bindingShowsWhatTheBoardTypeChooses_data()
    {
        QTest::addColumn<int>("shared");
        QTest::addColumn<qint64>("mainOS");
        QTest::addColumn<int>("boardType");
        QTest::addColumn<bool>("keyPad");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<bool>("insEnd");
        QTest::addColumn<QString>("kana");
        QTest::addColumn<QString>("picture");
        const QStringList ichigoJamKeys = {"Home", "PageUp", "PageDown"};
        const QStringList latteKeys = {"Ctrl+D", "vi", "ms"};
        QTest::newRow("start-up, main IchigoJam") << 0 << qint64(0) << 1 << true << ichigoJamKeys << true
                                                  << "KataKana" << "MeisonJar";
        QTest::newRow("start-up, main IchigoLatte") << 0 << qint64(1) << 2 << true << latteKeys << false
                                                    << "Hiragana" << "LatteCap";
        // This board leaves the captions alone, so the hidden pad still has those it was built
        // with.
        QTest::newRow("an IchigonQuest editor") << 3 << qint64(0) << 3 << false << ichigoJamKeys << false
                                                << "Hiragana" << "QuestSord";
        QTest::newRow("an IchigoJam editor, main IchigoLatte") << 1 << qint64(1) << 1 << true << ichigoJamKeys
                                                               << true << "KataKana" << "MeisonJar";
        // Main board 7 gives type 0. That type names no picture, and the one chosen when the panel
        // opened stays.
        QTest::newRow("no board at all") << 0 << qint64(7) << 0 << true << ichigoJamKeys << false << "KataKana"
                                         << "MeisonJar";
    }
    void bindingShowsWhatTheBoardTypeChooses()
    {
        QFETCH(int, shared);
        QFETCH(qint64, mainOS);
        QFETCH(int, boardType);
        QFETCH(bool, keyPad);
        QFETCH(QStringList, captions);
        QFETCH(bool, insEnd);
        QFETCH(QString, kana);
        QFETCH(QString, picture);
        // Both values are set before the panel is built, because it already chooses its picture
        // and fonts in the constructor.
        AppModule::gTargetOS = shared;
        mPref->mMainOS = mainOS;
        IjListEF field;
        NaviCC panel;
        panel.InitNavi(&field, nullptr);
        QCOMPARE(panel.TargetOS(), boardType);
        // Binding reads the shared type but doesn't write it: in the first row the panel works as
        // type 1, while the shared type is still 0.
        QCOMPARE(AppModule::gTargetOS, shared);
        KeyTypeA* pad = panel.KeyTypeAc();
        QCOMPARE(pad->mTargetOS, boardType);
        // This panel is never shown, so isVisible() would be false for each of its controls.
        // isHidden() tells whether the control itself has been hidden.
        QCOMPARE(!pad->isHidden(), keyPad);
        QCOMPARE(QStringList({pad->HomeBB()->text(), pad->PupBB()->text(), pad->PdwnBB()->text()}), captions);
        QCOMPARE(!pad->IndBB()->isHidden(), insEnd);
        QCOMPARE(!pad->EndBB()->isHidden(), insEnd);
        QVERIFY(!pad->EcsBB()->isHidden());
        QCOMPARE(panel.ChrPPBB(4)->text(), kana);
        QCOMPARE(panel.TargetPicture(), picture);
        for (int index = 0; index < 5; ++index)
            QVERIFY(!panel.ChrPPBB(index)->isHidden());
        QVERIFY(!panel.LeftBB()->isHidden());
        QVERIFY(!panel.rightBB()->isHidden());
    }

    void aPanelOpensWithTheBoardLastChosen()
    {
        // InitNavi isn't called here, so what follows is the work of the constructor alone.
        AppModule::gTargetOS = 2;
        NaviCC panel;
        QCOMPARE(panel.TargetPicture(), QStringLiteral("LatteCap"));
        QCOMPARE(panel.LeftBB()->font().family(), kLatteFont);
        QCOMPARE(panel.rightBB()->font().family(), kLatteFont);
        for (ChrBtnCC* page : CharPages(panel)) {
            QCOMPARE(page->TargetOS(), 2);
            QCOMPARE(page->Chr80BB(1)->font().family(), kLatteFont);
        }
        // Button 17 of the block that starts at 160 has the code 177.
        QCOMPARE(FaceOf(panel.ChrBtnA0c()->Chr80BB(17)), ChrBtnCodes::Face(177, kLatteFont));
        QCOMPARE(panel.ChrPP()->currentIndex(), 0);
    }

    void theMongolianAndVietnameseFontsNameTheKanaPage_data()
    {
        QTest::addColumn<QString>("font");
        QTest::addColumn<QString>("kana");
        QTest::newRow("Mongolian") << "IchigoJam-per-Kesmit-MN 1.2" << "Mongolian";
        QTest::newRow("Vietnamese") << "IchigoJam-per-Kesmit-VI 1.2" << "KataKana";
    }
    void theMongolianAndVietnameseFontsNameTheKanaPage()
    {
        QFETCH(QString, font);
        QFETCH(QString, kana);
        // Element 1 is replaced because the board type settled by the binding is 1.
        mPref->mIchigoJamFont[1] = font;
        NaviCC panel;
        panel.InitNavi(NaviTextArea(), nullptr);
        QCOMPARE(panel.ChrPPBB(4)->text(), kana);
        // Setting up the other four buttons again must not give one of them the kana caption,
        // which belongs to button 4.
        for (int index = 0; index < 4; ++index)
            panel.InitChrPPBB(index);
        QCOMPARE(panel.ChrPPBB(3)->text(), QStringLiteral("Character"));
    }

    void theTerminalsPictureSwitchesItsBoardAndBack()
    {
        TextAreaEx view;
        RecordingNaviTerminal terminal;
        NaviCC panel;
        panel.show();
        panel.InitNavi(&view, &terminal);
        // Allows a click on the picture to switch the board. Without it the click does nothing, as
        // anEditorsPictureSwitchesNothing shows.
        panel.mOsChange = true;
        // Leaves page 0, so that the checks of the page below can tell an unchanged page from a
        // reset one.
        QTest::mouseClick(panel.ChrPPBB(2), Qt::LeftButton);

        QTest::mouseClick(panel.TargetOSCV(), Qt::LeftButton);
        QCOMPARE(panel.TargetOS(), 2);
        // A switch, unlike a binding, does write the shared type, so panels opened later start
        // with this board.
        QCOMPARE(AppModule::gTargetOS, 2);
        QCOMPARE(panel.TargetPicture(), QStringLiteral("LatteCap"));
        QCOMPARE(panel.KeyTypeAc()->HomeBB()->text(), QStringLiteral("Ctrl+D"));
        QVERIFY(panel.KeyTypeAc()->IndBB()->isHidden());
        QCOMPARE(view.font().family(), kLatteFont);
        QCOMPARE(panel.LeftBB()->font().family(), kLatteFont);
        QCOMPARE(panel.ChrPPBB(4)->text(), QStringLiteral("Hiragana"));
        for (ChrBtnCC* page : CharPages(panel)) {
            // The switch must leave the blocks bound to the same text and terminal while it gives
            // them new faces.
            QVERIFY(page->EF() == NaviTextArea(&view));
            QCOMPARE(page->mTw.data(), &terminal);
            QCOMPARE(FaceOf(page->Chr80BB(2)), ChrBtnCodes::Face(page->Base() + 2, kLatteFont));
        }
        QVERIFY(!panel.ChrBtn00c()->Chr80BB(0)->isEnabled());
        // The last code of this block: 96 + 31 = 127, or 7F in hexadecimal.
        QCOMPARE(panel.ChrBtn60c()->Chr80BB(31)->toolTip(), QStringLiteral("#7F (127)"));
        QCOMPARE(panel.ChrPP()->currentIndex(), 2);

        QTest::mouseClick(panel.TargetOSCV(), Qt::LeftButton);
        QCOMPARE(panel.TargetOS(), 1);
        QCOMPARE(AppModule::gTargetOS, 1);
        QCOMPARE(panel.TargetPicture(), QStringLiteral("MeisonJar"));
        QCOMPARE(panel.KeyTypeAc()->HomeBB()->text(), QStringLiteral("Home"));
        QVERIFY(!panel.KeyTypeAc()->IndBB()->isHidden());
        // The view's font goes back together with the board, so the text is shown with the
        // characters of the board in use.
        QCOMPARE(view.font().family(), kIchigoJamFont);
        QCOMPARE(panel.ChrPP()->currentIndex(), 2);
    }

    void anIchigonQuestTerminalSwitchesToIchigoLatte()
    {
        AppModule::gTargetOS = 3;
        TextAreaEx view;
        NaviCC panel;
        panel.InitNavi(&view, nullptr);
        panel.mOsChange = true;
        QVERIFY(panel.KeyTypeAc()->isHidden());
        QCOMPARE(panel.TargetPicture(), QStringLiteral("QuestSord"));
        // The switch leads from type 3 to 2, not back to a board used before. The key pad, hidden
        // for type 3, has to appear again with the captions of type 2.
        QTest::mouseClick(panel.TargetOSCV(), Qt::LeftButton);
        QCOMPARE(panel.TargetOS(), 2);
        QVERIFY(!panel.KeyTypeAc()->isHidden());
        QCOMPARE(panel.KeyTypeAc()->PupBB()->text(), QStringLiteral("vi"));
        QVERIFY(panel.KeyTypeAc()->EndBB()->isHidden());
        QVERIFY(panel.KeyTypeAc()->IndBB()->isHidden());
    }

    void anEditorsPictureSwitchesNothing()
    {
        AppModule::gTargetOS = 1;
        IjListEF field;
        NaviCC panel;
        // mOsChange is left as the panel sets it, so the click on the picture below must change
        // neither the board nor the field's font.
        panel.InitNavi(&field, nullptr);
        const QFont before = field.font();
        QTest::mouseClick(panel.TargetOSCV(), Qt::LeftButton);
        QCOMPARE(panel.TargetOS(), 1);
        QCOMPARE(AppModule::gTargetOS, 1);
        QCOMPARE(panel.TargetPicture(), QStringLiteral("MeisonJar"));
        QCOMPARE(field.font(), before);
    }

    void theBoardPictureShowsTheBoard()
    {
        // This test needs the real picture files, so the folder has to be set before the panel
        // draws.
        ImageSet::SetFolder(BuildPaths::Resources());
        AppModule::gTargetOS = 3;
        NaviCC panel;
        panel.show();
        const QImage shown = panel.TargetOSCV()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QImage expected(16, 16, QImage::Format_RGB32);
        // The picture may be transparent in places, and grab() includes the background behind it,
        // so the expected image starts with the same colour.
        expected.fill(panel.TargetOSCV()->palette().window().color());
        QPainter painter(&expected);
        // The picture is scaled to 16 by 16, and the pixels match only if both sides scale in the
        // same smooth way.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(expected.rect(), ImageSet::QuestSord());
        painter.end();
        // A picture that failed to load would leave both images plain and equal, so the comparison
        // alone would prove nothing.
        QVERIFY(!ImageSet::QuestSord().isNull());
        QCOMPARE(shown, expected);
    }

    void anEditorsCharacterButtonsTypeIntoItsProgram()
    {
        IjListEF field;
        field.setPlainText(QStringLiteral("PRINT "));
        // setPlainText leaves the cursor at the start, and the characters go in where the cursor
        // is.
        field.moveCursor(QTextCursor::End);
        NaviCC panel;
        panel.show();
        panel.InitNavi(&field, nullptr);
        QTest::mouseClick(panel.ChrPPBB(2), Qt::LeftButton);
        // Code 64 + 1 = 65 is typed as a plain A.
        QTest::mouseClick(panel.ChrBtn40c()->Chr80BB(1), Qt::LeftButton);
        QTest::mouseClick(panel.ChrPPBB(1), Qt::LeftButton);
        // Code 10 would be a line break as plain text. It goes in as U+010A instead, which is
        // 0x100 plus the code.
        QTest::mouseClick(panel.ChrBtn00c()->Chr80BB(10), Qt::LeftButton);
        QCOMPARE(field.toPlainText(), QStringLiteral("PRINT A") + QChar(0x10A));
    }

    void theTerminalsCharacterButtonsSendBytes()
    {
        TextAreaEx view;
        RecordingNaviTerminal terminal;
        NaviCC panel;
        panel.show();
        panel.InitNavi(&view, &terminal);
        QTest::mouseClick(panel.ChrPPBB(4), Qt::LeftButton);
        // The byte sent is A0 + 11 in hexadecimal, B1, with U+01B1 as its character.
        QTest::mouseClick(panel.ChrBtnA0c()->Chr80BB(17), Qt::LeftButton);
        QCOMPARE(terminal.calls, QStringList{"hexasc B1 U+01B1"});
        // The click sends to the board and types nothing into the terminal's view.
        QVERIFY(view.toPlainText().isEmpty());
    }

    void anUnboundPanelTypesNothing()
    {
        RecordingNaviTerminal terminal;
        NaviCC panel;
        panel.show();
        // The block gets a terminal but no text, since InitNavi isn't called. A terminal alone
        // must not be enough to send.
        panel.ChrBtn40c()->mTw = &terminal;
        QTest::mouseClick(panel.ChrPPBB(2), Qt::LeftButton);
        QTest::mouseClick(panel.ChrBtn40c()->Chr80BB(1), Qt::LeftButton);
        QVERIFY(terminal.calls.isEmpty());
    }

    void theKeysGoToTheBoundTerminal()
    {
        // Main board 1 makes the panel type 2, on which the PageUp key sends vi as text and ESC
        // sends its code, then the monitor's step.
        mPref->mMainOS = 1;
        IjListEF field;
        RecordingNaviTerminal terminal;
        NaviCC panel;
        panel.show();
        panel.InitNavi(&field, nullptr);
        // Gives the key pad a terminal while the panel itself stays bound to the editor's field,
        // so keys go to the board and not into the program.
        panel.BindKeys(&terminal);
        QTest::mouseClick(panel.KeyTypeAc()->PupBB(), Qt::LeftButton);
        QTest::mouseClick(panel.KeyTypeAc()->EcsBB(), Qt::LeftButton);
        QCOMPARE(terminal.calls, QStringList({"plain vi\n", "hex 1B", "esc"}));
        QVERIFY(field.toPlainText().isEmpty());
    }

    void hiddenControlsTakeNoFocus()
    {
        Host host;
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        NaviCC& panel = *host.panel;
        QTest::mouseClick(panel.ChrPPBB(1), Qt::LeftButton);
        panel.ChrBtn00c()->Chr80BB(1)->setFocus();
        // Page 1 has 64 character buttons, so 80 steps of the Tab key are enough to walk out of
        // them and on through the controls that follow.
        for (int step = 0; step < 80; ++step) {
            // The key goes to whichever widget has the focus now, so each step continues from the
            // last.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(focus);
            QVERIFY2(focus->isVisible(), qPrintable(focus->objectName()));
            QVERIFY(!panel.KeyTypeAc()->isAncestorOf(focus));
        }
    }

    void aBoardTypeOutsideTheFontsFallsBackToTheMainFont()
    {
        TextAreaEx view;
        NaviCC panel;
        panel.InitNavi(&view, nullptr);
        // The panel keeps the type as given, 9, and the font alone falls back: 9 lies past the
        // four elements, so element 0 is used.
        panel.ChangeOS(9);
        QCOMPARE(panel.TargetOS(), 9);
        QCOMPARE(view.font().family(), kIchigoJamFont);
        QCOMPARE(panel.ChrBtn00c()->Chr80BB(1)->font().family(), kIchigoJamFont);
    }

private:
    PreferClass* mPref = nullptr;
};

HALVICK_TEST_MAIN(TestNaviCC)
#include "tst_navicc.moc"
