/*
 * Offers the four ports in a list and turns the chosen one into an IN record.
 */
#include "quest/qinwin.h"

#include "quest/questrecord.h"

QInWin::QInWin(QuestPickerHost& host)
    : QuestListPicker(host, QStringLiteral("IN"), {QSize(64, 105), true}, {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")})
{
}

QString QInWin::DoCmd(QuestPicker* parent, const QString& id)
{
    lb().SetListIndex(0);
    mID = id;
    return Show(parent);
}

void QInWin::Action()
{
    // The value is taken from the row, since the ports start at 1 and the row indexes at 0.
    mHex = mID + QStringLiteral("00") + QuestModule::Int16toHex(RowValue()) + QStringLiteral("00000000");
}
