// The program as a user starts it on an X desktop (the xcb platform, where
// Qt would load the OpenGL driver if asked to), measured side by side with a
// minimal Qt window that has a menu, on the same display and under the same
// load: the time from the start of each process until its first window is
// mapped, and the program's resident memory 5 s after its start, with the
// palette and the terminal shown. Each round starts a fresh process of each
// kind, with fresh preferences; the figures are medians with their ranges.
// Times vary by several milliseconds from one start to the next, so they are
// taken over more rounds than the memory, which hardly varies.
// Targets: the program's window mapped within 1.1 times the minimal window's
// time, and at most 55 MB resident.
//
// Runs on the display in DISPLAY; without one it starts a virtual X server
// (Debian's xvfb) of its own for the run. Measures the build's program, or
// the one named as the argument (another build, to compare).

#include "benchreport.h"
#include "buildpaths.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {

constexpr int kRounds = 21;
constexpr int kMemoryRounds = 3;
constexpr int kMapWaitMs = 30000;
constexpr int kMemoryAfterMs = 5000;
constexpr double kTimeFactor = 1.1;
constexpr double kTargetMegabytes = 55.0;
const char* const kMinimalArgument = "--minimal-window";

// The reference: a plain Qt main window with a menu, nothing else.
int MinimalWindow(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"), &app, &QApplication::quit);
    window.resize(400, 300);
    window.show();
    return app.exec();
}

// Watches the display for top-level windows being mapped and tells whose
// they are by their _NET_WM_PID.
class MapWatcher {
public:
    bool Connect()
    {
        mConnection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(mConnection))
            return false;
        mRoot = xcb_setup_roots_iterator(xcb_get_setup(mConnection)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(mConnection, mRoot, XCB_CW_EVENT_MASK, &mask);
        const char name[] = "_NET_WM_PID";
        xcb_intern_atom_reply_t* atom =
            xcb_intern_atom_reply(mConnection, xcb_intern_atom(mConnection, 0, sizeof(name) - 1, name), nullptr);
        if (!atom)
            return false;
        mPidAtom = atom->atom;
        free(atom);
        xcb_flush(mConnection);
        return true;
    }
    ~MapWatcher()
    {
        if (mConnection)
            xcb_disconnect(mConnection);
    }

    // Milliseconds on clock until a window of pid is mapped; none on time-out.
    std::optional<qint64> WaitForMap(qint64 pid, const QElapsedTimer& clock)
    {
        while (clock.elapsed() < kMapWaitMs) {
            pollfd descriptor{xcb_get_file_descriptor(mConnection), POLLIN, 0};
            poll(&descriptor, 1, 10);
            while (xcb_generic_event_t* event = xcb_poll_for_event(mConnection)) {
                const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
                const xcb_window_t window = reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
                free(event);
                if (mapped && PidOf(window) == pid)
                    return clock.elapsed();
            }
        }
        return std::nullopt;
    }

private:
    qint64 PidOf(xcb_window_t window)
    {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            mConnection, xcb_get_property(mConnection, 0, window, mPidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        qint64 pid = -1;
        if (reply && xcb_get_property_value_length(reply) == 4)
            pid = *static_cast<const uint32_t*>(xcb_get_property_value(reply));
        free(reply);
        return pid;
    }

    xcb_connection_t* mConnection = nullptr;
    xcb_window_t mRoot = 0;
    xcb_atom_t mPidAtom = 0;
};

// A virtual X server for the run, when there is no display.
class VirtualDisplay {
public:
    bool Start()
    {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0)
            return false;
        mServer.setProgram(QStringLiteral("Xvfb"));
        mServer.setArguments({QStringLiteral("-displayfd"), QString::number(pipeEnds[1]), QStringLiteral("-screen"),
                              QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                              QStringLiteral("tcp")});
        mServer.setStandardErrorFile(QProcess::nullDevice());
        mServer.start();
        close(pipeEnds[1]);
        QByteArray number;
        char ch = 0;
        pollfd descriptor{pipeEnds[0], POLLIN, 0};
        while (poll(&descriptor, 1, 10000) > 0 && read(pipeEnds[0], &ch, 1) == 1 && ch != '\n')
            number.append(ch);
        close(pipeEnds[0]);
        if (number.isEmpty())
            return false;
        qputenv("DISPLAY", ":" + number);
        return true;
    }
    ~VirtualDisplay()
    {
        if (mServer.state() != QProcess::NotRunning) {
            mServer.terminate();
            mServer.waitForFinished(5000);
        }
    }

private:
    QProcess mServer;
};

