/*
 * Offers the two inputs in a list and turns the chosen one into an ANA record.
 */
#include "quest/qanawin.h"

#include "quest/questrecord.h"

QAnaWin::QAnaWin(QuestPickerHost& host)
    : QuestListPicker(host, QStringLiteral("ANA"), {QSize(64, 55), true}, {QStringLiteral("0"), QStringLiteral("2")})
{
}

QString QAnaWin::DoCmd(QuestPicker* parent, const QString& id)
{
    lb().SetListIndex(0);
    mID = id;
    return Show(parent);
}

void QAnaWin::Action()
{
    // Uses the row's value, as the index of row "2" would be 1.
    mHex = mID + QStringLiteral("00") + QuestModule::Int16toHex(RowValue()) + QStringLiteral("00000000");
}
