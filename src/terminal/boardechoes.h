#pragma once
// The echoes a board may still send of the keys it was typed, line by line.
// A board in its echo mode sends every key back as it takes it: at its
// prompt at once, before anything it prints for the line; keys that wait in
// its input buffer while a command runs, once the command has ended; keys a
// program takes only if it takes them with INPUT. A board not in that mode
// sends none. So an echo still to come of keys the board has taken is due:
// once the board prints something of its own instead, none is coming. Keys
// held back, or given to a program that may have taken them unseen, may
// still be echoed whenever the board takes them; once what ran has ended,
// their echo is due too. An echo comes in the order the keys were typed: a
// line echoed leaves none to come of the lines typed before it.
//
// Echoes are compared as the board's output is read, byte for byte with its
// CRs left out: a key's echo is the key itself, whatever its code.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

class BoardEchoes {
public:
    // Keys typed (a line end among them ends a line): where their echo
    // stands, for due().
    qint64 typed(QByteArrayView keys);
    // The board took the keys of that line at its prompt, or they answer
    // INPUT: their echo is due.
    void due(qint64 line);
    // The keys of that line went to a program, which may take them unseen.
    void givenToProgram(qint64 line);
    // What ran has ended: keys given to it are taken at the prompt now, if
    // it left them; a line of them without its line end ends there.
    void endedRun();
    // The board dropped the keys it held: no echo comes of the lines it had
    // not taken.
    void droppedHeld();
    void clear() { mLines.clear(); }
    bool isEmpty() const { return mLines.isEmpty(); }

    // A whole line the board sent: true when it is an echo (it and the lines
    // before it leave the list).
    bool takeLine(QByteArrayView line);
    // Whether a line the board has begun to send may be an echo on its way.
    bool mayBeEchoing(QByteArrayView part) const;
    // The board sent a line, or part of one, of its own: no due echo is coming.
    void ownOutput();

private:
    enum class Stage { Held, ToProgram, Due };
    struct Line {
        qint64 number = 0;
        QByteArray text;
        Stage stage = Stage::Held;
        bool ended = false;
    };
    Line* find(qint64 line);

    QList<Line> mLines;
    qint64 mNext = 0;
};
