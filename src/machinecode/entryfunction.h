#pragma once
// The function that USR runs in C code: the board calls the code at its first
// byte, so that function must be linked first. It is the one function whose
// name begins with "usr" (in any letter case, static or not), or else the
// code's only function that other files could call (not static); the
// compiler puts each function in a section of its own (-ffunction-sections)
// and keeps static ones nothing calls (-fkeep-static-functions), and the
// linker script places the chosen one at 0 and keeps it, while the link
// leaves out every function it does not reach (--gc-sections).

#include <QByteArray>
#include <QString>

namespace EntryFunction {

struct Choice {
    QString name;
    QString section;   // the section that holds it, placed first
    QString refusal;   // why no function can be chosen; empty when one is
};

// The choice among the functions of an object file's symbol table as
// "objdump -t" prints it.
Choice Choose(const QString& objdumpSymbols);

// The linker script: the code linked at 0 into one section, entrySection
// first (and kept: nothing calls it), the rest of the code and the data after
// it, so that the raw image is exactly what the board is given.
QByteArray LinkerScript(const QString& entrySection);

} // namespace EntryFunction
