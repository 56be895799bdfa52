#pragma once
// The radio channel of CH: 0 to 3, a number (0 to 24) or a box.

#include "quest/questlistpicker.h"

class QChWin : public QuestListPicker {
public:
    explicit QChWin(QuestPickerHost& host);

    QString DoCmd(QuestPicker* parent, const QString& id);

    QString mID;

protected:
    void Action() override;
};
