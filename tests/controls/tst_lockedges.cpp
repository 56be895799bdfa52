// Where a locked control goes when its parent changes size.
#include "controls/lockedges.h"
#include "testmain.h"

#include <QTest>

// Checks LockedRect, which works out a control's new rectangle from its old one, the old and new
// parent sizes and the locked edges. A table covers single and combined locks; a second test
// shrinks the parent and grows it back. The metatype declaration lets table columns and QFETCH
// carry LockEdges values.
Q_DECLARE_METATYPE(LockEdges)

class TestLockEdges : public QObject {
    Q_OBJECT
private slots:
    void lockedRect_data()
    {
        QTest::addColumn<LockEdges>("locks");
        QTest::addColumn<QRect>("expected");
        // A 40 by 20 control at (10, 30) in a 300 by 200 parent grown to 400 by 250.
        QTest::newRow("left and top stay") << LockEdges(LockEdge::Left | LockEdge::Top) << QRect(10, 30, 40, 20);
        QTest::newRow("no lock stays") << LockEdges() << QRect(10, 30, 40, 20);
        // The right edge keeps its distance of 300 - 50 = 250 from the parent's, so it goes to 400
        // - 250 = 150 and the width to 140.
        QTest::newRow("left and right stretch") << LockEdges(LockEdge::Left | LockEdge::Right)
                                                << QRect(10, 30, 140, 20);
        QTest::newRow("right alone follows the edge") << LockEdges(LockEdge::Right) << QRect(110, 30, 40, 20);
        QTest::newRow("all four stretch both ways")
            << (LockEdge::Left | LockEdge::Top | LockEdge::Right | LockEdge::Bottom) << QRect(10, 30, 140, 70);
        QTest::newRow("bottom alone follows the edge") << LockEdges(LockEdge::Bottom) << QRect(10, 80, 40, 20);
    }
    void lockedRect()
    {
        QFETCH(LockEdges, locks);
        QFETCH(QRect, expected);
        QCOMPARE(LockedRect(QRect(10, 30, 40, 20), QSize(300, 200), locks, QSize(400, 250)), expected);
    }

    void shrinkingPastAStretchedControlGivesANegativeSize()
    {
        const QRect rect = LockedRect(QRect(10, 30, 40, 20), QSize(300, 200),
                                      LockEdge::Left | LockEdge::Right, QSize(250, 200));
        // 40 - 50 is -10. The negative width has to survive unclamped, or the way back could not
        // restore 40.
        QCOMPARE(rect.width(), -10);
        QCOMPARE(LockedRect(rect, QSize(250, 200), LockEdge::Left | LockEdge::Right, QSize(300, 200)),
                 QRect(10, 30, 40, 20));
    }
};

HALVICK_TEST_GUILESS_MAIN(TestLockEdges)
#include "tst_lockedges.moc"
