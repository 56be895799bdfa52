#pragma once
// Small services of the serial link: hex views of the traffic, the bytes of
// typed characters, the readable echo of board codes and the send chunk length.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

namespace RbtModule {

constexpr int kDefaultSendChunkLength = 9;

// The most bytes one tick of paced sending takes; the preferences keep it
// (at least 1) and set it at start-up.
extern int gSSize;

// Two upper-case hex digits for every byte, nothing between them ("010AFF").
QString StrToHex(const QByteArray& bytes);

// Upper-case hex digits of value, no leading zeros, padded with "0" at the
// front to at least 2 * count digits. With reverse the digits are cut into
// pairs from the left (a last single digit is a pair of its own) and the pairs
// written last first, so the lowest byte comes first. A negative value is
// written as its 64-bit two's complement.
QString ValToHex(qint64 value, int count, bool reverse);

// The serial bytes the board expects for typed or display text, one board code
// per character: ASCII as itself, full-width forms and kana folded to their
// board codes (a voiced kana gives two), display glyphs and half-width kana as
// their codes. A character the fold keeps but no board code stands for
// (U+00A0..U+00DF other than the yen sign) becomes "?"; one the fold drops
// (ideographs, emoji) gives nothing (CharactersChangedWhenTyped finds such
// characters, for the user to hear of them first).
QByteArray MakeSendData(const QString& text);
// The bytes the board holds once text is typed into it: MakeSendData's, a
// tab as the two blanks the board types for it (in what it stores and in a
// line's length alike).
QByteArray MakeTypedData(const QString& text);

// A line the board would not store as it is typed: it holds a code the
// board's line editor acts on (TypedCodes), as a display glyph in a string
// or a comment or as a control character, so the board would change or lose
// the line, or run what follows the code as a command. A tab is typed: the
// board stores two blanks for it.
struct CodeInLine {
    qsizetype line = -1;  // its place in the text, 1 for the first; -1 when none
    int code = 0;         // the first such code it holds
};

// The first such line of text, whose line ends are CR LF, CR or LF.
CodeInLine FirstUntypableLine(const QString& text);
// The same for serial bytes, whose lines end in LF.
CodeInLine FirstUntypableLineInBytes(QByteArrayView bytes);
// The first line of text holding a code that ends the typed line (10, or 13,
// which the send path types as the send line end): what a send that types
// no line at the line editor, an upload into a file, still cannot take.
CodeInLine FirstLineEndInLine(const QString& text);
// The first code 10 or 13 in serial bytes; 0 when there is none.
int LineEndCodeIn(QByteArrayView bytes);
// The code that ends IchigoLatte's "cat uart": the board closes the file
// being uploaded there and takes what follows as shell commands.
constexpr char kLatteEndOfFile = 4;
// The first line of text that an IchigoLatte upload cannot carry into the
// board's file whole: it holds a line end (FirstLineEndInLine) or
// kLatteEndOfFile.
CodeInLine FirstLineCutInUpload(const QString& text);
// Why text holding the line is not sent.
QString UntypableLineRefusal(const CodeInLine& found);
// Why text holding the line is not uploaded (FirstLineCutInUpload).
QString UploadLineRefusal(const CodeInLine& found);
// Why a command (a command button's caption, a user command) holding the
// code is not sent.
QString UntypableCommandRefusal(const QString& command, int code);
// Why a key whose text gives the code is not typed.
QString LineEndKeyRefusal(int code);
// The first line of text holding a tab in a string or a comment, where the
// two blanks the board stores for it change what the program holds (in code
// they change nothing the program does); -1 when there is none.
qsizetype FirstLineWithTabInString(const QString& text);
// The same for serial bytes, whose lines end in LF.
qsizetype FirstLineWithTabInStringInBytes(QByteArrayView bytes);
// What the user hears before such text is typed.
QString TabAsBlanksWarning(qsizetype line);

// A character whose typed form is not the character as it stands: the
// board has no code for it, and gets no character for it (an ideograph, an
// emoji: MakeSendData leaves it out) or another character in its place ("?"
// for a Latin-1 sign such as "¼"; for a Latin-1 letter such as "é", the
// board's graphic character of the same code). Full-width forms and kana,
// which fold to the board's own, are no such change.
struct ChangedInLine {
    qsizetype line = -1;  // the place of its line in the text, 1 for the first
    QString character;    // the character, as the text holds it
    int code = -1;        // the board code typed in its place; -1 when it is left out
};

// Every such character of text, whose line ends are CR LF, CR or LF: once
// for each line that holds it, in the order of the text.
QList<ChangedInLine> CharactersChangedWhenTyped(const QString& text);
// What the user hears before such text is typed: every such character, with
// its line and what the board gets for it; empty when there is none. Every
// road that types text tells the user with it.
QString ChangedCharactersWarning(const QString& text);
QString ChangedCharactersWarning(const QList<ChangedInLine>& changed);
// What the user hears before a command (a command button's caption, a user
// command) is typed whose text, typed, holds such characters: every one of
// them, each on a line of its own; empty when the text holds none.
QString ChangedCharacterInCommandWarning(const QString& command, const QString& typed);

// The readable echo of one board code: full-width yen, punctuation and kana
// for 160..223, the character for 32..127, LF for 10, the display glyph for
// any other code 0..255; empty for a value that is no board code.
QString HexToZenKana(int code);

// The readable echo of the bytes that MakeSendData(text) sends.
QString HexToZenKana(const QString& text);

// What the next tick of paced sending takes from the pending bytes: up to and
// including the first LF when it lies within the first chunkLength bytes,
// otherwise the first chunkLength bytes (at least one byte).
QByteArray NextSendChunk(const QByteArray& pending, int chunkLength = gSSize);

} // namespace RbtModule
