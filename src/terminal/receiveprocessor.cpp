#include "terminal/receiveprocessor.h"

#include "boardtext/rbtmodule.h"
#include "terminal/terminalview.h"

ReceiveProcessor::ReceiveProcessor(TerminalView& textView, TerminalView& hexView)
    : mTextView(textView), mHexView(hexView)
{
}

ReceiveProcessor::~ReceiveProcessor()
{
    mTextView.withdrawHeld();
}

void ReceiveProcessor::startRecording()
{
    mRecord.clear();
    mRecording = true;
}

void ReceiveProcessor::SetReceiveData(const QByteArray& bytes, ReceiveSource source)
{
    if (bytes.isEmpty())
        return;
    if (mRecording) {
        mRecord.append(bytes);
        return;
    }
    const QByteArray normalised = mNormaliser.normalise(bytes);
    // The views come before the feeds: what a feed sends in answer (the
    // MixJuice simulator does) is echoed after the text it answers.
    if (mDisplayOn) {
        // A 19 held back at the end of the last read is the decoder's again:
        // it knows now whether a 12 follows.
        mTextView.withdrawHeld();
        mTextView.append(mDecoder.decode(normalised));
        if (mDecoder.holdsClearStart())
            mTextView.holdBack([this] { return mDecoder.releaseClearStart(); });
        mHexView.append(RbtModule::StrToHex(bytes));
    }
    // A feed may run the event loop or switch feeds: each is taken afresh,
    // as a copy, when its turn comes.
    const auto feed = [](const Feed& current, const QByteArray& batch) {
        if (current) {
            const Feed copy = current;
            copy(batch);
        }
    };
    // The screen monitor takes the bytes as they came, as the board's screen
    // does: a lone CR is no new line there.
    if (source == ReceiveSource::Board)
        feed(mMonitor, bytes);
    if (normalised.isEmpty())  // the LF of a CR LF that the last batch ended in
        return;
    feed(mMixJuice, normalised);
}
