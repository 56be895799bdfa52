/*
 * Counts program bytes by board type, from the editor text or from the command records, and
 * formats what remains of the chosen memory size.
 */
#include "editor/freememory.h"

#include "boardtext/programimage.h"
#include "boardtext/rbtmodule.h"
#include "services/localize.h"
#include "syntax/asciicase.h"

#include <QStringView>

namespace FreeMemory {
namespace {

constexpr qsizetype kQuestRecordDigits = 16;
constexpr int kQuestRecordBytes = 8;

int BasicBytes(const QString& text)
{
    return int(IJPKModule::TypedProgramBytes(RbtModule::MakeTypedData(text)));
}

// Looks only at the start of each record, so "FF" inside one does not end the program. If the
// third record begins with it, at is 32 and the result is 2 * 8 = 16.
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
    // Pairs go first; otherwise "\r\n" would become two line ends and be counted twice.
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
