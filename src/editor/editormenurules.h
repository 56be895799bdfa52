#pragma once
// Which of its menu items an editor enables, from the state it is in. The
// rules read nothing else: not the board type, the connection, a transfer
// under way, the focus, nor which of the two text areas is shown.

#include <QString>

#include <vector>

namespace EditorMenuRules {

struct State {
    bool dirty = false;         // the program has unsaved changes
    bool undoable = false;      // Undo would change the text
    int historyCount = 0;       // versions in the edit history
    int selectionLength = 0;    // characters selected in the text area shown
    // The program's file is a download that no save has kept yet: it goes
    // when the editor closes unless saved, so Save is offered unchanged too.
    bool unkeptDownload = false;
};

struct ItemState {
    QString name;
    bool enabled = false;

    friend bool operator==(const ItemState&, const ItemState&) = default;
};

// The eleven items the editor sets, in the order it sets them: Close, Save,
// Save As, Print, Undo, Historical Data and the five number conversions.
std::vector<ItemState> States(const State& state);

} // namespace EditorMenuRules
