#include "app/app.h"
#include "app/appmodule.h"
#include "app/boardfonts.h"
#include "app/widgetmessageservice.h"

#include <QWidget>

int main(int argc, char** argv)
{
    App app(argc, argv);
    WidgetMessageService messages;
    AppModule::SetMessageService(&messages);
    BoardFonts::RegisterAll(BoardFonts::FontFolder());
    AppModule::InitLineEnds();

    QWidget palette;
    palette.setWindowTitle(QStringLiteral("Tool"));
    palette.resize(240, 320);
    palette.show();

    const int code = app.exec();
    AppModule::SetMessageService(nullptr);
    return code;
}
