/*
 * Holds the entry as text in mNum, which the arrows rewrite and which is turned into a number only
 * when needed. Return, line feed and OK all end in DoAction(), which checks the range before it
 * closes the window.
 */
#include "quest/qnumwin.h"

#include "quest/questjamtoquest.h"
#include "quest/questlanguage.h"
#include "quest/questrecord.h"
#include "services/messageservice.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {
constexpr int kReturn = 13;
constexpr int kLineFeed = 10;
constexpr int kEscape = 27;
// Just below 2^53, so a double holds every whole number up to here exactly.
constexpr double kWholeLimit = 9.0e15;
}

QNumWin::QNumWin(QuestPickerHost& host) : QuestPicker(host, QStringLiteral("NUMBER"), {QSize(160, 90), true}) {}

QString QNumWin::DoCmd(QuestPicker* parent, int min, int max)
{
    mMin = min;
    mMax = max;
    return Show(parent);
}

QString QNumWin::DBtnCaption() const
{
    return QuestLanguage::gQLn > 0 ? QStringLiteral(u"けってい") : QStringLiteral("OK");
}

bool QNumWin::num_KeyDown(int code)
{
    if (code == kReturn || code == kLineFeed) {
        DoAction();
    } else if (code == kEscape) {
        mHex.clear();
        Close();
    }
    return false;
}

qint64 QNumWin::Whole() const
{
    const double value = std::trunc(QuestModule::QuestTokenValue(mNum));
    // The clamp comes before the cast, because converting a double too large for qint64 is
    // undefined. Fractions are cut toward zero: -2.7 counts as -2.
    return qint64(std::clamp(value, -kWholeLimit, kWholeLimit));
}

void QNumWin::UpDownArrows1_Up()
{
    // The arrows may step past the range; it is checked only on confirming.
    mNum = QString::number(Whole() + 1);
}

void QNumWin::UpDownArrows1_Down()
{
    mNum = QString::number(Whole() - 1);
}

void QNumWin::DBtn_Action()
{
    DoAction();
}

bool QNumWin::Event_MouseDown(bool contextual)
{
    if (!contextual)
        return false;
    Close();
    return true;
}

void QNumWin::DoAction()
{
    if (IsClosed())
        return;
    const qint64 value = Whole();
    // For a channel from 0 to 24, an entry of 30 is reported here and the window stays open with
    // mHex untouched.
    if (value < mMin || value > mMax) {
        AppModule::Message(QCoreApplication::translate("QNumWin", "Enter a number from %1 to %2.").arg(mMin).arg(mMax),
                           QCoreApplication::translate("QNumWin", "%1 lies beyond them.").arg(mNum));
        return;
    }
    mHex = QuestModule::Int16toHex(value);
    Close();
}
