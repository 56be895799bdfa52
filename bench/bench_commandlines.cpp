// Text of command lines pasted into the terminal: "?1" to "?20" sent as the
// clipboard is (the terminal's paced send, 200 ms a line), to a board on a
// real pseudo-terminal that answers each command line with its "OK" as soon
// as the line has come. Every line is typed on an empty row of the board's
// screen once the board has run the line before; the bytes that empty the
// row must stay few, so the whole text takes little more than its periods.
// Target: at most 4.3 s for the 20 lines (20 periods are 4 s), and at most 8
// bytes that empty the row a line. Several rounds; the median and the range
// are printed.

#include "benchreport.h"
#include "services/appmodule.h"
#include "terminal/terminalcore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSocketNotifier>
#include <QTextStream>

#include <memory>

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace {

constexpr int kLines = 20;
constexpr int kRounds = 3;
constexpr double kMostSeconds = 4.3;
constexpr double kMostEmptyingBytesPerLine = 8.0;

// A board at the far end of a pseudo-terminal: it echoes what it takes and
// ends each command line with "OK" at once.
class AnsweringBoard {
public:
    bool open()
    {
        int slave = -1;
        char name[256] = {};
        if (openpty(&mMaster, &slave, name, nullptr, nullptr) != 0)
            return false;
        termios raw{};
        tcgetattr(slave, &raw);
        cfmakeraw(&raw);
        tcsetattr(slave, TCSANOW, &raw);
        mSlavePath = QString::fromLocal8Bit(name);
        mSlave = slave;
        fcntl(mMaster, F_SETFL, fcntl(mMaster, F_GETFL) | O_NONBLOCK);
        mNotifier = std::make_unique<QSocketNotifier>(mMaster, QSocketNotifier::Read);
        QObject::connect(mNotifier.get(), &QSocketNotifier::activated, [this] { take(); });
        return true;
    }
    ~AnsweringBoard()
    {
        mNotifier.reset();
        if (mMaster >= 0)
            close(mMaster);
        if (mSlave >= 0)
            close(mSlave);
    }
    QString path() const { return mSlavePath; }
    qsizetype received() const { return mReceived; }

private:
    void take()
    {
        char bytes[4096];
        const ssize_t count = read(mMaster, bytes, sizeof bytes);
        for (ssize_t i = 0; i < count; ++i) {
            ++mReceived;
            const char byte = bytes[i];
            if (byte == '\n') {
                const QByteArray answer = mLine.startsWith('?') ? "\r\n1\r\nOK\r\n" : "\r\n";
                write(mMaster, answer.constData(), size_t(answer.size()));
                mLine.clear();
            } else if (uchar(byte) >= 32) {
                mLine += byte;
                write(mMaster, &byte, 1);
            }
        }
    }

    int mMaster = -1;
    int mSlave = -1;
    QString mSlavePath;
    QByteArray mLine;
    qsizetype mReceived = 0;
    std::unique_ptr<QSocketNotifier> mNotifier;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    AppModule::InitLineEnds();
    QString text;
    qsizetype textBytes = 0;
    for (int line = 1; line <= kLines; ++line) {
        text += u"?%1\n"_qs.arg(line);
        textBytes += QByteArray::number(line).size() + 2;
    }
    QList<double> seconds;
    QList<double> emptyingPerLine;
    for (int round = 0; round < kRounds; ++round) {
        AnsweringBoard board;
        TerminalCore core;
        SerialSettings settings;
        if (!board.open() || !(settings.location = board.path(), core.MySerial().open(settings))) {
            QTextStream(stderr) << "cannot open a pseudo-terminal\n";
            return 2;
        }
        // The board has answered a command: it waits at its prompt.
        core.SetReceiveData("OK\r\n", ReceiveSource::Board);
        QElapsedTimer clock;
        clock.start();
        core.DoSend(text, 1);
        while (core.IsTyping())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        seconds << double(clock.nsecsElapsed()) / 1e9;
        emptyingPerLine << double(board.received() - textBytes) / kLines;
    }
    const double median = Median(seconds);
    const auto [least, most] = Range(seconds);
    const double emptying = Median(emptyingPerLine);
    const bool fast = median <= kMostSeconds;
    const bool few = emptying <= kMostEmptyingBytesPerLine;
    Out() << QString::asprintf("%d command lines pasted: %.2f s (%.2f-%.2f), target %.1f s  %s\n", kLines, median,
                               least, most, kMostSeconds, fast ? "ok" : "ABOVE TARGET");
    Out() << QString::asprintf("bytes emptying the row a line: %.1f, target %.0f  %s\n", emptying,
                               kMostEmptyingBytesPerLine, few ? "ok" : "ABOVE TARGET");
    Out().flush();
    return fast && few ? 0 : 1;
}
