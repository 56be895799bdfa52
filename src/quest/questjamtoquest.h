#pragma once
// One IchigonQuest BASIC statement, given as its tokens, into one command
// record, and the readers that turn one token into one field of the record.
// Every token list gives a record; what the record cannot hold as written
// (a value beyond its field's range, a box where only a number fits, a
// statement of another form) is said in the problems, in the user's words.

#include "quest/questrecord.h"

#include <QStringList>

namespace QuestModule {

// Whether a token writes box 0: "[0]" or "#".
bool IsBoxZero(const QString& token);
// Whether a token names a box as BASIC writes boxes: box 0, a letter A to
// Z in either case, or "[n]".
bool IsBoxName(const QString& token);
// The highest box a record's 16-bit argument can name, "[65535]".
inline constexpr int kLastNumberedBox = 0xFFFF;
// The highest box an argument the board reads by its low byte can name.
inline constexpr int kLastByteBox = 0xFF;
// Whether a token names a box "[n]" above last.
bool IsBoxBeyond(const QString& token, int last);
// Whether a token is a number: an optionally signed decimal number, with or
// without fraction and exponent.
bool IsQuestNumber(const QString& token);
// The number at the start of a token, 0 when it starts with none.
double QuestTokenValue(const QString& token);

// A number token's value, truncated and held to min..max; min for any other token.
int QuestNumRange(const QString& token, int min, int max);
// The same, or, for a token that is no number (isBox becomes true), the box
// it names, with no range applied.
int QuestNumRange(const QString& token, int min, int max, bool& isBox);
// The box a token names: "[0]" and "#" box 0, a letter A to Z (either case)
// boxes 1 to 26, "[n]" box n (kLastNumberedBox for any higher); a token
// starting with no letter box 0.
int ConvHakoToNum(const QString& token);
// The 0-based command index of a BASIC line number (line 1 is index 0); 0
// for a number below 1.
int QuestLineRange(const QString& token);
// "=" 0, ">" 1, "<" 2, "!=" 3; any other token 0.
int QuestCompRange(const QString& token);
// The button of a BTN argument: none 0, UP 1, DOWN 2, LEFT 3, RIGHT 4,
// ENTER (or RETURN) 5, also by their key codes; any other token 0.
int QuestBtnRange(const QString& token);
// A string literal's first character code (isBox false), or the box a
// token names (isBox true). The outer quotes are the literal's: """ is the
// double quote itself.
int QuestStrRange(const QString& token, bool& isBox);
// Writes value as signed 16 bits into argument n (1 to 3) of record; a box
// also sets the argument's flag bit.
void QuestSetBoxValue(QuestMem& record, int value, bool isBox, int n);

// The record of a statement's tokens, as QuestClass::CheckCmd leaves them.
// Problems found are appended to problems when given.
QuestMem JamToQuest(const QStringList& tokens, QStringList* problems = nullptr);

} // namespace QuestModule
