/*
 * Keeps the line under way in mLine, fed by each took signal. When an open link closes,
 * linkChanged saves the port, the line and any upload in mCut; when a link opens next, mend either
 * erases the line or tells the user about it. An upload's bytes pass through mLine too, and
 * settleUpload clears them out once the last has gone.
 */
#include "terminal/cutline.h"

#include "boardtext/rbtmodule.h"
#include "services/messageservice.h"
#include "terminal/seriallink.h"

#include <QCoreApplication>

#include <utility>

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("CutLine", text);
}

// The line as the board shows it: a tab as its two blanks, codes that show
// nothing left out.
QString Shown(const QByteArray& typed)
{
    QString shown;
    for (const char byte : typed) {
        // Where char is signed, codes from 128 up would be negative and fail the test against the
        // blank below.
        const auto code = uchar(byte);
        if (code == '\t')
            shown += QStringLiteral("  ");
        else if (code >= ' ' && code != 127)
            shown += RbtModule::HexToZenKana(code);
    }
    return shown;
}

} // namespace

CutLine::CutLine(SerialLink& link, std::function<void(const QByteArray&)> erase,
                 std::function<void(const QString&)> note, QObject* parent)
    : QObject(parent), mLink(link), mErase(std::move(erase)), mNote(std::move(note))
{
    connect(&mLink, &SerialLink::took, this, &CutLine::took);
}

void CutLine::beginUpload(const QString& what)
{
    mUpload = what;
    mUploadEnding = false;
}

void CutLine::endUpload()
{
    if (mUpload.isEmpty())
        return;
    // With bytes still in hand the upload stays open, and each later took tries again to settle
    // it.
    mUploadEnding = true;
    settleUpload();
}

void CutLine::settleUpload()
{
    // A closed link does not settle the upload, so linkChanged can still record it as cut.
    if (mUpload.isEmpty() || !mUploadEnding || !mLink.isOpen() || mLink.bytesWaiting() > 0)
        return;
    mUpload.clear();
    mUploadEnding = false;
    // What the upload typed was no line at the prompt.
    mLine.clear();
}

void CutLine::took(const QByteArray& bytes)
{
    // Taken before settling, so that the upload's last bytes are cleared with the rest.
    mLine.take(bytes);
    settleUpload();
}

void CutLine::linkChanged()
{
    if (mLink.state() == SerialLink::State::Open) {
        mWasConnected = true;
        // The exchange empties mCut before mend runs, so one cut is dealt with once.
        if (mCut)
            mend(*std::exchange(mCut, std::nullopt));
        else
            mLine.clear();
        return;
    }
    // Only the first Closed after an Open counts: a failed try to connect leaves the saved cut as
    // it was.
    if (mLink.state() != SerialLink::State::Closed || !std::exchange(mWasConnected, false))
        return;
    if (!mLine.isClear() || !mUpload.isEmpty())
        mCut = Cut{mLink.location(), mLine, mUpload};
    mUpload.clear();
    mUploadEnding = false;
}

// An upload outranks the rest: even on the same port with an erasable line, nothing is erased and
// the upload's message is shown.
void CutLine::mend(const Cut& cut)
{
    const bool samePort = cut.port == mLink.location();
    if (cut.upload.isEmpty() && samePort && cut.line.isErasable()) {
        // The line stays followed: the Backspaces take it back as the port
        // passes them on, and a connection lost again meanwhile leaves the rest.
        mLine = cut.line;
        mErase(cut.line.erasure());
        mNote(ErasedNote(cut.line.typed()));
        return;
    }
    mLine.clear();
    if (cut.upload.isEmpty())
        AppModule::Message(CutLineMessage(cut.port, cut.line.typed(), samePort));
    else
        AppModule::Message(CutUploadMessage(cut.upload, cut.port));
}

QString CutLine::ErasedNote(const QByteArray& typed)
{
    return Tr("[The line cut when the connection ended, \"%1\", was taken back.]").arg(Shown(typed));
}

QString CutLine::CutLineMessage(const QString& cutPort, const QByteArray& typed, bool samePort)
{
    if (samePort)
        return Tr("When the connection to %1 ended, the board was typing the line \"%2\", and its cursor had "
                  "moved, so Backspaces cannot take the line back. The board may still hold it and join it to "
                  "the next line typed: erase it on the board before typing.")
            .arg(cutPort, Shown(typed));
    // Both texts go in with one call of arg, so a "%2" within them stays as it is.
    return Tr("When the connection to %1 ended, the board there was typing the line \"%2\". It may still hold "
              "it and join it to the next line typed there. Nothing was sent to take it back, since this port "
              "may lead to another board: erase the line on that board before typing there.")
        .arg(cutPort, Shown(typed));
}

QString CutLine::CutUploadMessage(const QString& what, const QString& cutPort)
{
    return Tr("The upload of %1 was cut when the connection to %2 ended. The board may still be waiting for the "
              "rest and take what comes next as part of it; nothing was sent to end it.")
        .arg(what, cutPort);
}
