/*
 * Makes a whole record from a single choice: the row index, 0 for X, 1 for Y or 2 for Z, becomes
 * the first argument and the other two stay zero.
 */
#include "quest/qxyzwin.h"

#include "quest/questrecord.h"

QXYZWin::QXYZWin(QuestPickerHost& host)
    : QuestListPicker(host, QStringLiteral("XYZ"), {QSize(64, 80), true},
                      {QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")})
{
}

QString QXYZWin::DoCmd(QuestPicker* parent, const QString& id)
{
    lb().SetListIndex(0);
    mID = id;
    return Show(parent);
}

void QXYZWin::Action()
{
    mHex = mID + QStringLiteral("00") + QuestModule::Int16toHex(lb().ListIndex()) + QStringLiteral("00000000");
}
