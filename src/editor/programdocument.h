#pragma once
// A program as one editor holds it, without the window: its board type, the
// file it was read from or last saved to, the lines the board holds of it,
// whether it has unsaved changes, the one-step Undo and the short history of
// its versions. The text itself lives in the editor's text area; every
// operation is given the text as it stands.
// The comparisons that decide whether the program changed are exact, so a
// change of letter case alone is a change: it marks the program unsaved, is
// recorded in the history and can be undone.

#include "boardtext/heldprogram.h"

#include <QString>
#include <QStringList>

#include <optional>

class ProgramDocument {
public:
    // The history keeps this many versions, newest first.
    static constexpr int kHistoryLimit = 21;

    // boardType: 1 IchigoJam BASIC, 2 IchigoLatte, 3 IchigonQuest.
    explicit ProgramDocument(int boardType) : mTargetOS(boardType) {}

    // A program read from file, as the text area holds it after loading:
    // the baseline of the unsaved-changes check, the first history entry and
    // the version Undo goes back to after the first change.
    void Opened(const QString& file, const QString& text);

    // The change check, run about a second after the text last changed:
    // mDirty tells whether text differs from the saved copy; when text differs
    // from the version last recorded, that version becomes the one Undo puts
    // back and text is recorded at the front of the history unless the
    // history holds it already (where it then stays). Returns whether
    // anything that the menus show changed.
    bool CheckDirty(const QString& text);

    // Whether text differs from the saved copy: what the change check will
    // find, known before it has run.
    bool Differs(const QString& text) const { return text != mSavedData; }

    // The program was written: text is the new saved copy.
    void Saved(const QString& text);

    // Whether Undo would change text.
    bool CanUndo(const QString& text) const { return mPrevData != text; }
    // Undo from text: the text to put back, nothing when there is nothing to
    // undo. The text replaced becomes the version a second Undo returns to.
    std::optional<QString> Undo(const QString& text);

    // Whether the history holds two versions or more.
    bool HasHistory() const { return mPastData.size() > 1; }

    const int mTargetOS;
    QString mFile;            // empty: the program has no file yet
    // The lines the board holds of the program shown, as the memory image it
    // was read from (or last saved to) holds them: a Memory save keeps those
    // that still stand as they were shown, machine code and all.
    IJPKModule::HeldProgram mHeld;
    bool mDirty = false;
    QString mSavedData;       // the text as last read or written
    QString mPrevData;        // the version Undo puts back
    QString mNowData;         // the version the change check last recorded
    QStringList mPastData;    // distinct versions, newest first, at most kHistoryLimit
};
