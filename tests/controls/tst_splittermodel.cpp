// The splitter bar's arithmetic: range, docking, and the neighbours that follow it.
#include "controls/splittermodel.h"
#include "testmain.h"

#include <QSignalSpy>
#include <QStringList>
#include <QTest>

namespace {

// Tests SplitterModel without widgets: FakeFrame supplies the mouse, the bar's position and the
// window size, and FakeNeighbour plays a widget beside the bar. The Bar fixture joins them to a
// model, opens it and logs its signals in events. Tests drive it as the bar on screen would: a
// Press, MoveSplitter steps with the mouse moved in between, then a release or double-click whose
// answer decides whether Dock runs. With the fixture's settings the docked places are 30 and 540
// in a window 560 high.
class FakeFrame final : public SplitterFrame {
public:
    QPoint GlobalMouse() const override { return mouse; }
    QPoint BarPosition() const override { return bar; }
    void MoveBar(const QPoint& topLeft) override { bar = topLeft; }
    QSize WindowSize() const override { return window; }

    QPoint mouse;
    QPoint bar;
    QSize window{600, 560};
};

// Writes straight into a rectangle owned by the test, which must still exist whenever the bar
// moves. Unlike a widget it keeps a negative width or height, so the model's raw numbers can be
// compared.
class FakeNeighbour final : public SplitterNeighbour {
public:
    explicit FakeNeighbour(QRect& rect) : mRect(rect) {}
    QRect Geometry() const override { return mRect; }
    void SetGeometry(const QRect& rect) override { mRect = rect; }

private:
    QRect& mRect;
};

std::unique_ptr<SplitterNeighbour> Neighbour(QRect& rect)
{
    return std::make_unique<FakeNeighbour>(rect);
}

// A bar as the editor and the list viewer place theirs.
struct Bar {
    explicit Bar(const QSize& barSize, const QPoint& place)
    {
        // The place and the limits are set before Open, which settles the orientation from the
        // size given.
        frame.bar = place;
        model.Settings.MinBeforeArea = 30;
        model.Settings.MinAfterArea = 20;
        model.Open(barSize);
        QObject::connect(&model, &SplitterModel::SplitterMoved, [this] { events << "SplitterMoved"; });
        QObject::connect(&model, &SplitterModel::Docked,
                         [this](bool before) { events << (before ? "Docked before" : "Docked after"); });
        QObject::connect(&model, &SplitterModel::Undocked,
                         [this](bool before) { events << (before ? "Undocked before" : "Undocked after"); });
    }
    // A press at the mouse's place, then drag steps to each of the given places.
    void DragVertically(int from, std::initializer_list<int> steps)
    {
        // The mouse's x stays at 300, so the steps differ in y alone. Press notes the starting
        // mouse; the 0 0 passed to MoveSplitter means that the distance comes from the mouse.
        frame.mouse = QPoint(300, from);
        model.Press();
        for (int y : steps) {
            frame.mouse.setY(y);
            model.MoveSplitter(0, 0);
        }
    }
    // What the bar on screen does to dock, on a release and on a double-click.
    void Dock(bool before)
    {
        // The model calls back for the move, which lets the bar on screen route it through its
        // overridable MoveSplitter; here it goes straight to the model.
        model.Dock(before, [this](qint64 dx, qint64 dy) { model.MoveSplitter(dx, dy); });
    }
    void Release()
    {
        // No value means no docking; otherwise true stands for the edge before the bar and false
        // for the one after.
        if (const std::optional<bool> edge = model.ReleaseDockEdge())
            Dock(*edge);
    }
    void DoubleClick()
    {
        if (const std::optional<bool> edge = model.DoubleClickDockEdge())
            Dock(*edge);
    }

    // Declared ahead of the model, which is constructed with it.
    FakeFrame frame;
    SplitterModel model{frame};
    QStringList events;
};

const QSize kHorizontalBar(600, 4);
const QSize kVerticalBar(4, 400);

} // namespace

class TestSplitterModel : public QObject {
    Q_OBJECT
private slots:
    void orientation_data()
    {
        QTest::addColumn<QSize>("barSize");
        QTest::addColumn<bool>("horizontal");
        QTest::newRow("flat bar moves up and down") << QSize(600, 4) << true;
        QTest::newRow("tall bar moves sideways") << QSize(4, 400) << false;
        // Equal sides count as vertical: a horizontal bar must be wider than high.
        QTest::newRow("square bar is vertical") << QSize(10, 10) << false;
    }
    void orientation()
    {
        QFETCH(QSize, barSize);
        QFETCH(bool, horizontal);
        Bar bar(barSize, QPoint(0, 200));
        QCOMPARE(bar.model.IsHorizontalSplitter(), horizontal);
        QCOMPARE(bar.model.IsDockedPosition(), SplitterModel::imSplitterIs::NotDocked);
    }

