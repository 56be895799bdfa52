#pragma once
// Paced sending of a program or any longer text: one line, or at most the
// send chunk length of bytes when the line is longer, on each tick of a timer,
// so the board can keep up. The owner sends each chunk (with its echo) when
// chunkDue comes. A new start replaces the rest of a send under way; the send
// can be cancelled and ends when the link it watches closes.

#include <QByteArray>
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
    // chunk a period. Replaces whatever a send under way had left.
    void start(const QByteArray& bytes, int periodMs, int chunkLength);
    void cancel();
    bool isSending() const { return mTick.isActive(); }
    // Cancels whenever link closes.
    void stopWhenClosed(const SerialLink& link);

signals:
    void chunkDue(const QByteArray& chunk, const QString& echo);
    void progress(qsizetype sentBytes, qsizetype totalBytes);
    // The last chunk has gone (not sent on a cancel).
    void finished();

private:
    void sendChunk();

    QByteArray mBytes;
    qsizetype mSent = 0;
    int mChunkLength = kFallbackChunkLength;
    QTimer mTick;
    quint64 mGeneration = 0;  // counts starts and cancels, so an outdated tick stops
};
