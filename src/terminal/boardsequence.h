#pragma once
// One command sequence typed into the board (a fetch, a recording, a panel's
// command): hidden and echoed typing, pauses, record-only mode and waits for
// the board's answer, run step by step on the event loop. The sequencer
// (CommandSequencer) starts it when its turn comes and hands it what the
// board sends meanwhile.
//
// Every wait ends: when neither the board nor the typing has done anything
// for the answer time-out, when the board's answer grows past all bounds, or
// when the link closes, the sequence fails. A wait that reaches the answer
// time-out without the echo of the request it waits on first tries the
// board's answer without it (a board program that does not echo what is
// typed), and so does every later wait of the sequence. Ending, done or
// failed, it leaves record-only mode, types its restoring commands, tells the
// sequencer it is finished, says what went wrong (a failure of its own, never
// one the send path has already reported), and only then runs its ending,
// which delivers or reports to whoever waits: a delivery that opens a dialog
// holds up nothing and no other sequence.

#include "terminal/boardanswer.h"

#include <QObject>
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

    explicit BoardSequence(TerminalCore& core, QObject* parent = nullptr);

    // Building, before start(). Each typing step ends when its last piece and
    // its pause are over.
    BoardSequence& typeHidden(const QByteArray& bytes);  // DoSendHide
    BoardSequence& typePlain(const QString& text);       // DoSendPlain
    // The board's line made empty for what is typed next (TerminalCore::EmptyLineStep).
    BoardSequence& startOnEmptyLine(int boardType);
    BoardSequence& pause(int ms);
    // From here to the end of the sequence, the board's output reaches no view.
    BoardSequence& recordOnly();
    // Waits until the check, asked whenever the board has sent more, says Go;
    // Refused fails the sequence and tells the user the refusal.
    BoardSequence& await(Check check, const QString& refusal = QString());
    // Typed hidden when the sequence ends, done or failed, to put the board back.
    BoardSequence& restoreWith(const QByteArray& bytes);
    BoardSequence& atEnd(Ending ending);

    void start(int answerTimeoutMs);
    // What the board sent while this sequence runs.
    void boardSent(const QByteArray& bytes);

    // Said when the board's answer does not come, or never ends.
    static QString NoAnswerMessage();

signals:
    void finished();

private:
    enum class Kind { TypeHidden, TypePlain, EmptyLine, Pause, RecordOnly, Await };
    struct Step {
        Kind kind;
        QByteArray bytes;
        QString text;
        int ms = 0;
        Check check;
        QString refusal;
        int boardType = 0;
    };
    enum class State { Ready, Typing, Pausing, Awaiting, Restoring, Finished };

    BoardSequence& add(Step step);
    void nextStep();
    // Queues a typing step's pieces; false when nothing is at the other end.
    bool typeStep(const Step& step);
    void checkAnswer();
    void typingOver();
    void silenceOver();
    void linkClosed();
    void end(bool done, const QString& failure);
    void finish();

    TerminalCore& mCore;
    QList<Step> mSteps;
    qsizetype mNext = 0;
    State mState = State::Ready;
    BoardAnswer mAnswer;
    QByteArray mRestore;
    Ending mEnding;
    bool mRecording = false;
    bool mDone = false;
    QString mFailure;
    QTimer mPause;
    QTimer mSilence;
    QTimer mCheck;  // asks the check once the current read is through
};
