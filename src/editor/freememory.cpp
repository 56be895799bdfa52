#include "editor/freememory.h"

#include "services/localize.h"
#include "syntax/asciicase.h"

#include <QList>
#include <QStringView>

namespace FreeMemory {
namespace {

constexpr qsizetype kQuestRecordDigits = 16;
constexpr int kQuestRecordBytes = 8;

bool IsLineNumber(QStringView field)
{
    if (field.isEmpty())
        return false;
    for (QChar ch : field) {
        if (ch < u'0' || ch > u'9')
            return false;
    }
    return true;
}

// A numbered line in the program image: the 2-byte number, a length byte,
// the text, a closing 0, and one more 0 when the text's length is odd.
int BasicLineBytes(QStringView line)
{
    const qsizetype space = line.indexOf(u' ');
    if (space < 0)
        return 0;
    const QStringView rest = line.mid(space + 1);
    if (rest.isEmpty() || !IsLineNumber(line.left(space)))
        return 0;
    const int length = int(rest.size());
    return length + length % 2 + 4;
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
