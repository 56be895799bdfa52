/*
 * Collects the board's output into complete lines and acts on them one at a time, with at most one
 * web request under way. DoMixJuiceData queues lines in mLines, and handleLines passes them to
 * handle until a request sets mPending. When that request ends, finished calls conclude for the
 * reply and then handleLines again, so the queue moves on. A POST spans many lines: PostStart
 * opens collecting, other text fills mPostData, and PostEnd sends it.
 */
#include "terminal/mixjuicesim.h"

#include "services/networkmodule.h"
#include "terminal/listingacquisition.h"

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
    // isDigit also accepts digits of other scripts, so the limit below 128 leaves 0 to 9. "8080
    // proxy" stops after four digits and gives 8080.
    while (digits < text.size() && text[digits].isDigit() && text[digits].unicode() < 128)
        ++digits;
    return quint16(text.left(digits).toUInt());
}

} // namespace

MixJuiceSim::MixJuiceSim(QObject* parent) : QObject(parent) {}

void MixJuiceSim::DoMixJuiceData(const QByteArray& text)
{
    // Each read gets its own number, which its lines carry so that handle can have the rest of one
    // read dropped without touching lines from another.
    ++mReads;
    qsizetype start = 0;
    for (qsizetype end = text.indexOf('\n'); end >= 0; end = text.indexOf('\n', start)) {
        takeLinePart(QByteArrayView(text).sliced(start, end - start));
        // A line split between reads carries the number of the read that brought its line end, not
        // the one that began it.
        mLines.append({mPartial, mReads, mOverlong});
        mPartial.clear();
        mOverlong = false;
        start = end + 1;
    }
    // What follows the last LF is the start of a line still to be finished. After "MJ APS\nMJ G",
    // one line is queued and "MJ G" waits in mPartial.
    takeLinePart(QByteArrayView(text).sliced(start));
    handleLines();
}

void MixJuiceSim::takeLinePart(QByteArrayView part)
{
    if (mOverlong)
        return;
    // The size is checked before appending, so mPartial never grows past the limit; a line of
    // exactly kLongestLineBytes is still kept. Once mOverlong is set, further parts are ignored
    // until DoMixJuiceData meets the LF and clears it.
    if (mPartial.size() + part.size() > kLongestLineBytes) {
        mPartial.clear();
        mOverlong = true;
        return;
    }
    mPartial.append(part);
}

