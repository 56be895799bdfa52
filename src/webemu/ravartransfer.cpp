/*
 * Formats a running send for display: the bytes as terminal text and the share sent as a
 * percentage.
 */
#include "webemu/ravartransfer.h"

#include "boardtext/boardtext.h"

namespace RAVarTransfer {

QString ChunkDisplay(const QByteArray& chunk, const QString& lineEnd)
{
    QString display;
    for (const char ch : chunk) {
        const char16_t code = quint8(ch);
        if (code == '\n')
            display += lineEnd;
        else if (code == ' ')
            display += QChar(u' ');
        else
            display += QChar(char16_t(code + BoardText::kGlyphOffset));
    }
    return display;
}

QString Percent(qint64 sent, qint64 total)
{
    // Multiplies before dividing, since whole-number sent / total would stay 0 until the end: 1 of
    // 3 gives 33.
    const qint64 percent = total > 0 ? sent * 100 / total : 0;
    return QString::number(percent) + u'%';
}

} // namespace RAVarTransfer
