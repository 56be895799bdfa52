#pragma once
// Whether the board waits at its prompt, as far as what it was sent and what
// it sent back tell. A line entered at the prompt that the board runs as a
// command (IJPKModule::RunsAsCommand) keeps it busy until it ends the command
// with "OK" or an error message (BoardMessages), also when what it ran waits
// for keys (INPUT, INKEY()): what is typed meanwhile goes to that program,
// not to the prompt. The echo of a typed line is never taken for such an
// ending. While a program runs, what it printed last tells whether it may be
// waiting for an answer to INPUT. A line the board may end without a word
// (at an OK statement, where a number begins a statement and the rest is
// stored, or any line once OK2 has quieted its answers) leaves it unknown
// until the board next ends a command. The board reached anew, or a line entered
// where a cursor key had moved (onto a listed line, say), leave it unknown
// until the board next ends a command.

#include <QByteArray>
#include <QList>

class BoardPrompt {
public:
    enum class State {
        AtPrompt,  // waits at its prompt
        Running,   // runs a command or a program
        Unknown,   // either, or a program waiting in INPUT
    };

    State state() const { return mState; }
    // While it runs: whether what it printed last is a line not yet ended,
    // as INPUT's prompt is, after which INPUT takes the keys typed to the
    // program as its answer.
    bool showsPrompt() const { return mState == State::Running && !mLine.isEmpty(); }

    // A line end typed: line holds the bytes typed since the line before;
    // cursorMoved, when the cursor keys or the like took the line elsewhere,
    // so that the board reads a line not typed here.
    void lineEntered(const QByteArray& line, bool cursorMoved);
    // What the board sent, as it came.
    void boardSaid(const QByteArray& bytes);
    // The board was reached anew: it may be running anything.
    void forget() { mState = State::Unknown; }
    // A break has stopped whatever ran: the board waits at its prompt.
    void stopped() { mState = State::AtPrompt; }

private:
    void lineSaid(const QByteArray& line);

    State mState = State::AtPrompt;
    QByteArray mLine;            // what the board has said since its last line end
    int mLocateArguments = 0;    // the codes of a LOCATE still to come in its output
    QList<QByteArray> mEchoes;   // typed lines whose echo may still come
    bool mQuiet = false;         // OK2 has quieted the board's answers
};
