#pragma once
// The ground of the palette's tests: fresh preferences under a clean home,
// the image set, a fake terminal registered as the terminal, and a new
// palette for each test.

#include "app/terminal.h"
#include "app/windowdirectory.h"
#include "buildpaths.h"
#include "faketerminal.h"
#include "palette/toolwin.h"
#include "prefs/preferclass.h"
#include "services/appmodule.h"
#include "services/imageset.h"
#include "testenvironment.h"

#include <QPointer>

namespace PaletteTesting {

// The fake terminal the window directory hands out, made on first use.
inline FakeTerminal* Terminal()
{
    static QPointer<FakeTerminal> terminal;
    if (!terminal)
        terminal = new FakeTerminal;
    return terminal;
}

// The palette the tests made last.
inline QPointer<toolwin>& Palette()
{
    static QPointer<toolwin> palette;
    return palette;
}

// Clean home, new preferences, the image set, the fake terminal registered.
inline void SetUp()
{
    TestEnvironment::UseCleanStandardPaths();
    ImageSet::SetFolder(BuildPaths::Resources());
    delete AppModule::gPref;
    AppModule::gPref = new PreferClass;
    AppModule::gPref->mMjUdpRemoteIP = QStringLiteral("127.0.0.1");
    WindowDirectory::Register<::Terminal>(&PaletteTesting::Terminal);
    toolwin::Register();
}

// The palette, the terminal and the preferences gone again.
inline void TearDown()
{
    delete Palette();
    delete Terminal();
    WindowDirectory::Unregister(WindowName::TermWin);
    delete AppModule::gPref;
    AppModule::gPref = nullptr;
}

// A palette made and opened now, as start-up makes it.
inline toolwin* NewPalette()
{
    delete Palette();
    Palette() = toolwin::instance();
    return Palette();
}

} // namespace PaletteTesting
