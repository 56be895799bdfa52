#pragma once
// Joining chosen programs into one memory-stack file: one 1024-byte program
// image per program, the first chosen program last in the file (slot 0).
// A program that cannot be read or does not fit an image refuses the whole
// stack, so no slot is ever left empty or shifted by a long image.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace ProgramStack {

// Whether a chosen item goes into a stack: an existing file (no folder)
// named .TXT, .BAS or .BIN in any letter case.
bool Qualifies(const QString& path);

struct Stack {
    QByteArray content;  // the file's bytes; empty when nothing qualified or refused
    QString refusal;     // why no file may be written, for the user; empty when none
    int programs = 0;    // how many programs the content holds
    bool isRefused() const { return !refusal.isEmpty(); }
};

// The stack of the chosen items, in their order. A program file is read as
// the program-file reader reads it under the preferences (basIsText:
// mBASisText), except that a .BIN file is taken as a memory image whatever
// they say; of an image or stack only slot 0 is taken. Each program's image
// is what the board holds of it: the records of a board's image as they
// stand, machine code and all, and the lines of a text as the board stores
// them once they are typed (a tab as two blanks), as an editor's Memory
// save writes them. The user's Cancel at a reader's question gives an empty
// stack without a refusal.
Stack Build(const QStringList& chosen, bool basIsText);

// Whether the program's ordinary opening (the palette's) reads the stack file
// at path as a memory image without a word; when not, it would read another
// name's bytes as text, or tell the user that a .BAS file read as text holds
// an image, and the stack must be opened as an image by other means.
bool OpensAsImage(const QString& path, bool basIsText);

} // namespace ProgramStack
