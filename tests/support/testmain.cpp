// The main of every folder's test program: runs the registered test class
// that the first argument names, in the application object it asked for.

#include "testmain.h"

#include "app/app.h"
#include "app/interfacefont.h"
#include "app/webhost.h"
#include "services/networkmodule.h"
#include "buildpaths.h"

#include <QApplication>
#include <QFileInfo>

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace TestMain {
namespace {

struct Entry {
    AppKind app;
    void (*initMain)();
    std::function<std::unique_ptr<QObject>()> make;
};

std::map<std::string, Entry>& Registry()
{
    static std::map<std::string, Entry> registry;
    return registry;
}

int ListClasses(const char* program)
{
    std::fprintf(stderr, "usage: %s <test> [QtTest options]\ntests:\n", program);
    for (const auto& [name, entry] : Registry())
        std::fprintf(stderr, "  %s\n", name.c_str());
    return 2;
}

int Run(const Entry& entry, int& argc, char** argv)
{
    entry.initMain();
    // Web pages are shown by the build's web helper, and the network is the build's module.
    WebHost::SetProgram(BuildPaths::WebHost());
    NetworkModule::SetPath(BuildPaths::NetworkModule());
    std::optional<QApplication> widgets;
    std::optional<QCoreApplication> guiless;
    std::optional<App> halvick;
    switch (entry.app) {
    case AppKind::Widgets:
        widgets.emplace(argc, argv);
        widgets->setAttribute(Qt::AA_Use96Dpi, true);
        InterfaceFont::Apply();
        break;
    case AppKind::Guiless:
        guiless.emplace(argc, argv);
        break;
    case AppKind::Halvick:
        halvick.emplace(argc, argv);
        break;
    case AppKind::None:
        break;
    }
    const std::unique_ptr<QObject> test = entry.make();
    return QTest::qExec(test.get(), argc, argv);
}

} // namespace

Registration::Registration(const char* sourceFile, AppKind app, void (*initMain)(),
                           std::function<std::unique_ptr<QObject>()> make)
{
    const std::string name = QFileInfo(QString::fromLocal8Bit(sourceFile)).completeBaseName().toStdString();
    Registry().emplace(name, Entry{app, initMain, std::move(make)});
}

} // namespace TestMain

int main(int argc, char** argv)
{
    const auto& registry = TestMain::Registry();
    const auto found = argc > 1 ? registry.find(argv[1]) : registry.end();
    if (found == registry.end())
        return TestMain::ListClasses(argv[0]);
    // QtTest reads its options after the test's name, as if the name were
    // the program: argv[1] becomes the program name it prints.
    int testArgc = argc - 1;
    return TestMain::Run(found->second, testArgc, argv + 1);
}
