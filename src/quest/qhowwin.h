#pragma once
// The operation of a box arithmetic line, "HOW?": LET, ADD, SUB, MUL, DIV or
// MOD on the target box, then the value (QWhatWin); gives the whole record,
// "" when anything on the way was cancelled.

#include "quest/questlistpicker.h"

class QHowWin : public QuestListPicker {
public:
    explicit QHowWin(QuestPickerHost& host);

    // targetBox: the box as four hex digits, as the box picker gave it.
    QString DoCmd(QuestPicker* parent, const QString& targetBox);

    QString mA1;

protected:
    void Action() override;
    bool StaysOpenWithoutRow() const override { return true; }
};
