/*
 * Turns canvas, panel and window dimensions into pixel sizes and positions by plain arithmetic,
 * with no state kept between calls. ForPanelWidth takes the frame off the width, derives the
 * height for square cells and hands both to ForCanvas. Row and column counts below 1 are taken as
 * 1, so no division is by zero.
 */
#include "monitor/mongeometry.h"

#include <algorithm>

namespace MonGeometry {
namespace {

constexpr double kCell = 8.0;
// The cursor bar is three eighths of a cell wide.
constexpr double kCursorEighths = 3.0;

int Pixels(double value)
{
    return std::max(0, int(value));
}

} // namespace

MonitorSizes ForCanvas(double w, double h, int columns, int rows)
{
    const double mxd = std::max(columns, 1);
    const double myd = std::max(rows, 1);
    MonitorSizes sizes;
    sizes.screen = QSize(Pixels(w), Pixels(h));
    sizes.panel = QSize(Pixels(w + kFrameWidth), sizes.screen.height() + kExtraHeight);
    // A 512 x 384 canvas of 32 x 24 cells gives a bar of 6 x 16; however narrow the canvas, the
    // bar stays at least 1 pixel wide.
    sizes.cursor = QSize(Pixels(std::max(w * kCursorEighths / (mxd * kCell), 1.0)), Pixels(h / myd));
    return sizes;
}

MonitorSizes ForPanelWidth(int panelWidth, int columns, int rows)
{
    const double w = panelWidth - kFrameWidth;
    return ForCanvas(w, w * std::max(rows, 1) / std::max(columns, 1), columns, rows);
}

QPoint CursorPlace(const QRect& screen, int column, int row, int columns, int rows)
{
    const double mxd = std::max(columns, 1);
    const double myd = std::max(rows, 1);
    return {int(screen.left() + column * screen.width() / mxd), int(screen.top() + row * screen.height() / myd)};
}

WindowFit FitWindow(const QSize& window, int mainScreenHeight, int columns, int rows)
{
    const double mxd = std::max(columns, 1);
    const double myd = std::max(rows, 1);
    WindowFit fit;
    fit.canvasWidth = window.width() - kFrameWidth;
    fit.canvasHeight = fit.canvasWidth * myd / mxd;
    // A window 1002 wide and 652 high wants a 1000 x 750 canvas at 32 x 24; on a 768-high screen
    // 802 exceeds 728, so the height rules: 800 x 600, panelLeft 101.
    if (kExtraHeight + fit.canvasHeight > mainScreenHeight - kScreenMargin) {
        fit.canvasHeight = window.height() - kExtraHeight;
        fit.canvasWidth = fit.canvasHeight * mxd / myd;
        fit.panelLeft = int((window.width() - fit.canvasWidth) / 2);
    }
    fit.windowHeight = Pixels(fit.canvasHeight) + kExtraHeight;
    return fit;
}

} // namespace MonGeometry
