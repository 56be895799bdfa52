/*
 * Percent-encodes a URL byte by byte over its UTF-8 form, letting bare characters and complete
 * escapes through.
 */
#include "services/encodeurl.h"

#include <QByteArray>

namespace AppModule {
namespace {

bool IsHexDigit(char ch)
{
    return (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'F') || (ch >= 'a' && ch <= 'f');
}

// Letters, digits, the unreserved marks and the delimiters of a URL's parts.
bool StaysBare(char ch)
{
    static const QByteArray kBare = QByteArrayLiteral("-._~:/?#[]@!$&'()*+,;=");
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || kBare.contains(ch);
}

// A percent sign is an escape only with two hex digits behind it: "%41" stays, while "50%" becomes
// "50%25".
bool IsEscapeAt(const QByteArray& bytes, qsizetype at)
{
    return bytes[at] == '%' && at + 2 < bytes.size() && IsHexDigit(bytes[at + 1]) && IsHexDigit(bytes[at + 2]);
}

} // namespace

QString MyEncodeURL(const QString& url)
{
    static const char kDigits[] = "0123456789ABCDEF";
    const QByteArray bytes = url.toUtf8();
    QByteArray encoded;
    encoded.reserve(bytes.size() * 3);
    for (qsizetype at = 0; at < bytes.size(); ++at) {
        const char ch = bytes[at];
        if (StaysBare(ch) || IsEscapeAt(bytes, at)) {
            encoded.append(ch);
            continue;
        }
        encoded.append('%');
        // The cast keeps bytes above 7F from giving a negative index where char is signed: "é" is
        // C3 A9 and becomes "%C3%A9".
        encoded.append(kDigits[quint8(ch) >> 4]);
        encoded.append(kDigits[quint8(ch) & 0x0F]);
    }
    return QString::fromLatin1(encoded);
}

} // namespace AppModule
