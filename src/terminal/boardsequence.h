#pragma once
// One turn of the board: whatever a window, a panel or the terminal itself
// types to the board (a command, a text line by line, a program, a fetch, a
// recording), as steps run one after another on the event loop: hidden and
// echoed typing, pauses, record-only mode, the board's line emptied before a
// line, waits until the board has run a command line or stopped at a break,
// and waits for the board's answer. The turns go one at a time in the order
// they were asked for (CommandSequencer), which hands the running one what
// the board sends meanwhile.
//
// Every wait ends: when neither the board nor the typing has done anything
// for the answer time-out, when the board's answer grows past all bounds, or
// when the link closes, the turn fails. A wait that reaches the answer
// time-out without the echo of the request it waits on first tries the
// board's answer without it (a board program that does not echo what is
// typed), and so does every later wait of the turn. A turn can be stopped
// (stop), and ends when the window it was typed for goes. Ending, done or
// failed, it leaves record-only mode, types its restoring commands, tells the
// sequencer it is finished, says what went wrong (a failure of its own, never
// one the send path has already reported), and only then runs its ending,
// which delivers or reports to whoever waits: a delivery that opens a dialog
// holds up nothing and no other turn.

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
    // How long a turn waits for the board to finish the command line it
    // typed last: the board may have started a program that runs on, which
    // what comes after the turn then reaches as its keys.
    static constexpr int kLastCommandMs = 1000;

    explicit BoardSequence(TerminalCore& core, QObject* parent = nullptr);

    // Building, before start(). Each typing step ends when its last piece and
    // its pause are over.
    BoardSequence& typeHidden(const QByteArray& bytes);  // CommandPieces::Hidden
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

    // Said when the board's answer does not come, or never ends.
    static QString NoAnswerMessage();
    // Said when the board is still busy with a command line of a text, whose
    // later lines are then not typed.
    static QString StillRunningMessage(qsizetype line);

signals:
    void finished();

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
    enum class State { Ready, Typing, Pausing, Awaiting, AwaitingBoard, Restoring, Finished };

    BoardSequence& add(Step step);
    void nextStep();
    // Queues pieces for typing; false when nothing is at the other end.
    bool type(const QList<SendPiece>& pieces);
    void takeBoardStep(const BoardStep& step);
    // Goes on when the board is where the board step waits for it to be.
    void checkBoard();
    void checkAnswer();
    void typingOver();
    void silenceOver();
    void stopQuietOver();
    // Whether a later step of the turn types anything.
    bool typesMore() const;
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
    // The lines go to a program the board ran before them, as its keys: no
    // command line of them is waited for.
    bool mToProgram = false;
    QString mFailure;
    QTimer mPause;
    QTimer mSilence;
    QTimer mStopQuiet;
    QTimer mLastCommand;
    QTimer mCheck;  // asks the check once the current read is through
};
