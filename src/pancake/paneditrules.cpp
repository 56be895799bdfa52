/*
 * Converts between popup rows, codes and button captions without any shared state: RowCode takes
 * the code from a row, a caption function puts it on a button, and CaptionCode later reads the
 * number back from there.
 */
#include "pancake/paneditrules.h"

#include "pancake/pancakenumbers.h"

#include <QStringList>

namespace PanEditRules {
namespace {

constexpr int kStampRows = 176;  // "00" .. "AF", after "FF"

bool IsHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

} // namespace

// With transparent 0, the text " 1g 2" becomes "1G2" and then "102".
QString CleanStampData(const QString& text, int transparent)
{
    QString joined = text;
    joined.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    joined = joined.trimmed().remove(QLatin1Char(' ')).toUpper();
    const char fill = QString::number(transparent, 16).toUpper().at(0).toLatin1();
    QByteArray clean = joined.toUtf8();
    // These are UTF-8 bytes, so a character of three bytes leaves three fill digits.
    for (char& byte : clean) {
        if (!IsHexDigit(byte))
            byte = fill;
    }
    return QString::fromLatin1(clean);
}

QString RowCode(const QString& rowText)
{
    return rowText.section(QLatin1Char(':'), 0, 0);
}

qint64 CaptionCode(const QString& caption)
{
    return PanCakeNumbers::HexWord(caption.section(QLatin1Char(' '), 1, 1).toLatin1());
}

QString ClearCaption(const QString& code)
{
    return QStringLiteral("Clear ") + code;
}

QString ImageCaption(const QString& code)
{
    return QStringLiteral("Image ") + code;
}

QString SpriteStartCaption(const QString& code)
{
    // Both words are written without a blank inside, so the code stays the second word that
    // CaptionCode reads.
    return (code == QLatin1String("FF") ? QStringLiteral("SpriteStop ") : QStringLiteral("SpriteStart ")) + code;
}

int StampRowOfPattern(qint64 n)
{
    if (n == 255)
        return 0;
    if (n == 253)
        return kStampRows + 1;
    if (n == 254)
        return kStampRows + 2;
    // Pattern 175 gives row 176, the last one before FD; 176 to 252 fall through to -1.
    if (n >= 0 && n < kStampRows)
        return int(n) + 1;
    return -1;
}

} // namespace PanEditRules
