#include "terminal/relayechofilter.h"

namespace {

bool IsLineEnd(char byte)
{
    return byte == '\r' || byte == '\n';
}

} // namespace

void RelayEchoFilter::expect(const QByteArray& bytes)
{
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            continue;
        mExpected.append(IsLineEnd(bytes[i]) ? '\n' : bytes[i]);
    }
    mSince.start();
}

QByteArray RelayEchoFilter::filter(const QByteArray& incoming)
{
    if (!mExpected.isEmpty() && mSince.hasExpired(kEchoWithinMs))
        mExpected.clear();
    qsizetype matched = 0;
    qsizetype i = 0;
    for (; i < incoming.size(); ++i) {
        const char byte = incoming[i];
        if (std::exchange(mAfterCR, false) && byte == '\n')
            continue;
        if (matched == mExpected.size())
            break;
        const char expected = mExpected[matched];
        if (IsLineEnd(byte) ? expected != '\n' : expected != byte) {
            matched = mExpected.size();
            break;
        }
        ++matched;
        mAfterCR = byte == '\r';
    }
    mExpected.remove(0, matched);
    return incoming.mid(i);
}
