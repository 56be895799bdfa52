/*
 * Turns one value, typed as a number or picked as a box, into a record with that value in the
 * argument that mAp selects. For LC and SCR, Action opens a second QWhatWin for Y and merges the
 * two records.
 */
#include "quest/qwhatwin.h"

#include "quest/qitemwin.h"
#include "quest/qnumwin.h"
#include "quest/questlanguage.h"
#include "quest/questrecord.h"

namespace L = QuestLanguage;

namespace {
constexpr int kMaxValue = 32767;
}

QWhatWin::QWhatWin(QuestPickerHost& host)
    : QuestListPicker(host, QStringLiteral("What?"), {QSize(120, 55), false},
                      {QStringLiteral("NUMBER"), QStringLiteral("ITEM")})
{
}

QString QWhatWin::DoCmd(QuestPicker* parent, const QString& code, const QString& flagCode, const QString& title)
{
    L::SetReplaceMenu(lb(), L::gQNum);
    L::SetReplaceMenu(lb(), L::gQItem);
    lb().SetListIndex(0);
    mID = code;
    mAp = flagCode;
    if (!title.isEmpty())
        SetTitle(title);
    return Show(parent);
}

std::pair<int, int> QWhatWin::NumberRange() const
{
    // The first hex pair of mID decides the limits; they bind typed numbers only, since Action
    // doesn't consult them for a box.
    const int code = QuestModule::HexPairValue(mID, 0);
    if (code == QuestModule::kRND)
        return {1, 4};
    if (code == QuestModule::kLC || code == QuestModule::kSCR)
        return {0, 31};
    if (code == 0)  // the Y step of LC and SCR
        return {0, 23};
    return {0, kMaxValue};
}

void QWhatWin::Action()
{
    QString value;
    QString flags;
    if (lb().ListIndex() == 0) {
        const auto [min, max] = NumberRange();
        value = QNumWin(Host()).DoCmd(this, min, max);
        flags = QStringLiteral("00");
    } else {
        value = QItemWin(Host()).DoCmd(this, 0);
        flags = mAp;
    }
    if (value.isEmpty())
        return;
    const QString zero = QStringLiteral("0000");
    // mAp picks the position even for a number, whose flag digits are 00. With mAp 04 a box gives
    // mID, 04, 0000, the value, 0000.
    if (mAp == u"01")
        mHex = mID + flags + value + zero + zero;
    else if (mAp == u"04")
        mHex = mID + flags + zero + value + zero;
    else if (mAp == u"10")
        mHex = mID + flags + zero + zero + value;
    else
        return;

    const int code = QuestModule::HexPairValue(mID, 0);
    if (code == QuestModule::kLC || code == QuestModule::kSCR) {
        // The code 00 gives Y the range 0 to 23 and keeps the nested picker from asking for a
        // further Y. Cancelling Y clears mHex, so the first value is dropped too.
        const QString y = QWhatWin(Host()).DoCmd(this, QStringLiteral("00"), QStringLiteral("04"), QStringLiteral("Y?"));
        mHex = y.isEmpty() ? QString() : QuestModule::MargeQCode(mHex, y, QString());
    }
}
