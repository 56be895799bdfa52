#pragma once
// The board row list of a pixel grid: one number per row, as a POKE statement
// takes a character's rows, each row's cells read as a base-2 number with
// column 1 the highest digit, written in one notation and joined by ",".

#include <QList>
#include <QString>

namespace BoardRowList {

// The notations, the rows of the editors' number-form menus.
enum Notation {
    kBin = 0,  // a grave accent and base 2: `11000
    kDec = 1,  // base 10: 24
    kHex = 2,  // "#" and upper-case base 16: #18
    kMix = 3,  // base 10 when strictly shorter than the "#" form, else the "#" form
};

// A row value written in a notation; empty for a notation other than 0..3.
QString WriteRowValue(quint64 value, int notation);
// The rows' values written in a notation and joined by ","; for a notation
// other than 0..3 the commas alone.
QString Write(const QList<quint64>& rowValues, int notation);

// The cells ("1" on, "0" off, row 1 first, within a row column 1 first) that
// a board row list, or a POKE statement's text, gives a grid of that shape.
// The list is split at ","; a first element starting with "POKE" (letter case
// ignored) holds the keyword and address and is dropped. An element is read
// as base 2 after a leading grave accent, base 16 after a leading "#", else by
// the general number reading (decimal, "&h", "&b"); nothing is trimmed, so a
// blank before the prefix makes a decimal element that reads as 0. Each
// element's row is the value's lowest `columns` base-2 digits (a negative
// value's two's complement); rows without an element are left out, elements
// past the last row are ignored.
QString BitText(const QString& list, int rows, int columns);

} // namespace BoardRowList
