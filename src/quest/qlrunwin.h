#pragma once
// The program LRUN starts, "Which?": journey 0 to 7.

#include "quest/questlistpicker.h"

class QLRunWin : public QuestListPicker {
public:
    explicit QLRunWin(QuestPickerHost& host);

    QString DoCmd(QuestPicker* parent, const QString& id);

    QString mID;

protected:
    void Action() override;
};
