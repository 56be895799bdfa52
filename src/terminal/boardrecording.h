#pragma once
// Recording the board's raw answer to one command, shown nowhere while it
// comes: the list of stored programs ("FILES0"), for the slot list, and the
// character patterns, for the character export. Video is switched off while
// the board prints (it prints faster so) and switched back on when the
// recording ends, however it ends. The answer handed on is what follows the
// command's echo up to the board's "OK", with LF line ends.
//
// The character export reads the patterns with one direct-mode command
// (ExportCommand) instead of typing a helper program after "NEW", so the
// user's program in the board's memory stays as it was.

#include "app/charexportreceiver.h"
#include "app/receiverref.h"
#include "app/slotlistreceiver.h"

#include <QByteArray>
#include <QString>

class BoardSequence;
class TerminalCore;

namespace BoardRecording {

inline const QByteArray kFilesCommand = QByteArrayLiteral("FILES0");
inline const QByteArray kExportCommand = QByteArrayLiteral("FOR I=0 TO #7FF:?PEEK(I):NEXT");
// The board's character area: 8 pattern rows for each of the 256 codes.
constexpr int kCharDataBytes = 2048;

// Whether recorded lines are the whole character area: kCharDataBytes lines,
// each a decimal value from 0 to 255 ended by LF.
bool IsCharData(const QByteArray& lines);
// Said when the board's answer to the export is not the whole character area.
QString IncompleteCharDataMessage();

BoardSequence* NewRomListSequence(TerminalCore& core, ReceiverRef<SlotListReceiver> target);
BoardSequence* NewCharExportSequence(TerminalCore& core, ReceiverRef<CharExportReceiver> target);

} // namespace BoardRecording
