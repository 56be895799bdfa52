#pragma once
// What other windows ask of the preferences window, reached through
// WindowDirectory::Get<PreferenceWindow>().

#include "app/windowname.h"

class PreferenceWindow {
public:
    static constexpr WindowName kWindow = WindowName::PrefWin;
    // The page with the outside tools' folders and programs.
    static constexpr int kUtilitiesPage = 5;

    virtual ~PreferenceWindow() = default;

    // Shows the preferences modally on page (counted from 0); returns once
    // the user has closed them.
    virtual void NeedSetting(int page) = 0;
};
