#pragma once
// Folders and outside programs that ship beside the program: in the program's
// own folder, or under share/halvick (lib/halvick for its helper program and
// modules) once installed.

#include <QString>

namespace BesideApplication {

// The program in its own folder beside the program folder appFolder
// ("lpc21isp/lpc21isp"), else the one found on PATH; empty when neither exists.
QString Program(const QString& appFolder, const QString& folder, const QString& program);

// The folder named folder inside appFolder, else in appFolder's
// ../share/halvick (the installed layout); empty when neither exists.
QString Folder(const QString& appFolder, const QString& folder);
// The same beside the running program.
QString Folder(const QString& folder);

// The helper program or module fileName in appFolder, else in appFolder's
// ../lib/halvick (the installed layout); the one in appFolder when neither
// exists, so that a failure names the expected place.
QString HelperFile(const QString& appFolder, const QString& fileName);
// The same beside the running program.
QString HelperFile(const QString& fileName);

} // namespace BesideApplication
