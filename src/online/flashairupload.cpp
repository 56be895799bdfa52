/*
 * Works through a queue of curl jobs on a single CurlRun. Start fills the queue and launches the
 * first job; each time a run ends, RequestEnded judges it and either launches the next job or
 * emits finished. On failure the queue is emptied before the signal goes out.
 */
#include "online/flashairupload.h"

#include "online/onlineurl.h"

#include <QCoreApplication>

namespace {

// How much of a refusing answer the user is shown.
constexpr int kShownAnswerChars = 200;

} // namespace

FlashAirUpload::FlashAirUpload(QObject* parent) : QObject(parent)
{
    connect(&mRun, &CurlRun::finished, this, &FlashAirUpload::RequestEnded);
}

QList<CurlCommand::Job> FlashAirUpload::Requests(const QString& site, const QString& file, const QString& name)
{
    using namespace OnlineUrl;
    return {CurlCommand::FlashAirCommand(FlashAirRequest(QStringLiteral("WRITEPROTECT"), QStringLiteral("ON"))),
            CurlCommand::FlashAirCommand(FlashAirRequest(QStringLiteral("FTIME"), QLatin1String(kFileTime))),
            CurlCommand::FlashAirCommand(FlashAirRequest(QStringLiteral("UPDIR"), FlashAirFolder(site))),
            CurlCommand::FlashAirFile(FlashAirUploadCgi(), file, name)};
}

bool FlashAirUpload::Start(const QString& site, const QString& file, const QString& name)
{
    mPending = Requests(site, file, name);
    if (mRun.Start(mPending.takeFirst()))
        return true;
    mPending.clear();
    return false;
}

void FlashAirUpload::RequestEnded(int exitCode, const QString& errorText)
{
    if (exitCode != 0) {
        mPending.clear();
        emit finished(exitCode, errorText);
        return;
    }
    // An exit code of 0 means curl did its part; a refusal by the card shows up in the answer
    // text, so that is checked separately.
    if (!CurlCommand::FlashAirAnswerOk(mRun.output())) {
        mPending.clear();
        emit finished(kCardRefused, QCoreApplication::translate("FlashAirUpload", "The card refused the request: %1")
                                        .arg(CurlCommand::FlashAirAnswerText(mRun.output()).left(kShownAnswerChars)));
        return;
    }
    // Nothing left to send: the job that just succeeded was the last, the file upload itself.
    if (mPending.isEmpty()) {
        emit finished(0, QString());
        return;
    }
    if (!mRun.Start(mPending.takeFirst())) {
        mPending.clear();
        emit finished(CurlRun::kNotRun, mRun.errorText());
    }
}
