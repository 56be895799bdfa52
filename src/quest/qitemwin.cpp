/*
 * Names the eight boxes in the current variant, both in its own list and in the shared
 * QuestModule::gQBoxA, and returns the chosen box or the arithmetic record built on it.
 */
#include "quest/qitemwin.h"

#include "quest/qhowwin.h"
#include "quest/questboxnames.h"
#include "quest/questlanguage.h"
#include "quest/questrecord.h"

namespace {

constexpr int kBoxCount = 8;

QString Suffix(int box)
{
    // Box 0 gives "#", box 1 gives 'A' + 0 = "A" and box 7 gives "G".
    return box == 0 ? QStringLiteral("#") : QString(QChar(char16_t(u'A' + box - 1)));
}

QStringList DesignRows()
{
    QStringList rows;
    for (int box = 0; box < kBoxCount; ++box)
        rows << QStringLiteral("Box") + Suffix(box);
    return rows;
}

} // namespace

QItemWin::QItemWin(QuestPickerHost& host) : QuestListPicker(host, QStringLiteral("ITEM"), {QSize(80, 205), true}, DesignRows())
{
}

QString QItemWin::DoCmd(QuestPicker* parent, int mode)
{
    const QString boxWord = QuestLanguage::Word(QuestLanguage::gQBoxM);
    for (int box = 0; box < kBoxCount; ++box) {
        QuestModule::gQBoxA[size_t(box)] = boxWord + Suffix(box);
        QStringList words;
        // Every variant's word gets the suffix, because the rows carry it too.
        for (const QString& word : QuestLanguage::gQBoxM)
            words << word + Suffix(box);
        QuestLanguage::SetReplaceMenu(lb(), words);
    }
    lb().SetListIndex(0);
    mType = mode;
    return Show(parent);
}

void QItemWin::Action()
{
    mHex = QuestModule::Int16toHex(lb().ListIndex());
    // QHowWin's answer replaces the box number, so cancelling there leaves "" and not a bare box.
    if (mType == 1)
        mHex = QHowWin(Host()).DoCmd(this, mHex);
}
