/*
 * Wraps an IndexColorGrid in a widget and keeps the two in step. Mouse events go to the grid as
 * control positions, and its answer passes through Changed, which signals a changed cell and
 * redraws. The Edit methods, reached through the registered menu handlers, exchange the cells with
 * the clipboard as text or clear them.
 */
#include "pancake/gridlockindexcolor.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int kLastColour = 15;

bool ClipboardHasText()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText();
}

} // namespace

GridLockIndexColor::GridLockIndexColor(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    // DrawGrid fills an image of the widget's full size, so Qt need not erase the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Taken once from the opening 8 x 8 grid; a later DefineGrid through Grid() does not by itself
    // resize the control.
    setFixedSize(mGrid.ControlSize());
    mMenuHandlers.add(QStringLiteral("EditCopy"), [this](int) { return EditCopy(); });
    mMenuHandlers.add(QStringLiteral("EditCut"), [this](int) { return EditCut(); });
    mMenuHandlers.add(QStringLiteral("EditPaste"), [this](int) { return EditPaste(); });
    mMenuHandlers.add(QStringLiteral("EditClear"), [this](int) { return EditClear(); });
    mMenuHandlers.setEnabler([](MenuEnabling& enabling) { enabling.set(QStringLiteral("EditPaste"), ClipboardHasText()); });
}

void GridLockIndexColor::SetTargetColor(int colour)
{
    mGrid.targetColor = std::clamp(colour, 0, kLastColour);
}

void GridLockIndexColor::SetColorOff(int colour)
{
    mGrid.ColorOff = std::clamp(colour, 0, kLastColour);
}

void GridLockIndexColor::SetText2IndexData(const QString& text)
{
    mGrid.SetText2IndexData(text);
    update();
}

bool GridLockIndexColor::EditCopy()
{
    QGuiApplication::clipboard()->setText(mGrid.GetIndex2TextData());
    return true;
}

bool GridLockIndexColor::EditCut()
{
    // The copy has to come first, because Clear sets the cells to 0.
    EditCopy();
    mGrid.Clear();
    update();
    emit CopyPastEvent();
    return true;
}

bool GridLockIndexColor::EditPaste()
{
    if (!ClipboardHasText())
        return true;
    const QString text = QGuiApplication::clipboard()->text();
    // Empty text would set every cell to 0, as missing digits read as 0, so it is skipped; the
    // signal still goes out.
    if (!text.isEmpty())
        SetText2IndexData(text);
    emit CopyPastEvent();
    return true;
}

bool GridLockIndexColor::EditClear()
{
    mGrid.Clear();
    update();
    emit CopyPastEvent();
    return true;
}

void GridLockIndexColor::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), mGrid.DrawGrid(size()));
}

void GridLockIndexColor::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    Changed(mGrid.Press(at.x(), at.y()));
}

void GridLockIndexColor::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QPoint at = event->position().toPoint();
    Changed(mGrid.Drag(at.x(), at.y()));
}

void GridLockIndexColor::Changed(const std::optional<std::pair<int, int>>& cell)
{
    // Without a changed cell there is no signal, but the control is still redrawn, at once rather
    // than through the event loop.
    if (cell)
        emit CellChanged(cell->first, cell->second);
    repaint();
}
