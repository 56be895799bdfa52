#include "terminal/mixjuicesim.h"

#include "terminal/listingacquisition.h"

#include <QNetworkInterface>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>

using MixJuiceCommand::Action;
using MixJuiceCommand::Kind;

const QByteArray MixJuiceSim::kTimeoutReply = QByteArrayLiteral("'NG: timeout\n");
const QByteArray MixJuiceSim::kTooLargeReply = QByteArrayLiteral("'NG: too large\n");
const QByteArray MixJuiceSim::kNoKeyServiceReply = QByteArrayLiteral("'NG: no key service\n");

namespace {

const QString kHttp = QStringLiteral("http://");
const QString kHttps = QStringLiteral("https://");

// The whole number at the start of text; 0 when it starts with none.
quint16 LeadingNumber(const QString& text)
{
    qsizetype digits = 0;
    while (digits < text.size() && text[digits].isDigit() && text[digits].unicode() < 128)
        ++digits;
    return quint16(text.left(digits).toUInt());
}

} // namespace

MixJuiceSim::MixJuiceSim(QObject* parent) : QObject(parent)
{
    mNetwork.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

void MixJuiceSim::DoMixJuiceData(const QByteArray& text)
{
    ++mReads;
    qsizetype start = 0;
    for (qsizetype end = text.indexOf('\n'); end >= 0; end = text.indexOf('\n', start)) {
        takeLinePart(QByteArrayView(text).sliced(start, end - start));
        mLines.append({mPartial, mReads, mOverlong});
        mPartial.clear();
        mOverlong = false;
        start = end + 1;
    }
    takeLinePart(QByteArrayView(text).sliced(start));
    handleLines();
}

void MixJuiceSim::takeLinePart(QByteArrayView part)
{
    if (mOverlong)
        return;
    if (mPartial.size() + part.size() > kLongestLineBytes) {
        mPartial.clear();
        mOverlong = true;
        return;
    }
    mPartial.append(part);
}

void MixJuiceSim::handleLines()
{
    while (!isWaiting() && !mLines.isEmpty()) {
        const Line line = mLines.takeFirst();
        if (!handle(line))
            mLines.removeIf([&line](const Line& waiting) { return waiting.read == line.read; });
    }
}

bool MixJuiceSim::handle(const Line& line)
{
    if (line.overlong) {
        // Too long for any command; as a body line it makes the body too large.
        if (mPostStart)
            mBodyTooLarge = true;
        return true;
    }
    const Action action = MixJuiceCommand::Parse(line.text);
    bool noKeyService = false;
    switch (action.kind) {
    case Kind::NotACommand:
        if (mPostStart) {
            if (mPostData.size() + line.text.size() + 2 > kLargestBodyBytes)
                mBodyTooLarge = true;
            else
                mPostData.append(line.text).append("\r\n");
        }
        return true;
    case Kind::Malformed:
        return false;
    case Kind::Ignored:
        return true;
    case Kind::ContentType:
        mPostContentType = action.argument;
        return true;
    case Kind::Reply:
        if (!action.wantsMac) {
            reply(action.reply);
        } else if (const QString mac = MacAddress(); !mac.isEmpty()) {
            reply(action.reply + mac.toLatin1() + '\n');
        }
        return true;
    case Kind::Get:
        if (const std::optional<QUrl> url = UrlOf(action, &noKeyService))
            get(*url);
        else if (noKeyService)
            reply(kNoKeyServiceReply);
        return true;
    case Kind::PostStart:
        if (action.keyService && (!mSettings || mSettings().keyHost.isEmpty())) {
            reply(kNoKeyServiceReply);
            return true;
        }
        startCollecting(action.keyService ? mSettings().keyHost + MixJuiceCommand::kKeyServicePath
                                                + QString::fromLatin1(action.argument)
                                          : QString::fromLatin1(action.argument));
        if (action.typeList && mType)
            mType(QString::fromLatin1(ListingAcquisition::kListCommand + '\n'));
        return true;
    case Kind::PostEnd:
        if (!mPostStart || mPostURL.isEmpty())
            return true;
        if (mBodyTooLarge) {
            stopCollecting();
            reply(kTooLargeReply);
            return true;
        }
        if (const QUrl url((action.secure ? kHttps : kHttp) + mPostURL); url.isValid() && !url.host().isEmpty())
            post(url);
        else
            stopCollecting();
        return true;
    }
    return true;
}

void MixJuiceSim::startCollecting(const QString& url)
{
    mPostStart = true;
    mPostURL = url;
    mPostData.clear();
    mBodyTooLarge = false;
}

void MixJuiceSim::stopCollecting()
{
    mPostStart = false;
    mPostURL.clear();
    mPostData.clear();
    mBodyTooLarge = false;
}

std::optional<QUrl> MixJuiceSim::UrlOf(const Action& action, bool* noKeyService) const
{
    QString address = QString::fromLatin1(action.argument);
    if (action.keyService) {
        const QString host = mSettings ? mSettings().keyHost : QString();
        if (host.isEmpty()) {
            *noKeyService = true;
            return std::nullopt;
        }
        address = host + MixJuiceCommand::kKeyServicePath + address;
    }
    const QUrl url((action.secure ? kHttps : kHttp) + address);
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    return url;
}

void MixJuiceSim::prepare(QNetworkRequest& request)
{
    request.setHeader(QNetworkRequest::UserAgentHeader, MixJuiceCommand::kUserAgent);
    request.setTransferTimeout(mTimeoutMs);
    const MixJuiceSettings settings = mSettings ? mSettings() : MixJuiceSettings();
    if (settings.proxyAddress.isEmpty())
        mNetwork.setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    else
        mNetwork.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, settings.proxyAddress,
                                        LeadingNumber(settings.proxyPort)));
}

