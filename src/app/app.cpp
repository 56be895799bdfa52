#include "app/app.h"

#include "app/appmodule.h"

App::App(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Halvick"));
    setOrganizationName(QStringLiteral("Sendrel Utilities"));
    setApplicationVersion(QStringLiteral("1.1.0"));
}

App* App::instance() { return qobject_cast<App*>(QCoreApplication::instance()); }

void App::DoEvents(int ms) { AppModule::DoEvents(ms); }
