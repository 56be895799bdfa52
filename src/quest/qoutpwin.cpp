/*
 * Builds a port output record in two steps, the port here and the level in QOnOffWin. Action makes
 * one record with the port in argument 1, gets another with the level in argument 2 and merges
 * them; if the second comes back empty, mHex stays untouched.
 */
#include "quest/qoutpwin.h"

#include "quest/qonoffwin.h"
#include "quest/questrecord.h"

QOutpWin::QOutpWin(QuestPickerHost& host)
    : QuestListPicker(host, QStringLiteral("OUTP"), {QSize(64, 155), true},
                      {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                       QStringLiteral("5"), QStringLiteral("6")})
{
}

QString QOutpWin::DoCmd(QuestPicker* parent, const QString& id)
{
    lb().SetListIndex(0);
    mID = id;
    return Show(parent);
}

void QOutpWin::Action()
{
    const QString base = mID + QStringLiteral("00") + QuestModule::Int16toHex(RowValue()) + QStringLiteral("00000000");
    // "04" puts the level in argument 2, clear of the port.
    const QString state = QOnOffWin(Host()).DoCmd(this, mID, QStringLiteral("04"));
    if (!state.isEmpty())
        mHex = QuestModule::MargeQCode(base, state, QString());
}
