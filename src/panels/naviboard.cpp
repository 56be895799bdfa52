/*
 * Maps a board type to what a navigation panel shows for it, through functions that keep no state
 * and take the shared type, preference and fonts as arguments. BoardTypeFor settles which type
 * applies, and the others derive look, picture, next board or font from such a type. Unknown types
 * get a fallback, not an error.
 */
#include "panels/naviboard.h"

#include "services/localize.h"

#include <QStringList>

namespace NaviBoard {

int BoardTypeFor(int sharedType, qint64 mainOS)
{
    if (sharedType != kNone)
        return sharedType;
    // The preference counts from 0 and board types from 1, so preference 1 becomes type 2; a value
    // such as -1 or 3 gives none.
    if (mainOS >= 0 && mainOS <= 2)
        return int(mainOS) + 1;
    return kNone;
}

Look LookFor(int boardType)
{
    switch (boardType) {
    case kIchigoJam:
        return {CommandPanel::IchigoJam, true,
                KeyCaptions{QStringLiteral("Home"), QStringLiteral("PageUp"), QStringLiteral("PageDown")}, true,
                QString::fromLatin1(kMeisonJar)};
    case kLatte:
        return {CommandPanel::Latte, true,
                KeyCaptions{QStringLiteral("Ctrl+D"), QStringLiteral("vi"), QStringLiteral("ms")}, false,
                QString::fromLatin1(kLatteCap)};
    case kQuest:
        return {CommandPanel::Quest, false, std::nullopt, false, QString::fromLatin1(kQuestSord)};
    default:
        return {CommandPanel::None, true, std::nullopt, false, QString()};
    }
}

QString PictureAtOpen(int sharedType, qint64 mainOS)
{
    const QString picture = LookFor(BoardTypeFor(sharedType, mainOS)).picture;
    return picture.isEmpty() ? QString::fromLatin1(kMeisonJar) : picture;
}

// Starting from type 3, repeated switches give 2, 1, 2, 1: type 3 is left but not reached again
// this way.
int SwitchedBoard(int boardType)
{
    switch (boardType) {
    case kIchigoJam:
    case kQuest:
        return kLatte;
    case kLatte:
        return kIchigoJam;
    default:
        return boardType;
    }
}

QString FontName(const std::array<QString, 4>& fonts, int boardType)
{
    if (boardType < 0 || boardType >= int(fonts.size()))
        return fonts[0];
    return fonts[size_t(boardType)];
}

QString KanaCaption(const QString& fontName)
{
    static const QStringList mongolian = {QStringLiteral("IchigoJam-per-Kesmit-MN"),
                                          QStringLiteral("IchigoJam-per-Kesmit-MN 1.2")};
    static const QStringList hiragana = {QStringLiteral("IchigoLatte-per-Kesmit"),
                                         QStringLiteral("IchigonQuest-per-Kesmit")};
    // Names are compared whole and with case, so an unlisted variant gets the general kana
    // caption.
    if (mongolian.contains(fontName))
        return Localize::kKataKanaMN();
    if (hiragana.contains(fontName))
        return Localize::kKataKanaLatte();
    return Localize::kKataKana();
}

} // namespace NaviBoard
