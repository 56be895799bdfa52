#pragma once
// Whether a line typed at the board's prompt may change its screen otherwise
// than by what it prints (which comes over the serial line): CLS, LOCATE,
// SCROLL, VIDEO and DRAW send the board's screen nothing it shows over the
// line, POKE and COPY may write its cells, RESET, SLEEP, UART and LCD start
// it anew or change how it shows and answers; and a program, INPUT and
// INKEY may do any of that, or take keys onto the screen unseen (MayRunOn).

#include <QStringView>

namespace IJPKModule {

bool MayChangeScreen(QStringView line);

} // namespace IJPKModule
