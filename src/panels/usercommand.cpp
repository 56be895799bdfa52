/*
 * Splits a command at each "+" and treats every part as either a hex byte or text. Bytes joins
 * both kinds in written order, while Text keeps only the text parts, so FirstUntypableCode does
 * not judge hex values. TypesCommandLine needs both views: the text parts to see whether
 * characters are typed, the full bytes to find a line end.
 */
#include "panels/usercommand.h"

#include "boardtext/rbtmodule.h"
#include "boardtext/typedcodes.h"

#include <QStringList>

namespace UserCommand {
namespace {

bool IsHexValue(const QString& part)
{
    return part.size() >= 2 && part[0] == u'&' && (part[1] == u'h' || part[1] == u'H');
}

int HexDigit(QChar ch)
{
    const char16_t c = ch.unicode();
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

// The byte of the hexadecimal digits after "&h", up to the first other character.
char HexByte(const QString& part)
{
    unsigned value = 0;
    // Masking at every digit keeps the lowest byte and prevents overflow: &h1A1 runs 1, 26, then
    // 417 & 0xFF = 161.
    for (qsizetype i = 2; i < part.size() && HexDigit(part[i]) >= 0; ++i)
        value = (value * 16 + unsigned(HexDigit(part[i]))) & 0xFF;
    return char(value);
}

// The text a part stands for, when it is no value.
QString TextOf(const QString& part)
{
    // A lone quote is both first and last character, so it gets in here and becomes empty text.
    if (part.size() >= 1 && part.front() == u'"' && part.back() == u'"')
        return part.size() >= 2 ? part.mid(1, part.size() - 2) : QString();
    return part;
}

} // namespace

QByteArray Bytes(const QString& command)
{
    QByteArray bytes;
    for (const QString& part : command.split(u'+'))
        bytes += IsHexValue(part) ? QByteArray(1, HexByte(part)) : RbtModule::MakeSendData(TextOf(part));
    return bytes;
}

QString Text(const QString& command)
{
    QString text;
    for (const QString& part : command.split(u'+')) {
        if (!IsHexValue(part))
            text += TextOf(part);
    }
    return text;
}

int FirstUntypableCode(const QString& command)
{
    return TypedCodes::FirstUntypable(RbtModule::MakeSendData(Text(command)));
}

bool TypesCommandLine(const QString& command)
{
    bool text = false;
    for (const QString& part : command.split(u'+'))
        text = text || (!IsHexValue(part) && !RbtModule::MakeSendData(TextOf(part)).isEmpty());
    // The line end may come from a value: "LED1"+&h0A counts, &h0A alone does not.
    const QByteArray bytes = Bytes(command);
    return text && (bytes.contains('\n') || bytes.contains('\r'));
}

} // namespace UserCommand
