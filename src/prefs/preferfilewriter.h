#pragma once
// The preferences file as bytes, and the one safe way of putting bytes on disk.

#include <QByteArray>
#include <QString>

class PreferClass;

namespace PreferFileWriter {

// The separator written after every element of a list value.
inline constexpr char kListSeparator[] = "<--SEPA-->";

// The whole preferences file for pref: UTF-8, one "key=value" line per stored
// setting, each ended by CR LF, then the lines of the file read that were no
// setting's (pref.mKeptLines) as they were. A CR or LF inside a value is
// written as a blank, so no value can add a line. Passwords are not written (WriteData
// hands them to the secret store): their lines stay empty, but for an older
// file's line that the store has not taken yet. Producing the text changes
// nothing, in pref or in the store.
QByteArray Text(PreferClass& pref);

} // namespace PreferFileWriter
