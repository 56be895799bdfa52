#include "firmware/tooloutputtext.h"

QList<ToolOutputText::Piece> ToolOutputText::feed(const QByteArray& bytes)
{
    const QString text = mDecoder.decode(bytes);
    QList<Piece> pieces;
    Piece current;
    auto flush = [&] {
        if (current.replaceLine || !current.text.isEmpty())
            pieces.append(current);
        current = Piece();
    };
    for (QChar c : text) {
        if (mReturnPending) {
            mReturnPending = false;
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
    return pieces;
}
