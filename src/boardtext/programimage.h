#pragma once
// The board's program area as a file holds it: a program image of 1024 bytes.
//
// Program text here is serial bytes (one byte per board code), lines split by
// LF. An image holds one line record per program line, in line-number order,
// then zero fill; the empty program is 1024 bytes of 0xFF. A record is
//   number low byte, number high byte, K, the L text bytes, a 0x00 pad when L
//   is odd, a 0x00 terminator
// with K = L rounded up to even, so a record is K + 4 bytes. Line number 0
// ends the program when the board reads it.

#include "boardtext/boardnumber.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace IJPKModule {

inline constexpr int kProgramImageSize = 1024;
// The length byte holds K, which is even: the longest text a record carries.
inline constexpr int kLongestLineText = 254;
// The longest line the board takes as typed, its number included; a longer
// one is answered "Too long" (it can still come in through LOAD).
inline constexpr int kLongestTypedLine = 200;

// A built image, or the reason it was refused (then image is empty).
struct ProgramImage {
    QByteArray image;
    QString refusal;
    // ConvertLinesToMem: for each record of the image, in its order, the
    // place of the line it was written from.
    QList<qsizetype> places;
    bool isValid() const { return refusal.isEmpty(); }
};

// A line record: the line's number and its text as the board holds it.
struct LineRecord {
    int number = 0;
    QByteArray text;
    bool operator==(const LineRecord&) const = default;
};

// A line as it goes into a program image: typed, its serial bytes read as
// the board reads a typed line (ConvertBasicToMem), or held, a record the
// board holds already, which goes in as it stands, whatever bytes its text
// holds, in the place a typed line of its number would take.
struct ImageLine {
    QByteArray typed;
    std::optional<LineRecord> held;
    qsizetype place = 0;  // the place of its (first) line in the text, 1 for the first
};

// The image of a program: what the board holds after the lines were typed
// into it one by one. An empty text is the empty program. Each line is read
// as the board reads a typed line: it ends at its first code 0 (the board's
// line is a C string, and what follows the 0 is lost there too), and after
// blanks and colons a number as the board's tokenizer reads it
// (ReadTypedLineNumber) is the line number, one blank after it is dropped
// and the rest is the line's text ("10PRINT 1", " 10 PRINT 1" and "1 0 PRINT
// 1" are all line 10 with text "PRINT 1"; "#14 ?7" and "65556 ?7" are line
// 20). Lines are ordered by number; of a repeated number the last line wins,
// and a number alone (a CR after it aside) deletes the line of that number,
// as the board's line editor does. Skipped: empty lines, and a line without
// a number that begins with a blank, has no blank, or ends at its first
// blank. A program is refused, with a message naming the line (its
// place in the text), when a line does not begin with a number the board
// keeps as 1 to kLargestLineNumber, its text is longer than kLongestLineText
// bytes, or the program outgrows the 1024 bytes: the board could not read
// such an image back. A caller that must not lose part of a line checks the
// text first (FirstLineChangedByImage, programsave.h).
ProgramImage ConvertBasicToMem(const QByteArray& text);

// The same for lines typed and held, one after another; a refusal names the
// place of the line.
ProgramImage ConvertLinesToMem(const QList<ImageLine>& lines);

// The record the board stores for a typed line (serial bytes, without a
// line end), read as ConvertBasicToMem reads it; none where it stores no
// line for it.
std::optional<LineRecord> TypedRecord(const QByteArray& typed);

// Whether the board runs a typed line (serial bytes, without a line end)
// as a command and stores nothing of it, though it holds more than blanks:
// it has no line number, and ConvertBasicToMem leaves it out (a word and a
// blank where the number should stand is refused instead).
bool TypedLineIsCommand(QByteArrayView typed);

