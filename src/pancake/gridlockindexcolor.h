#pragma once
// The indexed-colour pixel grid as a control: it shows an IndexColorGrid at
// 16 pixels a cell, paints cells with the mouse (a press paints or erases, a
// drag goes on as the press began) and answers the Edit menu's Copy, Cut,
// Paste and Clear with the grid's text form on the clipboard.

#include "menus/menucommandtarget.h"
#include "pancake/indexcolorgrid.h"

#include <QWidget>

class GridLockIndexColor : public QWidget, public MenuCommandTarget {
    Q_OBJECT
public:
    explicit GridLockIndexColor(QWidget* parent = nullptr);

    IndexColorGrid& Grid() { return mGrid; }
    const IndexColorGrid& Grid() const { return mGrid; }
    // The colour a press paints and the colour an erase puts back, each held
    // within the palette.
    void SetTargetColor(int colour);
    void SetColorOff(int colour);
    void SetText2IndexData(const QString& text);

    const MenuHandlers& menuHandlers() const override { return mMenuHandlers; }
    bool EditCopy();
    bool EditCut();
    bool EditPaste();
    bool EditClear();

signals:
    void CellChanged(int row, int column);
    // After Paste, Cut and Clear.
    void CopyPastEvent();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void Changed(const std::optional<std::pair<int, int>>& cell);

    IndexColorGrid mGrid;
    MenuHandlers mMenuHandlers;
};
