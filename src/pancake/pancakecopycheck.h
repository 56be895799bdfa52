#pragma once
// Whether a command line of the assistant may go to the clipboard: stamp
// data must be whole (64 digits for STAMP and SPRITE USER, 16 for STAMP1),
// and a CHR$ expression's length must be the number of its bytes, so no
// packet that lies about its length reaches a program; and the print
// statement must fit a line the board takes.

#include <QString>

namespace PanCakeCopyCheck {

// Why the line must not be copied, as a message for the user; empty when it
// may be.
QString Refusal(const QString& line);

struct Copy {
    QString statement;  // the print statement: ?"line" (text form) or ?line (packet form)
    QString refusal;    // why it must not go to the clipboard; empty when it may
};

// What Copy puts on the clipboard for line in the text or the packet form.
// Refused are the lines Refusal refuses and a statement longer than the
// board takes in a typed line (200 characters), which it would answer with
// "Too long".
Copy ForClipboard(const QString& line, bool packetForm);

} // namespace PanCakeCopyCheck
