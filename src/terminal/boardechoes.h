#pragma once
// The echoes a board may still send of the keys it was typed, line by line.
// A board in its echo mode sends every key back as it takes it: at its
// prompt at once, before anything it prints for the line; keys that wait in
// its input buffer while a command runs, once the command has ended; keys a
// program takes only if it takes them with INPUT. A board not in that mode
// (the firmware's own default) sends none. So an echo still to come of keys
// the board has taken is due: once the board prints something of its own
// instead, none is coming. Keys held back may still be echoed whenever the
// board takes them. Keys given to a program may be read by it unseen, from
// the first on: once it has ended, the board echoes what it left of them,
// with whatever is typed after them on the same line. An echo comes in the
// order the keys were typed: a line echoed leaves none to come of the lines
// typed before it.
//
// Whether the board echoes is what a reading takes it to do (expected()):
// one that takes it to echo nothing still notes the keys typed since the
// board last printed, so that what the board does with them tells which it
// does (takeEvidence()): a reading that expects echoes sees one missing when
// the board prints instead of keys it must have echoed; one that expects
// none sees one when the board sends, before anything of its own, a whole
// line that is just the last of those keys (a board that echoes nothing
// prints no line that is the keys it was just typed: "OK" typed as a
// statement says nothing).
//
// Echoes are compared as the board's output is read, byte for byte with its
// CRs left out: a key's echo is the key itself, whatever its code.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <utility>

class BoardEchoes {
public:
    enum class Evidence {
        None,
        Missing,     // an echo expected did not come
        Unexpected,  // an echo came where none was expected
    };
    // What a line, or the start of one, that is no echo is to the board.
    enum class Output { Part, Line, Ending };

    explicit BoardEchoes(bool expected = true) : mExpected(expected) {}

    bool expected() const { return mExpected; }
    // Takes the board to echo or not from here on: the echoes due are
    // dropped (the board has shown what it did with those keys), and the
    // evidence so far.
    void expect(bool expected);

    // Keys typed (a line end among them ends a line): where their echo
    // stands, for due().
    qint64 typed(QByteArrayView keys);
    // The board took the keys of that line at its prompt, or they answer
    // INPUT: their echo is due.
    void due(qint64 line);
    // The keys of that line went to a program, which may take them unseen.
    void givenToProgram(qint64 line);
    // What ran has ended: keys given to it are taken at the prompt now, as
    // far as it left them.
    void endedRun();
    // The board dropped the keys it held: no echo comes of the lines it had
    // not taken.
    void droppedHeld();
    void clear() { mLines.clear(); }
    // Whether no echo can come now: none is expected, or no key waits for one.
    bool awaitsNone() const { return !mExpected || mLines.isEmpty(); }
    // Whether the echo of keys the board has taken, which it sends at once,
    // is still to come.
    bool awaitsDue() const;
    // The board has said nothing for long: an echo due has not come, and is
    // not coming.
    void boardQuiet();

    // A whole line the board sent: true when it is an echo (it and the lines
    // before it leave the list).
    bool takeLine(QByteArrayView line);
    // Whether a line the board has begun to send may be an echo on its way.
    bool mayBeEchoing(QByteArrayView part) const;
    // The board sent output of its own, its printable codes given: no due
    // echo is coming.
    void ownOutput(Output output, QByteArrayView printable = {});

    // What the board showed of its echo since last asked.
    Evidence takeEvidence() { return std::exchange(mEvidence, Evidence::None); }

private:
    enum class Stage { Held, ToProgram, Due };
    struct Line {
        qint64 number = 0;
        QByteArray text;
        Stage stage = Stage::Held;
        bool ended = false;
        // How many of its first keys a program may have read unseen.
        qsizetype mayLack = 0;
    };
    Line* find(qint64 line);
    // Whether the echo of the line is due and must show something: keys a
    // program may have read all of need show none.
    static bool MustShow(const Line& line);
    // Whether the line the board sent may be the echo of what is left of
    // keys, or the start of it (part).
    static bool Echoes(const Line& keys, QByteArrayView sent, bool part);
    // Where no echo is expected: whether what the board sends, whole or its
    // start (Output::Part), is the last keys typed since it last printed,
    // sent back.
    bool echoesLastKeys(QByteArrayView printable, Output output) const;

    QList<Line> mLines;
    qint64 mNext = 0;
    bool mExpected = true;
    Evidence mEvidence = Evidence::None;
};
