#pragma once
// The value of PWM on its port: 100, 150, 200, a number (0 to 32767) or a box.

#include "quest/questlistpicker.h"

class QPwmFrqWin : public QuestListPicker {
public:
    explicit QPwmFrqWin(QuestPickerHost& host);

    // port: four hex digits, the first argument of the record.
    QString DoCmd(QuestPicker* parent, const QString& id, const QString& port);

    QString mID;
    QString mArg1;

protected:
    void Action() override;
};
