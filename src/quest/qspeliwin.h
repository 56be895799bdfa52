#pragma once
// The command list "SPELL": the IchigonQuest commands (with the micro:Dake
// option also ACCEL to DRAW); a choice opens the command's argument picker,
// or gives the fixed record of a command without arguments.

#include "quest/questlistpicker.h"

class QSpelItemWin;

class QSpelIWin : public QuestListPicker {
public:
    explicit QSpelIWin(QuestPickerHost& host);

    QString DoCmd(QSpelItemWin* parent);

    QString mPrg;

protected:
    void Action() override;
};
