#pragma once
// The settings a window's layout gives each splitter bar it places.

#include <QtGlobal>

struct SplitterSettings {
    // Whether releasing the bar in the docking zone at that edge docks it.
    bool DockBefore = true;
    bool DockAfter = true;
    // Depth of the docking zones at the top (left) and bottom (right) edges.
    qint64 DockBeforeSize = 40;
    qint64 DockAfterSize = 40;
    // On a double-click of an undocked bar: 0 nothing, 1 dock before, 2 dock after.
    qint64 DoubleClickAction = 0;
    // The bar's Top (Left) stays within MinBeforeArea and the window's height
    // (width) minus MinAfterArea; it docks at exactly those places.
    qint64 MinBeforeArea = 0;
    qint64 MinAfterArea = 0;
};
