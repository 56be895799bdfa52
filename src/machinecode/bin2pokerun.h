#pragma once
// C source to BASIC through the outside toolchain: arm-none-eabi-gcc compiles
// and links the source with the C library and libgcc, the function USR runs
// placed first, objdump reads the object and the linked file back, objcopy
// puts code that reads the program counter by hand (a load relative to it,
// a copy of it) on a word boundary and makes the raw image, and the bin2poke
// script under python3 writes the POKE or LET lines. The code does not
// depend on where it goes: it is made once and then put at the start. Code
// that needs fixed addresses, whose usr cannot be placed first, or that
// cannot run from the start address (an odd one, or, for code that reads
// where it lies, one off the alignment the link laid it out for), is
// refused, naming what relies on it and offering starts it can run from; a
// failed link is said in the program's words. Each tool runs from a
// program path with an argument list (no shell), in a temporary folder of
// its own, within a time limit; every command is logged with the warnings it
// prints, and a failing one shows its exit code and output. For IchigoJam,
// code that does not fit the board's memory is refused, code that runs into
// the next area of the memory and BASIC that the board cannot take are
// reported.

#include "machinecode/b2pmodule.h"
#include "machinecode/b2presult.h"
#include "machinecode/codealignment.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace Bin2PokeRun {

inline constexpr int kDefaultTimeoutMs = 60000;

// Where the tools are: the folder of bin2poke.py (required), and the folders
// of the arm-none-eabi tools and of python3 (empty: found on PATH).
struct Tools {
    QString bin2pokeFolder;
    QString armNoneFolder;
    QString pythonFolder;
    int timeoutMs = kDefaultTimeoutMs;
};

// True when folder holds bin2poke.py.
bool HasBin2Poke(const QString& folder);

enum class Status {
    Converted,   // result holds the program
    Failed,      // result.report says why
    NoBin2Poke,  // the bin2poke folder is not set or holds no bin2poke.py
};

struct Outcome {
    Status status = Status::Failed;
    B2PResult result;
};

// The code of a C source for the board: compiled, linked and laid out from
// address 0, wherever it is put later.
struct Code {
    bool made = false;      // false: the report says why there is none
    QString report;         // the commands run and what they said
    QByteArray image;       // the code's bytes
    CodeAlignment::Need start;  // the starts it runs from, and why
    QString python;         // the python3 that runs the script, found with the other tools
};

// The code of source, through the compiler, the linker and objdump; its
// report lines end with lineEnd.
Code MakeCode(const QString& source, const Tools& tools, const QString& lineEnd);

// Converts source for target (B2PModule::kIchigoJam or kIchigoLatte) with the
// window's options: its code is made (MakeCode) once the start address has
// room for code, and then put there. Report lines end with lineEnd, as do
// the loader's.
Outcome ConvertBin2Poke(const QString& source, const B2PModule::OptionTexts& texts, bool useRem, int target,
                        const Tools& tools, const QString& lineEnd);
// The same conversion of code made before, report included: one code serves
// several starts and options.
Outcome ConvertBin2Poke(const Code& code, const B2PModule::OptionTexts& texts, bool useRem, int target,
                        const Tools& tools, const QString& lineEnd);

// The command as the log shows it: the program and its arguments, blanks
// quoted.
QString Rendering(const QString& program, const QStringList& arguments);

} // namespace Bin2PokeRun
