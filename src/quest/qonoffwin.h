#pragma once
// "ON OFF ITEM": on (1), off (0) or a box, for LED's state and OUTP's level.

#include "quest/questlistpicker.h"

class QOnOffWin : public QuestListPicker {
public:
    explicit QOnOffWin(QuestPickerHost& host);

    // ap: "01", "04" or "10", the argument the value fills and its box flag.
    QString DoCmd(QuestPicker* parent, const QString& id, const QString& ap);

    QString mID;
    QString mAp;

protected:
    void Action() override;
};
