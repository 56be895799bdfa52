#include "app/app.h"
#include "app/boardfonts.h"
#include "services/widgetmessageservice.h"
#include "online/downloadfile.h"
#include "prefs/keychainsecretstore.h"
#include "services/appmodule.h"
#include "palette/aboutwin.h"
#include "windowset.h"

int main(int argc, char** argv)
{
    App app(argc, argv);
    WidgetMessageService messages([] { return std::make_unique<AboutWin>(); });
    AppModule::SetMessageService(&messages);
    KeychainSecretStore secrets;
    Secrets::SetCurrent(&secrets);
    BoardFonts::RegisterAll(BoardFonts::FontFolder());
    WindowSet::RegisterAll();

    // What earlier runs downloaded and left behind goes before anything new
    // is downloaded; a folder another running instance uses stays.
    DownloadFile::RemoveLeftovers();

    int code = 0;
    if (app.Start())
        code = app.exec();
    Secrets::SetCurrent(nullptr);
    AppModule::SetMessageService(nullptr);
    return code;
}
