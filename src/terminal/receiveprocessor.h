#pragma once
// The receive path: every batch the board (or the emulator application
// standing in for it) sends goes through SetReceiveData. While recording, a
// batch only lengthens the record, unchanged. Otherwise its line ends are
// made LF, it is shown (when the display switch is on) in the text view as
// display text (a 19 that ends it held back in the view until the next batch
// shows whether it starts the board's clear-screen pair 19 12, or the view
// hands its batch on) and in the hex view as the bytes received, and it is then
// handed to the screen monitor (board output only, as received) and the
// MixJuice simulator (with LF line ends), whichever are on. A feed that is not
// set is off. (The PanCake monitor watches the board's bytes as received
// through the terminal, before any line end is changed.)

#include "terminal/lineendnormaliser.h"
#include "terminal/receivedisplaydecoder.h"

#include <QByteArray>

#include <functional>

class TerminalView;

enum class ReceiveSource { Board, Emulator };

class ReceiveProcessor {
public:
    using Feed = std::function<void(const QByteArray& batch)>;

    // The views are cut by their own limits as batches arrive.
    ReceiveProcessor(TerminalView& textView, TerminalView& hexView);
    ~ReceiveProcessor();
    ReceiveProcessor(const ReceiveProcessor&) = delete;
    ReceiveProcessor& operator=(const ReceiveProcessor&) = delete;

    void setMonitorFeed(Feed feed) { mMonitor = std::move(feed); }
    void setMixJuiceFeed(Feed feed) { mMixJuice = std::move(feed); }

    // The display switch: while off, nothing received reaches the views.
    void setDisplayOn(bool on) { mDisplayOn = on; }
    bool displayOn() const { return mDisplayOn; }

    // Record-only mode: from now on batches go to an emptied record and
    // nowhere else, until stopRecording.
    void startRecording();
    void stopRecording() { mRecording = false; }
    bool isRecording() const { return mRecording; }
    const QByteArray& record() const { return mRecord; }

    void SetReceiveData(const QByteArray& bytes, ReceiveSource source);

private:
    TerminalView& mTextView;
    TerminalView& mHexView;
    LineEndNormaliser mNormaliser;
    ReceiveDisplayDecoder mDecoder;
    Feed mMonitor;
    Feed mMixJuice;
    bool mDisplayOn = true;
    bool mRecording = false;
    QByteArray mRecord;
};
