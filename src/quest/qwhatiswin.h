#pragma once
// "What is #?": how GOIF compares box 0 (equal, over, under, unequal), then
// the number (0 to 32767); gives the GOIF record.

#include "quest/questlistpicker.h"

class QWhatIsWin : public QuestListPicker {
public:
    explicit QWhatIsWin(QuestPickerHost& host);

    // target: the jump target, four hex digits.
    QString DoCmd(QuestPicker* parent, const QString& code, const QString& target);

    QString mID;
    QString mA1;

protected:
    void Action() override;
};
