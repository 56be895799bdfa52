// The splitter bar on screen: dragging with the mouse, docking on release,
// and neighbours placed by a lock layout keeping their new places on resize.
#include "controls/imsplitter.h"
#include "controls/locklayout.h"
#include "testmain.h"

#include "recordingmessageservice.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStringList>
#include <QTest>

namespace {

// Tests imSplitter bars inside real windows, with most mouse events built by hand and sent
// straight to the bar. SendMouse takes global positions and maps them into the bar afresh for
// every event, because the bar moves under the mouse during a drag. Window is the shared fixture:
// a LockLayout places the bar and three neighbours, the bar's Open signal registers those
// neighbours, and its other connected signals are logged in order in events. Further tests use a
// bare window without a layout, or WatchedSplitter to record which virtual methods the mouse
// handling calls.
void SendMouse(QWidget* target, QEvent::Type type, const QPoint& global, Qt::MouseButton pressed)
{
    // As in Qt's own events, a move names no button as its cause, and a release no longer lists
    // the button among those held.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : pressed;
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : pressed;
    QMouseEvent event(type, QPointF(target->mapFromGlobal(global)), QPointF(global), button, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// A press at global y from, drag steps to each global y of steps, a release.
void DragVertically(imSplitter* bar, int from, std::initializer_list<int> steps,
                    Qt::MouseButton button = Qt::LeftButton)
{
    const int x = bar->mapToGlobal(QPoint(10, 0)).x();
    SendMouse(bar, QEvent::MouseButtonPress, QPoint(x, from), button);
    int last = from;
    for (int y : steps) {
        SendMouse(bar, QEvent::MouseMove, QPoint(x, y), button);
        last = y;
    }
    SendMouse(bar, QEvent::MouseButtonRelease, QPoint(x, last), button);
}

// A bar of a subclass that watches the entries the bar's own mouse handling uses.
class WatchedSplitter : public imSplitter {
public:
    using imSplitter::imSplitter;
    void MoveSplitter(qint64 dx, qint64 dy) override
    {
        calls << QStringLiteral("MoveSplitter %1 %2").arg(dx).arg(dy);
        imSplitter::MoveSplitter(dx, dy);
    }
    void Dock(bool before) override
    {
        // Logged before the base call, so an entry comes ahead of those it causes: a Dock is
        // followed by the MoveSplitter it makes.
        calls << (before ? QStringLiteral("Dock before") : QStringLiteral("Dock after"));
        imSplitter::Dock(before);
    }
    QStringList calls;
};

// An editor-like window: a text pane above a horizontal bar, a pane and a
// button below it, all placed by a lock layout.
struct Window {
    Window()
    {
        auto* layout = new LockLayout(QSize(600, 560), &window);
        layout->Place(&above, QRect(0, 0, 600, 150), LockEdge::Left | LockEdge::Top | LockEdge::Right);
        layout->Place(bar, QRect(0, 150, 600, 4), LockEdge::Left | LockEdge::Top | LockEdge::Right);
        layout->Place(&below, QRect(0, 154, 600, 376),
                      LockEdge::Left | LockEdge::Top | LockEdge::Right | LockEdge::Bottom);
        layout->Place(&button, QRect(10, 160, 40, 20), LockEdge::Left | LockEdge::Top);
        bar->Settings().MinBeforeArea = 30;
        bar->Settings().MinAfterArea = 20;
        // Connected before the window is sized and shown, so the bar's opening finds the handler
        // in place. The two panes change size with the bar, while the button just shifts.
        QObject::connect(bar, &imSplitter::Open, [this] {
            bar->AddControl(&above, true);
            bar->AddControl(&below, false);
            bar->AddControlNoResize(&button, false);
        });
        // Both signals share one type, which lets them sit in one list. The capture copies the
        // name into a QString, since the loop variable is gone when the signal arrives.
        for (auto [signal, name] : {std::pair{&imSplitter::MouseUp, "MouseUp"},
                                    std::pair{&imSplitter::MouseDrag, "MouseDrag"}})
            QObject::connect(bar, signal, [this, name = QString(name)] { events << name; });
        QObject::connect(bar, &imSplitter::SplitterMoved, [this] { events << "SplitterMoved"; });
        QObject::connect(bar, &imSplitter::Docked, [this] { events << "Docked"; });
        QObject::connect(bar, &imSplitter::Undocked, [this] { events << "Undocked"; });
        window.resize(600, 560);
        window.show();
    }

    // Declared first, so destroyed last: the child widgets that are members must detach from their
    // parent before it deletes its remaining children. The bar is allocated with new and belongs
    // to the window.
    QWidget window;
    QWidget above{&window};
    QWidget below{&window};
    QWidget button{&window};
    imSplitter* bar = new imSplitter(&window);
    QStringList events;
};

} // namespace

class TestImSplitter : public QObject {
    Q_OBJECT
private slots:
    void openFixesOrientationAndCursor()
    {
        Window w;
        QVERIFY(w.bar->IsHorizontalSplitter());
        QCOMPARE(w.bar->cursor().shape(), Qt::SplitVCursor);
    }

    void draggingMovesTheBarAndItsNeighbours_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("left button") << Qt::LeftButton;
        QTest::newRow("right button") << Qt::RightButton;
        QTest::newRow("middle button") << Qt::MiddleButton;
    }
    void draggingMovesTheBarAndItsNeighbours()
    {
        QFETCH(Qt::MouseButton, button);
        RecordingMessageService messages;
        Window w;
        const int top = w.bar->mapToGlobal(QPoint(0, 0)).y();
        // Gripped 2 pixels below its top edge, the bar follows the difference: 52 - 2 moves it
        // from 150 to 200. The pane above grows by 50, the one below loses 50 at its top, and the
        // button shifts by 50.
        DragVertically(w.bar, top + 2, {top + 12, top + 52}, button);
        QCOMPARE(w.bar->y(), 200);
        QCOMPARE(w.above.geometry(), QRect(0, 0, 600, 200));
        QCOMPARE(w.below.geometry(), QRect(0, 204, 600, 326));
        QCOMPARE(w.button.geometry(), QRect(10, 210, 40, 20));
        QVERIFY(messages.messages.isEmpty());
    }

    void neighboursKeepTheirNewPlacesWhenTheWindowGrows()
    {
        Window w;
        w.bar->MoveSplitter(0, 50);
        // The window grows by 100 both ways. The lower pane, locked at top and bottom, goes from
        // 326 to 426 high while the bar stays at 200; a layout still using the first rectangles
        // would put the bar back at 150.
        w.window.resize(700, 660);
        QCoreApplication::processEvents();
        QCOMPARE(w.bar->geometry(), QRect(0, 200, 700, 4));
        QCOMPARE(w.above.geometry(), QRect(0, 0, 700, 200));
        QCOMPARE(w.below.geometry(), QRect(0, 204, 700, 426));
        QCOMPARE(w.button.geometry(), QRect(10, 210, 40, 20));
    }

    void releaseInTheZoneDocksAfterTheMoveIsReported()
    {
        Window w;
        const int top = w.bar->mapToGlobal(QPoint(0, 0)).y();
        // 150 + 380 is 530, past 560 - 40 = 520 where the lower docking zone starts, so the
        // release moves the bar on to 560 - 20 = 540. That move is the second SplitterMoved.
        DragVertically(w.bar, top, {top + 380});
        QCOMPARE(w.bar->y(), 540);
        QVERIFY(w.bar->IsDocked());
        QCOMPARE(w.events, QStringList({"SplitterMoved", "MouseDrag", "MouseUp", "SplitterMoved", "Docked"}));
    }

    void draggingADockedBarUndocksBeforeTheDragIsReported()
    {
        Window w;
        w.bar->Dock(true);
        w.events.clear();
        const int top = w.bar->mapToGlobal(QPoint(0, 0)).y();
        DragVertically(w.bar, top, {top + 100});
        QCOMPARE(w.events.mid(0, 3), QStringList({"SplitterMoved", "Undocked", "MouseDrag"}));
        QVERIFY(!w.bar->IsDocked());
    }

    void aNeighbourSqueezedToNothingComesBackWhole()
    {
        Window w;
        w.bar->MoveSplitter(0, 380);  // the pane below is 376 high
        // 376 - 380 is -4, which a widget shows as height 0. The way back has to start from -4,
        // for 0 + 380 would give 380 instead of 376.
        QCOMPARE(w.below.height(), 0);
        w.bar->MoveSplitter(0, -380);
        QCOMPARE(w.below.geometry(), QRect(0, 154, 600, 376));
    }

    void neighboursWithoutALockLayoutFollowToo()
    {
        QWidget window;
        window.resize(400, 300);
        QWidget left(&window), right(&window);
        left.setGeometry(0, 0, 100, 300);
        right.setGeometry(104, 0, 296, 300);
        auto* bar = new imSplitter(&window);
        bar->setGeometry(100, 0, 4, 300);
        window.show();
        QVERIFY(!bar->IsHorizontalSplitter());
        bar->AddControl(&left, true);
        bar->AddControl(&right, false);
        bar->MoveSplitter(-150, 0);  // refused: the bar would leave the window
        QCOMPARE(bar->x(), 100);
        // The limit applies to the bar's left edge, so it may go to 400, the full window width.
        bar->MoveSplitter(300, 0);
        QCOMPARE(left.geometry(), QRect(0, 0, 400, 300));
        QCOMPARE(right.geometry(), QRect(404, 0, 0, 300));
        bar->MoveSplitter(-300, 0);
        QCOMPARE(right.geometry(), QRect(104, 0, 296, 300));
    }

    void theBarsOwnMouseHandlingGoesThroughItsOverridableEntries()
    {
        QWidget window;
        window.resize(400, 300);
        auto* bar = new WatchedSplitter(&window);
        bar->setGeometry(0, 100, 400, 4);
        bar->Settings().DoubleClickAction = 2;
        window.show();
        const int top = bar->mapToGlobal(QPoint(0, 0)).y();
        DragVertically(bar, top, {top - 80});
        // The drag step passes 0 0 and leaves the distance to the mouse. It brings the bar to 20,
        // inside the docking zone, and Dock then asks for the remaining -20.
        QCOMPARE(bar->calls, QStringList({"MoveSplitter 0 0", "Dock before", "MoveSplitter 0 -20"}));
        QCOMPARE(bar->y(), 0);
        // Leaves the docked place first, since a docked bar ignores double-clicks.
        bar->MoveSplitter(0, 100);
        bar->calls.clear();
        QTest::mouseDClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(10, 2));
        QCOMPARE(bar->calls, QStringList({"Dock after", "MoveSplitter 0 200"}));
        QCOMPARE(bar->y(), 300);
    }

    void doubleClickOnADockedBarIsIgnored()
    {
        Window w;
        w.bar->Settings().DoubleClickAction = 2;
        w.bar->Dock(true);
        int doubleClicks = 0;
        connect(w.bar, &imSplitter::DoubleClick, [&] { ++doubleClicks; });
        QTest::mouseDClick(w.bar, Qt::LeftButton, Qt::NoModifier, QPoint(10, 2));
        QCOMPARE(doubleClicks, 0);
        QCOMPARE(w.bar->IsDockedPosition(), SplitterModel::imSplitterIs::DockedBefore);
    }

    void backColourShowsOnlyWhenAsked()
    {
        Window w;
        w.bar->resize(600, 4);
        // Grabbed before the flag and the colour are set, as the case to compare with.
        QImage plain = w.bar->grab().toImage();
        w.bar->HasBackColor = true;
        w.bar->SetBackColor(Qt::red);
        QImage filled = w.bar->grab().toImage();
        QCOMPARE(filled.pixelColor(5, 1), QColor(Qt::red));
        QVERIFY(plain.pixelColor(5, 1) != QColor(Qt::red));
    }
};

HALVICK_TEST_MAIN(TestImSplitter)
#include "tst_imsplitter.moc"
