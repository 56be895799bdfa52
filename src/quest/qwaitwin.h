#pragma once
// WAIT: half a second, one or two seconds, a number of the board's own
// WAIT units (0 to 32767) or as many units as a box holds.

#include "quest/questlistpicker.h"

class QWaitWin : public QuestListPicker {
public:
    explicit QWaitWin(QuestPickerHost& host);

    QString DoCmd(QuestPicker* parent, const QString& id);

    QString mID;

protected:
    void Action() override;
};
