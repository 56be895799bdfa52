// The terminal's receive path under a flood: 10 MB of board output (30-byte
// lines with board codes 128 to 255 among them) written into a real
// pseudo-terminal by another process as fast as the terminal window drains
// it, with the text view shown and then the hex view; and 10 MB with no line
// end at all, as a program prints its score with LOCATE and ";". Targets: drained at 30
// MB/s or more, at most 0.11 CPU seconds per MB, peak memory under 150 MB in
// all; and, with the board writing steadily at 115200 baud (delivered every
// 16 ms, as a USB serial adapter's latency timer does), under 3% of one core.
// Each part runs several times; the median and the range are printed. On a
// busy machine the drain rate is bounded by the processor time the terminal
// gets: the megabytes per processor second tell what one free core gives.

#include "benchreport.h"
#include "app/boardfonts.h"
#include "app/windowdirectory.h"
#include "prefs/preferclass.h"
#include "services/appmodule.h"
#include "terminal/termwin.h"
#include "buildpaths.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <pty.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace {

constexpr qint64 kFloodBytes = 10 * 1000 * 1000;
constexpr int kRounds = 5;
constexpr double kLeastMBPerSecond = 30.0;
constexpr double kMostCpuSecondsPerMB = 0.11;
constexpr double kMostPeakMB = 150.0;
constexpr double kMostSteadyCpuPercent = 3.0;
constexpr int kBaudBytesPerSecond = 11520;  // 115200 baud, ten bits a byte
constexpr int kSteadySeconds = 5;
constexpr int kSteadyTickMs = 16;  // a USB serial adapter's latency timer

// One board line of 30 bytes: text, board codes 128 to 255, CR LF.
QByteArray Line(qint64 number)
{
    QByteArray line = "LINE " + QByteArray::number(number).rightJustified(8, '0') + " ";
    for (int i = 0; line.size() < 28; ++i)
        line.append(char(0x80 + (number + i * 7) % 128));
    return line + "\r\n";
}

// A program's score printed over and over at one place, with no line end.
QByteArray Placed(qint64 number)
{
    return "\x15\x20\x37" + Line(number).chopped(2);
}

QByteArray Flood(qint64 bytes, bool lineEnds)
{
    QByteArray flood;
    flood.reserve(bytes + 30);
    for (qint64 number = 0; flood.size() < bytes; ++number)
        flood.append(lineEnds ? Line(number) : Placed(number));
    flood.truncate(bytes);
    return flood;
}

double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double PeakMB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// The writer: this program run again with "--writer", so it shares no memory
// with the terminal it floods. It writes bytes of board lines into the
// pseudo-terminal's master side, at once or paced in ticks, then waits to be
// ended.
[[noreturn]] void RunWriter(int master, qint64 bytes, int bytesPerTick, int tickMs, bool lineEnds)
{
    const QByteArray data = Flood(bytes, lineEnds);
    qint64 done = 0;
    while (done < data.size()) {
        const qint64 chunk = bytesPerTick > 0 ? std::min<qint64>(bytesPerTick, data.size() - done) : data.size() - done;
        qint64 written = 0;
        while (written < chunk) {
            const ssize_t n = ::write(master, data.constData() + done + written, size_t(chunk - written));
            if (n <= 0)
                _exit(1);
            written += n;
        }
        done += chunk;
        if (tickMs > 0)
            usleep(useconds_t(tickMs) * 1000);
    }
    pause();
    _exit(0);
}

pid_t StartWriter(int master, qint64 bytes, int bytesPerTick, int tickMs, bool lineEnds = true)
{
    const QByteArray numbers[] = {QByteArray::number(master), QByteArray::number(bytes),
                                  QByteArray::number(bytesPerTick), QByteArray::number(tickMs),
                                  QByteArray::number(lineEnds ? 1 : 0)};
    char writerFlag[] = "--writer";
    char* arguments[] = {writerFlag,
                         const_cast<char*>(numbers[0].constData()),
                         const_cast<char*>(numbers[1].constData()),
                         const_cast<char*>(numbers[2].constData()),
                         const_cast<char*>(numbers[3].constData()),
                         const_cast<char*>(numbers[4].constData()),
                         nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, arguments, environ) != 0)
        return -1;
    return child;
}

struct Pty {
    int master = -1;
    int slave = -1;
    QString path;
    bool open()
    {
        char name[256] = {};
        if (openpty(&master, &slave, name, nullptr, nullptr) != 0)
            return false;
        termios raw{};
        tcgetattr(slave, &raw);
        cfmakeraw(&raw);
        tcsetattr(slave, TCSANOW, &raw);
        path = QString::fromLocal8Bit(name);
        return true;
    }
    ~Pty()
    {
        if (slave >= 0)
            ::close(slave);
        if (master >= 0)
            ::close(master);
    }
};

struct Result {
    double seconds = 0;
    double cpuSeconds = 0;
};

