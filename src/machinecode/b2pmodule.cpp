/*
 * Turns the option texts of the machine-code window into numbers, and explains an address text
 * that was read only in part. ConvIJStr() rewrites a notation mark to the "&h" or "&b" that
 * ReadNumber() knows. ReadLength() walks the same text by the same marks to find where the reading
 * stops, and AddressNote() builds its message from both, so a change to the accepted notations
 * must keep the two in step.
 */
#include "machinecode/b2pmodule.h"

#include "boardtext/leadinginteger.h"
#include "boardtext/zentohan.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>

namespace B2PModule {

qint64 ReadNumber(const QString& text)
{
    return IJPKModule::ReadNumber(text);
}

namespace {

// The marks of a number written in another base than decimal.
struct Notation {
    const char* mark;
    int base;
};
constexpr Notation kNotations[] = {{"0x", 16}, {"#", 16}, {"0b", 2}, {"`", 2}, {"&h", 16}, {"&b", 2}};

const Notation* NotationOf(QStringView text)
{
    for (const Notation& notation : kNotations) {
        if (text.startsWith(QLatin1StringView(notation.mark), Qt::CaseInsensitive))
            return &notation;
    }
    return nullptr;
}

QString Tr(const char* text)
{
    return QCoreApplication::translate("B2PModule", text);
}

} // namespace

qint64 ConvIJStr(const QString& text)
{
    const Notation* notation = NotationOf(text);
    if (!notation)
        return ReadNumber(text);
    const QString mark = notation->base == 16 ? QStringLiteral("&h") : QStringLiteral("&b");
    // "0x700" becomes "&h700" and reads as 1792.
    return ReadNumber(mark + text.sliced(qsizetype(std::strlen(notation->mark))));
}

namespace {

bool IsDigitOf(QChar c, int base)
{
    // The position in the string is the digit's value: "b" gives 11, a digit in base 16 but not in
    // base 2. Characters beyond ASCII, full-width digits among them, give -1.
    const int digit = c.unicode() < 128 ? QStringLiteral("0123456789abcdef").indexOf(c.toLower()) : -1;
    return digit >= 0 && digit < base;
}

// How many characters of the text ConvIJStr reads: a notation mark and the
// digits after it, or blanks, a sign and decimal digits; 0 when it finds no
// digit and reads the text as 0.
qsizetype ReadLength(QStringView text)
{
    const Notation* notation = NotationOf(text);
    const int base = notation ? notation->base : 10;
    qsizetype at = notation ? qsizetype(std::strlen(notation->mark)) : 0;
    if (!notation) {
        while (at < text.size() && (text[at] == u' ' || text[at] == u'\t'))
            ++at;
        if (at < text.size() && (text[at] == u'-' || text[at] == u'+'))
            ++at;
    }
    const qsizetype digits = at;
    while (at < text.size() && IsDigitOf(text[at], base))
        ++at;
    // A mark or sign with no digit after it counts as nothing read: "0x" gives 0, while "12A4"
    // gives 2.
    return at > digits ? at : 0;
}

QString Written(qint64 value)
{
    // 1792 is written as #700; zero and negative values stay decimal.
    return value <= 0 ? QString::number(value) : QLatin1Char('#') + QString::number(value, 16).toUpper();
}

} // namespace

QString AddressNote(const QString& text)
{
    QString typed = text;
    while (!typed.isEmpty() && typed.back().isSpace())
        typed.chop(1);
    const qsizetype read = ReadLength(typed);
    if (!typed.isEmpty() && read == typed.size())
        return QString();
    const qint64 value = ConvIJStr(text);
    QString note;
    if (typed.isEmpty())
        note = Tr("The start address is empty and reads as 0.");
    else if (read == 0)
        note = Tr("The start address \"%1\" does not begin with a number and reads as 0.").arg(text);
    else
        note = Tr("The start address \"%1\" reads as %2: the reading stops at \"%3\".")
                   .arg(text, Written(value), typed.mid(read));
    if (value == 0)
        note += QLatin1Char(' ') + Tr("The code goes into the array as LET lines.");
    QString plain = IJPKModule::ZenToHanIJ(typed);
    plain.remove(QLatin1Char(' '));
    const qint64 plainValue = ConvIJStr(plain);
    // For "7 00" ReadLength() stops after the 7, while plain is "700" and reads whole, so the note
    // adds #2BC. The hint is left out when plain does not read whole either, or gives the same
    // value.
    if (!plain.isEmpty() && ReadLength(plain) == plain.size() && plainValue != value)
        note += QLatin1Char(' ')
                + Tr("Without its blanks and full-width characters it reads as %1.").arg(Written(plainValue));
    return note;
}

int CheckSourceType(const QString& source)
{
    return source.contains(QLatin1String("include"), Qt::CaseInsensitive) ? 1 : 2;
}

QString CleanSource(const QString& text)
{
    QString clean = text;
    // CR LF goes first; replacing single CRs before it would turn each CR LF into two line ends.
    clean.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    clean.remove(QChar(0x200E));
    return clean;
}

Options ReadOptions(const OptionTexts& texts, int target)
{
    Options options;
    // A text that is empty or starts with no number reads as 0 and so becomes 1. The address below
    // is not raised this way, since 0 and negative values have their own meaning.
    options.lineNumber = std::max<qint64>(1, ReadNumber(texts.lineNumber));
    options.step = std::max<qint64>(1, ReadNumber(texts.step));
    options.address = ConvIJStr(texts.address);
    options.form = texts.form;
    options.perLine = std::max<qint64>(1, ReadNumber(texts.perLine));
    if (target == kIchigoLatte) {
        options.address = ConvIJStr(QStringLiteral("0x700"));
        options.lineNumber = 1;
        options.step = 1;
        options.form = kDec;
        // Tests the text's own number, since options.perLine is already raised to at least 1: 3
        // becomes 16, 4 stays 4.
        if (ReadNumber(texts.perLine) < 4)
            options.perLine = 16;
    }
    return options;
}

} // namespace B2PModule
