#pragma once
// The viewers' lists paint their rows alternately &hF1F5FE (even rows) and
// white; the selection highlight still shows over them.

class QAbstractItemView;

namespace ZebraRows {

inline constexpr unsigned kEvenRow = 0xF1F5FE;
inline constexpr unsigned kOddRow = 0xFFFFFF;

// Gives the list its alternating row colours.
void Apply(QAbstractItemView* list);

} // namespace ZebraRows
