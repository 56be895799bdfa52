#pragma once
// The button BTN tests: BUTTON (any), UP, DOWN, LEFT, RIGHT or ENTER.

#include "quest/questlistpicker.h"

class QBtnWin : public QuestListPicker {
public:
    explicit QBtnWin(QuestPickerHost& host);

    QString DoCmd(QuestPicker* parent, const QString& id);

    QString mID;

protected:
    void Action() override;
};
