/*
 * Makes the display names of boxes from the box word and a letter, "#" or number. SetBoxLang must
 * run before BoxName is asked for 0 to 7, which come from the stored table; other numbers use the
 * current word at once.
 */
#include "quest/questboxnames.h"

#include "quest/questlanguage.h"

namespace QuestModule {

std::array<QString, 8> gQBoxA;
QString gQuestBoxZero = QStringLiteral("[0]");

namespace {
constexpr int kLastLetterBox = 26;
}

void SetBoxLang()
{
    const QString boxWord = QuestLanguage::Word(QuestLanguage::gQBoxM);
    gQBoxA[0] = boxWord + QLatin1Char('#');
    for (int box = 1; box < int(gQBoxA.size()); ++box)
        gQBoxA[box] = boxWord + QChar(u'A' + box - 1);
}

QString BoxName(int box)
{
    if (box >= 0 && box < int(gQBoxA.size()))
        return gQBoxA[size_t(box)];
    const QString boxWord = QuestLanguage::Word(QuestLanguage::gQBoxM);
    // Box 8 gives H and 26 gives Z; 27 and negative numbers are written in digits.
    if (box > 0 && box <= kLastLetterBox)
        return boxWord + QChar(u'A' + box - 1);
    return boxWord + QString::number(box);
}

} // namespace QuestModule
