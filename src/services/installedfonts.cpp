/*
 * Asks for the families afresh on each call; an empty std::function tests false and leaves the
 * answer to QFontDatabase.
 */
#include "services/installedfonts.h"

#include <QFontDatabase>

namespace InstalledFonts {
namespace {

FamiliesSource& source()
{
    static FamiliesSource families;
    return families;
}

} // namespace

QStringList Families() { return source() ? source()() : QFontDatabase::families(); }

void SetSource(FamiliesSource families) { source() = std::move(families); }

} // namespace InstalledFonts
