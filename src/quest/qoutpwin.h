#pragma once
// The port of OUTP, 1 to 6, then its level through the ON/OFF picker.

#include "quest/questlistpicker.h"

class QOutpWin : public QuestListPicker {
public:
    explicit QOutpWin(QuestPickerHost& host);

    QString DoCmd(QuestPicker* parent, const QString& id);

    QString mID;

protected:
    void Action() override;
};
