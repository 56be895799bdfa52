#pragma once
// The messages between the program and its web helper (WebHost), both ways:
// one compact JSON object a line. A reader takes the bytes as they come and
// hands out whole messages; a line too long or not an object breaks the
// channel, since only a helper gone wrong would send one.

#include <QByteArray>
#include <QJsonObject>
#include <QList>

class WebHostChannel {
public:
    // Longer lines than this break the channel, however their bytes come:
    // a page's program or a script result is far shorter.
    static constexpr qsizetype kMaxLineBytes = 16 * 1024 * 1024;

    // The bytes that carry message.
    static QByteArray Frame(const QJsonObject& message);

    // Takes bytes read from the other end; the whole messages among them
    // (and the earlier ones) wait in TakeMessages.
    void Feed(const QByteArray& bytes);
    QList<QJsonObject> TakeMessages();
    // The bytes of the lines of the messages waiting in TakeMessages.
    qsizetype messageBytes() const { return mMessageBytes; }
    // True once a line was too long or no JSON object; nothing is read after it.
    bool isBroken() const { return mBroken; }
    // True while the start of a line waits for its end.
    bool hasPartLine() const { return !mPending.isEmpty(); }

private:
    void Break();

    QByteArray mPending;  // the start of a line not yet ended
    QList<QJsonObject> mMessages;
    qsizetype mMessageBytes = 0;
    bool mBroken = false;
};
