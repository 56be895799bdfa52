#pragma once
// The monitor's sizes on screen: how large its screen canvas and its cursor
// bar are for a given width, where the cursor bar sits over a cell, and how
// the monitor window keeps the screen's aspect within the main screen's
// height. All arithmetic in doubles, truncated where it becomes a pixel.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace MonGeometry {

// Pixels the monitor panel adds to the canvas: a one-pixel frame each side,
// and the button row above plus the zoom bar below.
inline constexpr int kFrameWidth = 2;
inline constexpr int kExtraHeight = 52;
// Margin the window keeps free below the main screen's height.
inline constexpr int kScreenMargin = 40;

struct MonitorSizes {
    QSize panel;   // the monitor panel (container)
    QSize screen;  // the screen canvas
    QSize cursor;  // the cursor bar: three eighths of a cell wide, one cell high
};

// Sizes for a canvas of w x h pixels on a grid of columns x rows.
MonitorSizes ForCanvas(double w, double h, int columns, int rows);
// Sizes when the panel is panelWidth wide: square cells across its width.
MonitorSizes ForPanelWidth(int panelWidth, int columns, int rows);

// The cursor bar's top-left corner over cell (column, row) of the canvas.
QPoint CursorPlace(const QRect& screen, int column, int row, int columns, int rows);

struct WindowFit {
    int panelLeft = 0;   // greater than 0 when the monitor is centred
    double canvasWidth = 0;
    double canvasHeight = 0;
    int windowHeight = 0;
};

// The monitor window's resize rule: the canvas fills the window's width and
// its height follows; when that would not fit on the main screen the window
// keeps its height and the monitor is centred in it.
WindowFit FitWindow(const QSize& window, int mainScreenHeight, int columns, int rows);

} // namespace MonGeometry
