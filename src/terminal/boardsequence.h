#pragma once
// One turn of the board: whatever a window, a panel or the terminal itself
// types to the board (a command, a text line by line, a program, a fetch, a
// recording), as steps run one after another on the event loop: hidden and
// echoed typing, pauses, record-only mode, the board's line emptied before a
// line, waits until the board has stopped at a break, and waits for the
// board's answer. The turns go one at a time in the order they were asked
// for (CommandSequencer), which hands the running one what the board sends
// meanwhile.
//
// Before each line it types at the board's prompt, a turn looks at what the
// board showed (BoardSide::lineStart): at its prompt the line is emptied;
// to a program's prompt the line goes as the answer; while the board runs a
// command or a program that shows no prompt, the turn waits until it ends or
// shows one, however long that takes, and says so (boardWaitChanged) so that
// the user may stop the turn, or have the rest typed as keys for the
// program; where nothing the board showed tells, the user is asked first.
// A line the board was taken to run only as it was typed (where the board
// may have read another, and stored it without a word), or an echo the
// board was taken to owe, is waited for only while it has said something,
// or for kGuessQuietMs; past that, a board that owed an echo is taken to
// echo nothing, and where that leaves nothing to wait for, the user is
// asked.
//
// Every wait for an answer ends: when neither the board nor the typing has
// done anything for the answer time-out, when the board's answer grows past
// all bounds, or when the link closes, the turn fails. A wait that reaches
// the answer time-out without the echo of the request it waits on first
// tries the board's answer without it (a board program that does not echo
// what is typed), and so does every later wait of the turn. A turn can be
// stopped (stop), and ends when the window it was typed for goes. Ending,
// done or failed, it leaves record-only mode, types its restoring commands,
// tells the sequencer it is finished, says what went wrong (a failure of its
// own, never one the send path has already reported), and only then runs its
// ending, which delivers or reports to whoever waits: a delivery that opens a
// dialog holds up nothing and no other turn.

#include "app/sendpiece.h"
#include "terminal/boardanswer.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>

class TerminalCore;

class BoardSequence : public QObject {
    Q_OBJECT
public:
    enum class Verdict { Wait, Go, Refused };
    using Check = std::function<Verdict(const BoardAnswer& answer)>;
    using Ending = std::function<void(bool done)>;

    // How long the board may stay quiet after a break before it counts as
    // stopped (a board at its prompt says nothing to a break).
    static constexpr int kStopQuietMs = 300;
    // How long the board stays quiet before what it said decides how the
    // next line starts: its output comes in reads split anywhere, and a
    // read that ends in its prompt's OK may have more of a program's output
    // right behind it. A pause that only delays the line.
    static constexpr int kSettleMs = 50;
    // How long a line the board was taken to run only as it was typed may
    // say nothing while a send waits for it, before the user is asked: a
    // board starts at once on what it runs, and what it prints first comes
    // in moments, even read late on a loaded machine; a line it stored
    // instead says nothing ever. A command or program that says nothing for
    // longer is asked about as where nothing tells what the board does.
    static constexpr int kGuessQuietMs = 1500;

    explicit BoardSequence(TerminalCore& core, QObject* parent = nullptr);

    // Building, before start(). Each typing step ends when its last piece and
    // its pause are over.
    BoardSequence& typeHidden(const QByteArray& bytes);  // CommandPieces::Hidden
    // A command typed hidden, its line end after it, and a wait until the
    // board has ended it with its OK: what a board that takes a while, or
    // does not echo, says for it is never read as the next command's answer.
    BoardSequence& typeEndedCommand(const QByteArray& command);
    BoardSequence& typePlain(const QString& text);       // CommandPieces::Typed
    // The pieces in their order, each step of the board's turn among them
    // (BoardStep) taken as that step.
    BoardSequence& typePieces(const QList<SendPiece>& pieces);
    // The board's line made empty for what is typed next (BoardStep::EmptyLine).
    BoardSequence& startOnEmptyLine(int boardType);
    BoardSequence& pause(int ms);
    // From here to the end of the turn, the board's output reaches no view.
    BoardSequence& recordOnly();
    // Waits until the check, asked whenever the board has sent more, says Go;
    // Refused fails the turn and tells the user the refusal.
    BoardSequence& await(Check check, const QString& refusal = QString());
    // Typed hidden when the turn ends, done or failed, to put the board back.
    BoardSequence& restoreWith(const QByteArray& bytes);
    BoardSequence& atEnd(Ending ending);
    // The window the turn types for: when it goes, the turn ends where it stands.
    BoardSequence& ownedBy(QObject* owner);
    QObject* owner() const { return mOwner; }

