#include "terminal/lineendnormaliser.h"

QByteArray LineEndNormaliser::normalise(const QByteArray& bytes)
{
    // Most reads hold no CR at all: they go on as they are.
    if (!mAfterCR && !bytes.contains('\r'))
        return bytes;
    QByteArray result(bytes.size(), Qt::Uninitialized);
    char* out = result.data();
    for (const char b : bytes) {
        const bool afterCR = mAfterCR;
        mAfterCR = b == '\r';
        if (b == '\n' && afterCR)
            continue;
        *out++ = b == '\r' ? '\n' : b;
    }
    result.truncate(out - result.constData());
    return result;
}
