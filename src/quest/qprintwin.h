#pragma once
// What PRINT shows: one of the 32 board characters 255 down to 224 (each
// row its board glyph), a blank, or a box.

#include "quest/questlistpicker.h"

class QPrintWin : public QuestListPicker {
public:
    explicit QPrintWin(QuestPickerHost& host);

    QString DoCmd(QuestPicker* parent, const QString& id);

    QString mID;

protected:
    void Action() override;
};
