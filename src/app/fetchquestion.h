#pragma once
// The question before a listing is fetched from one of the board's program
// slots: the import windows ask it alike.

#include <QString>

namespace FetchQuestion {

// Asks "Do you want to import the list number <slot> from IchigoJam ?" with
// OK and Cancel; where the fetch types LOAD (replacesBoardProgram) it says
// that the program in the board's memory is replaced by the slot's. Cancel
// is the default, so Return and Esc fetch nothing. True on OK.
bool Ask(const QString& slot, bool replacesBoardProgram);

} // namespace FetchQuestion
