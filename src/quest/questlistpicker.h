#pragma once
// An IchigonQuest picker that is one list of words: Return (or a line
// feed) or a plain click on a row chooses, Escape or a contextual click
// cancels. A choice runs Action, which builds mHex, opening the next picker
// where the chain goes on, and closes the picker. A cancel anywhere in the
// chain gives "" all the way up: no part of a record ever comes back.

#include "quest/questpicker.h"
#include "quest/questpickerlist.h"

#include <QStringList>

// The look of a picker's list: row height in pixels, font size in pixels.
struct QuestListLook {
    int rowHeight = 25;
    int pixelSize = 14;
    bool verticalScroll = false;
};

class QuestListPicker : public QuestPicker {
public:
    using ListLook = QuestListLook;

    QuestListPicker(QuestPickerHost& host, const QString& title, const Frame& frame, const QStringList& rows,
                    const ListLook& look = {});

    Kind PickerKind() const override { return Kind::List; }
    ListLook Look() const { return mLook; }

    QuestPickerList& lb() { return mList; }
    const QuestPickerList& lb() const { return mList; }

    // A key in the list by its character code; false: the list still takes
    // the key (the arrow keys move the selection).
    bool lb_KeyDown(int code);
    // A click on a row; true when the click was the picker's alone (a
    // contextual click, which cancels).
    bool lb_CellClick(int row, bool contextual);

protected:
    // Builds mHex from the selected row (there is one) and closes.
    virtual void Action() = 0;
    // Whether a choice while no row is selected leaves the picker open
    // (else it closes, giving "").
    virtual bool StaysOpenWithoutRow() const { return false; }
    // The number at the start of the selected row's text.
    int RowValue() const;
    // Cancels: "" and closed.
    virtual void Cancel();

private:
    void Choose();

    QuestPickerList mList;
    ListLook mLook;
};