void MixJuiceSim::get(const QUrl& url)
{
    QNetworkRequest request(url);
    prepare(request);
    watch(mNetwork.get(request), true);
}

void MixJuiceSim::post(const QUrl& url)
{
    QNetworkRequest request(url);
    prepare(request);
    if (mPostContentType.isEmpty())
        mPostContentType = QByteArrayLiteral("text/plain");
    request.setHeader(QNetworkRequest::ContentTypeHeader, mPostContentType);
    watch(mNetwork.post(request, mPostData), false);
}

void MixJuiceSim::watch(QNetworkReply* request, bool typeAnswer)
{
    mPending = request;
    mAnswer.clear();
    mTooLarge = false;
    connect(request, &QNetworkReply::readyRead, this, [this, request, typeAnswer] {
        const QByteArray bytes = request->readAll();
        if (!typeAnswer || mTooLarge)
            return;
        if (mAnswer.size() + bytes.size() > kLargestAnswerBytes) {
            mTooLarge = true;
            request->abort();
            return;
        }
        mAnswer.append(bytes);
    });
    connect(request, &QNetworkReply::finished, this, [this, request, typeAnswer] { finished(request, typeAnswer); });
}

void MixJuiceSim::finished(QNetworkReply* request, bool typeAnswer)
{
    request->deleteLater();
    if (request != mPending)
        return;
    const QNetworkReply::NetworkError error = request->error();
    if (typeAnswer && !mTooLarge && error == QNetworkReply::NoError)
        mAnswer.append(request->readAll());
    const bool timedOut = !mTooLarge
        && (error == QNetworkReply::TimeoutError || error == QNetworkReply::OperationCanceledError);
    mPending = nullptr;
    if (!typeAnswer)
        stopCollecting();
    if (mTooLarge)
        reply(kTooLargeReply);
    else if (timedOut)
        reply(kTimeoutReply);
    else if (typeAnswer && error == QNetworkReply::NoError && !mAnswer.isEmpty())
        reply(mAnswer);
    mAnswer.clear();
    emit requestEnded();
    handleLines();
}

void MixJuiceSim::reply(const QByteArray& bytes)
{
    if (mReply)
        mReply(bytes);
}

QString MixJuiceSim::MacAddress()
{
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        if (interface.flags().testFlag(QNetworkInterface::IsLoopBack))
            continue;
        const QString address = interface.hardwareAddress();
        if (!address.isEmpty() && address != QLatin1String("00:00:00:00:00:00"))
            return address;
    }
    return {};
}
