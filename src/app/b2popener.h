#pragma once
// Opening machine-code windows, new or with a C or hand-assembly source file.
// The window itself registers how it is opened; until it has, the warnings
// and the reading of the source still happen and no window appears.

#include <QString>

#include <functional>

namespace AppModule {

// Opens a new machine-code window holding source, read from file (both
// empty for a new window).
using B2PWindowOpener = std::function<void(const QString& source, const QString& file)>;
void SetB2PWindowOpener(B2PWindowOpener opener);
// True once the machine-code window has set its opener.
bool HasB2PWindowOpener();

// A new, empty machine-code window, then a beep and the warning that the
// hand assembler does not take every command yet (on every call).
void NewB2P();

// A machine-code window with the source file's text. An empty file asks the
// user for a C or hand-assembly file, starting in the program-list folder.
// False, with no window, when the dialog was cancelled or the file cannot be
// read; then error (when given) holds why, for the caller to tell the user
// (empty when cancelled).
bool OpenB2P(const QString& file = QString(), QString* error = nullptr);

} // namespace AppModule
