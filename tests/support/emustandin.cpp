// A stand-in for the IchigoJam emulator application, for the terminal's
// tests: it takes board input on its standard input and answers on its
// standard output as the board simulator's BASIC does (echo, backspace,
// "OK", program lines, LIST, PRINT...), and ends at the end of its input. It writes its
// arguments, one a line, to the file named by HALVICK_STANDIN_ARGS when that
// is set. Typed alone on a line, "QUIT" ends it and "CRASH" makes it crash,
// so tests can watch both ends.

#include "boardbasic.h"

#include <QByteArray>
#include <QFile>

#include <cstdlib>
#include <unistd.h>

namespace {

constexpr int kSlots = 4;
constexpr int kStatementsPerLine = 100000;

void Write(const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(STDOUT_FILENO, bytes.constData() + done, size_t(bytes.size() - done));
        if (written <= 0)
            return;
        done += written;
    }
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

void RunLine(BoardBasic& basic, const QByteArray& line)
{
    if (line == "QUIT")
        std::exit(0);
    if (line == "CRASH")
        std::abort();
    basic.typeLine(line);
    for (int run = 0; basic.isRunning() && run < kStatementsPerLine; ++run)
        basic.run(1);
    if (basic.isRunning())
        basic.interrupt();
    Write(basic.takeOutput());
}

} // namespace

int main(int argc, char** argv)
{
    RecordArguments(argc, argv);
    BoardBasic basic(kSlots, false);
    QByteArray line;
    char byte = 0;
    bool afterCR = false;
    while (::read(STDIN_FILENO, &byte, 1) == 1) {
        // A CR LF is one line end.
        if (std::exchange(afterCR, byte == '\r') && byte == '\n')
            continue;
        if (byte == '\r' || byte == '\n') {
            Write("\r\n");
            RunLine(basic, std::exchange(line, {}));
        } else if (byte == '\b') {
            // A backspace takes back the last character typed, and is echoed when it does.
            if (!line.isEmpty()) {
                line.chop(1);
                Write(QByteArray(1, byte));
            }
        } else if (quint8(byte) >= quint8(' ')) {
            line.append(byte);
            Write(QByteArray(1, byte));
        }
    }
    return 0;
}
