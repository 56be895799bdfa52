// The web helper's start (halvick_webhost): the program starts it for its
// first web view and talks with it over its standard input and output.
// The engine needs its OpenGL contexts shared before the application exists;
// this process exists for the engine, so it asks for that here and the
// program never does.
#include "webemu/webhostserver.h"

#include <QApplication>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    // The channel moves to descriptors of its own, and standard input and
    // output become harmless, so that nothing the engine or a library prints
    // reaches the program as a message and the engine's own processes do
    // not inherit the channel.
    const int input = fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 3);
    const int output = fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3);
    if (input < 0 || output < 0)
        return 1;
    const int nothing = open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (nothing >= 0)
        dup2(nothing, STDIN_FILENO);
    dup2(STDERR_FILENO, STDOUT_FILENO);
    // A program gone that no longer reads fails a write, which ends the
    // helper as any end of its channel does; the signal would kill it.
    std::signal(SIGPIPE, SIG_IGN);

    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    WebHostServer server(input, output);
    return app.exec();
}
