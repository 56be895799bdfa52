#pragma once
// Folders and outside programs that ship beside the program: in the program's
// own folder, or under share/halvick (Halvick's folder of the install's
// library folder for its helper program and modules) once installed.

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

// Where the install puts the helper programs and modules, relative to the
// installed program's folder: "../lib/halvick", or on Debian with the prefix
// /usr "../lib/x86_64-linux-gnu/halvick". Fixed when the build is
// configured.
QString InstalledHelperFolder();

// The helper program or module fileName in appFolder (the build), else in
// helperFolder relative to appFolder (the installed layout); the one in
// appFolder when neither exists, so that a failure names the expected place.
QString HelperFile(const QString& appFolder, const QString& fileName, const QString& helperFolder);
// The same beside the running program, installed in InstalledHelperFolder.
QString HelperFile(const QString& fileName);

} // namespace BesideApplication
