#pragma once
// The hand assembler's instruction tables: for every form of the notation its
// fixed leading bits, the token positions of its operand fields and its two
// cycle counts. A form code is 100 x row + column; code 0 is no form.

#include <QString>

#include <array>

namespace HandAssembleModule {

inline constexpr int kRows = 8;
inline constexpr int kColumns = 21;

template <class T>
using Table = std::array<std::array<T, kColumns>, kRows>;

// The fixed bits, most significant first; empty for cells no form uses and
// for the data forms.
extern Table<QString> gHAType;
// Token positions of the first, second and third operand field; -1 for none.
extern Table<int> gHAPara1;
extern Table<int> gHAPara2;
extern Table<int> gHAPara3;
// The smaller cycle count (a jump not taken) and the larger (a jump taken, a
// write to the program counter).
extern Table<int> gHACycleA;
extern Table<int> gHACycleB;

// Fills the tables; every call writes the same values.
void InitHA();

} // namespace HandAssembleModule
