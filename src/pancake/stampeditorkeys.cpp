/*
 * Makes one shortcut for each standard edit key, owned by the dialog, and routes it to the grid's
 * matching method.
 */
#include "pancake/stampeditorkeys.h"

#include "pancake/gridlockindexcolor.h"

#include <QShortcut>

namespace StampEditorKeys {

void Install(QWidget* dialog, GridLockIndexColor* grid)
{
    const auto bind = [&](QKeySequence::StandardKey key, bool (GridLockIndexColor::*handler)()) {
        auto* shortcut = new QShortcut(QKeySequence(key), dialog);
        // With the grid as context the connection ends when the grid is destroyed; the captures
        // are copies because bind's arguments are gone by then.
        QObject::connect(shortcut, &QShortcut::activated, grid, [grid, handler] { (grid->*handler)(); });
    };
    bind(QKeySequence::Copy, &GridLockIndexColor::EditCopy);
    bind(QKeySequence::Cut, &GridLockIndexColor::EditCut);
    bind(QKeySequence::Paste, &GridLockIndexColor::EditPaste);
    bind(QKeySequence::Delete, &GridLockIndexColor::EditClear);
}

} // namespace StampEditorKeys
