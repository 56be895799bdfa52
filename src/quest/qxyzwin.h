#pragma once
// The axis of ACCEL and MAGNET: X, Y or Z; gives the whole record.

#include "quest/questlistpicker.h"

class QXYZWin : public QuestListPicker {
public:
    explicit QXYZWin(QuestPickerHost& host);

    QString DoCmd(QuestPicker* parent, const QString& id);

    QString mID;

protected:
    void Action() override;
};
