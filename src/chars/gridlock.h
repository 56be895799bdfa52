#pragma once
// The pixel grid control: a self-drawn rectangle of on/off cells (GridCells)
// that the mouse sets, a click flipping one cell and a drag painting every
// further cell the pointer enters with the click's value. It tells its owner
// of clicks and changes, keeps a one-pixel-per-cell preview for it, and
// trades its cells with the clipboard through the Edit menu's Cut, Copy,
// Paste and Delete while it has the focus: Copy gives the grid bit text,
// Paste takes grid bit text or a board row list.

#include "chars/gridcells.h"
#include "chars/gridpicture.h"
#include "menus/menucommandtarget.h"

#include <QImage>
#include <QWidget>

class GridLock : public QWidget, public MenuCommandTarget {
    Q_OBJECT
public:
    explicit GridLock(QWidget* parent = nullptr);

    const MenuHandlers& menuHandlers() const override { return mMenuHandlers; }

    // The cells and their size.
    void DefineGrid(int rows, int columns);
    void Clear();
    // Sizes the control to its grid again and repaints (its owner's window
    // is being resized).
    void Resize();
    int RowCount() const { return mCells.RowCount(); }
    int ColumnCount() const { return mCells.ColumnCount(); }
    const GridCells& Cells() const { return mCells; }
    // The cell size the last paint took from the control's size; 0 before it.
    int CellWidth() const { return mCells.CellWidth(); }
    int CellHeight() const { return mCells.CellHeight(); }
    bool LastClickedCellSetting() const { return mCells.LastClickedCellSetting(); }
    void SetAllowDragging(bool allow) { mCells.SetAllowDragging(allow); }

    // The text forms (GridText); setting one remakes the preview and repaints.
    QString GetBool2TextData() const;
    void SetText2BoolData(const QString& text);
    QString GetBool2IjData(int notation) const;
    void SetIJData2Bool(const QString& list);

    // The preview picture, ColumnCount x RowCount, white for on.
    const QImage& mPrevPic() const { return mPreview; }
    // The picture the last paint drew.
    const QImage& mGridImage() const { return mImage; }

    // Colours and the owner's mark of its current grid (yellow edges).
    QColor ColorOn = Qt::black;
    QColor ColorOff = Qt::white;
    bool mActive = false;

    // The owner's answer to a click or drag step on a cell, before the cell
    // changes: true stops the step. None answers false.
    void SetCellClickedHandler(GridCells::CellClickedHandler handler) { mCellClicked = std::move(handler); }
    // True while the press being handled is a contextual one (right button).
    bool ContextualClick() const { return mContextualClick; }

    // The Edit menu's commands; each reports the item handled.
    bool EditCopy();
    bool EditCut();
    bool EditPaste();
    bool EditClear();

signals:
    // A click or drag step has changed the cell.
    void CellChanged(int row, int column);
    // Cut, Paste or Delete has changed the grid.
    void CopyPastEvent();
    void GotFocus();
    // The control took the size of a newly defined grid.
    void GridSized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void CreateImage();
    void MakePreviewPic();
    void Track(const GridCells::TrackResult& result);

    GridCells mCells;
    QImage mImage;
    QImage mPreview;
    GridCells::CellClickedHandler mCellClicked;
    bool mContextualClick = false;
    MenuHandlers mMenuHandlers;
};
