#pragma once
// One character chart's own picture: a copy of the board's chart picture of
// a glyph style, into which this chart alone draws the yellow frame of the
// cell pointed at and restores the grid around the cell left. Charts open at
// the same time never see each other's frames, and the board's shared
// picture stays as it was made.

#include <QColor>
#include <QImage>

class ChartPicture {
public:
    // Takes a copy of chart (the board's picture of the current style) and
    // the grid colour; the cell pointed at before keeps its yellow frame.
    void SetChart(const QImage& chart, const QColor& gridColour);
    bool IsEmpty() const { return mPicture.isNull(); }
    const QImage& Image() const { return mPicture; }

    // The pointer at (x, y) of the chart: when that is another cell than the
    // one pointed at before, restores the grid around the old cell, frames
    // the new one in yellow and returns true. False (nothing drawn) with no
    // picture, outside the cells, or inside the same cell.
    bool PointAt(int x, int y);
    // The code of the cell last pointed at; -1 until the pointer first
    // reaches a cell.
    int Over() const { return mOver; }

private:
    void DrawFrame(int code, const QColor& colour);

    QImage mPicture;
    QColor mGridColour;
    int mOver = -1;
};
