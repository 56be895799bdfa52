/*
 * Judges a key by its first board code alone.
 */
#include "monitor/moncommands.h"

namespace MonCommands {
namespace {
constexpr int kFirstRepeated = 28;  // cursor left
constexpr int kLastRepeated = 32;   // space
} // namespace

bool SentTwice(bool buttonMode, bool directMode, const QByteArray& boardKey)
{
    // The empty check comes first because front() below needs at least one byte.
    if (!buttonMode || directMode || boardKey.isEmpty())
        return false;
    const int code = uchar(boardKey.front());
    return code >= kFirstRepeated && code <= kLastRepeated;
}

} // namespace MonCommands
