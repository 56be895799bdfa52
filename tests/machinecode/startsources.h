#pragma once
// Sources whose starts the tests of the C road judge by what the code does,
// each with what it returns from a multiple of 4 bytes, where it was laid
// out.

#include <QList>
#include <QString>

namespace StartSources {

struct Source {
    const char* name;
    QString text;
    quint32 argument = 0;
    quint32 returned = 0;  // what the code means for the argument
    QString named;         // the instruction the report names; empty for none
    QString function = QStringLiteral("usr");  // the function it stands in
};

// C that reads nothing of where it lies, though the link lays parts of it
// out for a word boundary (libgcc's division and jump-table helpers,
// functions compiled for speed) or it takes LR's word from the stack into a
// register that it only returns through (a variadic function, a struct
// passed by value).
QList<Source> ReadingNothingOfWhereItLies();

// Code written by hand whose helper copies the address a call left in LR,
// pushed on the stack, into a register, through which the code then loads a
// word of its own, or one that clears the copy's low bits and reads a byte
// through it: from a start 2 bytes past a multiple of 4 the word load faults
// and the byte is another. Each names the instruction that copies LR.
QList<Source> CopyingLrThroughTheStack();

// The same with the word LR was pushed to read through an address that a
// call handed back: which word that is, the check cannot tell, and the
// report names the load.
Source ReadingLrThroughAnAddressACallGaveBack();

} // namespace StartSources
