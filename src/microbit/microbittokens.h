#pragma once
// How the micro:bit conversion reads the tokeniser's rows: words in any
// letter case, line ends, the tokens that write nothing, and token texts
// without a byte-order mark.

#include <QString>

namespace MicroBitModule {

// True when text is the word, letters A-Z compared in either case.
bool IsWord(const QString& text, const char* word);
// True for the token of a line end.
bool IsLineEnd(const QString& type, const QString& text);
// True for spaces, comments and white space within a line.
bool IsBlank(const QString& type, const QString& text);
// A token's text without a byte-order mark that a file may have left in it.
QString TokenText(QString text);

} // namespace MicroBitModule
