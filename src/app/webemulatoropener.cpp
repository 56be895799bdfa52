/*
 * Forwards requests for emulator windows to one replaceable callback, built on first use.
 */
#include "app/webemulatoropener.h"

namespace AppModule {
namespace {

RAVarWindowOpener& opener()
{
    static RAVarWindowOpener current;
    return current;
}

} // namespace

void SetRAVarWindowOpener(RAVarWindowOpener newOpener) { opener() = std::move(newOpener); }

bool HasRAVarWindowOpener() { return bool(opener()); }

bool OpenRAVar(int emulator, const QString& file)
{
    if (!opener())
        return false;
    opener()(emulator, file);
    // True means only that the opener was called, since it returns nothing.
    return true;
}

} // namespace AppModule