    void start(int answerTimeoutMs);
    // Ends the turn where it stands, not done: nothing more of it is typed
    // but closing, hidden, and its ending runs. Nothing is said.
    void stop(const QByteArray& closing = QByteArray());
    bool hasStarted() const { return mState != State::Ready; }
    // What the board sent while this turn runs.
    void boardSent(const QByteArray& bytes);
    // Whether the turn waits for the board to finish what it runs before it
    // types line waitingLine() (counted from 1 in the text it types).
    bool waitsForBoard() const { return mState == State::AwaitingBoard && !currentStepIsStop(); }
    qsizetype waitingLine() const { return mWaitingLine; }
    // While it waits so: the rest of the turn goes at once, as written, as
    // keys for the program the board runs; or the board is taken not to run
    // anything any more (the user knows), and the line goes on an empty line
    // whether the board waits at its prompt or in INPUT.
    void typeAsKeys();
    void typeAsLines();

    // Said when the board's answer does not come, or never ends.
    static QString NoAnswerMessage();
    // Asked where nothing the board showed tells whether it waits at its
    // prompt: the buttons type lines, type keys or cancel the turn.
    static QString UnsureQuestion();
    static QString TypeLinesCaption();
    static QString TypeKeysCaption();

signals:
    void finished();
    // The turn starts or stops waiting for the board to finish what it runs.
    void boardWaitChanged(bool waiting);

private:
    enum class Kind { TypePieces, BoardStep, Pause, RecordOnly, Await };
    struct Step {
        Kind kind;
        QList<SendPiece> pieces;
        int ms = 0;
        Check check;
        QString refusal;
        BoardStep boardStep;
    };
    enum class State { Ready, Typing, Pausing, Awaiting, AwaitingBoard, Settling, Asking, Restoring, Finished };
    // What the user said, once in a turn, where nothing told what the board does.
    enum class Unsure { NotAsked, Lines, Keys };

    BoardSequence& add(Step step);
    void nextStep();
    // Queues pieces for typing; false when nothing is at the other end.
    bool type(const QList<SendPiece>& pieces);
    void takeBoardStep(const BoardStep& step);
    // The board's line made ready for the step's line, or a wait for the
    // board; after a pause for the board to fall quiet, when mayPause; and
    // where the board runs a guess that has said nothing for kGuessQuietMs
    // (guessQuiet), as where nothing tells what it does.
    void startLine(const BoardStep& step, bool mayPause = true, bool guessQuiet = false);
    // Waits, when the board said something a moment ago, until it has been
    // quiet for kSettleMs; true while it waits so.
    bool settle();
    bool askWhenUnsure();
    void waitForBoard(qsizetype line, bool guess);
    void setWaiting(bool waiting);
    // Goes on when the board is where the board step waits for it to be.
    void checkBoard();
    void checkAnswer();
    void typingOver();
    void silenceOver();
    void stopQuietOver();
    bool currentStepIsStop() const;
    void linkClosed();
    void end(bool done, const QString& failure, const QByteArray& restore);
    void finish();

    TerminalCore& mCore;
    QList<Step> mSteps;
    qsizetype mNext = 0;
    State mState = State::Ready;
    BoardAnswer mAnswer;
    QByteArray mRestore;
    Ending mEnding;
    QPointer<QObject> mOwner;
    bool mRecording = false;
    bool mDone = false;
    bool mReadsAnswers = false;  // the turn has a step that awaits the board's answer
    bool mWaiting = false;
    qsizetype mWaitingLine = 0;
    // The lines go to a program the board runs, as its keys, as written:
    // the user said so.
    bool mToProgram = false;
    Unsure mUnsure = Unsure::NotAsked;
    QString mFailure;
    QTimer mPause;
    QTimer mSilence;
    QTimer mStopQuiet;
    QTimer mCheck;  // asks the check once the current read is through
    QTimer mSettle;
    QTimer mGuessQuiet;  // how long a guess that says nothing is waited for
};
