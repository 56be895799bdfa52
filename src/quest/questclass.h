#pragma once
// One IchigonQuest BASIC statement on its way to a command record: its
// tokens, brought into the form of its command, then the record and the
// record's 16 hex digits. One object converts one statement.

#include "quest/questrecord.h"

#include <QStringList>

class QuestClass {
public:
    virtual ~QuestClass() = default;

    // The statement's tokens: words, numbers, box names, operators, commas
    // and string literals (with their quotes); no line number, blank, line
    // end, bracket or THEN. Filled by the caller before ConvQuest.
    QStringList mData;
    // The record, after ConvQuest.
    QuestMem mMem{};
    // The record's 16 upper-case hex digits, after ConvQuest.
    QString mHex;
    // What the record could not hold as the statement was written, one text
    // each; empty when the record says exactly what the statement says.
    QStringList mProblems;

    // CheckCmd, ConvQuestMem and ConvQuestHex, in this order.
    virtual void ConvQuest();
    // Brings mData into the form of its command: a second statement after
    // ":" goes (noted); a value command loses the "box =" in front of it (its
    // value always goes to box 0); box arithmetic keeps its right-hand side.
    void CheckCmd();
    void ConvQuestMem();
    void ConvQuestHex();
    // The two hex digits of byte i of mMem.
    QString MemUint8ToHex(int i) const;
};
