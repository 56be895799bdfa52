/*
 * Picks a port and passes its four hex digits to QPwmFrqWin, which builds the whole record; an
 * empty result there becomes an empty mHex here.
 */
#include "quest/qpwmwin.h"

#include "quest/qpwmfrqwin.h"
#include "quest/questrecord.h"

QPwmWin::QPwmWin(QuestPickerHost& host)
    : QuestListPicker(host, QStringLiteral("PWM"), {QSize(64, 105), true},
                      {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")})
{
}

QString QPwmWin::DoCmd(QuestPicker* parent, const QString& id)
{
    lb().SetListIndex(0);
    mID = id;
    return Show(parent);
}

void QPwmWin::Action()
{
    mHex = QPwmFrqWin(Host()).DoCmd(this, mID, QuestModule::Int16toHex(RowValue()));
}
