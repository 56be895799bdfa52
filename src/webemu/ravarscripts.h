#pragma once
// The scripts the web emulator window runs in the emulator page. Every text
// put into a script goes in as a JSON string literal, so no program text,
// character or typed address can end the literal and run as script.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace RAVarScripts {

// Clicks the page's export button: the page writes its program into its address.
QString Export();
// Reloads the page with its current address.
QString Reload();
// The page's address as it stands, fully encoded.
QString Address();
// Clicks the page's ESC button (the script field's text at creation).
QString Escape();

// text as a JavaScript string literal: JSON encoding, with the two line
// separators JSON leaves raw escaped too.
QString Literal(const QString& text);

// The characters that board codes put into the page's program field: codes
// 128..255 as their display glyphs (code + 256), every other code as itself.
// No byte-order mark.
QString PageCharacters(const QByteArray& codes);

// The scripts that type codes into the page, in order: empty the field
// `program`, set it to the characters, click `btn_import`.
QStringList Import(const QByteArray& codes);

} // namespace RAVarScripts
