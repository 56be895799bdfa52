#pragma once
// The value of OUT: one of five fixed values, a number (0 to 1024) or a box.

#include "quest/questlistpicker.h"

class QOutWin : public QuestListPicker {
public:
    explicit QOutWin(QuestPickerHost& host);

    QString DoCmd(QuestPicker* parent, const QString& id);

    QString mID;

protected:
    void Action() override;
};