    void releaseDocksInTheZones_data()
    {
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("topAfter");
        QTest::addColumn<QString>("docked");
        // Both zones are 40 deep and exclude their own boundary: 39 docks but 40 does not, 521
        // docks but 560 - 40 = 520 does not. Docking then leaves just the minimum area, at 30 or
        // at 560 - 20 = 540.
        QTest::newRow("at the before zone's depth") << 40 << 40 << "";
        QTest::newRow("one inside the before zone") << 39 << 30 << "Docked before";
        QTest::newRow("at the after zone's depth") << 520 << 520 << "";
        QTest::newRow("one inside the after zone") << 521 << 540 << "Docked after";
    }
    void releaseDocksInTheZones()
    {
        QFETCH(int, top);
        QFETCH(int, topAfter);
        QFETCH(QString, docked);
        Bar bar(kHorizontalBar, QPoint(0, top));
        // Without steps this is a bare press, so the release judges the place the bar was built
        // with.
        bar.DragVertically(300, {});
        bar.Release();
        QCOMPARE(bar.frame.bar.y(), topAfter);
        QCOMPARE(bar.model.IsDocked(), !docked.isEmpty());
        QCOMPARE(bar.events.contains(docked), !docked.isEmpty());
    }

    void dockingByReleaseMovesThenDocks()
    {
        Bar bar(kHorizontalBar, QPoint(0, 35));
        bar.DragVertically(300, {});
        bar.Release();
        QCOMPARE(bar.events, QStringList({"SplitterMoved", "Docked before"}));
        QCOMPARE(bar.model.IsDockedPosition(), SplitterModel::imSplitterIs::DockedBefore);
    }

    void dragPastALimitKeepsTheLastAcceptedPlace()
    {
        Bar bar(kHorizontalBar, QPoint(0, 100));
        // The step to 0 would put the bar above 30 and is refused whole; the bar is not pulled to
        // the limit.
        bar.DragVertically(100, {50, 0});
        QCOMPARE(bar.frame.bar.y(), 50);
    }

    void refusedDragStepsCountFromTheLastAcceptedMouse()
    {
        Bar bar(kHorizontalBar, QPoint(0, 100));
        // 50 is accepted; 0 and 10 would put the bar above 30. The step to 60 counts from 50, so
        // the bar goes to 50 + 10 = 60. Counting from the refused 0 would have taken the step to
        // 10 as +10 and ended at 110.
        bar.DragVertically(100, {50, 0, 10, 60});
        QCOMPARE(bar.frame.bar.y(), 60);
        QCOMPARE(bar.events.count("SplitterMoved"), 2);
    }

    void draggingADockedBarUndocksIt()
    {
        Bar bar(kHorizontalBar, QPoint(0, 300));
        bar.Dock(false);
        QCOMPARE(bar.frame.bar.y(), 540);
        bar.events.clear();
        // No release follows: 530 lies in the after zone, where a release would dock the bar
        // again.
        bar.DragVertically(400, {390});
        QCOMPARE(bar.events, QStringList({"SplitterMoved", "Undocked after"}));
        QCOMPARE(bar.frame.bar.y(), 530);
        QVERIFY(!bar.model.IsDocked());
    }

    void dockOnADockedBarIsIgnored()
    {
        Bar bar(kHorizontalBar, QPoint(0, 300));
        bar.Dock(true);
        bar.events.clear();
        bar.Dock(false);
        QCOMPARE(bar.frame.bar.y(), 30);
        QVERIFY(bar.events.isEmpty());
        QCOMPARE(bar.model.IsDockedPosition(), SplitterModel::imSplitterIs::DockedBefore);
    }

    void dockAtItsPlaceIgnoresTheMouse()
    {
        Bar bar(kHorizontalBar, QPoint(0, 30));
        bar.DragVertically(300, {250});  // refused: the bar would leave its range
        // The mouse is still 50 above its last accepted place, while docking needs a distance of
        // 0; that leftover must not shift the bar.
        bar.Dock(true);
        QCOMPARE(bar.frame.bar.y(), 30);
        QVERIFY(bar.model.IsDocked());
    }

    void aWindowTooSmallRefusesMovesButStillDocks()
    {
        Bar bar(kHorizontalBar, QPoint(0, 25));
        bar.frame.window = QSize(600, 40);
        // Docking after would mean 40 - 20 = 20, below the minimum of 30, so the move is refused
        // and sends no SplitterMoved. The docked state is set all the same.
        bar.Dock(false);
        QCOMPARE(bar.frame.bar.y(), 25);
        QCOMPARE(bar.events, QStringList({"Docked after"}));
    }

