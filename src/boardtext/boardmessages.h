#pragma once
// The messages with which the board ends a command: "OK", or one of its
// error messages ("Break" among them), which names the program line it
// stopped in (" in 10") when a program ran; the board then lists that line
// on the next row. Each ends its line, and may follow on the same line
// what the command printed without a line end ("1OK" after "?1;"). A
// program may print the same words itself.

#include <QByteArray>
#include <QByteArrayView>

namespace BoardMessages {

struct Ending {
    // The message; empty when the line ends in none.
    QByteArray message;
    // The start of the line the board lists after the message ("10 "); empty
    // when it lists none.
    QByteArray listing;
};

// The message a line of the board's output (its CRs left out) ends in.
Ending Read(QByteArrayView line);

// The longest message, in bytes.
qsizetype LongestMessage();

} // namespace BoardMessages
