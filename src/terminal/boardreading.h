#pragma once
// One reading of a board, as the program that types to it follows it from
// every byte it is typed and everything it says, taking the board to echo
// the keys it takes or not (BoardEchoes; BoardSide keeps one reading of
// each and believes the one the board bears out): the keys it holds in its
// input buffer until it takes them, the line it types at its prompt
// (BoardLine), its screen as far as it is known (BoardScreen), the program
// lines it was typed (KnownProgram), and whether it waits at its prompt
// (BoardPrompt); and how a line typed there next starts: on an empty line,
// as the answer to INPUT, once the board has finished what it runs, or only
// once the user has said how, where nothing the board showed tells whether
// it waits at its prompt.
//
// The board takes keys at its prompt as they come, up to a line end, which
// it reads from its screen and runs; while a command runs, the keys wait in
// its input buffer, and it takes them once the command has ended (an error
// drops them); while a program runs, the keys are the program's, which may
// take them unseen (a program that has ended took those typed to it). What
// the board reads at a line end is the line on its screen where the cursor
// stands: as typed, when no cursor key moved from it, else as its screen
// shows it, when that is known. Where the screen is not known, the line is
// taken as typed, a guess: a guessed command that says nothing is not
// waited for for good (LineStart::guessed).

#include "terminal/boardline.h"
#include "terminal/boardprompt.h"
#include "terminal/boardscreen.h"
#include "terminal/knownprogram.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QList>

class BoardReading {
public:
    // How the next line typed to the board starts.
    struct LineStart {
        enum class Kind {
            Type,        // type bytes first (none when nothing needs them)
            AwaitBoard,  // the board runs a command, or a program that shows no prompt for INPUT
            Unsure,      // nothing tells what the board does
        };
        Kind kind = Kind::Type;
        QByteArray bytes;
        // The bytes leave the line empty on an empty row (not a program's answer).
        bool emptiesLine = false;
        // What the board runs is a line taken as typed that has said nothing
        // yet (the board may have read another and stored it without a
        // word), or the board has still to echo keys it took: the wait
        // rests on a guess that the board's quiet proves wrong.
        bool guessed = false;
    };

    // A board not reached yet, at its prompt, its screen not known, taken to
    // echo what it takes or not.
    explicit BoardReading(bool expectsEcho);

    // Takes the board to echo or not from here on (BoardEchoes::expect).
    void expectEcho(bool expects) { mPrompt.echoes().expect(expects); }
    // What the board showed of its echo since last asked.
    BoardEchoes::Evidence takeEchoEvidence() { return mPrompt.echoes().takeEvidence(); }
    // The board has said nothing for long (BoardEchoes::boardQuiet).
    void boardQuiet() { mPrompt.echoes().boardQuiet(); }

    // Bytes typed to the board, every line end as LF.
    void take(const QByteArray& entered);
    // What the board said.
    void boardSaid(const QByteArray& bytes);
    // The board was reached anew: what its line and its screen hold is not
    // known, nor what it runs.
    void forget();

    BoardPrompt::State promptState() const { return mPrompt.state(); }
    // Whether it runs a program that may read the keys typed to it now (one
    // known to read none leaves them to the prompt, as a command does).
    bool runsAProgram() const { return keysGo() == KeysGo::ToProgram; }
    // What a program the board runs shows on its last row without a line
    // end, where INPUT's prompt would stand (BoardPrompt::shownLine).
    QByteArray shownLine() const { return mPrompt.shownLine(); }
    // For a board of the type (1 IchigoJam BASIC, 2 IchigoLatte, 3
    // IchigonQuest): on the board's screen editor at its prompt,
    // BoardLine::promptRow, or nothing where the line is already empty on a
    // row nothing else stands on (after such a step, only program lines the
    // board stored); while it runs a program that shows INPUT's prompt (one
    // that an INPUT statement of the lines it was typed prints), code 12,
    // which clears the screen after the cursor, where INPUT would otherwise
    // read what a row held after it into the answer; while it runs something
    // else, a wait; when it is not known, unsure. Without the screen editor,
    // the known erasure.
    LineStart lineStart(int boardType) const;
    // What leaves the board's line empty whether it waits at its prompt or
    // in INPUT (BoardLine::emptyRow): for a board not known that the user
    // has said to type lines to.
    QByteArray emptyRow() const { return mLine.emptyRow(); }
    // Bytes that leave the line empty have gone.
    void lineEmptied();
    // A break has stopped what ran: the board waits at its prompt, and has
    // dropped the keys it held.
    void stopped();
    // The user says the board no longer runs what it was taken to run: it
    // waits at its prompt or in INPUT.
    void notRunning();

    // What closes a line the board was typed only in part, on a board of
    // the type, as an editor's Stop closes it: the line deleted, what runs
    // stopped, the cursor on an empty row (BoardBreak::kBreakLines); on
    // IchigoLatte's shell, the Backspaces that take it back. Nothing when
    // no key stands on the line.
    QByteArray cutLineClosing(int boardType) const;

    // The board's screen as far as it is known, for tests and the monitor.
    const BoardScreen& screen() const { return mScreen; }

private:
    enum class KeysGo { ToPrompt, ToProgram, Held };
    // Keys typed, up to and with their line end, and where their echo stands.
    struct TypedKeys {
        QByteArray keys;
        qint64 echo = 0;
    };

    KeysGo keysGo() const;
    // The board takes the keys it holds, as far as it takes them now: at an
    // ending of what ran, or as they are typed.
    void takeHeldKeys(bool atEnding);
    void takeAtPrompt(const TypedKeys& typed, bool atEnding);
    void giveToProgram(const TypedKeys& typed);
    void enterLine();
    void dropHeldKeys();
    bool showsInputPrompt() const;
    // Whether the screen is followed now: not while a line runs that may
    // change it unseen.
    bool followsScreen() const;

    BoardLine mLine;
    BoardPrompt mPrompt;
    BoardScreen mScreen;
    KnownProgram mProgram;
    QList<TypedKeys> mHeld;       // keys the board has not taken yet
    QByteArrayList mLinePrompts;  // the INPUT prompts of the line that runs
    bool mLineChangesScreen = false;  // the line that runs may change the screen unseen
    bool mLineReadsKeys = true;       // the line that runs may read keys itself
    // The line under way starts a row that nothing else stands on.
    bool mOnEmptyRow = false;
    // Keys with no line end after them were typed while a program ran: its
    // keys, which it has taken once it ends.
    bool mKeysForProgram = false;
    // The board was said to wait at its prompt (a break, the user), not seen
    // to: it may still end what it ran before it takes the keys typed next.
    bool mSaidAtPrompt = false;
};
