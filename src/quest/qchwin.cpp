/*
 * Builds a CH record either straight from one of the first four rows or from a second picker,
 * opened on top of this one, that supplies a number or a box.
 */
#include "quest/qchwin.h"

#include "quest/qitemwin.h"
#include "quest/qnumwin.h"
#include "quest/questlanguage.h"
#include "quest/questrecord.h"

namespace L = QuestLanguage;

namespace {
constexpr int kFixedRows = 4;
// The same 4 in two roles: above it counts the fixed rows, here it is the index of the row after
// them.
constexpr int kNumberRow = 4;
constexpr int kLastChannel = 24;
}

QChWin::QChWin(QuestPickerHost& host)
    : QuestListPicker(host, QStringLiteral("CH"), {QSize(110, 155), true},
                      {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                       QStringLiteral("NUMBER"), QStringLiteral("ITEM")})
{
}

QString QChWin::DoCmd(QuestPicker* parent, const QString& id)
{
    L::SetReplaceMenu(lb(), L::gQNum);
    L::SetReplaceMenu(lb(), L::gQItem);
    lb().SetListIndex(0);
    mID = id;
    return Show(parent);
}

void QChWin::Action()
{
    const QString rest = QStringLiteral("00000000");
    const int row = lb().ListIndex();
    if (row < kFixedRows) {
        // Rows 0 to 3 equal their channel, so the index goes in directly.
        mHex = mID + QStringLiteral("00") + QuestModule::Int16toHex(row) + rest;
    } else if (row == kNumberRow) {
        const QString value = QNumWin(Host()).DoCmd(this, 0, kLastChannel);
        // An empty answer means the number entry was cancelled; mHex is then left alone, so no
        // record without a channel is made.
        if (!value.isEmpty())
            mHex = mID + QStringLiteral("00") + value + rest;
    } else {
        const QString box = QItemWin(Host()).DoCmd(this, 0);
        // "01" in place of "00" marks the argument as a box number.
        if (!box.isEmpty())
            mHex = mID + QStringLiteral("01") + box + rest;
    }
}
