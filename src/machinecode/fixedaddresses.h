#pragma once
// Code that needs its own place on the board: the code is linked at 0 and
// loaded wherever the user chooses, so an absolute address that the link put
// into it (of a string, of static data, of a function in a table) would point
// elsewhere. Judged on the linked file, so on what the link kept: a helper
// or a table that nothing reaches is left out and needs no address.

#include "machinecode/objdumplisting.h"

#include <QList>
#include <QString>

namespace FixedAddresses {

// Empty when the linked code needs no fixed address; else the refusal, which
// names the functions and data that hold such addresses and what they point
// to.
QString Refusal(const QList<ObjdumpListing::Symbol>& linkedSymbols,
                const QList<ObjdumpListing::Relocation>& linkedRelocations);

} // namespace FixedAddresses
