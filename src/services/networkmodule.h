#pragma once
// Loads the network module (see networkaccess.h) the first time the network
// is asked for, from beside the program or, installed, from the helpers'
// folder (BesideApplication::HelperFile).

#include "services/networkaccess.h"

#include <QString>

namespace NetworkModule {

// The network; null when the module cannot be loaded, which a message
// tells the user (once) with the reason.
NetworkAccess* Access();

// The module's file, for a program that does not have it beside it (tests).
void SetPath(const QString& path);

} // namespace NetworkModule
