#pragma once
// The analog input, 0 or 2, that ANA reads into box 0.

#include "quest/questlistpicker.h"

class QAnaWin : public QuestListPicker {
public:
    explicit QAnaWin(QuestPickerHost& host);

    QString DoCmd(QuestPicker* parent, const QString& id);

    QString mID;

protected:
    void Action() override;
};
