#pragma once
// What the bytes of a text file without a byte-order mark hold. Files this
// program and the board write hold the board's 8-bit codes; text editors
// write UTF-8, a few UTF-16 without a mark. The bytes decide where they can:
//   - 0 bytes on one side of every byte pair and none on the other: UTF-16
//     (little-endian when they stand second), as no board text holds code 0;
//   - bytes beyond ASCII that are no valid UTF-8: board codes;
//   - valid UTF-8 with characters beyond ASCII: it may be either, since board
//     codes such as "ﾆｼ" (C6 BC) or a graphic followed by two kana also form
//     UTF-8, so the reader leaves it to the user;
//   - ASCII alone: the same in every reading.

#include <QByteArray>
#include <QString>

namespace UnmarkedText {

enum class Form { Ascii, BoardCodes, Utf16LittleEndian, Utf16BigEndian, Utf8OrBoardCodes };

Form Guess(const QByteArray& bytes);

// For a Utf8OrBoardCodes text: where its first character beyond ASCII stands,
// and how many such characters and bytes it holds (each byte is one board
// character when read as board codes).
struct Utf8Sample {
    int lineNumber = 0;  // its place in the file, 1 for the first line
    QString line;        // that line as UTF-8 text, its first 80 characters
    qsizetype characters = 0;
    qsizetype bytes = 0;
};
Utf8Sample SampleOf(const QByteArray& bytes);

} // namespace UnmarkedText
