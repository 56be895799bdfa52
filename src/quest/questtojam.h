#pragma once
// IchigonQuest command records back into IchigoJam BASIC: one record into
// one statement, a program's hex text into numbered lines, and the renderers
// of single arguments. The BASIC is the compact board form (LED1,
// IF[0]>5GOTO3); box 0 is written as QuestModule::gQuestBoxZero.

#include "quest/questrecord.h"

#include <QString>

#include <functional>

namespace QuestModule {

// Told of a program conversion's progress: the text's length, then each
// record's start position (1, 17, 33...). Returning false stops the
// conversion (its window went away).
using QuestProgress = std::function<bool(qsizetype maximum, qsizetype value)>;

// The statement of a record; empty for a code without one (0, 34..255).
QString QuestToJam(const QuestMem& record);
// The program of a hex text, one line a record up to the first end record:
// the line number counted from 1, a blank, the statement, LF. A record
// without a statement keeps its line ("5 "), so the lines after it keep
// their numbers. With progress, the caller hears of every record.
QString ConvHextoJam(const QString& hex, const QuestProgress& progress = {});

// A number, or the box name of value when isBox.
QString ConvQuestToNum(qint64 value, bool isBox);
// A line number (the command index plus one), or a box name when isBox.
QString ConvQuestToLine(qint64 value, bool isBox);
// A box name: gQuestBoxZero for 0, the letters A to Z for 1 to 26, "[n]" for
// a box no letter stands for.
QString ConvNumToHako(qint64 box);
// "=", ">", "<", "!="; empty for any other value. flag is not read.
QString ConvQuestToComp(qint64 comparison, bool flag);
// A one-character string literal in display text, or a box name when
// isBox. The character stands as its display glyph where it is no plain
// character, so a line feed or carriage return never breaks the line.
QString ConvQuestToStr(qint64 value, bool isBox);
// "UP", "DOWN", "LEFT", "RIGHT", "ENTER"; empty for 0 and any other value.
QString ConvQuestToBtn(qint64 button);

// The display form of one board code: itself for 32..127, its glyph
// (U+0100 + code) for every other code.
QChar DisplayChar(int code);

} // namespace QuestModule
