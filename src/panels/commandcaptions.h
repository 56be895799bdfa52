#pragma once
// The captions of the command buttons as the popups and fields beside them
// rewrite them, and the rows those popups offer. The caption is the command:
// a press types it into the board. Nothing is validated: what the user types
// stands in the caption as typed.

#include <QString>
#include <QStringList>

namespace CommandCaptions {

inline constexpr char kRun[] = "RUN";

// The decimal numbers from to last, in order, as popup rows.
QStringList Numbers(int from, int last);

// The IchigoJam panel's slot popups once open: 0 to 14, then the EEPROM
// slots 100 to 227.
QStringList IchigoJamSlots();
// The screen monitor's run popup: "RUN", 0 to 3, then 100 to 227.
QStringList MonitorRunRows();
// The IchigoLatte panel's slot popups: 0 to 63.
QStringList LatteSlots();

// A run button's caption for a run popup's row: "RUN" for row 0, otherwise
// "LRUN" and the row's slot, with "," and the start line when there is one.
QString RunCaption(int row, const QString& slot, const QString& startLine = QString());
// A run caption once the start line is typed: "RUN" (in any letter case)
// stays; any other caption keeps its part before the first "," and takes ","
// and the start line when the line is not empty.
QString WithStartLine(const QString& caption, const QString& startLine);

// A range command: prefix, first, ",", last ("LIST0,99", "Files0,227").
QString Range(const QString& prefix, const QString& first, const QString& last);

// The IchigoLatte shell commands and calls with a chosen slot.
QString LatteLoad(const QString& slot);  // cat . > @n
QString LatteSave(const QString& slot);  // cat @n > .
QString LatteShow(const QString& slot);  // cat @n
QString LatteRun(const QString& slot);   // lrun(n)

} // namespace CommandCaptions
