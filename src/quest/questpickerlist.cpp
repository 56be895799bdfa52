/*
 * Keeps texts and tags as parallel lists: whatever adds or removes rows must change both. Writes
 * to a row outside the list are ignored.
 */
#include "quest/questpickerlist.h"

#include <algorithm>

QuestPickerList::QuestPickerList(const QStringList& rows) : mTexts(rows), mTags(rows.size(), QString()) {}

void QuestPickerList::SetText(int row, const QString& text)
{
    if (row >= 0 && row < RowCount())
        mTexts[row] = text;
}

void QuestPickerList::SetTag(int row, const QString& tag)
{
    if (row >= 0 && row < RowCount())
        mTags[row] = tag;
}

void QuestPickerList::DeleteAllRows()
{
    mTexts.clear();
    mTags.clear();
    mSelected = -1;
}

void QuestPickerList::AddRow(const QString& text)
{
    mTexts.append(text);
    mTags.append(QString());
}

void QuestPickerList::InsertRow(int row, const QString& text)
{
    const int at = std::clamp(row, 0, RowCount());
    mTexts.insert(at, text);
    mTags.insert(at, QString());
    // The selection stays with its row: when row 2 is selected, inserting at 1 or 2 makes it 3.
    if (mSelected >= at)
        ++mSelected;
}

void QuestPickerList::SetListIndex(int row)
{
    mSelected = row >= 0 && row < RowCount() ? row : -1;
}
