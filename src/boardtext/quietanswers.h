#pragma once
// The board's OK statement: "OK2" quiets its answers (no "OK" after a
// command, no error message), "OK", "OK0" and "OK1" let it answer again. A
// typed line ends at its OK statement without a word: what follows it does
// not run, and no "OK" is said.

#include <QStringView>

#include <optional>

namespace IJPKModule {

// What a typed line leaves of the board's answers when it runs: true where
// its OK statement may quiet them (OK2, or an argument only the board can
// work out), false where it surely lets the board answer, none where the
// line holds no OK statement or one that only runs on a condition that may
// not hold.
std::optional<bool> QuietAfter(QStringView line);

} // namespace IJPKModule
