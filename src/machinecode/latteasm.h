#pragma once
// IchigoLatte JavaScript from a POKE program: one function asm that hands the
// values of each line to the board's mem at a running address.

#include <QString>

namespace LatteAsm {

// "function asm(){", the running address from mem(" "), one mem(a,...) call
// per non-empty line, "return mem();" and "}", separated by LF.
QString ConvertLatteAsm(const QString& program);

} // namespace LatteAsm
