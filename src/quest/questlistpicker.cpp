/*
 * Turns keys and clicks on a list into one choice or a cancel. Both meet in Choose, which runs the
 * subclass's Action to build mHex and then closes, while Cancel empties mHex first.
 */
#include "quest/questlistpicker.h"

#include "quest/questjamtoquest.h"

#include <cmath>

namespace {
constexpr int kReturn = 13;
constexpr int kLineFeed = 10;
constexpr int kEscape = 27;
}

QuestListPicker::QuestListPicker(QuestPickerHost& host, const QString& title, const Frame& frame,
                                 const QStringList& rows, const ListLook& look)
    : QuestPicker(host, title, frame), mList(rows), mLook(look)
{
}

bool QuestListPicker::lb_KeyDown(int code)
{
    if (code == kReturn || code == kLineFeed)
        Choose();
    else if (code == kEscape)
        Cancel();
    return false;
}

bool QuestListPicker::lb_CellClick(int row, bool contextual)
{
    if (contextual) {
        Cancel();
        return true;
    }
    // A row outside the list clears the selection, and Choose then treats the click as a choice
    // without a row.
    mList.SetListIndex(row);
    Choose();
    return false;
}

void QuestListPicker::Choose()
{
    if (IsClosed())
        return;
    if (mList.ListIndex() < 0) {
        if (!StaysOpenWithoutRow())
            Cancel();
        return;
    }
    Action();
    Close();
}

void QuestListPicker::Cancel()
{
    mHex.clear();
    Close();
}

int QuestListPicker::RowValue() const
{
    return int(std::trunc(QuestModule::QuestTokenValue(mList.Text(mList.ListIndex()))));
}
