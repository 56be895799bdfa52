#pragma once
// Web-emulator addresses: the web emulator runs the program it finds after
// "#" in its address, each byte percent-encoded (board codes 128..255 as the
// UTF-8 of their characters), and the shortcut files that carry such an
// address.
//
// Emulator 0 is the first site, every other value the second. Their base
// addresses live here alone; menus and the bridge window compare against the
// same strings, and tests point them at a local server.

#include <QByteArray>
#include <QString>

#include <optional>

namespace IJPKModule {

// The base address of an emulator, without "/#".
QString RAVarBaseURL(int emulator);
// Replaces both base addresses (tests use loopback); empty strings restore
// the defaults.
void SetRAVarBaseURLs(const QString& first, const QString& second);

// The emulator whose base address begins url, followed by "/", "#" or the
// end: 0 or 1; -1 for an address of any other site.
int RAVarEmulatorOf(const QString& url);

// A shortcut file's content for an address, by the named file type as
// MakeRAVarData names it: an Internet shortcut, a property list, or (any
// other name) the address alone.
QByteArray RAVarShortcut(const QByteArray& address, const QString& typeName);

// The encoded program: every serial byte as the web emulator reads it.
QByteArray MakeRAVarURL(const QByteArray& bytes);

// The web-emulator address of display or typed text, as the named file
// type holds it: "Url TYPE" an Internet shortcut, "Webloc TYPE" a property
// list, "RAVarText Type" the bare address (names compared without letter
// case); any other name gives the encoded program alone.
QByteArray MakeRAVarData(const QString& text, int emulator, const QString& typeName);

// Step one of decoding: every character of codes 128..255, in either
// table's form, becomes "%" and the code in two upper-case digits.
QByteArray ConvertRAVarCode(const QByteArray& text);

// The serial bytes of the program in a web-emulator address. base is the
// base address, without "/#", that is cut from the address first.
QByteArray MakeRAVarToAsc(const QString& url, const QString& base);

// The web-emulator address held in a shortcut file's content of the named
// type ("Url TYPE", "Webloc TYPE", anything else bare text). nullopt when the
// file holds no address that starts with one of the two base addresses,
// followed by "/", "#" or its end: such a file is refused, so no other
// address is ever opened from a shortcut. The address ends at its first blank.
std::optional<QString> RAVarURLInShortcut(const QByteArray& content, const QString& typeName);

} // namespace IJPKModule
