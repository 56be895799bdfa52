#pragma once
// Reading the lines of a preferences file into the preferences object.

#include <QByteArray>

class PreferClass;

namespace PreferFileReader {

// What reading a file found besides the settings.
struct Reading {
    // The file held a password (an older file's line, prefersecretstate.h),
    // so it is to be written again once the secret store has taken it.
    bool heldSecrets = false;
    // Every line was UTF-8. A line that is not is read as far as it can be,
    // with replacement characters, or not kept when its key is unknown.
    bool wholeUtf8 = true;
};

// Reads every "key=value" line of text (UTF-8, a leading byte-order mark
// ignored; CR LF, LF or CR line ends) into pref. The key is the text before
// the first "=", the value the whole rest of the line; nothing is trimmed.
// Unknown keys, lines without "=" and damaged values never stop the reading:
// a setting that cannot be read keeps what it held. Every line whose key is
// no setting's (a newer version's, a comment, a key mistyped) is kept in
// pref.mKeptLines, in its order, unless it is blank or no UTF-8.
Reading Read(const QByteArray& text, PreferClass& pref);

} // namespace PreferFileReader
