/*
 * Lists eight numbered journeys and turns the chosen row into an LRUN record.
 */
#include "quest/qlrunwin.h"

#include "quest/questlanguage.h"
#include "quest/questrecord.h"

namespace {

constexpr int kJourneys = 8;

QStringList DesignRows()
{
    QStringList rows;
    for (int slot = 0; slot < kJourneys; ++slot)
        rows << QStringLiteral("JOURNEY%1").arg(slot);
    return rows;
}

} // namespace

QLRunWin::QLRunWin(QuestPickerHost& host)
    : QuestListPicker(host, QStringLiteral("Which?"), {QSize(140, 205), false}, DesignRows())
{
}

QString QLRunWin::DoCmd(QuestPicker* parent, const QString& id)
{
    // One word list serves all eight rows, since each row is that word followed by its number.
    QuestLanguage::SetReplaceMenuPartially(lb(), QuestLanguage::gQJourney);
    lb().SetListIndex(0);
    mID = id;
    return Show(parent);
}

void QLRunWin::Action()
{
    // The row index is the journey number: JOURNEY5 gives "0500" after mID and "00".
    mHex = mID + QStringLiteral("00") + QuestModule::Int16toHex(lb().ListIndex()) + QStringLiteral("00000000");
}
