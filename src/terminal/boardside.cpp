/*
 * Passes each event to both readings, so they stay in step whichever is believed. After bytes
 * entered, bytes received or a silence, weighEvidence settles which one the getters use.
 */
#include "terminal/boardside.h"

void BoardSide::take(const QByteArray& entered)
{
    mSilent.take(entered);
    mEchoing.take(entered);
    weighEvidence();
}

void BoardSide::boardSaid(const QByteArray& bytes)
{
    mSilent.boardSaid(bytes);
    mEchoing.boardSaid(bytes);
    weighEvidence();
}

void BoardSide::forget()
{
    // The board reached anew is most likely the same, in the same mode.
    mSilent.forget();
    mEchoing.forget();
}

void BoardSide::lineEmptied()
{
    mSilent.lineEmptied();
    mEchoing.lineEmptied();
}

void BoardSide::stopped()
{
    mSilent.stopped();
    mEchoing.stopped();
}

void BoardSide::notRunning()
{
    mSilent.notRunning();
    mEchoing.notRunning();
}

void BoardSide::boardQuiet()
{
    mSilent.boardQuiet();
    mEchoing.boardQuiet();
    weighEvidence();
}

void BoardSide::weighEvidence()
{
    // Both are asked before either answer is used; when both found something, the echo seen wins.
    const bool echoSeen = mSilent.takeEchoEvidence() == BoardEchoes::Evidence::Unexpected;
    const bool echoMissing = mEchoing.takeEchoEvidence() == BoardEchoes::Evidence::Missing;
    if (echoSeen) {
        mBelievesEcho = true;
        // The copy brings the other reading's echo expectation along, so it is set back at once.
        mSilent = mEchoing;
        mSilent.expectEcho(false);
    } else if (echoMissing) {
        mBelievesEcho = false;
        mEchoing = mSilent;
        mEchoing.expectEcho(true);
    }
}

