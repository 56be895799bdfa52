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
