#pragma once
// Reading the numbers of the editor's renumber bar from its text fields.

#include <QString>

namespace RegModule {

// The number at the start of a field's text (blanks before it allowed, a
// sign, decimals and an exponent read), cut toward zero: "12.9" gives 12,
// "1e3" 1000, "-4x" -4. A text that does not begin with a number gives 0,
// and a number beyond the integers gives the nearest integer.
int RenumFieldValue(const QString& text);

} // namespace RegModule
