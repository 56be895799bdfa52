/*
 * Prepares the shared preferences; gPref itself marks the work as done, and is filled before the
 * captions are taken from it.
 */
#include "app/appinit.h"

#include "menus/mainmenumodel.h"
#include "prefs/preferclass.h"
#include "quest/questlanguage.h"
#include "services/appmodule.h"

namespace AppModule {

void Init()
{
    if (gPref)
        return;
    InitLineEnds();
    gPref = new PreferClass();
    gPref->ReadData();
    MainMenuBar().SetHelpLinkCaptions(gPref->mLinkSite[0], gPref->mLinkSite[1], gPref->mLinkSite[2]);
    QuestLanguage::SetQuestLang();
}

} // namespace AppModule
