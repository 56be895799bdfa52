/*
 * Sets the process's single alarm for a scope: the handler ends the process, the destructor
 * cancels the alarm.
 */
#include "hangguard.h"

#include <csignal>
#include <unistd.h>

namespace {

void reportHang(int)
{
    static const char message[] = "FAIL! The guarded code hung (waiting on a pipe?)\n";
    // Uses write and _exit because a signal handler may interrupt stdio or malloc.
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, message, sizeof message - 1);
    ::_exit(1);
}

} // namespace

HangGuard::HangGuard(unsigned seconds)
{
    std::signal(SIGALRM, reportHang);
    ::alarm(seconds);
}

HangGuard::~HangGuard() { ::alarm(0); }
