/*
 * Matches a side's output byte by byte against the text relayed to it. expect queues that text and
 * each relay's length; filter consumes both from the front, and what it holds lasts from call to
 * call. Between calls the lengths in mRelays add up to the size of mExpected.
 */
#include "terminal/relayechofilter.h"

namespace {

bool IsLineEnd(char byte)
{
    return byte == '\r' || byte == '\n';
}

} // namespace

void RelayEchoFilter::expect(const QByteArray& bytes)
{
    const qsizetype before = mExpected.size();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            continue;
        mExpected.append(IsLineEnd(bytes[i]) ? '\n' : bytes[i]);
    }
    if (mExpected.size() > before)
        mRelays.append(mExpected.size() - before);
    mSince.start();
}

QByteArray RelayEchoFilter::filter(const QByteArray& incoming)
{
    if (!mExpected.isEmpty() && mSince.hasExpired(kEchoWithinMs))
        forget();
    qsizetype matched = 0;
    qsizetype i = 0;
    for (; i < incoming.size(); ++i) {
        const char byte = incoming[i];
        // The flag lasts one byte, but across calls too, so a CR that ends one read still takes
        // the LF that begins the next.
        if (std::exchange(mAfterCR, false) && byte == '\n')
            continue;
        if (matched == mExpected.size())
            break;
        const char expected = mExpected[matched];
        if (IsLineEnd(byte) ? expected != '\n' : expected != byte) {
            // Not the echo: what matched so far of this line's echo was the
            // side's own output after all.
            const QByteArray own = mHeld + incoming.mid(i);
            forget();
            return own;
        }
        ++matched;
        mHeld.append(byte);
        mAfterCR = byte == '\r';
        // A whole line, or a whole relay, of echo was the echo.
        const bool relayDone = --mRelays.front() == 0;
        if (relayDone)
            mRelays.removeFirst();
        if (relayDone || expected == '\n')
            mHeld.clear();
    }
    // Cut only here, since matched indexes mExpected from its front throughout the loop, while
    // mRelays has already been counted down.
    mExpected.remove(0, matched);
    return incoming.mid(i);
}

void RelayEchoFilter::forget()
{
    mExpected.clear();
    mRelays.clear();
    mHeld.clear();
}
