/*
 * Converts board text to and from its file bytes, two per unit, so that text written and read back
 * has the same units.
 */
#include "boardtext/boardtext.h"

QByteArray BoardText::toFileBytes() const
{
    QByteArray bytes(2 + 2 * mUnits.size(), Qt::Uninitialized);
    char* out = bytes.data();
    *out++ = char(0xFF);
    *out++ = char(0xFE);
    for (QChar ch : mUnits) {
        const char16_t unit = ch.unicode();
        *out++ = char(unit & 0xFF);
        *out++ = char(unit >> 8);
    }
    return bytes;
}

BoardText BoardText::fromFileBytes(const QByteArray& bytes)
{
    const bool hasMark = bytes.startsWith("\xFF\xFE");
    const qsizetype start = hasMark ? 2 : 0;
    const qsizetype count = (bytes.size() - start) / 2;
    QString units(count, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(units.data());
    // Read as unsigned: a signed byte of 0x80 or more would widen to a negative number and spoil
    // the unit's high byte.
    const auto* in = reinterpret_cast<const uchar*>(bytes.constData()) + start;
    for (qsizetype i = 0; i < count; ++i)
        out[i] = char16_t(in[2 * i] | (in[2 * i + 1] << 8));
    return BoardText(std::move(units));
}
