// A stand-in for the IchigoJam emulator application and for a board program,
// for the terminal's tests: it takes board input on its standard input and
// answers on its standard output as the board simulator's BASIC does (echo of
// every byte at its prompt, the board's whole screen edited as the board
// edits it and the line read back from it at a line end, "OK", program lines,
// LIST, PRINT, INPUT...), and ends at the end of its input. Like the board's
// own console build it greets with a banner (on its screen's first rows),
// ends its lines with LF alone, says nothing to a line with nothing on it,
// and writes through C's standard output: as it goes on a terminal, in a
// buffer kept until the end on a pipe. It writes its arguments, one a line,
// to the file named by HALVICK_STANDIN_ARGS when that is set; it starts with
// the keys HALVICK_STANDIN_TYPED holds typed on its screen, as keys typed
// into an emulator's own window before anything came on its input; given
// --no-echo it echoes nothing typed, as some board programs do; given
// --line-ms N it takes N ms over each line before it answers, and only then
// reads on, as a board busy with a line does (its echo of the next line
// comes after the answer to the last). While a program waits in INPUT it
// echoes each key but the line end, whose echo is the line end INPUT prints,
// and ESC stops the program; INKEY() takes the next key that has come, or 0
// when none has within a millisecond. Typed alone on a line, "QUIT" ends it and
// "CRASH" makes it crash, so tests can watch both ends.

#include "boardbasic.h"

#include <QByteArray>
#include <QFile>

#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

constexpr int kSlots = 4;
constexpr int kEscape = 27;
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

// The next key from the standard input, a CR LF as one line end (LF); EOF at its end.
int ReadKey()
{
    static bool afterCR = false;
    int read = std::getchar();
    if (afterCR && read == '\n')
        read = std::getchar();
    afterCR = read == '\r';
    return afterCR ? '\n' : read;
}

// The next key for INKEY(): 0 when none comes within a millisecond, as a
// board's key buffer holds none.
int InkeyKey()
{
    pollfd input{STDIN_FILENO, POLLIN, 0};
    if (poll(&input, 1, 1) <= 0)
        return 0;
    const int key = ReadKey();
    if (key == EOF)
        std::exit(0);
    return key == 0 ? 256 : key;
}

// Keys for a program waiting in INPUT, until its answer's line end or ESC.
void Answer(BoardBasic& basic, bool echo)
{
    Write(basic.takeOutput());
    while (basic.isWaitingForAnswer()) {
        const int key = ReadKey();
        if (key == EOF)
            std::exit(0);
        if (key == kEscape) {
            basic.interrupt();
            return;
        }
        if (echo && key != '\n')
            Write(QByteArray(1, char(key)));
        basic.typeAnswerKey(char(key));
    }
}

void RunLine(BoardBasic& basic, const QByteArray& line, int lineMs, bool echo)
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
    for (int run = 0; basic.isRunning() && run < kStatementsPerLine; ++run) {
        if (basic.isWaitingForAnswer())
            Answer(basic, echo);
        else
            basic.run(1);
    }
    if (basic.isRunning())
        basic.interrupt();
    Write(basic.takeOutput());
}

// A key at the prompt: every one is echoed, as the board echoes all it takes
// there, and goes on the screen; a line end (LF) runs the line the screen reads.
void Take(BoardBasic& basic, char key, bool echo, int lineMs)
{
    if (key == '\n') {
        if (echo)
            Write("\n");
        RunLine(basic, basic.state().screen().enterLine(), lineMs, echo);
        return;
    }
    basic.state().screen().typeKey(key);
    if (echo)
        Write(QByteArray(1, key));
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
    // Unbuffered, so that what has come is seen at once (InkeyKey).
    std::setvbuf(stdin, nullptr, _IONBF, 0);
    BoardBasic basic(kSlots, false);
    basic.state().setKeySource(InkeyKey);
    basic.state().print(kBanner);
    Write(basic.takeOutput());
    for (const char key : qgetenv("HALVICK_STANDIN_TYPED"))
        Take(basic, key, false, lineMs);
    for (int key = ReadKey(); key != EOF; key = ReadKey())
        Take(basic, char(key), echo, lineMs);
    return 0;
}
