#pragma once
// The board's program area as a file holds it: a program image of 1024 bytes.
//
// Program text here is serial bytes (one byte per board code), lines split by
// LF, each line its number, one space and its text. An image holds one line
// record per line in the order given, then zero fill; the empty program is
// 1024 bytes of 0xFF. A record is
//   number low byte, number high byte, K, the L text bytes, a 0x00 pad when L
//   is odd, a 0x00 terminator
// with K = L rounded up to even, so a record is K + 4 bytes. Line number 0
// ends the program when the board reads it.

#include <QByteArray>
#include <QString>

namespace IJPKModule {

inline constexpr int kProgramImageSize = 1024;
// The length byte holds K, which is even: the longest text a record carries.
inline constexpr int kLongestLineText = 254;

// A built image, or the reason it was refused (then image is empty).
struct ProgramImage {
    QByteArray image;
    QString refusal;
    bool isValid() const { return refusal.isEmpty(); }
};

// The image of a program. An empty text is the empty program. A line whose
// number or text is empty (it begins with a space, or has no text after its
// first space) is left out, as the board drops it. A program is refused,
// with a message naming the line, when a line number is not 1..65535, the
// first line is 65535 (its bytes FF FF mark the empty program), a line
// text is longer than kLongestLineText bytes, or the records do not fit in
// 1024 bytes: the board could not read such an image back.
ProgramImage ConvertBasicToMem(const QByteArray& text);

// The program held in slot `slot` of a memory-stack file (slot 0 is the last
// 1024 bytes of data). Every line comes back as its number, a space, its text
// and LF; the empty program gives an empty result. Reading never leaves the
// slot's bytes: it ends at line number 0, at a record length of 0, and at a
// record that runs past the end (its text cut there). A slot that lies partly
// before the start of data is read from the bytes it has; one wholly before
// the start, or a negative slot, gives an empty result.
QByteArray ConvertMemToBasic(const QByteArray& data, qint64 slot);

} // namespace IJPKModule
