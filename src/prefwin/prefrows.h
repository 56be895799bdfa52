#pragma once
// The rows of the preferences window's font and size popups and how a
// stored text finds its row.

#include <QString>
#include <QStringList>

namespace PrefRows {

// The 40 font sizes in points: "0" (the default size), 6 to 20, 22 to 40 in
// steps of 2, 44 to 64 in steps of 4, 72 to 128 in steps of 8.
QStringList FontSizeRows();

// The rows of a board-font popup: an empty row standing for the separator,
// then the installed families in the order given.
QStringList FontRows(const QStringList& families);
// The row a board-font popup starts on for board member 0 (IchigoJam), 1
// (IchigoLatte) or 2 (IchigonQuest): the last family whose name holds that
// board's font name, letters compared without case; a name holding the
// IchigoJam name counts for IchigoJam alone, one holding the IchigoLatte name
// for IchigoLatte alone. 0, the separator, when none does.
int FontCandidateRow(const QStringList& rows, int member);

// The last row whose text equals text, A-Z and a-z compared without case;
// -1 when none does (so the popup keeps its row). An empty text matches no row.
int RowOfText(const QStringList& rows, const QString& text);

// The text of row, what choosing it stores; empty for the separator and for
// no row.
QString ChosenRowText(const QStringList& rows, int row);

// The point size a stored size text sets for a text view: its number (128
// at most), or defaultSize for "0", an empty text and anything that is no
// positive number.
int PointSize(const QString& sizeText, int defaultSize);

} // namespace PrefRows
