// A stand-in for the IchigoJam emulator application and for a board program,
// for the terminal's tests: it takes board input on its standard input and
// answers on its standard output as the board simulator's BASIC does (echo of
// every byte at its prompt, the line edited as the board's screen edits it,
// "OK", program lines, LIST, PRINT...), and ends at the end of its input. Like the board's
// own console build it greets with a banner, ends its
// lines with LF alone, says nothing to a line with nothing on it, and writes
// through C's standard output: as it goes on a terminal, in a buffer kept
// until the end on a pipe. It writes its arguments, one a line, to the file
// named by HALVICK_STANDIN_ARGS when that is set; it starts with the keys
// HALVICK_STANDIN_TYPED holds on its line, as keys typed into an emulator's
// own window before anything came on its input; given --no-echo it echoes
// nothing typed, as some board programs do; given --line-ms N it takes N ms
// over each line before it answers, and only then reads on, as a board busy
// with a line does (its echo of the next line comes after the answer to the
// last). Typed alone on a line, "QUIT"
// ends it and "CRASH" makes it crash, so tests can watch both ends.

#include "boardbasic.h"
#include "boardpromptline.h"

#include <QByteArray>
#include <QFile>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <utility>

namespace {

constexpr int kSlots = 4;
constexpr int kStatementsPerLine = 100000;
const QByteArray kBanner = "IchigoJam BASIC stand-in\nOK\n";

void Write(QByteArray bytes)
{
    bytes.replace("\r\n", "\n");
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
}

void RecordArguments(int argc, char** argv)
{
    const QByteArray path = qgetenv("HALVICK_STANDIN_ARGS");
    if (path.isEmpty())
        return;
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    for (int i = 1; i < argc; ++i)
        file.write(QByteArray(argv[i]) + '\n');
}

void RunLine(BoardBasic& basic, const QByteArray& line, int lineMs)
{
    if (line == "QUIT")
        std::exit(0);
    if (line == "CRASH")
        std::abort();
    if (lineMs > 0) {
        std::fflush(stdout);  // the echo goes before the board is busy
        std::this_thread::sleep_for(std::chrono::milliseconds(lineMs));
    }
    basic.typeLine(line);
    for (int run = 0; basic.isRunning() && run < kStatementsPerLine; ++run)
        basic.run(1);
    if (basic.isRunning())
        basic.interrupt();
    Write(basic.takeOutput());
}

bool Given(int argc, char** argv, const char* option)
{
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]) == option)
            return true;
    }
    return false;
}

// The number after option; 0 when it is not given.
int Number(int argc, char** argv, const char* option)
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (QByteArray(argv[i]) == option)
            return QByteArray(argv[i + 1]).toInt();
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    RecordArguments(argc, argv);
    const bool echo = !Given(argc, argv, "--no-echo");
    const int lineMs = Number(argc, argv, "--line-ms");
    BoardBasic basic(kSlots, false);
    Write(kBanner);
    BoardPromptLine line(BoardBasic::kLongestTypedLine + 1);
    for (const char key : qgetenv("HALVICK_STANDIN_TYPED"))
        line.type(key);
    bool afterCR = false;
    for (int read = std::getchar(); read != EOF; read = std::getchar()) {
        const char byte = char(read);
        // A CR LF is one line end.
        if (std::exchange(afterCR, byte == '\r') && byte == '\n')
            continue;
        if (byte == '\r' || byte == '\n') {
            if (echo)
                Write("\n");
            RunLine(basic, line.enter(), lineMs);
        } else {
            // Every other byte is echoed, as the board echoes all it takes at
            // its prompt, and edits the line as the board's screen does.
            line.type(byte);
            if (echo)
                Write(QByteArray(1, byte));
        }
    }
    return 0;
}
