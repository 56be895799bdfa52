#pragma once
// Whether a line typed at the board's prompt may leave the board busy after
// it for as long as a program likes: it starts or goes on with the program
// (RUN, LRUN, CONT, GOTO, GOSUB), waits for keys (INPUT, INKEY) or runs
// machine code (USR). Any other line ends once its own statements are done.
// And whether a line may read the keys typed while it runs: with INPUT,
// INKEY() or machine code (USR), which may read anything.

#include <QStringView>

namespace IJPKModule {

bool MayRunOn(QStringView line);
bool MayReadKeys(QStringView line);

} // namespace IJPKModule
