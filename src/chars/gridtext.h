#pragma once
// The two text forms of a pixel grid's cells. The grid bit text is the
// clipboard form: "1" for a cell on and "0" for one off, row 1 first and
// within a row column 1 first, nothing between them. The board row list is
// one number per row, as a POKE statement takes a character's rows: the
// row's cells read as a base-2 number with column 1 the highest digit,
// written in one notation and joined by ",".

#include "chars/gridcells.h"

#include <QString>

namespace GridText {

// Notations of the board row list, the rows of the PCG editor's form menu.
enum Notation {
    kBin = 0,  // a grave accent and base 2: `11000
    kDec = 1,  // base 10: 24
    kHex = 2,  // "#" and upper-case base 16: #18
    kMix = 3,  // base 10 when strictly shorter than the "#" form, else the "#" form
};

// The grid bit text of the cells.
QString GetBool2TextData(const GridCells& cells);
// Sets the k-th cell in reading order on exactly when the k-th character of
// text is "1"; cells past the end of the text go off, characters past the
// last cell are ignored.
void SetText2BoolData(GridCells& cells, const QString& text);

// A row value written in a notation; empty for a notation other than 0..3.
QString WriteRowValue(quint64 value, int notation);
// The board row list of the cells; for a notation other than 0..3 the
// commas alone.
QString GetBool2IjData(const GridCells& cells, int notation);
// The grid bit text that a board row list, or a POKE statement's text, gives
// a grid of that shape. The list is split at ","; a first element starting
// with "POKE" (letter case ignored) holds the keyword and address and is
// dropped. An element is read as base 2 after a leading grave accent, base
// 16 after a leading "#", else by the general number reading (decimal,
// "&h", "&b"); nothing is trimmed, so a blank before the prefix makes a
// decimal element that reads as 0. Each element's row is the value's lowest
// `columns` base-2 digits (a negative value's two's complement); rows
// without an element are off, elements past the last row are ignored.
QString RowListBitText(const QString& list, int rows, int columns);
// Sets the cells from a board row list (RowListBitText).
void SetIJData2Bool(GridCells& cells, const QString& list);

// True when the text is grid bit text: nothing is left once every "0" and
// every "1" is taken out. Any other text is read as a board row list.
bool IsGridBitText(const QString& text);

} // namespace GridText
