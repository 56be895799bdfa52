#pragma once
// Reading the lines of a preferences file into the preferences object.

#include <QByteArray>

class PreferClass;

namespace PreferFileReader {

// Reads every "key=value" line of text (UTF-8, a leading byte-order mark
// ignored; CR LF, LF or CR line ends)
// into pref. The key is the text before the first "=", the value the whole
// rest of the line; nothing is trimmed. Unknown keys, lines without "=" and
// damaged values never stop the reading: a setting that cannot be read keeps
// what it held. A password found in the file is noted as an older file's
// line (prefersecretstate.h); the result tells whether the file held one, so
// it can be written again once the secret store has taken it.
bool Read(const QByteArray& text, PreferClass& pref);

} // namespace PreferFileReader
