#pragma once
// Reads one PanCake command line and carries it out on a screen. The line is
// bytes: a packet when its first byte is 0x80 (carried out only when its
// length byte is the line's length), a text-form line when its first word is
// "PC" or "PANCAKE", a CHR$ expression when its first field is "CHR$(#80" or
// "CHR$(128"; any other line is ignored. A command whose line holds fewer
// arguments than it needs is ignored too: nothing is ever read past the end
// of the line. Every number is passed on as read; the screen decides what
// it has.

#include <QByteArray>

class PanCakeScreen;

namespace PanCakeInterpreter {

void Execute(PanCakeScreen& screen, const QByteArray& line);

} // namespace PanCakeInterpreter
