#pragma once
// Whether the board waits at its prompt, as far as the lines it took there
// and what it sent back tell. A line the board runs as a command
// (IJPKModule::RunsAsCommand) keeps it busy until it ends the command with
// "OK" or an error message (BoardMessages): the board ends each line it runs
// at its prompt once, so its last ending, with nothing but echoes of keys
// after it (BoardEchoes), is its prompt, whatever ended before. Output of its
// own after an ending, other than the program line it lists after an error,
// shows that a program still runs, which printed the board's words itself
// ("LOOK", "Take a Break"); a program that prints such words and then says
// nothing cannot be told from the board at its prompt.
//
// A line the board ends without a word (at an OK statement, where a number
// begins a statement and the rest is stored, or any line once OK2 has
// quieted its answers) leaves it at its prompt once the line's own output is
// over, unless the line may run on (IJPKModule::MayRunOn): then, as for a
// board reached anew or a line not known (one entered where the cursor keys
// had moved, on a screen not known), it is not known until the board next
// ends a line; under OK2 it never says so.
//
// While something runs, what it printed last without a line end is what it
// shows, where INPUT's prompt would stand, until a line answers it.

#include "terminal/boardechoes.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

class BoardPrompt {
public:
    enum class State {
        AtPrompt,  // waits at its prompt
        Running,   // runs a command or a program
        Unknown,   // either, or a program waiting in INPUT
    };

    State state() const { return mState; }
    // Whether what runs may read keys: a program, INPUT, INKEY() (not a
    // command that ends by itself, which leaves the keys typed meanwhile in
    // the board's input buffer).
    bool runsAProgram() const { return mState == State::Running && mRunsOn; }
    // While something runs: what it printed last and has not ended with a
    // line end (an echo on its way left out), if no line has answered it
    // since; empty otherwise. Its printable codes, at most its last
    // kShownBytes.
    QByteArray shownLine() const;
    static constexpr qsizetype kShownBytes = 256;

    BoardEchoes& echoes() { return mEchoes; }
    const BoardEchoes& echoes() const { return mEchoes; }

    // The board took a line at its prompt, read as it holds it; none when
    // it is not known; guessed when it is read as typed where the row it
    // was typed on may have held more.
    void lineEntered(const std::optional<QByteArray>& line, bool guessed = false);
    // Whether what runs is a guessed line that has printed nothing yet: the
    // board may have read another, and stored it without a word.
    bool runsAGuess() const { return mState == State::Running && mGuessed; }
    // A line end went to what runs: it answers what it shows.
    void answered() { mPromptAnswered = true; }
    // The board may have run an OK statement that quiets its answers (OK2).
    void mayBeQuiet() { mQuiet = true; }

    // Reads what the board sent, up to the end of a line that ended what ran
    // (the board takes the keys it holds then) or to the end; the bytes read.
    qsizetype read(QByteArrayView bytes);
    // Whether the read before ended what ran; whether that was an error, at
    // which the board drops the keys it holds.
    bool takeEnded() { return std::exchange(mEnded, false); }
    // The printable codes of the line that ended what ran, which the board
    // prints where it shows its cursor again (above the screen, it showed
    // none of them).
    const QByteArray& endingLine() const { return mEndingLine; }
    bool takeDroppedKeys() { return std::exchange(mDroppedKeys, false); }
    // The board's own output read since last asked (its echoes left out), as
    // it came; and whether some of it was lost, so that what it did to the
    // board's screen is not known.
    QByteArray takeOwnBytes() { return std::exchange(mOwnBytes, {}); }
    bool takeOwnBytesLost() { return std::exchange(mOwnBytesLost, false); }

    // The board was reached anew: it may be at its prompt or running anything.
    void forget();
    // The user says that the board no longer runs what it was taken to run:
    // it may be at its prompt or in INPUT.
    void notRunning();
    // A break has stopped whatever ran: the board waits at its prompt.
    void stopped();

private:
    enum class LineKind { Echo, Ending, Own, Blank };

    LineKind lineSaid();
    // The line so far as the board would echo keys: its bytes, CRs and the
    // line end left out.
    QByteArray echoForm() const;
    bool mayBeEcho() const;
    bool partIsOwn() const;
    // Output of the board's own that ends nothing: a program runs (unless it
    // is the output of a line the board ends without a word).
    void outputSeen();
    void appendToLine(QByteArrayView codes);
    // Bytes of the line under way: the board's own output once it is known
    // to be no echo, held until then. Past kRawBytes, held bytes go on as
    // output when they are no echo, and are lost when they may be one.
    void takeBytes(QByteArrayView bytes);
    void giveHeldAsOwn();

    State mState = State::AtPrompt;
    BoardEchoes mEchoes;
    // What the board has said since its last line end: its printable codes
    // (at most the last kLineBytes, mLineCut when more came) and every byte
    // as it came, for its screen.
    QByteArray mLine;
    bool mLineCut = false;
    QByteArray mRaw;             // the line under way, while it may be an echo
    bool mRawGiven = false;      // the line under way is no echo: its bytes went on as output
    QByteArray mOwnBytes;
    QByteArray mEndingLine;
    bool mOwnBytesLost = false;
    int mLocateArguments = 0;    // the codes of a LOCATE still to come in its output
    QByteArray mListing;         // the start of the line the board lists after an error
    bool mQuiet = false;         // OK2 has quieted the board's answers
    bool mQuietOutput = false;   // a line ended without a word may still print
    bool mPromptAnswered = false;  // a line was typed to what it shows
    bool mRunsOn = false;        // the last line entered may run on (a program)
    bool mGuessed = false;       // the line that runs is a guess that has printed nothing
    bool mEnded = false;
    bool mDroppedKeys = false;
};