    void edgesWithDockingOffDoNotDockOnRelease()
    {
        Bar bar(kHorizontalBar, QPoint(0, 35));
        bar.model.Settings.DockBefore = false;
        bar.Release();
        QVERIFY(!bar.model.IsDocked());
        QCOMPARE(bar.frame.bar.y(), 35);
    }

    void doubleClickAction_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("topAfter");
        QTest::newRow("nothing") << 0 << 300;
        QTest::newRow("dock before") << 1 << 30;
        QTest::newRow("dock after") << 2 << 540;
        QTest::newRow("unknown action") << 7 << 300;
    }
    void doubleClickAction()
    {
        QFETCH(int, action);
        QFETCH(int, topAfter);
        Bar bar(kHorizontalBar, QPoint(0, 300));
        bar.model.Settings.DoubleClickAction = action;
        bar.DoubleClick();
        QCOMPARE(bar.frame.bar.y(), topAfter);
    }

    void neighboursFollowAHorizontalBar()
    {
        Bar bar(kHorizontalBar, QPoint(0, 150));
        QRect before(5, 40, 300, 100), after(5, 200, 300, 80);
        QRect stillBefore(310, 40, 50, 20), stillAfter(310, 200, 50, 20);
        bar.model.AddControl(Neighbour(before), true);
        bar.model.AddControl(Neighbour(after), false);
        bar.model.AddControlNoResize(Neighbour(stillBefore), true);
        bar.model.AddControlNoResize(Neighbour(stillAfter), false);
        // The bar goes down by 10: resized neighbours change at the edge facing it, the others
        // shift whole.
        bar.DragVertically(150, {160});
        QCOMPARE(before, QRect(5, 40, 300, 110));
        QCOMPARE(after, QRect(5, 210, 300, 70));
        QCOMPARE(stillBefore, QRect(310, 50, 50, 20));
        QCOMPARE(stillAfter, QRect(310, 210, 50, 20));
    }

    void neighboursFollowAVerticalBarLeft()
    {
        Bar bar(kVerticalBar, QPoint(200, 0));
        QRect before(0, 0, 195, 400), after(210, 0, 300, 400), still(100, 410, 40, 20);
        bar.model.AddControl(Neighbour(before), true);
        bar.model.AddControl(Neighbour(after), false);
        bar.model.AddControlNoResize(Neighbour(still), false);
        // The after neighbour's far edge stays at 510, as x drops from 210 to 195 and the width
        // rises from 300 to 315. Neighbours move by the bar's distance, so the gaps beside it are
        // kept.
        bar.model.MoveSplitter(-15, 0);
        QCOMPARE(bar.frame.bar, QPoint(185, 0));
        QCOMPARE(before, QRect(0, 0, 180, 400));
        QCOMPARE(after, QRect(195, 0, 315, 400));
        QCOMPARE(still, QRect(85, 410, 40, 20));
    }

    void mouseAlongTheBarLeavesNeighboursAlone()
    {
        Bar bar(kHorizontalBar, QPoint(0, 150));
        QRect before(5, 40, 300, 100), after(5, 200, 300, 80);
        bar.model.AddControl(Neighbour(before), true);
        bar.model.AddControl(Neighbour(after), false);
        bar.model.MoveSplitter(25, 0);
        QCOMPARE(bar.frame.bar, QPoint(0, 150));
        QCOMPARE(before, QRect(5, 40, 300, 100));
        QCOMPARE(after, QRect(5, 200, 300, 80));
    }

    void aNeighbourRegisteredTwiceFollowsTwice()
    {
        Bar bar(kHorizontalBar, QPoint(0, 150));
        QRect after(5, 200, 300, 80);
        bar.model.AddControl(Neighbour(after), false);
        bar.model.AddControl(Neighbour(after), false);
        // Applied once per registration: the top goes down by 2 * 10 and the height shrinks from
        // 80 to 60.
        bar.model.MoveSplitter(0, 10);
        QCOMPARE(after, QRect(5, 220, 300, 60));
    }

    void neighboursMayShrinkBelowNothingAndComeBack()
    {
        Bar bar(kHorizontalBar, QPoint(0, 150));
        QRect after(5, 200, 300, 30);
        bar.model.AddControl(Neighbour(after), false);
        bar.model.MoveSplitter(0, 50);
        // 30 - 50 is kept as -20; stopping at 0 would bring the height back as 50 instead of 30.
        QCOMPARE(after.height(), -20);
        bar.model.MoveSplitter(0, -50);
        QCOMPARE(after, QRect(5, 200, 300, 30));
    }
};

HALVICK_TEST_GUILESS_MAIN(TestSplitterModel)
#include "tst_splittermodel.moc"
