#pragma once
// The function that USR runs in C code: the board calls the code at its first
// byte, so that function must be linked first. It is the one function whose
// name begins with "usr" (in any letter case, whatever its linkage: extern,
// static, inline), or else the code's only function that other files could
// call (not static). The compiler puts each function in a section of its own
// (-ffunction-sections) and makes code for static and static inline ones
// that nothing calls (-fkeep-static-functions, -fkeep-inline-functions); the
// linker script places the chosen one at 0 and keeps it, while the link
// leaves out every function it does not reach (--gc-sections). A usr that
// the compiler made no code for, that the link did not place first, or data
// or a mere declaration named usr, is refused by its name.

#include "machinecode/objdumplisting.h"
#include "machinecode/sourcefunctions.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace EntryFunction {

struct Choice {
    QString name;
    QString section;   // the section that holds it, placed first
    QString refusal;   // why no function can be chosen; empty when one is
};

// The choice among the functions of the object file's symbol table, told by
// the source's own list of its functions which ones it defines.
Choice Choose(const QList<ObjdumpListing::Symbol>& objectSymbols, const QList<SourceFunctions::Function>& source);

// The linker script: the code linked at 0 into one section, entrySection
// first (and kept: nothing calls it), the rest of the code and the data after
// it, so that the raw image is exactly what the board is given.
QByteArray LinkerScript(const QString& entrySection);

// Empty when the chosen function stands at the linked code's first byte, by
// the linked file's symbol table; else why it does not.
QString PlacementRefusal(const QList<ObjdumpListing::Symbol>& linkedSymbols, const Choice& choice);

} // namespace EntryFunction
