/*
 * Checks, cleans and converts hex typed by hand. Refused() and Bytes() share one stripping step,
 * so both see the same digits. Bytes() expects text that Refused() accepts, since a pair that does
 * not read as a number is skipped.
 */
#include "terminal/hexfield.h"

namespace HexField {
namespace {

QString WithoutPrefixesAndSpaces(QString text)
{
    // One pass only: "00xx41" leaves "0x41", whose x is then refused.
    text.remove(QLatin1String("0x"), Qt::CaseInsensitive);
    text.remove(QLatin1String("&h"), Qt::CaseInsensitive);
    text.remove(u' ');
    return text;
}

bool IsHexDigit(QChar ch)
{
    const char16_t c = ch.unicode();
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

} // namespace

QString Refused(const QString& text)
{
    QString refused;
    for (const QChar ch : WithoutPrefixesAndSpaces(text)) {
        if (!IsHexDigit(ch) && !refused.contains(ch))
            refused.append(ch);
    }
    return refused;
}

QString Cleaned(const QString& text)
{
    QString cleaned = text;
    // Each round takes out at least one character, so this ends.
    for (QString refused = Refused(cleaned); !refused.isEmpty(); refused = Refused(cleaned)) {
        // Works on the unstripped text, so spaces stay, but a refused x leaves the prefixes too:
        // "0x41 x" becomes "041 ".
        for (const QChar ch : refused)
            cleaned.remove(ch, Qt::CaseInsensitive);
    }
    return cleaned;
}

QByteArray Bytes(const QString& text)
{
    const QString digits = WithoutPrefixesAndSpaces(text);
    QByteArray bytes;
    bytes.reserve((digits.size() + 1) / 2);
    for (qsizetype start = 0; start < digits.size(); start += 2) {
        bool ok = false;
        const uint value = QStringView(digits).mid(start, 2).toUInt(&ok, 16);
        if (ok)
            bytes.append(char(value));
    }
    return bytes;
}

} // namespace HexField
