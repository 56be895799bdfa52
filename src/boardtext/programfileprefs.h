#pragma once
// The few preference values that reading and saving program files use. The
// text engine lies below the preferences, so its callers hand these over
// (taken from AppModule::gPref) rather than the engine reading them itself.

#include <QString>

namespace IJPKModule {

struct ProgramFilePrefs {
    bool basIsText = false;  // mBASisText: .BAS and .BIN files are text, not memory stacks
    QString dataFolder;      // mDATAFolder: where the save dialog opens; empty: the documents folder
    int pictureForm = 0;     // mChrBW: program pictures' glyphs 0 white on black, 1 black on white
};

} // namespace IJPKModule
