#include "syntax/numberselection.h"

#include "boardtext/numbernotation.h"

#include <QList>

namespace RegModule {
namespace {

// Stands in for each character that the conversion must not touch or
// cannot hold; numbers never contain it, so it comes back where it was.
constexpr char16_t kKept = 1;

bool MustKeep(char16_t ch)
{
    return ch >= 0x80 || ch == kKept || ch == u'\r';
}

} // namespace

// What is left after the stand-ins is plain ASCII, whose serial bytes are
// its own codes: the conversion reads them directly, with no pass through
// the board's character tables.
QString ConvertSelectedNumbers(const QString& selection, int mode)
{
    QByteArray stand(selection.size(), Qt::Uninitialized);
    char* in = stand.data();
    QList<QChar> kept;
    for (const QChar ch : selection) {
        if (MustKeep(ch.unicode())) {
            kept << ch;
            *in++ = char(kKept);
        } else {
            *in++ = char(ch.unicode());
        }
    }
    const QByteArray converted = IJPKModule::ConvertNumType(QByteArrayView(stand), mode);
    QString result(converted.size(), Qt::Uninitialized);
    QChar* out = result.data();
    qsizetype next = 0;
    for (char byte : converted)
        *out++ = byte == char(kKept) ? kept[next++] : QChar(uchar(byte));
    return result;
}

} // namespace RegModule
