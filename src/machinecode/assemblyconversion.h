#pragma once
// Hand assembly to BASIC: the source assembled, its report, and the machine
// code as POKE or LET lines followed by the BASE16 loader (IchigoJam), or as
// IchigoLatte JavaScript. For IchigoJam, code that does not fit the board's
// memory or that cannot run from its start is refused, and code that runs
// into the next area of the memory and BASIC that the board cannot take are
// reported.

#include "machinecode/b2pmodule.h"
#include "machinecode/b2presult.h"

namespace AssemblyConversion {

// The conversion of source for target (B2PModule::kIchigoJam or kIchigoLatte)
// with the window's options and "Use REM by force". loaderLineEnd ends the
// lines of the BASE16 loader.
B2PResult ConvertAssemble(const QString& source, const B2PModule::OptionTexts& texts, bool useRem, int target,
                          const QString& loaderLineEnd);

} // namespace AssemblyConversion
