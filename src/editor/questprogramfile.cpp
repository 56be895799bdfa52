#include "editor/questprogramfile.h"

#include "editor/programsaving.h"
#include "quest/questtojam.h"
#include "syntax/asciicase.h"

namespace QuestProgramFile {

namespace {

constexpr int kQuestBoard = 3;
constexpr int kBasic = 0;
constexpr int kJourney = 1;
constexpr int kHex = 2;

bool StartsWith(const QString& text, const QString& header)
{
    return text.size() >= header.size() && RegModule::EqualIgnoringAsciiCase(QStringView(text).left(header.size()), header);
}

// Everything after the first line end; empty when there is none.
QString AfterFirstLine(const QString& text)
{
    const qsizetype end = text.indexOf(u'\n');
    return end < 0 ? QString() : text.mid(end + 1);
}

// The records of a Journey file: between the first separator line and the
// next one, when there is a next one.
QString JourneyRecords(const QString& text)
{
    const QString separator = HexSeparator() + u'\n';
    const qsizetype first = text.indexOf(separator);
    if (first < 0)
        return QString();
    const qsizetype start = first + separator.size();
    const qsizetype next = text.indexOf(separator, start);
    return next < 0 ? text.mid(start) : text.mid(start, next - start);
}

// The command records as one run of hex digits: records broken over lines,
// indented or ended by a line end give the same program as one line.
QString RecordDigits(QString records)
{
    records.removeIf([](QChar c) { return c.isSpace(); });
    return records;
}

} // namespace

QString BasicHeader() { return QStringLiteral("'IchigonQuest BASIC"); }
QString JourneyHeader() { return QStringLiteral("'IchigonQuest JOURNEY"); }
QString HexHeader() { return QStringLiteral("'IchigonQuest HEX"); }
QString HexSeparator() { return QStringLiteral("[HEX]"); }

bool HoldsRecords(int editType)
{
    return editType == kJourney || editType == kHex;
}

Written SaveText(const Panes& panes, bool exporting, bool readableChecked)
{
    switch (panes.editType) {
    case kBasic: return {ProgramSaving::SaveText(kQuestBoard, panes.basic), false};
    case kJourney:
        if (exporting)
            return {panes.listing, readableChecked};
        return {JourneyHeader() + u'\n' + panes.listing + u'\n' + HexSeparator() + u'\n' + panes.hex,
                readableChecked};
    case kHex: return {HexHeader() + u'\n' + panes.hex, false};
    default: return {panes.basic, false};
    }
}

std::optional<Opened> Read(const QString& text)
{
    // The line of the records may have come with any line end.
    QString lf = text;
    lf.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    if (StartsWith(lf, BasicHeader()))
        return Opened{kBasic, AfterFirstLine(lf)};
    if (StartsWith(lf, JourneyHeader()))
        return Opened{kJourney, QuestModule::ConvHextoJam(RecordDigits(JourneyRecords(lf)))};
    if (StartsWith(lf, HexHeader()))
        return Opened{kHex, QuestModule::ConvHextoJam(RecordDigits(AfterFirstLine(lf)))};
    return std::nullopt;
}

} // namespace QuestProgramFile
