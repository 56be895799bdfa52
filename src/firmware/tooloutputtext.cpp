/*
 * Decodes each read and cuts it at carriage returns; the decoder and mReturnPending carry an
 * unfinished character or line end into the next call.
 */
#include "firmware/tooloutputtext.h"

QList<ToolOutputText::Chunk> ToolOutputText::feed(const QByteArray& bytes)
{
    const QString text = mDecoder.decode(bytes);
    QList<Chunk> chunks;
    Chunk current;
    auto flush = [&] {
        if (current.replaceLine || !current.text.isEmpty())
            chunks.append(current);
        current = Chunk();
    };
    for (QChar c : text) {
        if (mReturnPending) {
            mReturnPending = false;
            // "10%\r20%" gives "10%", then "20%" with replaceLine set.
            if (c != u'\n') {
                flush();
                current.replaceLine = true;
            }
        }
        if (c == u'\r') {
            mReturnPending = true;
            continue;
        }
        current.text += c;
    }
    flush();
    return chunks;
}
