/*
 * Sent queues bytes and Echoes consumes them from the front; a single mismatch empties the whole
 * queue.
 */
#include "monitor/monecho.h"

#include <utility>

namespace {
constexpr char kCR = '\r';
constexpr char kLF = '\n';
} // namespace

void MonEcho::Sent(const QByteArray& bytes)
{
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char byte = bytes[i];
        // Sending "A\r\n" queues A and LF: the CR gives way to the LF after it.
        if (byte == kCR && i + 1 < bytes.size() && bytes[i + 1] == kLF)
            continue;
        mAwaited.append(byte == kCR ? kLF : byte);
    }
    if (mAwaited.size() > kMostAwaited)
        mAwaited.remove(0, mAwaited.size() - kMostAwaited);
}

bool MonEcho::Echoes(quint8 byte)
{
    // The flag lasts for one byte, so only an LF directly after the CR counts.
    if (std::exchange(mAfterEchoedCR, false) && byte == quint8(kLF))
        return true;
    const char awaited = mAwaited.isEmpty() ? 0 : mAwaited.front();
    if (awaited != 0 && (quint8(awaited) == byte || (awaited == kLF && byte == quint8(kCR)))) {
        mAwaited.remove(0, 1);
        mAfterEchoedCR = byte == quint8(kCR);
        return true;
    }
    mAwaited.clear();
    return false;
}
