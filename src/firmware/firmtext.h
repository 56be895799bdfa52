#pragma once
// Text rules of the ESP writer's description files and flash scripts: lines
// ending at LF, CR or CR LF, and comparisons that ignore the letter case of
// ASCII letters only. Description files look like JSON but are read line by
// line: a key line is "key": value, cut at the first '": '.

#include <QString>
#include <QStringList>

namespace FirmText {

// The lines of text, each trimmed; a line end at the very end makes no
// extra empty line.
QStringList Lines(const QString& text);

// ASCII letters folded; every other character compared as it is.
QString Folded(const QString& text);
bool Same(const QString& a, const QString& b);
qsizetype IndexOf(const QString& text, const QString& part, qsizetype from = 0);
bool Contains(const QString& text, const QString& part);
bool StartsWith(const QString& text, const QString& start);
bool EndsWith(const QString& text, const QString& end);
// Every part in text replaced, the search ignoring ASCII letter case.
QString ReplaceAll(const QString& text, const QString& part, const QString& by);

// The key of a line: the text before the first '": ' without its first
// character (the whole line without it when there is no '": ').
QString Key(const QString& line);
// The text between the first '": ' and the next one; empty without '": '.
QString ValuePart(const QString& line);
// The value part without its first character, cut before its first '",';
// a closing double quote stays when there is no trailing comma.
QString QuotedValue(const QString& line);
// A rate as a catalogue writes it ("115200", "115200,", "\"115200\","):
// the number alone, or empty when the text holds none.
QString CleanBaud(const QString& valuePart);

} // namespace FirmText
