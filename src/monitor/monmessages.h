#pragma once
// The messages with which the board ends a command: "OK", or one of its
// error messages ("Break" among them), which names the program line it
// stopped in (" in 10") when a program ran; the board then lists that line
// on the next row. Each ends its line. When a command left the cursor above
// the screen, the board prints its message on row 0, after whatever the
// command printed up there unseen; a program may print the same words
// there, which show nothing.

#include <QByteArray>
#include <QByteArrayView>

namespace MonMessages {

struct Ending {
    // The message; empty when the line ends in none.
    QByteArray message;
    // The start of the line the board lists after the message ("10 "); empty
    // when it lists none.
    QByteArray listing;
};

// The message a line printed above the screen (its CRs left out) ends in.
Ending Read(QByteArrayView line);

// The longest message, in bytes.
qsizetype LongestMessage();

} // namespace MonMessages
