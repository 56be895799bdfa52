#pragma once
// What is known of the program in the board's memory from the lines it was
// typed: the lines stored, and so the prompts its INPUT statements print,
// and whether it reads keys. A line number alone deletes its line, NEW
// empties the program, which is then known whole; LOAD, LRUN, RENUM and
// RESET, or a board reached anew, leave no line known (lines may still stand
// that were typed before the connection, or on the board's own keyboard).

#include <QByteArrayList>
#include <QByteArrayView>
#include <QMap>

class KnownProgram {
public:
    void forget();
    // A line the board entered at its prompt, as it read it.
    void entered(QByteArrayView line);

    // The prompts the known lines' INPUT statements print (IJPKModule::InputPrompts),
    // but those the lines' other strings may print alike.
    const QByteArrayList& inputPrompts() const;
    // Whether a known line reads keys (IJPKModule::MayReadKeys).
    bool mayReadKeys() const;
    // Whether every line is known, and none reads keys.
    bool readsNoKeys() const { return mWhole && !mayReadKeys(); }

private:
    QMap<qint64, QByteArray> mLines;
    mutable QByteArrayList mPrompts;
    mutable bool mPromptsKnown = false;
    bool mWhole = false;  // emptied by NEW since the lines were last not known
};
