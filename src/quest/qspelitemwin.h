#pragma once
// The first picker of the chain, "Spell or Item": a command (SPELL, the
// command list) or a box arithmetic line (ITEM, the box picker). DoCmd
// runs the whole chain and gives one record's 16 hex digits, or "" when
// nothing was built.

#include "quest/questlistpicker.h"

class QSpelItemWin : public QuestListPicker {
public:
    explicit QSpelItemWin(QuestPickerHost& host);

    // prg: the readable listing, for the jump-target picker down the chain.
    QString DoCmd(const QString& prg);

    QString mPrg;

protected:
    void Action() override;
};
