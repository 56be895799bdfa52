#pragma once
// The readable listing of an IchigonQuest program: one numbered line a
// record, a phrase saying what the record does (English in variant 0, kana
// in the others) and the operating steps, the picker choices that build the
// same record, in the words of the variant in use. Line numbers are written
// in the digit glyphs U+0180..U+0189, or in plain digits for a readable file.

#include "quest/questrecord.h"

#include <QString>

namespace QuestModule {

// How a listing writes its line numbers (the lines' own and those a jump
// goes to): in the digit glyphs, as the editor shows them, or in plain
// digits, as a readable file holds them. A PRINT's character is shown as
// the board's glyph either way, also for the codes 128 to 137, whose
// glyphs the digit glyphs are.
enum class LineDigits { Glyphs, Plain };

// The record line: the phrase, " : " and the steps.
QString QuestToQuest(const QuestMem& record, LineDigits digits = LineDigits::Glyphs);
// The listing of a program's hex text up to its first end record, laid out
// in the program column (line number and phrase) and the steps column, each
// shown or not; one line a record and one empty line after them.
QString ConvHextoQuest(const QString& hex, bool showProgram, bool showSteps,
                       LineDigits digits = LineDigits::Glyphs);

// A box name when kind is above 0, else the decimal value.
QString argStr(int kind, qint64 value);
// The operating steps of one argument: the box step for a box, a preset
// number alone (its picker has a row for it), any other number after the
// number step. presets: comma-separated numbers, possibly empty.
QString argStrSel(int kind, qint64 value, const QString& presets);
// n in decimal, each character as the glyph U+0180 plus its digit value.
QString QuestLineNumString(qint64 n);

// The listing with its digit glyphs (U+0180..U+0189, and U+0080..U+0089)
// made plain digits, as it goes onto the clipboard.
QString PlainDigits(const QString& listing);

} // namespace QuestModule
