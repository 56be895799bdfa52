/*
 * Builds a WAIT record from one choice in a five-row list. DoCmd puts the rows into the language
 * in use, selects the first and keeps the record's leading digits in mID. Action then joins mID, a
 * box flag and three arguments into mHex.
 */
#include "quest/qwaitwin.h"

#include "quest/qitemwin.h"
#include "quest/qnumwin.h"
#include "quest/questlanguage.h"
#include "quest/questrecord.h"

namespace L = QuestLanguage;

namespace {
constexpr int kTimes[] = {500, 1000, 2000};
// Rows below this one index kTimes directly, so the list's first three rows and kTimes must keep
// the same order.
constexpr int kNumberRow = 3;
constexpr int kMaxValue = 32767;
}

QWaitWin::QWaitWin(QuestPickerHost& host)
    : QuestListPicker(host, QStringLiteral("WAIT"), {QSize(130, 130), true},
                      {QStringLiteral("0.5 sec"), QStringLiteral("1 sec"), QStringLiteral("2 sec"),
                       QStringLiteral("NUMBER"), QStringLiteral("ITEM")})
{
}

QString QWaitWin::DoCmd(QuestPicker* parent, const QString& id)
{
    L::SetReplaceMenuPartially(lb(), L::gQSec);
    L::SetReplaceMenu(lb(), L::gQNum);
    L::SetReplaceMenu(lb(), L::gQItem);
    lb().SetListIndex(0);
    mID = id;
    return Show(parent);
}

void QWaitWin::Action()
{
    const QString zero = QStringLiteral("0000");
    const QString units = QStringLiteral("0100");
    const int row = lb().ListIndex();
    if (row < kNumberRow) {
        mHex = mID + QStringLiteral("00") + QuestModule::Int16toHex(kTimes[row]) + zero + zero;
    } else if (row == kNumberRow) {
        // A cancelled QNumWin gives an empty string, and mHex then stays as it was.
        const QString value = QNumWin(Host()).DoCmd(this, 0, kMaxValue);
        if (!value.isEmpty())
            mHex = mID + QStringLiteral("00") + value + units + zero;
    } else {
        const QString box = QItemWin(Host()).DoCmd(this, 0);
        if (!box.isEmpty())
            mHex = mID + QStringLiteral("01") + box + units + zero;
    }
}
