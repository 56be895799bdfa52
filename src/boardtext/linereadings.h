#pragma once
// Every reading the board may make of a line as it runs it, by the one token
// reader (linetokens.h): for a whole line, or for a line as it is typed.

#include "boardtext/linetokens.h"

#include <QVarLengthArray>

#include <utility>

namespace IJPKModule {

// The board runs a line from its start. A false IF then looks for ELSE
// through the rest of the line from where its condition ends (elsesearch.h)
// and runs on after the ELSE it finds. Where that ELSE stands in what the
// runs read otherwise (in a label statement, which a run passes over:
// "IF 0 THEN @A ELSE GOTO 30" runs GOTO 30 when its IF is false; in a
// label's name), the run from after it is a reading of its own. A run that
// comes to a place where another run began a statement reads on as that one
// does, and ends there.
class LineReadings {
public:
    enum Mode { Run, ElseSearch };

    // Visits each token of every reading of the whole line, the run from
    // its start first, reading by reading: visit(const LineToken&, Mode,
    // qsizetype from), `from` where the token's reading begins.
    template <typename Visit>
    static void ForEach(QStringView line, Visit&& visit)
    {
        LineReadings readings;
        readings.readOn(line, true, &VisitThrough<std::remove_reference_t<Visit>>, &visit);
    }

    // Where the readings of the whole line begin: the run from its start
    // first, then the other runs and the searches for ELSE, in the order
    // they are found.
    struct Starts {
        QVarLengthArray<qsizetype, 4> runs;
        QVarLengthArray<qsizetype, 4> searches;
    };
    static Starts StartsOf(QStringView line);

    // Reads on in a line being typed: `line` holds every unit given before
    // and more. Each reading takes in the tokens that what may follow can no
    // longer change.
    void readOn(QStringView line) { readOn(line, false, nullptr, nullptr); }
    // Whether a number at `at` in `line` (the line read on so far and a digit
    // after it) begins a statement in some run: a number typed there begins
    // a program line ("?1:10 ?2" stores line 10).
    bool numberBeginsStatement(QStringView line, qsizetype at) const;

private:
    using Visitor = void (*)(void* visit, const LineToken& token, Mode mode, qsizetype from);

    template <typename Visit>
    static void VisitThrough(void* visit, const LineToken& token, Mode mode, qsizetype from)
    {
        (*static_cast<Visit*>(visit))(token, mode, from);
    }

    struct Reading {
        Mode mode = Run;
        qsizetype from = 0;       // where it begins
        LineReadState state;      // before its first token that may still change
        bool ended = false;       // a comment, or a search that came to its end
        bool searchAtConditionEnd = false; // an IF's condition is under way
        bool hasTail = false;     // a token read that may still change
        LineToken tail;
    };

    // With `complete`, the line has ended: every token is as it stays.
    void readOn(QStringView line, bool complete, Visitor visitor, void* visit);
    // Reads on in the reading of index `index`.
    void readOn(qsizetype index, QStringView line, bool complete, Visitor visitor, void* visit);
    // Whether the units after `seen` leave the reading's last token as it
    // was read: the token, and what follows it, are then read as before.
    bool keepsTail(const Reading& reading, QStringView line) const;
    void addRun(qsizetype at);
    void addSearch(qsizetype at);

    // Places of a line, one bit each: a line of many statements notes as
    // many, and each is looked up in constant time.
    class Places {
    public:
        Places() = default;
        explicit Places(qsizetype first) { take(first); }
        // Notes the place; false where it was noted before.
        bool take(qsizetype at)
        {
            const qsizetype word = at / 64;
            while (mBits.size() <= word)
                mBits.append(0);
            const quint64 bit = quint64(1) << (at % 64);
            if (mBits[word] & bit)
                return false;
            mBits[word] |= bit;
            return true;
        }

    private:
        QVarLengthArray<quint64, 4> mBits;
    };

    QVarLengthArray<Reading, 4> mReadings{Reading()};
    Places mRunPlaces{0}; // where a run begins a statement afresh: take() is false where another did
    Places mSearches;     // where a search starts
    qsizetype mSeen = 0;  // the units read on so far
};

} // namespace IJPKModule