double ResidentMegabytes(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

struct Run {
    qint64 mapMs = -1;
    double residentMb = -1;
};

// Starts program, waits for its first window, and (when asked) for its
// resident memory 5 s after the start; then ends it.
std::optional<Run> Measure(MapWatcher& watcher, const QString& program, const QStringList& arguments,
                           bool memory)
{
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setStandardOutputFile(QProcess::nullDevice());
    child.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    child.start(program, arguments);
    if (!child.waitForStarted(kMapWaitMs))
        return std::nullopt;
    Run run;
    const std::optional<qint64> mapped = watcher.WaitForMap(child.processId(), clock);
    if (mapped) {
        run.mapMs = *mapped;
        if (memory) {
            QThread::msleep(static_cast<unsigned long>(std::max<qint64>(0, kMemoryAfterMs - clock.elapsed())));
            run.residentMb = ResidentMegabytes(child.processId());
        }
    }
    child.terminate();
    if (!child.waitForFinished(5000)) {
        child.kill();
        child.waitForFinished(5000);
    }
    if (!mapped)
        return std::nullopt;
    return run;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], kMinimalArgument) == 0)
        return MinimalWindow(argc, argv);

    VirtualDisplay display;
    if (qgetenv("DISPLAY").isEmpty() && !display.Start()) {
        std::fprintf(stderr, "no display, and no virtual X server (Xvfb) could be started\n");
        return 1;
    }
    MapWatcher watcher;
    if (!watcher.Connect()) {
        std::fprintf(stderr, "cannot watch the display %s\n", qgetenv("DISPLAY").constData());
        return 1;
    }

    const QString self = QString::fromLocal8Bit(argv[0]);
    const QString measured = argc > 1 ? QString::fromLocal8Bit(argv[1]) : BuildPaths::Program();
    std::vector<qint64> minimalMs, programMs;
    std::vector<double> minimalMb, programMb;
    for (int round = 0; round < kRounds; ++round) {
        const bool memory = round < kMemoryRounds;
        const std::optional<Run> minimal = Measure(watcher, self, {QString::fromLatin1(kMinimalArgument)}, memory);
        const std::optional<Run> program = Measure(watcher, measured, {}, memory);
        if (!minimal || !program) {
            std::fprintf(stderr, "round %d: a window was not mapped in time\n", round);
            return 1;
        }
        minimalMs.push_back(minimal->mapMs);
        programMs.push_back(program->mapMs);
        if (memory) {
            minimalMb.push_back(minimal->residentMb);
            programMb.push_back(program->residentMb);
        }
    }

    const qint64 minimalMedian = Median(minimalMs);
    const qint64 programMedian = Median(programMs);
    const double programMbMedian = Median(programMb);
    std::printf("%s\nfirst window mapped (ms), median (min-max) over %d rounds on %s:\n",
                qPrintable(measured), kRounds, qgetenv("DISPLAY").constData());
    std::printf("  minimal Qt window with a menu: %lld (%lld-%lld)\n", static_cast<long long>(minimalMedian),
                static_cast<long long>(Range(minimalMs).first), static_cast<long long>(Range(minimalMs).second));
    std::printf("  the program:                   %lld (%lld-%lld)\n", static_cast<long long>(programMedian),
                static_cast<long long>(Range(programMs).first), static_cast<long long>(Range(programMs).second));
    const double ratio = minimalMedian > 0 ? double(programMedian) / double(minimalMedian) : 0;
    std::printf("  ratio %.2f; target at most %.2f: %s\n", ratio, kTimeFactor, ratio <= kTimeFactor ? "met" : "MISSED");
    std::printf("resident memory 5 s after start (MB), median (min-max) over %d rounds:\n", kMemoryRounds);
    std::printf("  minimal Qt window with a menu: %.1f (%.1f-%.1f)\n", Median(minimalMb), Range(minimalMb).first,
                Range(minimalMb).second);
    std::printf("  the program, palette and terminal shown: %.1f (%.1f-%.1f); target at most %.0f: %s\n",
                programMbMedian, Range(programMb).first, Range(programMb).second, kTargetMegabytes,
                programMbMedian <= kTargetMegabytes ? "met" : "MISSED");
    return 0;
}
