/*
 * Completes a record whose first argument, the port, was chosen before. DoCmd keeps the port
 * digits and the id for Action, which puts a fixed number, a typed number or a box into argument 2
 * and fills argument 3 with zeros. When the number or box picker returns nothing, mHex stays as it
 * was.
 */
#include "quest/qpwmfrqwin.h"

#include "quest/qitemwin.h"
#include "quest/qnumwin.h"
#include "quest/questlanguage.h"
#include "quest/questrecord.h"

namespace L = QuestLanguage;

namespace {
// Rows 0 to 2 are values; another value in the constructor means raising both row constants.
constexpr int kFixedRows = 3;
constexpr int kNumberRow = 3;
constexpr int kMaxValue = 32767;
}

QPwmFrqWin::QPwmFrqWin(QuestPickerHost& host)
    : QuestListPicker(host, QStringLiteral("PWM FREQ"), {QSize(110, 130), true},
                      {QStringLiteral("100"), QStringLiteral("150"), QStringLiteral("200"), QStringLiteral("NUMBER"),
                       QStringLiteral("ITEM")})
{
}

QString QPwmFrqWin::DoCmd(QuestPicker* parent, const QString& id, const QString& port)
{
    L::SetReplaceMenu(lb(), L::gQNum);
    L::SetReplaceMenu(lb(), L::gQItem);
    lb().SetListIndex(0);
    mID = id;
    mArg1 = port;
    return Show(parent);
}

void QPwmFrqWin::Action()
{
    const QString zero = QStringLiteral("0000");
    const int row = lb().ListIndex();
    if (row < kFixedRows) {
        mHex = mID + QStringLiteral("00") + mArg1 + QuestModule::Int16toHex(RowValue()) + zero;
    } else if (row == kNumberRow) {
        const QString value = QNumWin(Host()).DoCmd(this, 0, kMaxValue);
        if (!value.isEmpty())
            mHex = mID + QStringLiteral("00") + mArg1 + value + zero;
    } else {
        const QString box = QItemWin(Host()).DoCmd(this, 0);
        // Flag 04 marks argument 2 as a box, while the port in argument 1 stays a plain number.
        if (!box.isEmpty())
            mHex = mID + QStringLiteral("04") + mArg1 + box + zero;
    }
}
