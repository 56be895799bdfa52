/*
 * Takes a character-set file into the preferences in a strict order: slot check, file choice,
 * reading, form check, and only then the store. Each failure returns before the preferences are
 * touched, silently for a bad slot or a cancelled dialog, with a message otherwise. The refresh
 * callback is shared by the whole process and empty until set.
 */
#include "prefs/charsetfile.h"

#include "boardtext/charmodule.h"
#include "prefs/charsettext.h"
#include "prefs/preferclass.h"
#include "services/appmodule.h"
#include "services/filereader.h"
#include "services/messageservice.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace CharModule {
namespace {

// A function-local static exists from its first use, even if that comes while other static objects
// are being built.
GlyphRefresh& glyphRefresh()
{
    static GlyphRefresh refresh;
    return refresh;
}

} // namespace

void SetGlyphRefresh(GlyphRefresh refresh) { glyphRefresh() = std::move(refresh); }

bool LoadCharData(int slot, PreferClass& pref)
{
    if (slot < 0 || slot >= int(pref.mChrBit.size()))
        return false;
    FileDialogRequest request;
    request.filters = {QStringLiteral("TXTBASIC (*.TXT *.BAS *.txt *.bas)")};
    const FileChoice choice = AppModule::Messages().openFile(request);
    if (choice.isCancelled())
        return false;
    const FileReader::WholeFile read = FileReader::ReadWhole(choice.path);
    if (!read.isRead()) {
        AppModule::Message(QCoreApplication::translate("CharModule", "The character set could not be loaded."),
                           read.error);
        return false;
    }
    if (!CharSetText::IsCharacterSet(read.bytes)) {
        AppModule::Message(QCoreApplication::translate("CharModule", "%1 is no character set.")
                               .arg(QFileInfo(choice.path).fileName()),
                           QCoreApplication::translate("CharModule", "A character set has 2048 numbers from 0 to "
                                                                     "255, one a line. Nothing was changed."));
        return false;
    }
    pref.mChrBit[slot] = QString::fromLatin1(read.bytes);
    // Must come before the refresh, so that the monitor copies the new pictures and not the old
    // ones.
    if (slot == 0)
        InitChar(pref.mChrBit[0], pref.mChrSelFrm);
    // Calling an empty std::function would throw, so an unset refresh is skipped.
    if (glyphRefresh())
        glyphRefresh()();
    return true;
}

} // namespace CharModule
