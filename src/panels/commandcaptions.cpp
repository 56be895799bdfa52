/*
 * Builds popup rows and button captions from plain strings, keeping no state, so a result depends
 * on the arguments alone.
 */
#include "panels/commandcaptions.h"

namespace CommandCaptions {
namespace {

constexpr int kFirstEepromSlot = 100;
constexpr int kLastEepromSlot = 227;
constexpr int kLastIchigoJamSlot = 14;
constexpr int kLastMonitorSlot = 3;
constexpr int kLastLatteSlot = 63;

// Letter case folded for ASCII letters only, so no board glyph ever equals a letter.
bool SameAscii(const QString& a, QLatin1StringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        char16_t c = a[i].unicode();
        // Only a is folded, so b has to be given in capitals, as kRun is: "run" and "Run" both
        // match "RUN".
        if (c >= u'a' && c <= u'z')
            c = char16_t(c - u'a' + u'A');
        if (c != b[i].unicode())
            return false;
    }
    return true;
}

} // namespace

// Gives an empty list when from is greater than last.
QStringList Numbers(int from, int last)
{
    QStringList rows;
    for (int n = from; n <= last; ++n)
        rows << QString::number(n);
    return rows;
}

// The gap means a row is not its slot: row 14 is slot 14, but row 15 is slot 100. Captions
// therefore need the row's text, not its index.
QStringList IchigoJamSlots()
{
    return Numbers(0, kLastIchigoJamSlot) + Numbers(kFirstEepromSlot, kLastEepromSlot);
}

QStringList MonitorRunRows()
{
    return QStringList{QLatin1String(kRun)} + Numbers(0, kLastMonitorSlot)
           + Numbers(kFirstEepromSlot, kLastEepromSlot);
}

QStringList LatteSlots()
{
    return Numbers(0, kLastLatteSlot);
}

// Row 0 ignores both slot and start line. Row 3 with slot "2" and start line "100" gives
// "LRUN2,100".
QString RunCaption(int row, const QString& slot, const QString& startLine)
{
    if (row == 0)
        return QLatin1String(kRun);
    return WithStartLine(u"LRUN"_qs + slot, startLine);
}

QString WithStartLine(const QString& caption, const QString& startLine)
{
    if (SameAscii(caption, QLatin1StringView(kRun)))
        return caption;
    // "LRUN2,100" is cut to "LRUN2", so a new line "50" gives "LRUN2,50" and an empty one leaves
    // "LRUN2".
    const QString command = caption.section(u',', 0, 0);
    return startLine.isEmpty() ? command : command + u',' + startLine;
}

QString Range(const QString& prefix, const QString& first, const QString& last)
{
    return prefix + first + u',' + last;
}

QString LatteLoad(const QString& slot)
{
    return u"cat . > @"_qs + slot;
}

QString LatteSave(const QString& slot)
{
    return u"cat @"_qs + slot + u" > ."_qs;
}

QString LatteShow(const QString& slot)
{
    return u"cat @"_qs + slot;
}

QString LatteRun(const QString& slot)
{
    return u"lrun("_qs + slot + u')';
}

} // namespace CommandCaptions
