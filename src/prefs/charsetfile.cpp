#include "prefs/charsetfile.h"

#include "boardtext/charmodule.h"
#include "prefs/preferclass.h"
#include "services/messageservice.h"

#include <QFile>

namespace CharModule {

bool LoadCharData(int slot, PreferClass& pref)
{
    if (slot < 0 || slot >= int(pref.mChrBit.size()))
        return false;
    FileDialogRequest request;
    request.filters = {QStringLiteral("TXTBASIC (*.TXT *.BAS *.txt *.bas)")};
    const FileChoice choice = AppModule::Messages().openFile(request);
    if (choice.isCancelled())
        return false;
    QFile file(choice.path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    pref.mChrBit[slot] = QString::fromLatin1(file.readAll());
    if (slot == 0)
        InitChar(pref.mChrBit[0], pref.mChrSelFrm);
    return true;
}

} // namespace CharModule
