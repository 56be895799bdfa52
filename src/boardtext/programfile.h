#pragma once
// Reading program files of every kind into board text.
//
// The kind is decided in this order:
//   1. a memory-stack file: the name ends in .BAS or .BIN (any letter case)
//      and the chosen slot's bytes hold a program image (programimage.h:
//      CheckMemImage); that program is read into serial bytes, which are
//      board codes. Such files are taken as images while the preferences do
//      not read .BAS and .BIN files as text; either way the bytes decide,
//      and the user is told where they say otherwise than the name: a text
//      file is never taken for an image, nor an image for text;
//   2. UTF-8 with a mark (first bytes EF BB);
//   3. UTF-16 little-endian with a mark (FF FE): board text as this system
//      saves it, unless a unit from 0x200 on shows it holds characters, as
//      other programs write it (then read as characters);
//   4. UTF-16 big-endian with a mark (FE FF), read as 3;
//   5. anything else by what its bytes hold (unmarkedtext.h): 8-bit text, one
//      byte per board code, unless they hold UTF-16 (read as such, and said)
//      or UTF-8 beyond ASCII (the user is asked which it is).

#include "boardtext/boardtext.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace IJPKModule {

// Board text of a program held as bytes, by its mark (kinds 2 to 4 above;
// anything else is 8-bit text, nothing asked). An odd last byte of UTF-16 content is no
// whole character and is left out.
BoardText LoadIJPK(const QByteArray& bytes);

enum class LoadStatus { Read, Cancelled, Unreadable };

// How a file was read: as text or as the program of a memory-stack slot.
enum class ProgramForm { Text, MemoryImage };

// Where the bytes leave the reading open (a UTF-8 text or board codes) and
// where they say otherwise than the name: AskUser asks the user, or tells
// how the file was read, through the message service; TakeLikely takes UTF-8
// for the open question and says nothing (a preview), the note only kept.
enum class Doubts { AskUser, TakeLikely };

// What reading a file gave. Only a Read result carries a program; an empty
// program is a Read result with empty text, never an unreadable file.
struct ProgramLoad {
    LoadStatus status = LoadStatus::Unreadable;
    BoardText text;
    ProgramForm form = ProgramForm::Text;
    QString file;   // the file read or tried, empty when the dialog was cancelled
    QString error;  // why an Unreadable file was not read, for the user
    // How the file was read where its name or its missing mark said
    // otherwise, for the user; empty when it read as they said.
    QString note;
    bool isRead() const { return status == LoadStatus::Read; }
};

// Reads a program file. An empty file asks the user for one (file type
// TXTBASIC). basIsText (the preferences' mBASisText, programfileprefs.h):
// .BAS and .BIN files are taken as text, not memory stacks, unless their
// bytes hold a program image. The user's Cancel at a question is Cancelled.
ProgramLoad LoadIJPK(const QString& file, qint64 slot, bool basIsText, Doubts doubts = Doubts::AskUser);

// The text with every line end (CR LF, CR, LF) made lineEnd and no empty
// lines; one line end at the very start or end stays.
QString ArrangeEOL(const QString& text, const QString& lineEnd);

// The whole content of a text file as UTF-8 text; nullopt when it cannot be read.
std::optional<QString> LoadTextFile(const QString& file);

} // namespace IJPKModule
