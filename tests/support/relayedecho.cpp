/*
 * Swaps a program's echo for chosen text by matching its output against a queue of given bytes.
 * given() fills the queue; place() consumes it from the front and keeps undecided output in mHeld
 * between calls. Once takeShown() has emptied the queue, the next place() releases what is held.
 */
#include "relayedecho.h"

#include <utility>

namespace {

bool IsLineEnd(char byte)
{
    return byte == '\r' || byte == '\n';
}

} // namespace

void RelayedEcho::given(const QByteArray& echo, const QByteArray& shown)
{
    if (echo.isEmpty())
        return;
    mGiven.append({IsLineEnd(echo.front()) ? '\n' : echo.front(), shown});
}

QByteArray RelayedEcho::place(const QByteArray& output)
{
    mHeld += output;
    QByteArray placed;
    qsizetype from = 0;
    while (from < mHeld.size()) {
        // The flag outlives the call, so an LF arriving with later output is still dropped; any
        // other byte clears it.
        if (std::exchange(mAfterEchoedCR, false) && mHeld[from] == '\n') {
            ++from;
            continue;
        }
        if (mGiven.isEmpty()) {
            placed += QByteArrayView(mHeld).sliced(from);
            from = mHeld.size();
            break;
        }
        qsizetype bytes = 0;
        // With ?, 1 and LF given, output ?1 CR LF 1 matches three entries in three bytes.
        const qsizetype echoed = echoedAtStart(from, &bytes);
        if (echoed < 0) {
            placed += mHeld[from++];
            continue;
        }
        if (echoed == 0)
            break;  // the rest may be the echo: the next output tells
        for (qsizetype i = 0; i < echoed; ++i)
            placed += mGiven[i].shown;
        mGiven.remove(0, echoed);
        from += bytes;
        mAfterEchoedCR = mHeld[from - 1] == '\r';
    }
    mHeld.remove(0, from);
    return placed;
}

// Needs a non-empty mGiven, as place() ensures; returning at its last entry keeps the index in
// range.
qsizetype RelayedEcho::echoedAtStart(qsizetype from, qsizetype* bytes) const
{
    qsizetype echoed = 0;
    for (qsizetype at = from; at < mHeld.size(); ++at) {
        const char byte = mHeld[at];
        const char expected = mGiven[echoed].echo;
        if (IsLineEnd(byte) ? expected != '\n' : byte != expected)
            return -1;
        ++echoed;
        if (expected == '\n' || echoed == mGiven.size()) {
            *bytes = at + 1 - from;
            return echoed;
        }
    }
    return 0;
}

QByteArray RelayedEcho::takeShown()
{
    QByteArray shown;
    for (const Given& given : std::exchange(mGiven, {}))
        shown += given.shown;
    return shown;
}
