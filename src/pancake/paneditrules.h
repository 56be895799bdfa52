#pragma once
// The small rules of the PanCake command assistant's controls, kept out of
// the window: the stamp data filter, the codes of the quick buttons and of
// the popup rows, and the stamp row that shows a sprite's pattern.

#include <QString>

namespace PanEditRules {

// The text of a stamp data field as the field keeps it: line breaks, blanks
// around and within removed, letters raised, every other byte that is no hex
// digit replaced by the transparent colour's digit.
QString CleanStampData(const QString& text, int transparent);
// A row's code: its text up to its first colon ("1A" of "1A: sky blue").
QString RowCode(const QString& rowText);
// A quick button's number: the second word of its caption, read as hex.
qint64 CaptionCode(const QString& caption);
// The quick buttons' captions for a code chosen in their popups.
QString ClearCaption(const QString& code);
QString ImageCaption(const QString& code);
QString SpriteStartCaption(const QString& code);
// The row of the stamp popup ("FF", "00".."AF", "FD", "FE") that shows
// pattern number n; -1 when the popup has none.
int StampRowOfPattern(qint64 n);

} // namespace PanEditRules
