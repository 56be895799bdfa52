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
// and ESC stops the program. While a program runs it takes what comes as
// a board does: ESC stops the program (WAIT too), other keys wait for
// INKEY() (which takes the next one that has come, or 0 when none has within
// a millisecond), INPUT or the prompt, and a program that stops on an error
// (a Break among them) drops them. Typed alone on a line, "QUIT" ends it and
// "CRASH" makes it crash, so tests can watch both ends. When
// HALVICK_BOARD_KEY_REPORTS names a file, it tells there where it waits for
// a key and each key it takes, as the board relay reads them
// (boardkeyreports.h).

#include "boardbasic.h"
#include "boardkeyreports.h"

#include <QByteArray>
#include <QFile>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <thread>
#include <utility>

namespace {

constexpr int kSlots = 4;
constexpr int kEscape = 27;
// Statements a program runs between two looks at what has come.
constexpr int kStatementsPerLook = 100;
// How often a WAIT looks for ESC.
constexpr int kWaitLookMs = 5;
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

// The keys that came while a program ran, held as the board's key buffer holds them.
std::deque<int> gHeld;
// An ESC that came while INKEY() looked for a key: the program stops at its
// next look, as the board stops whatever reads the keys.
bool gEscapeSeen = false;

// Where the reports go; none when it is not open.
int gReports = -1;

void Report(char report)
{
    if (gReports >= 0)
        (void)write(gReports, &report, 1);
}

bool InputWaits(int timeoutMs)
{
    pollfd input{STDIN_FILENO, POLLIN, 0};
    return poll(&input, 1, timeoutMs) > 0;
}

// A byte of the standard input; a wait for it is reported as waitingAt
// (BoardKeyReports), after what was written before has gone.
int ReadByte(char waitingAt)
{
    if (gReports >= 0 && !InputWaits(0)) {
        std::fflush(stdout);
        Report(waitingAt);
    }
    const int read = std::getchar();
    if (read != EOF)
        Report(BoardKeyReports::kTook);
    return read;
}

// The next key from the standard input, a CR LF as one line end (LF); EOF at its end.
int ReadInput(char waitingAt)
{
    static bool afterCR = false;
    int read = ReadByte(waitingAt);
    if (afterCR && read == '\n')
        read = ReadByte(waitingAt);
    afterCR = read == '\r';
    return afterCR ? '\n' : read;
}

// The next key: a held one first.
int ReadKey(char waitingAt)
{
    if (gHeld.empty())
        return ReadInput(waitingAt);
    const int key = gHeld.front();
    gHeld.pop_front();
    return key;
}

// Takes what has come while a program runs: true at an ESC, which stops it;
// the other keys are held.
bool EscapeCame()
{
    if (std::exchange(gEscapeSeen, false))
        return true;
    while (InputWaits(0)) {
        const int key = ReadInput(BoardKeyReports::kRunning);
        if (key == EOF)
            std::exit(0);
        if (key == kEscape)
            return true;
        gHeld.push_back(key);
    }
    return false;
}

// The next key for INKEY(): 0 when none comes within a millisecond, as a
// board's key buffer holds none.
int InkeyKey()
{
    if (gHeld.empty() && InputWaits(1) && EscapeCame())
        gEscapeSeen = true;
    if (gHeld.empty())
        return 0;
    const int key = gHeld.front();
    gHeld.pop_front();
    return key == 0 ? 256 : key;
}

// A WAIT of ms, cut short by ESC: false then.
bool Wait(int ms)
{
    for (int waited = 0; waited < ms; waited += kWaitLookMs) {
        if (EscapeCame())
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(std::min(kWaitLookMs, ms - waited)));
    }
    return true;
}

// Keys for a program waiting in INPUT, until its answer's line end or ESC.
void Answer(BoardBasic& basic, bool echo)
{
    Write(basic.takeOutput());
    while (basic.isWaitingForAnswer()) {
        const int key = ReadKey(BoardKeyReports::kInInput);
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
    for (int run = 1; basic.isRunning(); ++run) {
        if (basic.isWaitingForAnswer()) {
            Answer(basic, echo);
            continue;
        }
        basic.run(1);
        const int waitMs = basic.takeWaitMs();
        if (waitMs > 0) {
            Write(basic.takeOutput());
            std::fflush(stdout);
        }
        if ((waitMs > 0 && !Wait(waitMs)) || (run % kStatementsPerLook == 0 && EscapeCame()))
            basic.interrupt();
        if (run % kStatementsPerLook == 0) {
            Write(basic.takeOutput());
            std::fflush(stdout);
        }
    }
    // A command that stops on an error drops the keys the board holds.
    if (basic.stoppedOnError()) {
        gHeld.clear();
        while (EscapeCame())
            ;
        gHeld.clear();
    }
    Write(basic.takeOutput());
}

// A key at the prompt: every one is echoed, as the board echoes all it takes
// there, and goes on the screen; a line end (LF) runs the line the screen reads.
void Take(BoardBasic& basic, char key, bool echo, int lineMs)
{
    if (key == '\n') {
        if (echo)
            Write("\n");
        RunLine(basic, basic.state().screen().enterLine().value_or(QByteArray()), lineMs, echo);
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
    if (const QByteArray reports = qgetenv(BoardKeyReports::kVariable); !reports.isEmpty())
        gReports = open(reports.constData(), O_WRONLY | O_CLOEXEC);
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
    for (int key = ReadKey(BoardKeyReports::kAtPrompt); key != EOF; key = ReadKey(BoardKeyReports::kAtPrompt))
        Take(basic, char(key), echo, lineMs);
    return 0;
}
