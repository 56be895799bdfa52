/*
 * Converts one tokenised BASIC statement into a record and its hex text. ConvQuest fixes the
 * order: CheckCmd rewrites mData, JamToQuest builds mMem from the rewritten tokens, and the bytes
 * are then printed into mHex. CheckCmd and JamToQuest both add to mProblems, which is not emptied
 * here, so a reused object would keep earlier notes.
 */
#include "quest/questclass.h"

#include "quest/questjamtoquest.h"
#include "syntax/asciicase.h"

#include <QCoreApplication>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("QuestClass", text);
}

bool IsAnyOf(const QString& token, std::initializer_list<QStringView> words)
{
    for (QStringView word : words)
        if (RegModule::EqualIgnoringAsciiCase(token, word))
            return true;
    return false;
}

// Statements whose first word says what they are.
bool IsCommandWord(const QString& token)
{
    // SCR is also a value word. In SCR 1,2 it comes first and CheckCmd leaves the tokens alone; in
    // [0]=SCR 1,2 the box comes first and the prefix is removed.
    return IsAnyOf(token, {u"LED", u"OUT", u"OUTP", u"PWM", u"WAIT", u"WAITMS", u"GOTO", u"IF", u"PRINT", u"?",
                           u"LOCATE", u"LC", u"SCR", u"LRUN", u"CLS", u"BEEP", u"CLT", u"END", u"RadioT",
                           u"CHANNEL", u"CH", u"DRAW"});
}

// The words of the commands that put a value into box 0.
bool IsFunctionWord(const QString& token)
{
    return IsAnyOf(token, {u"RND", u"IN", u"ANA", u"TICK", u"BTN", u"AccelX", u"AccelY", u"AccelZ", u"MagnetX",
                           u"MagnetY", u"MagnetZ", u"TEMP", u"RadioR"});
}

// Value commands that take more than one argument or an axis number.
bool IsValueWord(const QString& token)
{
    return IsFunctionWord(token) || IsAnyOf(token, {u"SCR", u"Accel", u"Magnet"});
}

} // namespace

void QuestClass::ConvQuest()
{
    CheckCmd();
    ConvQuestMem();
    ConvQuestHex();
}

void QuestClass::CheckCmd()
{
    const qsizetype separator = mData.indexOf(QStringLiteral(":"));
    if (separator >= 0) {
        mProblems << tr("A line holds one command: \"%1\" was left out.").arg(mData.mid(separator).join(u' '));
        mData = mData.mid(0, separator);
    }
    // Command words are ruled out first, so the = inside an IF is not taken for an assignment.
    if (mData.isEmpty() || IsCommandWord(mData.at(0)) || mData.size() < 3)
        return;
    if (IsFunctionWord(mData.at(2))) {
        if (!QuestModule::IsBoxZero(mData.at(0)) || mData.at(1) != u"=")
            mProblems << tr("%1 puts its value into box 0, not into %2.").arg(mData.at(2), mData.at(0));
        // The prefix goes even when the box is wrong, since the value lands in box 0 anyway; the
        // note tells the user.
        mData.remove(0, 2);
        if (mData.size() == 1 && RegModule::EqualIgnoringAsciiCase(mData.at(0), u"BTN"))
            mData.append(QStringLiteral("0"));
        return;
    }
    // A plain assignment such as A=5 has three tokens and keeps its =, which JamToQuest needs as
    // the operator.
    if (mData.at(1) != u"=" || mData.size() == 3)
        return;
    if (IsValueWord(mData.at(2))) {
        if (!QuestModule::IsBoxZero(mData.at(0)))
            mProblems << tr("%1 puts its value into box 0, not into %2.").arg(mData.at(2), mData.at(0));
    } else if (mData.size() >= 4 && QuestModule::ConvHakoToNum(mData.at(0)) != QuestModule::ConvHakoToNum(mData.at(2))) {
        // B=A+1 is noted as being written A=A+1.
        mProblems << tr("Box arithmetic changes the box it reads: %1 is written as %2.")
                         .arg(mData.join(QString()), mData.mid(2, 1).join(QString()) + u'=' + mData.mid(2).join(QString()));
    }
    // A=A+1 becomes A+1, so the operator is again the second token, where JamToQuest looks for it.
    mData.remove(0, 2);
}

void QuestClass::ConvQuestMem()
{
    mMem = QuestModule::JamToQuest(mData, &mProblems);
}

void QuestClass::ConvQuestHex()
{
    mHex.clear();
    // Bytes go out in record order, so two-byte arguments show their low byte first.
    for (int i = 0; i < QuestModule::kRecordBytes; ++i)
        mHex += MemUint8ToHex(i);
}

QString QuestClass::MemUint8ToHex(int i) const
{
    return QuestModule::HEX2(mMem[size_t(i)]);
}
