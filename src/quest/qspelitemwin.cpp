/*
 * Starts the picker chain and hands on the record that the chosen branch builds. DoCmd stores the
 * listing before Show, since QSpelIWin reads mPrg from the parent it is given.
 */
#include "quest/qspelitemwin.h"

#include "quest/qitemwin.h"
#include "quest/qspeliwin.h"
#include "quest/questlanguage.h"

namespace L = QuestLanguage;

QSpelItemWin::QSpelItemWin(QuestPickerHost& host)
    : QuestListPicker(host, QStringLiteral("Spell or Item"), {QSize(90, 55), true},
                      {QStringLiteral("SPELL"), QStringLiteral("ITEM")})
{
}

QString QSpelItemWin::DoCmd(const QString& prg)
{
    L::SetReplaceMenu(lb(), L::gQSpell);
    L::SetReplaceMenu(lb(), L::gQItem);
    lb().SetListIndex(0);
    mPrg = prg;
    return Show(nullptr);
}

void QSpelItemWin::Action()
{
    // QItemWin gets 1 here, not the 0 used when a box fills one argument, and its result is taken
    // as the whole record.
    if (lb().ListIndex() == 0)
        mHex = QSpelIWin(Host()).DoCmd(this);
    else
        mHex = QItemWin(Host()).DoCmd(this, 1);
}
