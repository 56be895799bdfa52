#include "terminal/lineendnormaliser.h"

QByteArray LineEndNormaliser::normalise(const QByteArray& bytes)
{
    QByteArray result;
    result.reserve(bytes.size());
    for (const char b : bytes) {
        const bool afterCR = mAfterCR;
        mAfterCR = b == '\r';
        if (b == '\n' && afterCR)
            continue;
        result.append(b == '\r' ? '\n' : b);
    }
    return result;
}
