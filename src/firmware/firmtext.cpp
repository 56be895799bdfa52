/*
 * Cuts description lines into keys and values by searching for marks, and compares text without
 * regard to ASCII case. The comparisons and searches that ignore case go through Folded. Key and
 * ValuePart share kKeyEnd, and QuotedValue builds on ValuePart, so the three agree on where a key
 * ends.
 */
#include "firmware/firmtext.h"

#include <QRegularExpression>

namespace FirmText {

namespace {
const QString kKeyEnd = QStringLiteral("\": ");
} // namespace

QStringList Lines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != u'\n' && c != u'\r')
            continue;
        lines.append(text.mid(start, i - start).trimmed());
        // CR LF counts as one line end: without this step an empty line would follow each line of
        // such a file.
        if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.append(text.mid(start).trimmed());
    return lines;
}

QString Folded(const QString& text)
{
    QString folded = text;
    // Works character for character, so the length stays the same; IndexOf and ReplaceAll use
    // positions found in the folded text for the original.
    for (QChar& c : folded)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + ('a' - 'A'));
    return folded;
}

bool Same(const QString& a, const QString& b) { return Folded(a) == Folded(b); }

qsizetype IndexOf(const QString& text, const QString& part, qsizetype from)
{
    return Folded(text).indexOf(Folded(part), from);
}

bool Contains(const QString& text, const QString& part) { return IndexOf(text, part) >= 0; }

bool StartsWith(const QString& text, const QString& start) { return Folded(text).startsWith(Folded(start)); }

bool EndsWith(const QString& text, const QString& end) { return Folded(text).endsWith(Folded(end)); }

QString ReplaceAll(const QString& text, const QString& part, const QString& by)
{
    // An empty part would match at the same place for ever.
    if (part.isEmpty())
        return text;
    QString result;
    const QString folded = Folded(text);
    const QString foldedPart = Folded(part);
    qsizetype from = 0;
    for (qsizetype at = folded.indexOf(foldedPart); at >= 0; at = folded.indexOf(foldedPart, from)) {
        result += QStringView(text).mid(from, at - from);
        result += by;
        from = at + part.size();
    }
    result += QStringView(text).mid(from);
    return result;
}

QString Key(const QString& line)
{
    const qsizetype end = line.indexOf(kKeyEnd);
    return (end < 0 ? line : line.left(end)).mid(1);
}

QString ValuePart(const QString& line)
{
    const qsizetype start = line.indexOf(kKeyEnd);
    if (start < 0)
        return QString();
    const qsizetype from = start + kKeyEnd.size();
    const qsizetype next = line.indexOf(kKeyEnd, from);
    // A second mark ends the value: "a": {"b": 1 gives {"b.
    return next < 0 ? line.mid(from) : line.mid(from, next - from);
}

QString QuotedValue(const QString& line)
{
    // "name": "Foo", gives first Foo", and after the cut Foo.
    const QString value = ValuePart(line).mid(1);
    const qsizetype cut = value.indexOf(QLatin1String("\","));
    return cut < 0 ? value : value.left(cut);
}

QString CleanBaud(const QString& valuePart)
{
    // At most nine digits, so the number fits a 32-bit int. The whole value part must match:
    // 921600 bps gives an empty text.
    static const QRegularExpression number(QStringLiteral("^\\s*\"?\\s*([0-9]{1,9})\\s*\"?\\s*,?\\s*$"));
    const QRegularExpressionMatch match = number.match(valuePart);
    return match.hasMatch() ? match.captured(1) : QString();
}

} // namespace FirmText
