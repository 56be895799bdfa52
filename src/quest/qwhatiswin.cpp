/*
 * Asks for a comparison and then a number, and joins them with the jump target into one GOIF
 * record. DoCmd stores the code and target that Action later places, so it has to run first.
 */
#include "quest/qwhatiswin.h"

#include "quest/qnumwin.h"
#include "quest/questlanguage.h"
#include "quest/questrecord.h"

namespace L = QuestLanguage;

namespace {
constexpr int kMaxValue = 32767;
}

QWhatIsWin::QWhatIsWin(QuestPickerHost& host)
    : QuestListPicker(host, QStringLiteral("What is #?"), {QSize(130, 105), false},
                      {QStringLiteral("EQUAL"), QStringLiteral("OVER"), QStringLiteral("UNDER"), QStringLiteral("UNEQUAL")})
{
}

QString QWhatIsWin::DoCmd(QuestPicker* parent, const QString& code, const QString& target)
{
    if (L::gQLn == 1 || L::gQLn == 2)
        SetTitle(QStringLiteral(u"#がどんなとき？"));
    for (const QStringList* words : {&L::gQEqual, &L::gQOver, &L::gQUnder, &L::gQUnequal})
        L::SetReplaceMenu(lb(), *words);
    lb().SetListIndex(0);
    mID = code;
    mA1 = target;
    return Show(parent);
}

void QWhatIsWin::Action()
{
    // The row index itself is the comparison code: 0 equal, 1 over, 2 under, 3 unequal. Reordering
    // the rows would change what a record means.
    const QString comparison = QuestModule::Int16toHex(lb().ListIndex());
    const QString value = QNumWin(Host()).DoCmd(this, 0, kMaxValue);
    if (!value.isEmpty())
        mHex = mID + QStringLiteral("00") + mA1 + comparison + value;
}
