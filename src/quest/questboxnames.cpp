#include "quest/questboxnames.h"

#include "quest/questlanguage.h"

namespace QuestModule {

std::array<QString, 8> gQBoxA;

void SetBoxLang()
{
    const QString boxWord = QuestLanguage::Word(QuestLanguage::gQBoxM);
    gQBoxA[0] = boxWord + QLatin1Char('#');
    for (int box = 1; box < int(gQBoxA.size()); ++box)
        gQBoxA[box] = boxWord + QChar(u'A' + box - 1);
}

} // namespace QuestModule
