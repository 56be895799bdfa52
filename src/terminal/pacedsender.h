#pragma once
// Paced sending of a program or any longer text: one line, or at most the
// send chunk length of bytes when the line is longer, on each tick of a timer,
// so the board can keep up. The owner sends each chunk (with its echo) when
// chunkDue comes. A send may stop at line starts of the owner's choosing
// (holds): there it tells held and goes on at resume, so that the owner can
// send something of its own between two lines. A new start replaces the rest
// of a send under way; the send can be cancelled and ends when the link it
// watches closes.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

class SerialLink;

class PacedSender : public QObject {
    Q_OBJECT
public:
    // The chunk length used when the one given is below 1.
    static constexpr int kFallbackChunkLength = 9;

    explicit PacedSender(QObject* parent = nullptr);

    // The serial bytes of a text for paced sending: every line end made LF,
    // blank lines left out, exactly one LF at the end (none for a text with
    // no line), each character through RbtModule::MakeSendData. A line
    // holding a character of code 10 or 13 (RbtModule::FirstLineEndInLine)
    // is left out whole, never cut where that code stands; senders refuse
    // such text with RbtModule::UntypableLineRefusal before they start.
    static QByteArray ProgramBytes(const QString& text);
    // The echo of one chunk: space and LF as themselves, every other code as
    // its display glyph.
    static QString EchoOf(const QByteArray& chunk);

    // Starts sending bytes: the first chunk one period from now, then one
    // chunk a period. Replaces whatever a send under way had left. Before the
    // chunk at each offset of holds (each the start of a line), the send
    // holds: held(hold) comes, and the chunk goes one period after
    // resume(hold).
    void start(const QByteArray& bytes, int periodMs, int chunkLength, QList<qsizetype> holds = {});
    void resume(quint64 hold);
    void cancel();
    // Sending, holding included.
    bool isSending() const { return mTick.isActive() || mHeld; }
    // Cancels whenever link closes.
    void stopWhenClosed(const SerialLink& link);

signals:
    void chunkDue(const QByteArray& chunk, const QString& echo);
    // The send holds before a line; resume(hold) lets it go on.
    void held(quint64 hold);
    void progress(qsizetype sentBytes, qsizetype totalBytes);
    // The last chunk has gone (not sent on a cancel).
    void finished();

private:
    void sendChunk();
    // The next chunk goes one period from now, unless a hold comes first.
    void goOn();

    QByteArray mBytes;
    qsizetype mSent = 0;
    int mChunkLength = kFallbackChunkLength;
    QList<qsizetype> mHolds;  // the holds still to come, in order
    bool mHeld = false;
    quint64 mHold = 0;        // counts holds, so an outdated resume does nothing
    QTimer mTick;
    quint64 mGeneration = 0;  // counts starts and cancels, so an outdated tick stops
};
