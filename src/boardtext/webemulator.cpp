#include "boardtext/webemulator.h"

#include "boardtext/ijpkmodule.h"
#include "boardtext/ijpktables.h"

namespace IJPKModule {
namespace {

const QString kDefaultFirstBase = QStringLiteral("https://ichigojam.github.io/app/IchigoJam");
const QString kDefaultSecondBase = QStringLiteral("https://ichigojam.github.io/web");

QString gFirstBase = kDefaultFirstBase;
QString gSecondBase = kDefaultSecondBase;

const QString kUrlTypeName = QStringLiteral("Url TYPE");
const QString kWeblocTypeName = QStringLiteral("Webloc TYPE");
const QString kBareTypeName = QStringLiteral("RAVarText Type");
const QByteArray kPlaceholder = "[[[[REPLACE]]]]";
const QByteArray kInternetShortcut = "[InternetShortcut]\nURL=[[[[REPLACE]]]]\n";
const QByteArray kPropertyList =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
    "<plist version=\"1.0\">\n"
    "<dict>\n"
    "\t<key>URL</key>\n"
    "\t<string>[[[[REPLACE]]]]</string>\n"
    "</dict>\n"
    "</plist>";
const QByteArray kPropertyListEnd = "</string>";

// Bytes below 128 that the web emulator takes as they are.
constexpr bool StaysRaw(quint8 byte)
{
    return (byte >= 40 && byte <= 42) || byte == 45 || (byte >= 48 && byte <= 57) || (byte >= 64 && byte <= 90)
        || (byte >= 97 && byte <= 122) || byte == 126 || byte == 127;
}

void AppendEscape(QByteArray& out, quint8 byte)
{
    static const char digits[] = "0123456789ABCDEF";
    out.append('%');
    out.append(digits[byte >> 4]);
    out.append(digits[byte & 0x0F]);
}

int HexValue(char ch)
{
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    return -1;
}

// "%" and up to two hex digits: the digits read until the first non-digit.
quint8 EscapedByte(const QByteArray& text, qsizetype digitsAt)
{
    int value = 0;
    for (qsizetype i = digitsAt; i < digitsAt + 2 && i < text.size(); ++i) {
        const int digit = HexValue(text[i]);
        if (digit < 0)
            break;
        value = value * 16 + digit;
    }
    return quint8(value);
}

// Only A-Z folded: Qt's own folding would also match glyph characters of the
// board (U+017F folds to "s") against the letters of an address.
QString AsciiLower(QString text)
{
    for (QChar& ch : text) {
        if (ch >= u'A' && ch <= u'Z')
            ch = QChar(ch.unicode() + 32);
    }
    return text;
}

qsizetype IndexIgnoringCase(const QString& text, const QString& piece)
{
    return AsciiLower(text).indexOf(AsciiLower(piece));
}

// Where an address of the emulator at base begins in text: the base, then
// "/", "#" or nothing. Anything else after it (another path, "@" and a host,
// a port) makes an address of some other site that merely starts alike.
qsizetype IndexOfBase(const QString& text, const QString& base)
{
    if (base.isEmpty())
        return -1;
    const QString lowerText = AsciiLower(text);
    const QString lowerBase = AsciiLower(base);
    for (qsizetype at = lowerText.indexOf(lowerBase); at >= 0; at = lowerText.indexOf(lowerBase, at + 1)) {
        const qsizetype after = at + base.size();
        if (after == text.size() || text[after] == u'/' || text[after] == u'#' || text[after].isSpace())
            return at;
    }
    return -1;
}

void RemoveFirst(QString& url, const QString& piece)
{
    const qsizetype at = IndexIgnoringCase(url, piece);
    if (at >= 0)
        url.remove(at, piece.size());
}

// The URL as bytes, with every byte of a raw non-ASCII character written
// as its escape, so characters an address shows unescaped meet the tables.
QByteArray EscapedUtf8(const QString& url)
{
    QByteArray out;
    for (const char ch : url.toUtf8()) {
        if (quint8(ch) >= 128)
            AppendEscape(out, quint8(ch));
        else
            out.append(ch);
    }
    return out;
}

} // namespace

QString RAVarBaseURL(int emulator) { return emulator == 0 ? gFirstBase : gSecondBase; }

void SetRAVarBaseURLs(const QString& first, const QString& second)
{
    gFirstBase = first.isEmpty() ? kDefaultFirstBase : first;
    gSecondBase = second.isEmpty() ? kDefaultSecondBase : second;
}

QByteArray MakeRAVarURL(const QByteArray& bytes)
{
    QByteArray out;
    out.reserve(bytes.size() * 3);
    for (const char ch : bytes) {
        const quint8 byte = quint8(ch);
        if (byte >= 128)
            out.append(gRAVarCode2[byte - 128].toLatin1());
        else if (StaysRaw(byte))
            out.append(ch);
        else
            AppendEscape(out, byte);
    }
    return out;
}

int RAVarEmulatorOf(const QString& url)
{
    for (int emulator = 0; emulator < 2; ++emulator) {
        if (IndexOfBase(url, RAVarBaseURL(emulator)) == 0)
            return emulator;
    }
    return -1;
}

QByteArray RAVarShortcut(const QByteArray& address, const QString& typeName)
{
    if (AsciiLower(typeName) == AsciiLower(kUrlTypeName))
        return QByteArray(kInternetShortcut).replace(kPlaceholder, address);
    if (AsciiLower(typeName) == AsciiLower(kWeblocTypeName))
        return QByteArray(kPropertyList).replace(kPlaceholder, address);
    return address;
}

QByteArray MakeRAVarData(const QString& text, int emulator, const QString& typeName)
{
    const QByteArray encoded = MakeRAVarURL(U8toASCII(text));
    const QByteArray url = RAVarBaseURL(emulator).toUtf8() + "/#" + encoded;
    const QString lower = AsciiLower(typeName);
    if (lower == AsciiLower(kUrlTypeName) || lower == AsciiLower(kWeblocTypeName)
        || lower == AsciiLower(kBareTypeName))
        return RAVarShortcut(url, typeName);
    return encoded;
}

QByteArray ConvertRAVarCode(const QByteArray& text)
{
    QByteArray result = text;
    for (int code = 128; code < 256; ++code) {
        QByteArray marker = "<<<";
        AppendEscape(marker, quint8(code));
        marker.append(">>>");
        result.replace(gRAVarCode[code - 128].toLatin1(), marker);
        result.replace(gRAVarCode2[code - 128].toLatin1(), marker);
    }
    return result.replace("<<<", "").replace(">>>", "");
}

QByteArray MakeRAVarToAsc(const QString& url, const QString& base)
{
    QString program = url;
    RemoveFirst(program, base + QStringLiteral("/#"));
    RemoveFirst(program, base + u'/');
    RemoveFirst(program, base);
    const QByteArray text = ConvertRAVarCode(EscapedUtf8(program));
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '%') {
            bytes.append(char(EscapedByte(text, i + 1)));
            i += 2;
        } else {
            bytes.append(text[i]);
        }
    }
    return bytes;
}

std::optional<QString> RAVarURLInShortcut(const QByteArray& content, const QString& typeName)
{
    const QString text = QString::fromUtf8(content);
    qsizetype start = IndexOfBase(text, RAVarBaseURL(0));
    if (start < 0)
        start = IndexOfBase(text, RAVarBaseURL(1));
    if (start < 0)
        return std::nullopt;
    qsizetype end = text.size();
    if (AsciiLower(typeName) == AsciiLower(kUrlTypeName))
        end = text.indexOf(u'\n', start);
    else if (AsciiLower(typeName) == AsciiLower(kWeblocTypeName))
        end = text.indexOf(QString::fromLatin1(kPropertyListEnd), start);
    if (end < 0)
        end = text.size();
    // An address holds no blank (the program's are escaped): whatever follows
    // one is no part of it, like the CR of a shortcut written with CR LF.
    for (qsizetype at = start; at < end; ++at) {
        if (text[at].isSpace())
            end = at;
    }
    return text.mid(start, end - start);
}

} // namespace IJPKModule
