#pragma once
// Checks an esptool call read from a firmware description or flash script
// against esptool's command line before anything runs: global options,
// then one of the commands Halvick writes firmware with, then its options
// and positional words. Flash offsets must be numbers within the flash;
// each image file is handed to resolveFile, which gives the path to run
// with or an error.

#include <QString>
#include <QStringList>

#include <functional>

namespace EsptoolArgs {

// The largest flash an esp32 or esp8266 module carries.
inline constexpr qint64 kMaxFlashBytes = 16 * 1024 * 1024;

// The value of an offset word ("0x1000", "4096"); -1 when it is none or lies
// beyond the flash.
qint64 Offset(const QString& word);

struct Checked {
    QStringList words;  // with every image file replaced by its resolved path
    QString error;      // for the user; empty when the call may run
    bool ok() const { return error.isEmpty(); }
};

// resolveFile(word, &path) returns an error, or empty with path set.
using FileResolver = std::function<QString(const QString& word, QString* path)>;

Checked Check(const QStringList& words, const FileResolver& resolveFile);

} // namespace EsptoolArgs