// The bytes the board's program takes once the lines of typed (serial
// bytes, lines split by LF, each tab already the board's two blanks) were
// typed into it, counted as ConvertBasicToMem counts them, with no limit:
// more than the program area when the program does not fit.
qsizetype TypedProgramBytes(const QByteArray& typed);

// The program held in slot `slot` of a memory-stack file (slot 0 is the last
// 1024 bytes of data). Every record comes back as its number, a space, its
// text and LF, in the order the image holds them and with whatever number it
// carries, so that a damaged image can still be mended by hand; the empty
// program gives an empty result. Reading never leaves the slot's bytes: it
// ends at line number 0, at a record length of 0, and at a record that runs
// past the end (its text cut there). A slot that lies partly before the start
// of data is read from the bytes it has; one wholly before the start, or a
// negative slot, gives an empty result.
QByteArray ConvertMemToBasic(const QByteArray& data, qint64 slot);

// The records of slot `slot`, as ConvertMemToBasic reads them: a text
// holding 0 in its last byte comes back without it, as the pad it cannot be
// told from, which writes the record back byte for byte.
QList<LineRecord> ImageRecords(const QByteArray& data, qint64 slot);

// The number of the first line of slot `slot` whose text holds code 10 or
// 13 (machine code POKEd into a REM, say): read as text, the line ends there.
// -1 when there is none.
int FirstLineHoldingLineEnd(const QByteArray& data, qint64 slot);

// What the bytes of a memory-stack slot hold, judged as the board's LOAD
// reads them: the slot's bytes, then zeros. LOAD walks the records from the
// first byte, each K + 4 bytes after the one before, up to a line number 0,
// and takes the program only while each line number, read as a signed
// 16-bit word, is above the one before (else it loads nothing); K is even,
// as the board reads each number as an aligned word. The records must also
// be as the board's SAVE writes them, whole within the slot's bytes: K of 2
// or more (a line holds text) and a 0 at the record's last byte (the
// terminator, or the pad after it). The text itself may hold any byte: a
// program puts machine code, 0 included, into a REM or a string by POKE, and
// the board saves and loads it so. A text file never holds together, having
// no 0 byte where every record has one.
enum class ImageShape {
    Nothing,  // the slot holds no bytes
    NoImage,  // its first record does not hold together: the bytes are no program image
    Empty,    // the empty program: every byte 0xFF (erased), or a line number 0 at its start
    Whole,    // every record holds together: the board loads the program as it stands
    Damaged,  // records hold together up to one that does not
};

struct ImageCheck {
    ImageShape shape = ImageShape::Nothing;
    int lastLine = 0;  // Damaged: the number of the last record that holds together
};

// Checks slot `slot` of a memory-stack file, the bytes ConvertMemToBasic reads.
ImageCheck CheckMemImage(const QByteArray& data, qint64 slot);

// The first line of a program that the board answers "Too long" when it is
// typed, being longer than kLongestTypedLine bytes (a CR ending it not
// counted): its place in the text, 1 for the first line; -1 when every line
// can be typed.
qsizetype FirstLineTooLongToType(const QByteArray& text);

// The first line of `after` (its place in the text, 1 for the first line)
// that is too long to be typed and stands nowhere in `before` as it is: a
// change of the program (a conversion, a renumbering) made it too long. -1
// where there is none.
qsizetype FirstLineMadeTooLongToType(const QByteArray& before, const QByteArray& after);

// The warning given before a program is typed into the board line by line
// when line `line` (its place in the text) is too long to be typed.
QString TooLongToTypeWarning(qsizetype line);

// The warning given before a program is typed into the board line by line,
// naming the first line the board will not keep: one whose number lies
// outside 1 to kLargestLineNumber, or the one with which the program
// outgrows programArea bytes, counted as the board counts (each line read as
// ConvertBasicToMem reads it, a repeated number replacing its line, a number
// alone deleting it). Empty when the board keeps every line.
QString NotStoredWarning(const QByteArray& text, int programArea = kProgramImageSize);

} // namespace IJPKModule
