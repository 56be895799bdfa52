#pragma once
// The port of PWM, 2 to 5, then its value (QPwmFrqWin).

#include "quest/questlistpicker.h"

class QPwmWin : public QuestListPicker {
public:
    explicit QPwmWin(QuestPickerHost& host);

    QString DoCmd(QuestPicker* parent, const QString& id);

    QString mID;

protected:
    void Action() override;
};