void MixJuiceSim::handleLines()
{
    // isWaiting is checked again on each pass, because handling a line may start a request; the
    // lines left then stay queued until finished comes back here.
    while (!isWaiting() && !mLines.isEmpty()) {
        const Line line = mLines.takeFirst();
        // The line was copied out of the queue, so comparing against it while removing others is
        // sound. Lines of later reads stay.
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
            // The 2 is for the CR LF added to each body line. Into an empty body, a line of 65534
            // bytes just fits the 65536 allowed, and one of 65535 does not. The body is not cut at
            // the limit and sent: the flag makes PostEnd refuse it.
            if (mPostData.size() + line.text.size() + 2 > kLargestBodyBytes)
                mBodyTooLarge = true;
            else
                mPostData.append(line.text).append("\r\n");
        }
        return true;
    // A false return makes handleLines discard the queued lines that came with the same read.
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
        // The address is stored without a scheme. PostEnd adds http or https according to its own
        // command word, END of POST or of POSTS.
        startCollecting(action.keyService ? mSettings().keyHost + MixJuiceCommand::kKeyServicePath
                                                + QString::fromLatin1(action.argument)
                                          : QString::fromLatin1(action.argument));
        if (action.typeList && mType)
            mType(QString::fromLatin1(ListingAcquisition::kListCommand + '\n'));
        return true;
    case Kind::PostEnd:
        // An END with no START before it, or after a START with an empty address, sends nothing.
        if (!mPostStart || mPostURL.isEmpty())
            return true;
        if (mBodyTooLarge) {
            stopCollecting();
            reply(kTooLargeReply);
            return true;
        }
        // An address without a usable host ends the collecting silently. After post, collecting
        // stays on until conclude ends it, and meanwhile no further line is handled.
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
    // A second START before END throws away the body gathered so far and begins anew. The content
    // type is left alone, so one PCT serves all the posts that follow it.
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

// Two failures share the empty result: *noKeyService is set only when a key was given but no host
// is configured, which handle answers with a reply. An unusable address gets none.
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

void MixJuiceSim::get(const QUrl& url)
{
    WebRequest request;
    request.url = url;
    start(request, true);
}

void MixJuiceSim::post(const QUrl& url)
{
    WebRequest request;
    request.url = url;
    request.post = true;
    // "MJ PCT " with nothing after the space stores an empty type, which falls back to text/plain
    // here.
    if (mPostContentType.isEmpty())
        mPostContentType = QByteArrayLiteral("text/plain");
    request.contentType = mPostContentType;
    request.body = mPostData;
    start(request, false);
}

void MixJuiceSim::start(WebRequest request, bool typeAnswer)
{
    request.userAgent = MixJuiceCommand::kUserAgent;
    request.timeoutMs = mTimeoutMs;
    const MixJuiceSettings settings = mSettings ? mSettings() : MixJuiceSettings();
    request.proxyAddress = settings.proxyAddress;
    request.proxyPort = LeadingNumber(settings.proxyPort);
    // The answer and its flag belong to one request; clearing them here keeps an earlier result
    // from deciding this one's reply.
    mAnswer.clear();
    mTooLarge = false;
    NetworkAccess* network = NetworkModule::Access();
    if (!network) {
        // Ended at once: the loop in handleLines goes on with the next line,
        // so a read of many requests does not nest a call for each.
        conclude(WebOutcome::Failed, typeAnswer);
        return;
    }
    // Holding the exchange is what makes isWaiting true and stops handleLines. typeAnswer travels
    // in the closures, true for a GET and false for a POST.
    mPending = network->Start(
        request, [this, typeAnswer](const QByteArray& bytes) { received(bytes, typeAnswer); },
        [this, typeAnswer](WebOutcome outcome) { finished(outcome, typeAnswer); });
}

void MixJuiceSim::received(const QByteArray& bytes, bool typeAnswer)
{
    // The answer to a POST is never kept, so the size limit does not apply to it.
    if (!typeAnswer || mTooLarge)
        return;
    if (mAnswer.size() + bytes.size() > kLargestAnswerBytes) {
        // Set before Abort, so that conclude chooses the too-large reply whatever outcome the
        // request then ends with.
        mTooLarge = true;
        mPending->Abort();
        return;
    }
    mAnswer.append(bytes);
}

void MixJuiceSim::finished(WebOutcome outcome, bool typeAnswer)
{
    // The exchange, and this call's closure with it, is gone after conclude.
    conclude(outcome, typeAnswer);
    handleLines();
}

void MixJuiceSim::conclude(WebOutcome outcome, bool typeAnswer)
{
    const bool timedOut = !mTooLarge && outcome == WebOutcome::TimedOut;
    // Released before any reply is typed, so code run by mReply or requestEnded already sees
    // isWaiting as false.
    mPending.reset();
    // A POST ends its collecting whether it succeeded or not, so the lines after it are not taken
    // for body text.
    if (!typeAnswer)
        stopCollecting();
    // Too large comes before timed out, and both are told for GET and POST alike. Other failures,
    // and an empty answer, type nothing.
    if (mTooLarge)
        reply(kTooLargeReply);
    else if (timedOut)
        reply(kTimeoutReply);
    else if (typeAnswer && outcome == WebOutcome::Answered && !mAnswer.isEmpty())
        reply(mAnswer);
    mAnswer.clear();
    emit requestEnded();
}

void MixJuiceSim::reply(const QByteArray& bytes)
{
    if (mReply)
        mReply(bytes);
}

QString MixJuiceSim::MacAddress()
{
    NetworkAccess* network = NetworkModule::Access();
    return network ? network->MacAddress() : QString();
}
