#include "editor/freememory.h"

#include "boardtext/boardnumber.h"
#include "services/localize.h"
#include "syntax/asciicase.h"

#include <QList>
#include <QStringView>

namespace FreeMemory {
namespace {

constexpr qsizetype kQuestRecordDigits = 16;
constexpr int kQuestRecordBytes = 8;

// A line the board stores when it is typed, as its record in the program
// image: the 2-byte number, a length byte, the text, a closing 0, and one
// more 0 when the text's length is odd. Other lines take nothing.
int BasicLineBytes(QStringView line)
{
    const std::optional<IJPKModule::TypedLineNumber> number = IJPKModule::ReadTypedLineNumber(line);
    if (!number || number->line < 1 || number->line > IJPKModule::kLargestLineNumber)
        return 0;
    const int length = int(line.size() - number->textStart);
    return length == 0 ? 0 : length + length % 2 + 4;
}

int BasicBytes(const QString& text)
{
    int used = 0;
    for (QStringView line : QStringView(text).split(u'\n'))
        used += BasicLineBytes(line);
    return used;
}

int QuestBytes(const QString& hex)
{
    for (qsizetype at = 0; at + 1 < hex.size(); at += kQuestRecordDigits) {
        if (RegModule::EqualIgnoringAsciiCase(QStringView(hex).mid(at, 2), u"FF"))
            return int(at / kQuestRecordDigits) * kQuestRecordBytes;
    }
    return 0;
}

QString WithLFLineEnds(const QString& text)
{
    QString lf = text;
    lf.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    lf.replace(u'\r', u'\n');
    return lf;
}

} // namespace

int UsedBytes(int boardType, const QString& text, const QString& questHex)
{
    switch (boardType) {
    case 1: return BasicBytes(WithLFLineEnds(text));
    case 2: return int(WithLFLineEnds(text).size());
    case 3: return QuestBytes(questHex);
    default: return 0;
    }
}

int NextMaxMem(int maxMem) { return maxMem == kStandardMemory ? kLargeMemory : kStandardMemory; }

QString Caption(int maxMem, int used)
{
    return Localize::kFreeC() + QString::number(maxMem - used) + QStringLiteral("bytes");
}

} // namespace FreeMemory
