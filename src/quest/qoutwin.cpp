/*
 * Lets the user choose an output value and turns the choice into a record whose first argument
 * holds it. DoCmd prepares the list and the id before Show; Action then uses the row's own number
 * or opens a second picker, and leaves mHex alone when that picker returns nothing.
 */
#include "quest/qoutwin.h"

#include "quest/qitemwin.h"
#include "quest/qnumwin.h"
#include "quest/questlanguage.h"
#include "quest/questrecord.h"

namespace L = QuestLanguage;

namespace {
// Rows 0 to 4 carry their own value, so these row numbers must follow the list in the constructor.
constexpr int kFixedRows = 5;
constexpr int kNumberRow = 5;
constexpr int kLargestOut = 1024;
}

QOutWin::QOutWin(QuestPickerHost& host)
    : QuestListPicker(host, QStringLiteral("OUT"), {QSize(110, 180), true},
                      {QStringLiteral("33"), QStringLiteral("18"), QStringLiteral("17"), QStringLiteral("34"),
                       QStringLiteral("0"), QStringLiteral("NUMBER"), QStringLiteral("ITEM")})
{
}

QString QOutWin::DoCmd(QuestPicker* parent, const QString& id)
{
    L::SetReplaceMenu(lb(), L::gQNum);
    L::SetReplaceMenu(lb(), L::gQItem);
    lb().SetListIndex(0);
    mID = id;
    return Show(parent);
}

void QOutWin::Action()
{
    const QString rest = QStringLiteral("00000000");
    const int row = lb().ListIndex();
    if (row < kFixedRows) {
        mHex = mID + QStringLiteral("00") + QuestModule::Int16toHex(RowValue()) + rest;
    } else if (row == kNumberRow) {
        const QString value = QNumWin(Host()).DoCmd(this, 0, kLargestOut);
        if (!value.isEmpty())
            mHex = mID + QStringLiteral("00") + value + rest;
    } else {
        const QString box = QItemWin(Host()).DoCmd(this, 0);
        // Flag 01 marks argument 1 as a box number instead of a value.
        if (!box.isEmpty())
            mHex = mID + QStringLiteral("01") + box + rest;
    }
}
