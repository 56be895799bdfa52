#pragma once
// The input port, 1 to 4, that IN reads into box 0.

#include "quest/questlistpicker.h"

class QInWin : public QuestListPicker {
public:
    explicit QInWin(QuestPickerHost& host);

    QString DoCmd(QuestPicker* parent, const QString& id);

    QString mID;

protected:
    void Action() override;
};
