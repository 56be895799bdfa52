#pragma once
// The one-column list of an IchigonQuest picker: the rows' texts, a hidden
// tag per row (the key word a replaced row stands for), and the selected
// row, -1 when none is.

#include <QString>
#include <QStringList>

class QuestPickerList {
public:
    QuestPickerList() = default;
    explicit QuestPickerList(const QStringList& rows);

    int RowCount() const { return int(mTexts.size()); }
    QString Text(int row) const { return mTexts.value(row); }
    void SetText(int row, const QString& text);
    // The row's tag; empty when nothing set it.
    QString Tag(int row) const { return mTags.value(row); }
    void SetTag(int row, const QString& tag);
    QStringList Texts() const { return mTexts; }

    void DeleteAllRows();
    void AddRow(const QString& text);
    void InsertRow(int row, const QString& text);

    int ListIndex() const { return mSelected; }
    // Selects row, or nothing for a row outside the list.
    void SetListIndex(int row);

private:
    QStringList mTexts;
    QStringList mTags;
    int mSelected = -1;
};
