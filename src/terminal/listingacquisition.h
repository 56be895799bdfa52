#pragma once
// Fetching a program stored on the board back into the system. For
// IchigoJam BASIC and IchigonQuest the terminal breaks into the board (ESC,
// code 20), clears its screen, types "LOAD" with the slot and, once the board
// says "OK", asks for every line with ListCommand (a plain "LIST" hides the
// lines from 16384 on); the listing is what follows the echo of that command
// up to the board's "OK". A "File error" after the load ends the fetch with
// "File Error...". For IchigoLatte it types "cat @" with the slot ("cat ."
// for the program in memory) and takes the file as the shell prints it: what
// follows the command's echo up to the shell's prompt that ends the answer.
// Only what the board sends after the fetch begins is read, never the
// terminal's views or its local echo.

#include "app/listingreceiver.h"
#include "app/receiverref.h"

#include <QByteArray>
#include <QString>

class BoardSequence;
class TerminalCore;

namespace ListingAcquisition {

inline const QByteArray kListCommand = QByteArrayLiteral("LIST 0,32767");
inline const QByteArray kLattePrompt = QByteArrayLiteral("lash>");

// A slot as it may be typed into a board command: one to five digits, or
// "." (the program in memory).
bool IsSlotText(const QString& slot);

// The command that loads (or, on IchigoLatte, prints) the slot.
QByteArray LoadCommand(const QString& slot);
QByteArray LatteCommand(const QString& slot);

// Whether the fetch for the board type (1, 2 or 3) types LOAD, so that the
// slot's program replaces the one in the board's memory (IchigoJam BASIC,
// IchigonQuest); IchigoLatte's cat only prints the file.
bool LoadsSlot(int boardType);

// The message of a slot the board cannot load.
QString FileErrorMessage();

// The sequence that fetches the slot for the board type (1, 2 or 3) and hands
// the listing, or the failure, to the target while it lives; nullptr for a
// slot that is not IsSlotText or a board type without fetching.
BoardSequence* NewSequence(TerminalCore& core, const QString& slot, int boardType,
                           ReceiverRef<ListingReceiver> target);

} // namespace ListingAcquisition
