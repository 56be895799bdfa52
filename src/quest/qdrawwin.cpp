/*
 * Keeps the picture as bits in three words, which clicks flip and a confirmation writes out as the
 * three arguments of one DRAW record.
 */
#include "quest/qdrawwin.h"

#include "quest/questlanguage.h"
#include "quest/questrecord.h"

namespace {
constexpr int kReturn = 13;
constexpr int kLineFeed = 10;
constexpr int kEscape = 27;
constexpr int kDotsPerWord = 10;
}

QDrawWin::QDrawWin(QuestPickerHost& host) : QuestPicker(host, QStringLiteral("DRAW"), {QSize(180, 200), true}) {}

QString QDrawWin::DoCmd(QuestPicker* parent, const QString& id)
{
    mID = id;
    return Show(parent);
}

bool QDrawWin::IsOn(int dot) const
{
    // The range is tested first, so a dot outside 0 to 24 reads as off and never indexes mV. Dot
    // 13 is bit 3 of word 1.
    return dot >= 0 && dot < kDots && (mV[size_t(dot / kDotsPerWord)] >> (dot % kDotsPerWord)) & 1;
}

QString QDrawWin::DBtnCaption() const
{
    return QuestLanguage::gQLn > 0 ? QStringLiteral(u"けってい") : QStringLiteral("OK");
}

bool QDrawWin::qd_MouseDown(int index)
{
    // XOR flips just this dot's bit.
    if (index >= 0 && index < kDots)
        mV[size_t(index / kDotsPerWord)] ^= 1 << (index % kDotsPerWord);
    return false;
}

void QDrawWin::DBtn_Action()
{
    // Ignores a confirmation that arrives after the window has closed.
    if (IsClosed())
        return;
    // With only dot 13 on, mV[1] is 8 and the arguments are "0000", "0800", "0000".
    mHex = mID + QStringLiteral("00") + QuestModule::Int16toHex(mV[0]) + QuestModule::Int16toHex(mV[1])
           + QuestModule::Int16toHex(mV[2]);
    Close();
}

bool QDrawWin::Event_KeyDown(int code)
{
    if (code == kEscape) {
        mHex.clear();
        Close();
    } else if (code == kReturn || code == kLineFeed) {
        DBtn_Action();
    }
    return false;
}

bool QDrawWin::Event_MouseDown(bool contextual)
{
    if (!contextual)
        return false;
    Close();
    return true;
}
