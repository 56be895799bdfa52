#pragma once
// The two text forms of a pixel grid's cells. The grid bit text is the
// clipboard form: "1" for a cell on and "0" for one off, row 1 first and
// within a row column 1 first, nothing between them. The board row list
// (BoardRowList) is one number per row in one of the board's notations.

#include "chars/gridcells.h"

#include <QString>

namespace GridText {

// The grid bit text of the cells.
QString GetBool2TextData(const GridCells& cells);
// Sets the k-th cell in reading order on exactly when the k-th character of
// text is "1"; cells past the end of the text go off, characters past the
// last cell are ignored.
void SetText2BoolData(GridCells& cells, const QString& text);

// The board row list of the cells in a BoardRowList notation; for a
// notation other than 0..3 the commas alone.
QString GetBool2IjData(const GridCells& cells, int notation);
// Sets the cells from a board row list or a POKE statement's text
// (BoardRowList::BitText); rows without an element go off.
void SetIJData2Bool(GridCells& cells, const QString& list);

// True when the text is grid bit text: nothing is left once every "0" and
// every "1" is taken out. Any other text is read as a board row list.
bool IsGridBitText(const QString& text);

} // namespace GridText
