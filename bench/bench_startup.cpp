// Start-up to the tool palette shown: the application object, the board
// fonts, the font check, no splash (its time set to 0), the preferences
// (read from a fresh folder, so the file is written first), the palette's
// opening (with the terminal it opens beside it) and the palette exposed.
// Each run is a fresh process; the figure is the median. Target: under 200 ms.

#include "app/app.h"
#include "app/boardfonts.h"
#include "app/windowdirectory.h"
#include "services/appmodule.h"
#include "services/imageset.h"
#include "buildpaths.h"
#include "windowset.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRuns = 9;
constexpr int kTargetMs = 200;
const char* const kChildArgument = "--one-start";

// One start-up in this process; prints the milliseconds it took.
int oneStart(int argc, char** argv)
{
    QElapsedTimer clock;
    clock.start();
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);

    App app(argc, argv);
    ImageSet::SetFolder(BuildPaths::Resources());
    BoardFonts::RegisterAll(BuildPaths::Fonts());
    WindowSet::RegisterAll();
    app.SetSplashTime(0);
    if (!app.Start())
        return 1;
    QWidget* palette = WindowDirectory::Get(WindowName::toolwin);
    while (!palette->windowHandle() || !palette->windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    std::printf("%lld\n", static_cast<long long>(clock.elapsed()));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], kChildArgument) == 0)
        return oneStart(argc, argv);

    std::vector<long long> times;
    for (int run = 0; run < kRuns; ++run) {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child.setProcessEnvironment(environment);
        child.start(QString::fromLocal8Bit(argv[0]), {QString::fromLatin1(kChildArgument)});
        if (!child.waitForFinished(30000) || child.exitCode() != 0) {
            std::fprintf(stderr, "start-up run %d failed\n", run);
            return 1;
        }
        times.push_back(child.readAllStandardOutput().trimmed().toLongLong());
    }
    std::sort(times.begin(), times.end());
    const long long median = times[times.size() / 2];
    std::printf("start-up to the palette shown: median %lld ms (min %lld, max %lld) over %d runs; target %d ms: %s\n",
                median, times.front(), times.back(), kRuns, kTargetMs, median < kTargetMs ? "met" : "MISSED");
    return 0;
}
