#pragma once
// The preferences file as bytes, and the one safe way of putting bytes on disk.

#include <QByteArray>
#include <QString>

class PreferClass;

namespace PreferFileWriter {

// The separator written after every element of a list value.
inline constexpr char kListSeparator[] = "<--SEPA-->";

// The whole preferences file for pref: UTF-8, one "key=value" line per stored
// setting, each ended by CR LF. A CR or LF inside a value is written as a
// blank, so no value can add a line. Passwords go to the secret store instead;
// their lines stay, empty.
QByteArray Text(PreferClass& pref);

} // namespace PreferFileWriter
