#include "app/webhostchannel.h"

#include <QJsonDocument>
#include <QJsonParseError>

QByteArray WebHostChannel::Frame(const QJsonObject& message)
{
    // Compact JSON escapes every line end inside strings, so the only raw
    // LF is the one that ends the message.
    return QJsonDocument(message).toJson(QJsonDocument::Compact) + '\n';
}

void WebHostChannel::Feed(const QByteArray& bytes)
{
    if (mBroken)
        return;
    mPending += bytes;
    qsizetype start = 0;
    for (qsizetype end = mPending.indexOf('\n'); end >= 0; end = mPending.indexOf('\n', start)) {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(mPending.mid(start, end - start), &error);
        if (error.error != QJsonParseError::NoError || !document.isObject()) {
            mBroken = true;
            mPending.clear();
            return;
        }
        mMessages.append(document.object());
        start = end + 1;
    }
    mPending.remove(0, start);
    if (mPending.size() > kMaxLineBytes) {
        mBroken = true;
        mPending.clear();
    }
}

QList<QJsonObject> WebHostChannel::TakeMessages() { return std::exchange(mMessages, {}); }
