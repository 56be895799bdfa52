#include "app/webhostchannel.h"

#include <QJsonDocument>
#include <QJsonParseError>

QByteArray WebHostChannel::Frame(const QJsonObject& message)
{
    // Compact JSON escapes every line end inside strings, so the only raw
    // LF is the one that ends the message. The reader drops a byte order
    // mark that starts a string, so every one goes escaped; outside strings
    // the text is ASCII, so its bytes stand for nothing else.
    QByteArray bytes = QJsonDocument(message).toJson(QJsonDocument::Compact);
    bytes.replace("\xEF\xBB\xBF", "\\ufeff");
    return bytes + '\n';
}

void WebHostChannel::Feed(const QByteArray& bytes)
{
    if (mBroken)
        return;
    // What was pending holds no line end, so only the new bytes are searched.
    const qsizetype searched = mPending.size();
    mPending += bytes;
    qsizetype start = 0;
    for (qsizetype end = mPending.indexOf('\n', searched); end >= 0; end = mPending.indexOf('\n', start)) {
        const bool tooLong = end - start > kMaxLineBytes;
        QJsonParseError error{};
        const QJsonDocument document =
            tooLong ? QJsonDocument() : QJsonDocument::fromJson(mPending.mid(start, end - start), &error);
        if (tooLong || error.error != QJsonParseError::NoError || !document.isObject()) {
            Break();
            return;
        }
        mMessages.append(document.object());
        mMessageBytes += end + 1 - start;
        start = end + 1;
    }
    mPending.remove(0, start);
    if (mPending.size() > kMaxLineBytes)
        Break();
}

void WebHostChannel::Break()
{
    mBroken = true;
    mPending.clear();
}

QList<QJsonObject> WebHostChannel::TakeMessages()
{
    mMessageBytes = 0;
    return std::exchange(mMessages, {});
}
