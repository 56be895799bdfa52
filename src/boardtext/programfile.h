#pragma once
// Reading program files of every kind into board text.
//
// The kind is decided in this order:
//   1. a memory-stack file: the name ends in .BAS or .BIN (any letter case)
//      and such files are not taken as text; the chosen slot's program is
//      read into serial bytes, which then go through the tests below;
//   2. UTF-8 with a mark (first bytes EF BB);
//   3. UTF-16 little-endian with a mark (FF FE): board text as this system
//      saves it;
//   4. UTF-16 big-endian with a mark (FE FF);
//   5. anything else: 8-bit text, one byte per board code.

#include "boardtext/boardtext.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace IJPKModule {

// Board text of a program held as bytes, by its mark (kinds 2 to 5 above).
// An odd last byte of UTF-16 content is no whole character and is left out.
BoardText LoadIJPK(const QByteArray& bytes);

enum class LoadStatus { Read, Cancelled, Unreadable };

// What reading a file gave. Only a Read result carries a program; an empty
// program is a Read result with empty text, never an unreadable file.
struct ProgramLoad {
    LoadStatus status = LoadStatus::Unreadable;
    BoardText text;
    QString file;   // the file read or tried, empty when the dialog was cancelled
    QString error;  // why an Unreadable file was not read, for the user
    bool isRead() const { return status == LoadStatus::Read; }
};

// Reads a program file. An empty file asks the user for one (file type
// TXTBASIC). basIsText (the preferences' mBASisText, programfileprefs.h):
// .BAS and .BIN files are text, not memory stacks.
ProgramLoad LoadIJPK(const QString& file, qint64 slot, bool basIsText);

// The text with every line end (CR LF, CR, LF) made lineEnd and no empty
// lines; one line end at the very start or end stays.
QString ArrangeEOL(const QString& text, const QString& lineEnd);

// The whole content of a text file as UTF-8 text; nullopt when it cannot be read.
std::optional<QString> LoadTextFile(const QString& file);

} // namespace IJPKModule
