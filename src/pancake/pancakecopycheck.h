#pragma once
// Whether a command line of the assistant may go to the clipboard: stamp
// data must be whole (64 digits for STAMP and SPRITE USER, 16 for STAMP1),
// and a CHR$ expression's length must be the number of its bytes, so no
// packet that lies about its length reaches a program.

#include <QString>

namespace PanCakeCopyCheck {

// Why the line must not be copied, as a message for the user; empty when it
// may be.
QString Refusal(const QString& line);

} // namespace PanCakeCopyCheck
