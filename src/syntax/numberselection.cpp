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

QString ConvertSelectedNumbers(const QString& selection, int mode)
{
    QString stand(selection);
    QList<QChar> kept;
    for (QChar& ch : stand) {
        if (MustKeep(ch.unicode())) {
            kept << ch;
            ch = QChar(kKept);
        }
    }
    const QByteArray converted = IJPKModule::ConvertNumType(stand, mode);
    QString result(converted.size(), Qt::Uninitialized);
    QChar* out = result.data();
    qsizetype next = 0;
    for (char byte : converted)
        *out++ = byte == char(kKept) ? kept[next++] : QChar(uchar(byte));
    return result;
}

} // namespace RegModule
