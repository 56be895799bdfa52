/*
 * Makes the character set in use, entry 0 of mChrBit, the initial data. ApplyBuiltIn first puts a
 * built-in set there and then runs SaveAsInitial, which rebuilds the glyphs, writes entry 0,
 * copies it to the main board's entry and writes that file too.
 */
#include "prefwin/prefcharsets.h"

#include "boardtext/charmodule.h"
#include "prefs/builtincharsets.h"
#include "prefs/preferclass.h"
#include "services/messageservice.h"

#include <QCoreApplication>
#include <QDir>

namespace PrefCharSets {

std::optional<int> MainBoardEntry(const PreferClass& pref)
{
    // Entry 0 is taken by the set in use, so family 0 has entry 1 and family 1 has entry 2.
    if (pref.mMainOS == 0 || pref.mMainOS == 1)
        return int(pref.mMainOS) + 1;
    return std::nullopt;
}

bool WriteCharFile(const PreferClass& pref, int index)
{
    if (pref.WriteInitChar(index))
        return true;
    AppModule::Message(QCoreApplication::translate("PrefWin", "The character set could not be saved in %1.")
                           .arg(QDir::toNativeSeparators(PreferClass::PreferChrFile(index))),
                       QCoreApplication::translate("PrefWin", "The set stays in use until Halvick quits."));
    return false;
}

bool SaveAsInitial(PreferClass& pref)
{
    CharModule::InitChar(pref.mChrBit[0], pref.mChrSelFrm);
    bool written = WriteCharFile(pref, 0);
    const std::optional<int> entry = MainBoardEntry(pref);
    if (!entry) {
        AppModule::Message(QCoreApplication::translate("PrefWin", "The main board is not known."),
                           QCoreApplication::translate(
                               "PrefWin", "Only the set in use was saved. Choose the main board on the "
                                          "Font/Char. page and press OK, then save again."));
        // False even when entry 0 was written, because no board entry was saved.
        return false;
    }
    pref.mChrBit[size_t(*entry)] = pref.mChrBit[0];
    // The write stands before the && so that it still runs when the first file failed.
    written = WriteCharFile(pref, *entry) && written;
    return written;
}

bool ApplyBuiltIn(PreferClass& pref, int row)
{
    if (const QString set = BuiltinCharsets::SetAt(row); !set.isNull())
        pref.mChrBit[0] = set;
    return SaveAsInitial(pref);
}

} // namespace PrefCharSets
