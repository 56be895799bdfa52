#pragma once
// The Edit keys of the stamp editors: the dialogs have no menu bar, so Copy,
// Cut, Paste and Delete reach their grid through shortcuts.

class GridLockIndexColor;
class QWidget;

namespace StampEditorKeys {

void Install(QWidget* dialog, GridLockIndexColor* grid);

} // namespace StampEditorKeys
