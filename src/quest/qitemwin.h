#pragma once
// The box picker "ITEM": box 0 and boxes A to G, named in the variant in
// use. Mode 1 goes on to the operation of a box arithmetic line (QHowWin)
// and gives its whole record; any other mode gives the box number as four
// hex digits. Opening it brings the listing's box names up to the variant.

#include "quest/questlistpicker.h"

class QItemWin : public QuestListPicker {
public:
    explicit QItemWin(QuestPickerHost& host);

    QString DoCmd(QuestPicker* parent, int mode);

    int mType = 0;

protected:
    void Action() override;
    bool StaysOpenWithoutRow() const override { return true; }
};
