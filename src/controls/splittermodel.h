#pragma once
// The arithmetic of a splitter bar: where a drag may take it, when it docks,
// and how the controls registered on either side follow it. The bar on screen
// (imSplitter) feeds it mouse events; tests drive it through a fake frame.

#include "controls/splitterframe.h"
#include "controls/splitterneighbour.h"
#include "controls/splittersettings.h"

#include <QObject>
#include <QPoint>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class SplitterModel : public QObject {
    Q_OBJECT
public:
    enum class imSplitterIs : qint64 { DockedBefore = 0, DockedAfter = 1, NotDocked = 2 };

    explicit SplitterModel(SplitterFrame& frame, QObject* parent = nullptr);

    SplitterSettings Settings;

    // Fixes the orientation from the bar's size: flatter than wide is
    // horizontal (moves up and down), anything else vertical.
    void Open(const QSize& barSize);
    bool IsHorizontalSplitter() const { return mIsHorizontal; }
    bool IsDocked() const { return mIsDocked; }
    imSplitterIs IsDockedPosition() const { return mIsDockedPosition; }

    // Registers a neighbour before (above, left of) or after the bar. Resized
    // neighbours keep their far edge; the others only move with the bar.
    void AddControl(std::unique_ptr<SplitterNeighbour> neighbour, bool before);
    void AddControlNoResize(std::unique_ptr<SplitterNeighbour> neighbour, bool before);

    // Moves the bar along its axis; an offset of 0 stands for the mouse's
    // movement since the last press or accepted move. A move that would carry
    // the bar out of its range is refused whole.
    void MoveSplitter(qint64 dx, qint64 dy);
    // Moves the bar to its place at that edge through move (the bar's
    // MoveSplitter, which a subclass may override) and marks it docked. A bar
    // already in its place is not moved: an offset of 0 would stand for the
    // mouse's movement.
    using Mover = std::function<void(qint64 dx, qint64 dy)>;
    void Dock(bool before, const Mover& move);

    // A press on the bar: drag steps count from the mouse's place now.
    void Press();
    // The edge a release docks the bar at (true: before), if any: an undocked
    // bar released inside a docking zone.
    std::optional<bool> ReleaseDockEdge() const;
    // The edge a double-click docks an undocked bar at, as its action says.
    std::optional<bool> DoubleClickDockEdge() const;

signals:
    void SplitterMoved(qint64 left, qint64 top);
    void Docked(bool before);
    void Undocked(bool wasBefore);

private:
    using Neighbours = std::vector<std::unique_ptr<SplitterNeighbour>>;

    void RememberMouse();
    qint64 BarPlace() const;
    qint64 WindowExtent() const;
    // The offset along the bar's own axis.
    qint64 AxisOffset(qint64 dx, qint64 dy) const { return mIsHorizontal ? dy : dx; }

    template <typename Adjust>
    static void ForEachNeighbour(Neighbours& list, Adjust adjust);
    void AdjustControlsBefore(qint64 dx, qint64 dy);
    void AdjustControlsBeforeNoResize(qint64 dx, qint64 dy);
    void AdjustControlsAfter(qint64 dx, qint64 dy);
    void AdjustControlsAfterNoResize(qint64 dx, qint64 dy);

    SplitterFrame& mFrame;
    qint64 lastX = 0;
    qint64 lastY = 0;
    bool mIsHorizontal = false;
    bool mIsDocked = false;
    imSplitterIs mIsDockedPosition = imSplitterIs::NotDocked;
    Neighbours CtrlArrayBefore;
    Neighbours CtrlArrayAfter;
    Neighbours CtrlArrayBeforeNoResize;
    Neighbours CtrlArrayAfterNoResize;
};
