/*
 * Serves the built-in character sets from one table whose row number is the index used throughout.
 * The raw Latin-1 texts are all converted to QString together, at the first request for one of
 * them, and reused afterwards. Popup and font names come from the same rows and are converted at
 * each call.
 */
#include "prefs/builtincharsets.h"

#include <array>

namespace BuiltinCharsets {
namespace {

struct SetInfo {
    const char* data;
    const char* popupName;
    std::array<const char*, 2> fontNames;
};

// Row order is the public index: moving a row also means changing the numbers the named accessors
// pass to text(). A null popup name marks a set without a popup row, a null font name an unused
// second place.
const std::array<SetInfo, kCount> kSets = {{
    {Data::kChrIJ14, "Japanese ver 1.4 PCG", {"IchigoJam-per-Kesmit 1.4", "IchigoJam 1.4"}},
    {Data::kChrIJ12, "Japanese ver 1.2 PCG", {"IchigoJam-per-Kesmit 1.2", "IchigoJam 1.2"}},
    {Data::kChrIJMN12, "Mongolian ver 1.2 PCG", {"IchigoJam-per-Kesmit-MN 1.2", nullptr}},
    {Data::kChrIJVI12, "Vietnamese ver 1.2 PCG", {"IchigoJam-per-Kesmit-VI 1.2", nullptr}},
    {Data::kChrIJPK, "Japanese ver 1.1 PCG", {"IchigoJam-per-Kesmit", nullptr}},
    {Data::kChrIJPKMN, "Mongolian ver 1.1 PCG", {"IchigoJam-per-Kesmit-MN", nullptr}},
    {Data::kChrLatte, "IchigoLatte PCG", {"IchigoLatte-per-Kesmit", nullptr}},
    {Data::kChrQuest, nullptr, {"IchigonQuest-per-Kesmit", nullptr}},
}};

// Does no range check, so index must be 0 to kCount - 1; SetAt tests an outside index before
// coming here.
const QString& text(int index)
{
    // Made once on first use and kept for the whole run.
    static const std::array<QString, kCount> texts = [] {
        std::array<QString, kCount> result;
        for (int i = 0; i < kCount; ++i)
            result[i] = QString::fromLatin1(kSets[i].data);
        return result;
    }();
    return texts[index];
}

} // namespace

const QString& kChrIJ14() { return text(0); }
const QString& kChrIJ12() { return text(1); }
const QString& kChrIJMN12() { return text(2); }
const QString& kChrIJVI12() { return text(3); }
const QString& kChrIJPK() { return text(4); }
const QString& kChrIJPKMN() { return text(5); }
const QString& kChrLatte() { return text(6); }
const QString& kChrQuest() { return text(7); }

QString SetAt(int index) { return index >= 0 && index < kCount ? text(index) : QString(); }

QString PopupName(int index)
{
    if (index < 0 || index >= kCount || !kSets[index].popupName)
        return QString();
    return QString::fromLatin1(kSets[index].popupName);
}

QStringList FontNames(int index)
{
    QStringList names;
    if (index < 0 || index >= kCount)
        return names;
    for (const char* name : kSets[index].fontNames) {
        if (name)
            names += QString::fromLatin1(name);
    }
    return names;
}

int IndexForFontName(const QString& fontName)
{
    // Null places are left out by FontNames, so an empty name matches no set. "IchigoJam 1.2" is
    // the second name of row 1 and gives 1; plain "IchigoJam" is in no row and gives -1.
    for (int i = 0; i < kCount; ++i) {
        if (FontNames(i).contains(fontName))
            return i;
    }
    return -1;
}

} // namespace BuiltinCharsets