// Floods the terminal's port and waits until it has taken every byte and
// shown the last batch.
Result RunFlood(TermWin& window, int tab, bool lineEnds)
{
    Pty pty;
    if (!pty.open())
        return {};
    SerialSettings settings;
    settings.location = pty.path;
    if (!window.core().MySerial().open(settings))
        return {};
    window.TabPanel1()->setCurrentIndex(tab);
    window.core().ClearViews();
    // The clock starts with the first byte: starting the writer and making
    // its flood is the board's time, not the terminal's.
    qint64 received = 0;
    double cpuBefore = 0;
    QElapsedTimer clock;
    QMetaObject::Connection counter =
        QObject::connect(&window.core().MySerial(), &SerialLink::received, [&](const QByteArray& bytes) {
            if (!clock.isValid()) {
                clock.start();
                cpuBefore = CpuSeconds();
            }
            received += bytes.size();
        });
    const pid_t writer = StartWriter(pty.master, kFloodBytes, 0, 0, lineEnds);
    while (received < kFloodBytes)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    window.core().textView().flush();
    window.core().hexView().flush();
    QCoreApplication::processEvents();
    Result result{double(clock.nsecsElapsed()) / 1e9, CpuSeconds() - cpuBefore};
    kill(writer, SIGTERM);
    waitpid(writer, nullptr, 0);
    QObject::disconnect(counter);
    window.core().MySerial().close();
    return result;
}

// The share of one core the terminal takes while the board writes at 115200 baud.
double SteadyCpuPercent(TermWin& window)
{
    Pty pty;
    if (!pty.open())
        return 100;
    SerialSettings settings;
    settings.location = pty.path;
    if (!window.core().MySerial().open(settings))
        return 100;
    window.TabPanel1()->setCurrentIndex(0);
    const int perTick = kBaudBytesPerSecond * kSteadyTickMs / 1000;
    const double cpuBefore = CpuSeconds();
    QElapsedTimer clock;
    clock.start();
    const pid_t writer = StartWriter(pty.master, qint64(kBaudBytesPerSecond) * kSteadySeconds, perTick, kSteadyTickMs);
    QEventLoop loop;
    QTimer::singleShot(kSteadySeconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    const double percent = 100.0 * (CpuSeconds() - cpuBefore) / (double(clock.nsecsElapsed()) / 1e9);
    kill(writer, SIGTERM);
    waitpid(writer, nullptr, 0);
    window.core().MySerial().close();
    return percent;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 6 && qstrcmp(argv[0], "--writer") == 0)
        RunWriter(atoi(argv[1]), atoll(argv[2]), atoi(argv[3]), atoi(argv[4]), atoi(argv[5]) != 0);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    BoardFonts::RegisterAll(BuildPaths::Fonts());
    AppModule::InitLineEnds();
    PreferClass pref;
    AppModule::gPref = &pref;
    TermWin::Register();
    TermWin* window = TermWin::instance();
    window->show();

    // "flood" or "steady" runs that part alone (to profile it).
    const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    QTextStream out(stdout);
    bool meets = true;
    const double megabytes = double(kFloodBytes) / 1e6;
    const std::tuple<int, const char*, bool> floods[] = {
        {0, "text view shown", true}, {1, "hex view shown", true}, {0, "no line end", false}};
    for (const auto& [tab, name, lineEnds] : floods) {
        if (only == u"steady")
            break;
        QList<double> rates;
        QList<double> cpuPerMB;
        for (int round = 0; round < kRounds; ++round) {
            const Result result = RunFlood(*window, tab, lineEnds);
            rates << megabytes / result.seconds;
            cpuPerMB << result.cpuSeconds / megabytes;
        }
        const double rate = Median(rates);
        const double cpu = Median(cpuPerMB);
        const bool ok = rate >= kLeastMBPerSecond && cpu <= kMostCpuSecondsPerMB;
        meets = meets && ok;
        out << QString::asprintf("10 MB flood, %-16s %6.1f MB/s (%.1f..%.1f)   %.3f CPU s/MB (%.3f..%.3f), "
                                 "%.0f MB per CPU second  %s\n",
                                 name, rate, *std::min_element(rates.begin(), rates.end()),
                                 *std::max_element(rates.begin(), rates.end()), cpu,
                                 *std::min_element(cpuPerMB.begin(), cpuPerMB.end()),
                                 *std::max_element(cpuPerMB.begin(), cpuPerMB.end()), 1.0 / cpu,
                                 ok ? "ok" : "BELOW TARGET");
        out.flush();
    }
    const double peak = PeakMB();
    meets = meets && peak < kMostPeakMB;
    out << QString::asprintf("peak memory                       %6.1f MB  %s\n", peak,
                             peak < kMostPeakMB ? "ok" : "ABOVE TARGET");
    QList<double> steady;
    for (int round = 0; round < 3 && only != u"flood"; ++round)
        steady << SteadyCpuPercent(*window);
    const double steadyMedian = steady.isEmpty() ? 0 : Median(steady);
    meets = meets && steadyMedian < kMostSteadyCpuPercent;
    out << QString::asprintf("115200 baud steady                %6.2f%% of a core (%.2f..%.2f)  %s\n", steadyMedian,
                             steady.isEmpty() ? 0 : *std::min_element(steady.begin(), steady.end()),
                             steady.isEmpty() ? 0 : *std::max_element(steady.begin(), steady.end()),
                             steadyMedian < kMostSteadyCpuPercent ? "ok" : "ABOVE TARGET");
    delete window;
    AppModule::gPref = nullptr;
    return meets ? 0 : 1;
}
