#pragma once
// Rewriting the numbers of the editor's selection in another notation (the
// Edit menu's "to BIN", "to DEC", "to HEX" and "to MIX" items).

#include <QString>

namespace RegModule {

// The selection, display text, with every number rewritten in the notation
// of `mode` (IJPKModule::NumberNotation) as IJPKModule::ConvertNumType
// reads numbers; every other character comes back exactly as it was, board
// codes 128..255 and glyphs among them.
QString ConvertSelectedNumbers(const QString& selection, int mode);

} // namespace RegModule
