#pragma once
// Loads the network module (see networkaccess.h) the first time the network
// is asked for, from beside the program or, installed, from lib/halvick.

#include "services/networkaccess.h"

#include <QString>

namespace NetworkModule {

// The network; null, with a warning that says why, when the module cannot
// be loaded.
NetworkAccess* Access();

// The module's file, for a program that does not have it beside it (tests).
void SetPath(const QString& path);

} // namespace NetworkModule
