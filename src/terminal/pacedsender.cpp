/*
 * Sends bytes in chunks, one per run of a single-shot timer. start loads the bytes and calls goOn,
 * which either arms the timer or stops at a hold until resume. sendChunk emits one chunk and calls
 * goOn again until mSent reaches the end. mGeneration changes with every start and cancel, so a
 * chunk in progress can tell that its send was replaced.
 */
#include "terminal/pacedsender.h"

#include "boardtext/ijpktables.h"
#include "boardtext/rbtmodule.h"
#include "terminal/seriallink.h"

#include <algorithm>

PacedSender::PacedSender(QObject* parent) : QObject(parent)
{
    mTick.setSingleShot(true);
    mTick.setTimerType(Qt::PreciseTimer);
    connect(&mTick, &QTimer::timeout, this, &PacedSender::sendChunk);
}

QByteArray PacedSender::ProgramBytes(const QString& text)
{
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    QByteArray bytes;
    for (const QStringView line : QStringView(lines).split(u'\n')) {
        // Blank lines are judged after the conversion: a line of characters
        // the board has no code for becomes empty and is left out as well.
        const QByteArray converted = RbtModule::MakeSendData(line.toString());
        // A converted line containing a line end code is skipped whole, as its LF would be taken
        // for the end of a line.
        if (!converted.isEmpty() && RbtModule::LineEndCodeIn(converted) == 0)
            bytes.append(converted).append('\n');
    }
    return bytes;
}

QString PacedSender::EchoOf(const QByteArray& chunk)
{
    QString echo;
    echo.reserve(chunk.size());
    for (const char b : chunk) {
        const auto code = uchar(b);
        echo.append(code == ' ' || code == '\n' ? QChar(code) : QChar(IJPKModule::kDisplayGlyphBase + code));
    }
    return echo;
}

void PacedSender::start(const QByteArray& bytes, int periodMs, int chunkLength, QList<qsizetype> holds)
{
    ++mGeneration;
    mBytes = bytes;
    mSent = 0;
    // goOn looks only at the first hold, so the list has to be in ascending order.
    std::sort(holds.begin(), holds.end());
    mHolds = holds;
    mHeld = false;
    mChunkLength = chunkLength < 1 ? kFallbackChunkLength : chunkLength;
    mTick.setInterval(qMax(0, periodMs));
    mTick.stop();
    if (mBytes.isEmpty()) {
        emit finished();
        return;
    }
    goOn();
}

void PacedSender::goOn()
{
    // Drops holds already passed. With holds 5 and 5, the first stops the send at offset 5, resume
    // arms the timer directly, and the second is dropped here once mSent is beyond 5.
    while (!mHolds.isEmpty() && mHolds.first() < mSent)
        mHolds.removeFirst();
    if (!mHolds.isEmpty() && mHolds.first() == mSent) {
        mHolds.removeFirst();
        mHeld = true;
        emit held(++mHold);
        return;
    }
    mTick.start();
}

void PacedSender::resume(quint64 hold)
{
    // Only the current hold can be resumed; a late call for an earlier one, or one after cancel,
    // does nothing.
    if (!mHeld || hold != mHold)
        return;
    mHeld = false;
    mTick.start();
}

void PacedSender::cancel()
{
    ++mGeneration;
    mTick.stop();
    mBytes.clear();
    mSent = 0;
    mHolds.clear();
    mHeld = false;
}

void PacedSender::stopWhenClosed(const SerialLink& link)
{
    connect(&link, &SerialLink::stateChanged, this, [this](SerialLink::State state) {
        if (state == SerialLink::State::Closing || state == SerialLink::State::Closed)
            cancel();
    });
}

void PacedSender::sendChunk()
{
    // The chunk lies within the next chunk length of bytes: only those are looked at.
    const QByteArray chunk = RbtModule::NextSendChunk(mBytes.mid(mSent, mChunkLength), mChunkLength);
    mSent += chunk.size();
    // Slots run inside the emits below and may call start or cancel. Comparing generations
    // afterwards keeps this call from reporting progress, or going on, with the new send's mBytes
    // and mSent.
    const quint64 generation = mGeneration;
    // The period is counted from the end of the write, which waits for the port.
    emit chunkDue(chunk, EchoOf(chunk));
    if (generation != mGeneration)
        return;
    emit progress(mSent, mBytes.size());
    if (generation != mGeneration)
        return;
    if (mSent < mBytes.size())
        goOn();
    else
        emit finished();
}
