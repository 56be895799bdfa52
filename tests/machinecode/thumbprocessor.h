#pragma once
// Thumb code run as the board's processor (a Cortex-M0) runs it, from the
// code's first byte, with the USR argument in r0, until it returns to the
// board: the instructions of ARMv6-M but for the system ones, enough for
// compiled C and the tests' hand-written code.

#include <QMap>

#include <optional>

namespace ThumbProcessor {

// What the code returns in r0; none where the board's processor faults (a
// word or halfword read or written off its boundary, code run outside the
// code, an undefined instruction), at an instruction it does not model, and
// for code that has not returned after a million instructions.
std::optional<quint32> Run(const QMap<qint64, quint8>& code, quint32 argument = 0);

} // namespace ThumbProcessor
