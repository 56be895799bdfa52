#pragma once
// Whether the board waits at its prompt, as far as what it was sent and what
// it sent back tell. A line entered at the prompt is read as the board's
// line editor holds it then (Backspaces and the line delete taken back): one
// that the board runs as a command (IJPKModule::RunsAsCommand) keeps it busy
// until it ends the command with "OK" or an error message (BoardMessages),
// also when what it ran waits for keys (INPUT, INKEY()): what is typed
// meanwhile goes to that program, not to the prompt. The echo of a typed line
// is never taken for such an ending, nor for a program's output.
//
// A program may print the same words as the board's ending ("LOOK", "Take a
// Break"): output after an ending that is neither an echo nor the program
// line the board lists after an error shows that a program still runs; and
// after a line that may run on (IJPKModule::MayRunOn), a second ending with
// no other line of output between is a program's too (the board ends each
// line once), while after any other line the last ending is the board's
// (?"OK" prints OK before the board's). While a program runs, what it
// printed last tells whether it shows a prompt (an unfinished line, as
// INPUT's) that no line has answered yet.
//
// A line the board ends without a word (at an OK statement, where a number
// begins a statement and the rest is stored, or any line once OK2 has
// quieted its answers) leaves it at its prompt once the line's own output is
// over, unless the line may run on (IJPKModule::MayRunOn): then, as for a
// board reached anew or a line entered where a cursor key had moved (onto a
// listed line, say), it is not known until the board next says something.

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
    // Whether what runs may read keys: a program, INPUT, INKEY() (not a
    // command that ends by itself, which leaves the keys typed meanwhile to
    // the prompt).
    bool runsAProgram() const { return mState == State::Running && mRunsOn; }
    // While it runs: whether what it printed last is a line not yet ended,
    // as INPUT's prompt is, that no line typed since has answered.
    bool showsPrompt() const;

    // Keys typed since the last line end typed (whatever emptied the line
    // between): a board that echoes echoes them all on one line of its
    // output, which may come before the line end is typed.
    void keysTyped(const QByteArray& keys);
    // The keys typed since the last line end went to a program, which took
    // them: no echo of them is to come.
    void keysTaken();
    // A line end typed: held is the line as the board's line editor holds
    // it; cursorMoved, when the cursor keys or the like took the line
    // elsewhere, so that the board reads a line not typed here.
    void lineEntered(const QByteArray& held, bool cursorMoved);
    // What the board sent, as it came; true when it printed something of its
    // own (no echo of what it was typed), which moved its cursor.
    bool boardSaid(const QByteArray& bytes);
    // The board was reached anew, or the user says that it no longer runs
    // what it was taken to run: it may be at its prompt or in INPUT.
    void forget();
    // A break has stopped whatever ran: the board waits at its prompt.
    void stopped();

private:
    // A whole line of output, and the line printed so far: each true when
    // it is the board's own output.
    bool lineSaid(const QByteArray& line);
    bool partSaid(const QByteArray& part) const;
    bool isEcho(const QByteArray& part) const;
    // Output that is no ending: a program runs (unless it is the output of a
    // line the board ends without a word).
    void outputSeen();

    State mState = State::AtPrompt;
    QByteArray mLine;            // what the board has said since its last line end
    int mLocateArguments = 0;    // the codes of a LOCATE still to come in its output
    QList<QByteArray> mEchoes;   // typed lines whose echo may still come
    QByteArray mKeys;            // the echo of the keys typed since the last line end typed
    int mKeysLocateArguments = 0;  // the codes of a LOCATE still to come in those keys
    QByteArray mListing;         // the start of the line the board lists after an error
    bool mQuiet = false;         // OK2 has quieted the board's answers
    bool mQuietOutput = false;   // a line ended without a word may still print
    bool mPromptAnswered = false;  // a line was typed to the prompt shown
    bool mEndSeen = false;       // the board ended the last command, and only its ending came since
    bool mRunsOn = false;        // the last command entered may run on (a program)
};
