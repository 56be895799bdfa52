#include "editor/programdocument.h"

void ProgramDocument::Opened(const QString& file, const QString& text)
{
    mFile = file;
    mSavedData = text;
    mPrevData = text;
    // The loaded text is the version last seen, so the first change makes
    // it the one Undo puts back (an empty version here would make Undo
    // empty the editor).
    mNowData = text;
    mPastData = QStringList{text};
    mDirty = false;
}

bool ProgramDocument::CheckDirty(const QString& text)
{
    const bool wasDirty = mDirty;
    mDirty = text != mSavedData;
    if (text == mNowData)
        return mDirty != wasDirty;
    mPrevData = mNowData;
    mNowData = text;
    if (!mPastData.contains(text)) {
        mPastData.prepend(text);
        if (mPastData.size() > kHistoryLimit)
            mPastData.resize(kHistoryLimit);
    }
    return true;
}

void ProgramDocument::Saved(const QString& text)
{
    mSavedData = text;
    mDirty = false;
}

std::optional<QString> ProgramDocument::Undo(const QString& text)
{
    if (!CanUndo(text))
        return std::nullopt;
    const QString restored = mPrevData;
    mPrevData = mNowData;
    mNowData = text;
    return restored;
}
