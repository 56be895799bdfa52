#pragma once
// Outside programs and reference folders that ship beside the program.

#include <QString>

namespace BesideApplication {

// The program in its own folder beside the program folder appFolder
// ("lpc21isp/lpc21isp"), else the one found on PATH; empty when neither exists.
QString Program(const QString& appFolder, const QString& folder, const QString& program);

// The folder named folder inside appFolder, or empty when it does not exist.
QString Folder(const QString& appFolder, const QString& folder);

} // namespace BesideApplication
