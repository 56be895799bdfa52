#pragma once
// The line edit menu of a clicked program line: MODIFY, INSERT, DELETE,
// DELETE EMPTY LINE, DELETE ALL, COPY. It gives the chosen row, -1 when
// cancelled; the editor carries the operation out (QuestLineEdit).

#include "quest/questlistpicker.h"

class QModifyWin : public QuestListPicker {
public:
    enum Row { kModify = 0, kInsert, kDelete, kDeleteEmptyLine, kDeleteAll, kCopy };

    explicit QModifyWin(QuestPickerHost& host);

    // Shows the menu where its opener placed it; returns mType.
    int DoCmd();

    int mType = -1;

protected:
    void Action() override;
};
