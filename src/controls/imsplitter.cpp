/*
 * Puts a SplitterModel on screen as a widget. Mouse events go to the model, which works through
 * the SplitterFrame overrides at the end to read the mouse, the bar's place and the window's size,
 * and to move the bar; its signals are passed on as the widget's own. The first show opens the
 * model before Open is emitted, so that listeners find the orientation fixed. Drag steps and
 * docking run through the virtual MoveSplitter and Dock, where a subclass can step in.
 */
#include "controls/imsplitter.h"

#include "controls/locklayout.h"
#include "controls/widgetneighbour.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>

namespace {

// Marks the mouse of the event being handled for the model's reads.
class EventMouse {
public:
    EventMouse(std::optional<QPoint>& slot, const QMouseEvent* event) : mSlot(slot)
    {
        // Global, like the cursor position GlobalMouse falls back on; a position relative to the
        // bar would shift as the bar moves during the drag.
        mSlot = event->globalPosition().toPoint();
    }
    ~EventMouse() { mSlot.reset(); }
    // A copy's destructor would empty the slot while the first object still needs it.
    EventMouse(const EventMouse&) = delete;
    EventMouse& operator=(const EventMouse&) = delete;

private:
    std::optional<QPoint>& mSlot;
};

} // namespace

imSplitter::imSplitter(QWidget* parent) : QWidget(parent)
{
    connect(&mModel, &SplitterModel::SplitterMoved, this, &imSplitter::SplitterMoved);
    connect(&mModel, &SplitterModel::Docked, this, &imSplitter::Docked);
    connect(&mModel, &SplitterModel::Undocked, this, &imSplitter::Undocked);
}

void imSplitter::AddControl(QWidget* control, bool before)
{
    mModel.AddControl(std::make_unique<WidgetNeighbour>(control), before);
}

void imSplitter::AddControlNoResize(QWidget* control, bool before)
{
    mModel.AddControlNoResize(std::make_unique<WidgetNeighbour>(control), before);
}

void imSplitter::MoveSplitter(qint64 dx, qint64 dy)
{
    mModel.MoveSplitter(dx, dy);
}

void imSplitter::Dock(bool before)
{
    // The model moves the bar through this callback, so an override of MoveSplitter sees the
    // docking step too.
    mModel.Dock(before, [this](qint64 dx, qint64 dy) { MoveSplitter(dx, dy); });
}

void imSplitter::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (mOpened)
        return;
    // Set before the signal goes out, so a listener that hides and shows the bar again does not
    // open it twice.
    mOpened = true;
    mModel.Open(size());
    setCursor(mModel.IsHorizontalSplitter() ? Qt::SplitVCursor : Qt::SplitHCursor);
    emit Open();
}

void imSplitter::mousePressEvent(QMouseEvent* event)
{
    const EventMouse mouse(mEventMouse, event);
    mModel.Press();
    const QPoint at = event->position().toPoint();
    emit MouseDown(at.x(), at.y());
    event->accept();
}

// The bar claims every press, whatever the button, so every drag that
// follows moves it.
void imSplitter::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() == Qt::NoButton)
        return;
    const EventMouse mouse(mEventMouse, event);
    const QPoint at = event->position().toPoint();
    // Zero in both directions asks for the mouse's own movement, so the event's position must
    // already be in mEventMouse.
    MoveSplitter(0, 0);
    emit MouseDrag(at.x(), at.y());
}

void imSplitter::mouseReleaseEvent(QMouseEvent* event)
{
    const EventMouse mouse(mEventMouse, event);
    const QPoint at = event->position().toPoint();
    emit MouseUp(at.x(), at.y());
    // The condition tests whether there is an edge, not which one: an optional holding false still
    // docks, at the edge after the bar.
    if (const std::optional<bool> edge = mModel.ReleaseDockEdge())
        Dock(*edge);
}

void imSplitter::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (mModel.IsDocked())
        return;
    const EventMouse mouse(mEventMouse, event);
    const QPoint at = event->position().toPoint();
    // Docking comes before the DoubleClick signal, so its listeners see the bar already docked; on
    // release it is the other way round, with MouseUp sent first.
    if (const std::optional<bool> edge = mModel.DoubleClickDockEdge())
        Dock(*edge);
    emit DoubleClick(at.x(), at.y());
}

void imSplitter::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (HasBackColor)
        painter.fillRect(rect(), mBackColor);
    emit Paint(&painter);
}

QPoint imSplitter::GlobalMouse() const
{
    // While an event is handled its own position counts, since the cursor may have moved on by
    // then.
    return mEventMouse.value_or(QCursor::pos());
}

QPoint imSplitter::BarPosition() const
{
    return pos();
}

// A bar placed by a lock layout is re-anchored there, so a resize of the
// window does not put it back where the layout first had it.
void imSplitter::MoveBar(const QPoint& topLeft)
{
    auto* layout = parentWidget() ? qobject_cast<LockLayout*>(parentWidget()->layout()) : nullptr;
    if (!layout || !layout->MoveControl(this, QRect(topLeft, size())))
        move(topLeft);
}

QSize imSplitter::WindowSize() const
{
    return parentWidget() ? parentWidget()->size() : size();
}
