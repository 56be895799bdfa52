#pragma once
// The tool options of the board firmware writer: the rows of its two option
// lists (lpc21isp and stm32flash), what a pick does to the option field, and
// how a chosen firmware file adjusts lpc21isp's options.

#include <QString>
#include <QStringList>

#include <optional>

namespace IspOptions {

// The options a RISC-V board starts with, and the firmware mode's preset.
QString RiscVFirmOptions();

// Member 0 of the option lists: the 22 lpc21isp rows, "option: help".
QStringList Lpc21ispRows();
// Member 1 as the window is built (its first row ends in a full stop).
QStringList Stm32flashStartRows();
// Member 1 in firmware mode, and in the read and write modes.
QStringList Stm32flashFirmRows();
QStringList Stm32flashBlockRows();

// Each pair of blanks made one in a single pass from the left (three blanks
// become two), and white space at both ends removed.
QString Tidy(const QString& options);

// The option field after picking rowText from member (0 lpc21isp, 1
// stm32flash): the row's text before its first colon, appended to the field
// for member 0 and replacing it for member 1, then tidied.
QString Pick(const QString& current, const QString& rowText, int member);

// lpc21isp's options for a firmware file: a ".bin" file drops every "-hex"
// and gets "-bin" when it has none, a ".hex" file drops every "-bin" (file
// endings and options in any letter case); tidied. Nothing for a file of
// another ending, which lpc21isp cannot take.
std::optional<QString> ForLpcFirmware(const QString& options, const QString& fileName);

} // namespace IspOptions
