/*
 * Shows the button names in the language variant in use and turns the chosen row into a BTN
 * record.
 */
#include "quest/qbtnwin.h"

#include "quest/questlanguage.h"
#include "quest/questrecord.h"

namespace L = QuestLanguage;

QBtnWin::QBtnWin(QuestPickerHost& host)
    : QuestListPicker(host, QStringLiteral("BTN"), {QSize(130, 155), false},
                      {QStringLiteral("BUTTON"), QStringLiteral("UP"), QStringLiteral("DOWN"), QStringLiteral("LEFT"),
                       QStringLiteral("RIGHT"), QStringLiteral("ENTER")})
{
}

QString QBtnWin::DoCmd(QuestPicker* parent, const QString& id)
{
    for (const QStringList* words : {&L::gQButton, &L::gQUp, &L::gQDown, &L::gQLeft, &L::gQRight, &L::gQEnter})
        L::SetReplaceMenu(lb(), *words);
    lb().SetListIndex(0);
    mID = id;
    return Show(parent);
}

void QBtnWin::Action()
{
    // The row index itself is the button number, so the rows must keep their order: LEFT is row 3
    // and gives mID, "00", "0300" and eight zeros.
    mHex = mID + QStringLiteral("00") + QuestModule::Int16toHex(lb().ListIndex()) + QStringLiteral("00000000");
}
