#pragma once
// The two web emulator sites and the programs their addresses carry: which
// addresses the window may show, how a program moves to the other site, and
// the program of an address as editor text or as bytes for the board.

#include <QByteArray>
#include <QString>

namespace RAVarSites {

// The base address of the maker's emulator and of the public one.
QString MakerBase();
QString PublicBase();
// 1 when base is the public emulator's, else 0: the site an address built
// for a window with that base goes to.
int Selector(const QString& base);

// True for an address the window may show: it begins with one of the two
// bases (followed by "/", "#" or its end) and climbs no folder out of it.
bool IsEmulatorAddress(const QString& url);

// The empty page of a base: base + "/".
QString EmptyPage(const QString& base);
// The page of a program given as display text, on the site of base.
QString ProgramPage(const QString& displayText, const QString& base);

// Where the site menu goes: current itself when it already lies on chosen;
// else chosen followed by what current holds after the other base, up to
// its next occurrence (nothing when current lies on neither).
QString SwitchTarget(const QString& current, const QString& chosen);

// The program an address carries after base, as display text with LF line
// ends (glyph spaces made plain).
QString ProgramText(const QString& address, const QString& base);
// The same program as bytes for the board: every line end LF, no empty line,
// one LF at the end.
QByteArray SendBytes(const QString& address, const QString& base);

} // namespace RAVarSites
