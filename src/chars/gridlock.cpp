/*
 * A widget that paints a GridCells object and feeds it the mouse. Defining or resizing the grid
 * goes through CreateImage, which fits the widget to the grid and emits GridSized. The cell size
 * is taken from the widget's size at each paint, so a hit test rests on the paint before it. Cut,
 * Paste and Delete report through CopyPastEvent, mouse changes through CellChanged.
 */
#include "chars/gridlock.h"

#include "boardtext/boardrowlist.h"
#include "chars/gridtext.h"
#include "controls/readableclipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int kDefaultRows = 8;
constexpr int kDefaultColumns = 8;
} // namespace

GridLock::GridLock(QWidget* parent) : QWidget(parent)
{
    // The focus comes by the keyboard or from the owner, never from a press
    // itself: the owner decides what a press on a grid that is not its
    // current one does before the grid takes the focus.
    setFocusPolicy(Qt::TabFocus);
    // Qt then skips erasing the background, which is sound because paintEvent covers the whole
    // widget with an image of its own size.
    setAttribute(Qt::WA_OpaquePaintEvent);
    mCells.SetAllowDragging(true);
    DefineGrid(kDefaultRows, kDefaultColumns);

    mMenuHandlers.add(QStringLiteral("EditCopy"), [this](int) { return EditCopy(); });
    mMenuHandlers.add(QStringLiteral("EditClear"), [this](int) { return EditClear(); });
    mMenuHandlers.add(QStringLiteral("EditPaste"), [this](int) { return EditPaste(); });
    mMenuHandlers.add(QStringLiteral("EditCut"), [this](int) { return EditCut(); });
    mMenuHandlers.setEnabler([](MenuEnabling& enabling) {
        enabling.set(QStringLiteral("EditPaste"), !ReadableClipboard::Text().isEmpty());
    });
}

void GridLock::DefineGrid(int rows, int columns)
{
    mCells.DefineGrid(rows, columns);
    CreateImage();
    update();
}

void GridLock::Clear()
{
    // Defining the same counts again turns every cell off, but also emits GridSized. DefineGrid
    // leaves the preview alone, so it is remade here.
    DefineGrid(RowCount(), ColumnCount());
    MakePreviewPic();
}

void GridLock::Resize()
{
    CreateImage();
    update();
}

void GridLock::CreateImage()
{
    // The resize comes first because the image takes its size from the widget.
    resize(mCells.ControlSize());
    mImage = GridPicture::NewCellImage(size());
    emit GridSized();
}

void GridLock::MakePreviewPic()
{
    mPreview = GridPicture::MakePreviewPic(mCells);
}

QString GridLock::GetBool2TextData() const
{
    return GridText::GetBool2TextData(mCells);
}

void GridLock::SetText2BoolData(const QString& text)
{
    GridText::SetText2BoolData(mCells, text);
    MakePreviewPic();
    update();
}

QString GridLock::GetBool2IjData(int notation) const
{
    return GridText::GetBool2IjData(mCells, notation);
}

void GridLock::SetIJData2Bool(const QString& list)
{
    SetText2BoolData(BoardRowList::BitText(list, RowCount(), ColumnCount()));
}

bool GridLock::EditCopy()
{
    QGuiApplication::clipboard()->setText(GetBool2TextData());
    return true;
}

bool GridLock::EditCut()
{
    // The copy has to come before Clear, or the clipboard would receive only zeros.
    EditCopy();
    Clear();
    emit CopyPastEvent();
    return true;
}

bool GridLock::EditPaste()
{
    const QString text = ReadableClipboard::Text();
    if (text.isEmpty())
        return true;
    // Text of only 0 and 1 is taken as bits: "10" turns the first cell on and all others off, and
    // is not read as a row value of ten.
    if (GridText::IsGridBitText(text))
        SetText2BoolData(text);
    else
        SetIJData2Bool(text);
    emit CopyPastEvent();
    return true;
}

bool GridLock::EditClear()
{
    Clear();
    emit CopyPastEvent();
    return true;
}

void GridLock::paintEvent(QPaintEvent*)
{
    // DrawGrid and the next press both read this cell size, so it is set before drawing.
    mCells.SetControlSize(size());
    if (mImage.size() != size())
        mImage = GridPicture::NewCellImage(size());
    GridPicture::DrawGrid(mImage, mCells, {ColorOn, ColorOff}, mActive);
    QPainter painter(this);
    painter.drawImage(0, 0, mImage);
}

void GridLock::mousePressEvent(QMouseEvent* event)
{
    // The flag is set before MouseDown because the owner's handler runs inside that call and may
    // ask ContextualClick.
    mContextualClick = event->button() == Qt::RightButton;
    const QPoint at = event->position().toPoint();
    Track(mCells.MouseDown(at.x(), at.y(), mCellClicked));
    mContextualClick = false;
    event->accept();
}

void GridLock::mouseMoveEvent(QMouseEvent* event)
{
    // Moves without a button arrive when mouse tracking is on, and they are no drag.
    if (event->buttons() == Qt::NoButton)
        return;
    const QPoint at = event->position().toPoint();
    Track(mCells.MouseDrag(at.x(), at.y(), mCellClicked));
}

void GridLock::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    emit GotFocus();
}

void GridLock::Track(const GridCells::TrackResult& result)
{
    using Step = GridCells::Step;
    if (result.step == Step::Outside || result.step == Step::Refused)
        return;
    if (result.step == Step::Changed) {
        // The preview is remade before the signal, so a slot that reads mPrevPic sees the new
        // cell.
        MakePreviewPic();
        emit CellChanged(result.row, result.column);
    }
    repaint();
}
