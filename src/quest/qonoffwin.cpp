/*
 * Builds a command record around a level that is on, off or held in a box. DoCmd stores the id and
 * the argument selector before Show, because Action needs both when a row is chosen. Action writes
 * mHex as id, flags and three four-digit arguments, with the level in the argument that mAp
 * selects.
 */
#include "quest/qonoffwin.h"

#include "quest/qitemwin.h"
#include "quest/questlanguage.h"

namespace L = QuestLanguage;

namespace {
constexpr int kOnRow = 0;
constexpr int kOffRow = 1;
}

QOnOffWin::QOnOffWin(QuestPickerHost& host)
    : QuestListPicker(host, QStringLiteral("ON OFF ITEM"), {QSize(80, 80), true},
                      {QStringLiteral("ON"), QStringLiteral("OFF"), QStringLiteral("ITEM")})
{
}

QString QOnOffWin::DoCmd(QuestPicker* parent, const QString& id, const QString& ap)
{
    L::SetReplaceMenu(lb(), L::gQOn);
    L::SetReplaceMenu(lb(), L::gQOff);
    L::SetReplaceMenu(lb(), L::gQItem);
    lb().SetListIndex(0);
    mID = id;
    mAp = ap;
    return Show(parent);
}

void QOnOffWin::Action()
{
    QString value;
    QString flags = QStringLiteral("00");
    if (lb().ListIndex() == kOnRow) {
        // The low byte comes first, so 1 is written 0100; LED with ON gives 0100010000000000.
        value = QStringLiteral("0100");
    } else if (lb().ListIndex() == kOffRow) {
        value = QStringLiteral("0000");
    } else {
        value = QItemWin(Host()).DoCmd(this, 0);
        // The selector doubles as the flag byte: "04" says that argument 2 holds a box number. An
        // empty box result leaves mHex untouched.
        flags = mAp;
        if (value.isEmpty())
            return;
    }
    const QString zero = QStringLiteral("0000");
    if (mAp == u"01")
        mHex = mID + flags + value + zero + zero;
    else if (mAp == u"04")
        mHex = mID + flags + zero + value + zero;
    else if (mAp == u"10")
        mHex = mID + flags + zero + zero + value;
}
