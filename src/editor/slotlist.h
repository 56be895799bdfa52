#pragma once
// The board's program slots as the slot-list window keeps them: one row per
// slot (its number, the first line of the program last read from it, the
// user's note), the conversion of the board's answer to "FILES0" into those
// first lines, and the two list files in which the rows of one board and of
// one EEPROM chip are kept between runs.

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

namespace SlotList {

struct Row {
    QString number;    // as the board's commands name the slot: "0".."3", "100".."227"
    QString headline;  // the program's first line in display glyphs; empty when not known
    QString note;

    friend bool operator==(const Row&, const Row&) = default;
};

// The board's own slots and an EEPROM's.
inline constexpr int kFirstBoardSlot = 0;
inline constexpr int kLastBoardSlot = 3;
inline constexpr int kFirstEepromSlot = 100;
inline constexpr int kLastEepromSlot = 227;

// A row's number read as far as it is a decimal number, 0 when it begins
// with none; rows 0 to 3 are the board's, the others the EEPROM's.
int SlotNumber(const QString& number);
bool IsBoardSlot(const QString& number);

// The list files: "OnBoard" + board choice (0 for board "1") + ".TXT" and
// "EepRom" + EEPROM choice (-1 for "Unused") + ".TXT".
QString BoardFileName(int boardRom);
QString EepromFileName(int eepromRom);

// The content of a new list file: one line per slot of the range, the
// number and two TABs, each line ended by CR LF.
QByteArray NewFileContent(int firstSlot, int lastSlot);
// The rows of a list file: a line is number, TAB, headline, TAB, note; an
// empty line is skipped, a missing field is empty, a fourth is dropped. CR
// LF, LF and CR all end a line.
QList<Row> ParseFile(const QByteArray& content);
// The content of the board list file and of the EEPROM list file for rows.
struct FileContents {
    QByteArray board;
    QByteArray eeprom;
};
FileContents Contents(const QList<Row>& rows);

// The board's answer to "FILES0" in display text: bytes 32 to 127 as
// themselves, other bytes inside a string literal or a comment as their
// display glyphs, outside them as the character of the byte's code. A TAB
// becomes its glyph everywhere, so it never splits a list file's line.
QString AnswerText(const QByteArray& answer);

// The first lines the answer names, by slot number ("2" alone: known empty).
struct Listing {
    QList<std::pair<QString, QString>> lines;  // slot text, headline
};
Listing ParseAnswer(const QByteArray& answer);

// Sets the headline of every row the listing names.
void Merge(QList<Row>& rows, const Listing& listing);

// Reading and writing the list files of a board and an EEPROM choice in
// folder: a missing file is made new first. Files are replaced whole, so a
// failure leaves the old one; error tells why.
struct Loaded {
    QList<Row> rows;
    QString error;
};
Loaded Load(const QString& folder, int boardRom, int eepromRom);
bool Save(const QString& folder, int boardRom, int eepromRom, const QList<Row>& rows, QString* error);

} // namespace SlotList
