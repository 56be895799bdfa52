#pragma once
// The MixJuice simulator: while it is on, the terminal hands it everything
// the board sends, and it answers the "MJ" command lines the board's program
// prints as a MixJuice board would, making the web requests itself
// (MixJuiceCommand says what each line asks). Lines split between reads are
// put together first. Requests run without holding the program up; the lines
// that come meanwhile wait their turn, so they are still handled in order.
// Requests are http or https only, keep Qt's certificate checks, give up
// after a silence of timeoutMs and read no more than kLargestAnswerBytes; the
// board is then told with a comment line ("'NG: timeout", "'NG: too large"),
// which its BASIC does not run. A POST body is collected from the lines
// after its START, up to kLargestBodyBytes. A line is held until its end
// comes, up to kLongestLineBytes: a longer one is dropped up to its end (it
// can be no command, and a body holding it is too large). PKP asks for the
// whole listing, as the listing fetch does (a plain LIST hides the lines
// from 16384 on).

#include "services/networkaccess.h"
#include "terminal/mixjuicecommand.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

struct MixJuiceSettings {
    QString proxyAddress;  // empty: a direct connection
    QString proxyPort;     // the number at its start
    QString keyHost;       // the host of the key service; empty: none
};

class MixJuiceSim : public QObject {
    Q_OBJECT
public:
    static constexpr int kDefaultTimeoutMs = 20000;
    static constexpr qsizetype kLargestAnswerBytes = 64 * 1024;
    static constexpr qsizetype kLargestBodyBytes = 64 * 1024;
    static constexpr qsizetype kLongestLineBytes = kLargestBodyBytes;
    static const QByteArray kTimeoutReply;
    static const QByteArray kTooLargeReply;
    static const QByteArray kNoKeyServiceReply;

    explicit MixJuiceSim(QObject* parent = nullptr);

    // Where the simulator types its replies (the terminal's SendData), how
    // it types a command for the board (the listing command for PKP), and
    // where it reads its settings, at every request.
    void setReply(std::function<void(const QByteArray&)> reply) { mReply = std::move(reply); }
    void setTypeCommand(std::function<void(const QString&)> type) { mType = std::move(type); }
    void setSettings(std::function<MixJuiceSettings()> settings) { mSettings = std::move(settings); }
    void setTimeoutMs(int ms) { mTimeoutMs = ms; }

    // One read of the board's output, line ends already LF.
    void DoMixJuiceData(const QByteArray& text);

    bool isCollecting() const { return mPostStart; }
    QString postUrl() const { return mPostURL; }
    QByteArray postData() const { return mPostData; }
    QByteArray postContentType() const { return mPostContentType; }
    bool isWaiting() const { return mPending != nullptr; }
    // The bytes held of a line whose end has not come yet.
    qsizetype unfinishedLineBytes() const { return mPartial.size(); }

    // The MAC address of the first network interface that has one, not
    // the loopback; empty when there is none.
    static QString MacAddress();

signals:
    // A request has ended, answered or not (for tests and the curious).
    void requestEnded();

private:
    struct Line {
        QByteArray text;
        quint64 read;  // which read completed it
        bool overlong;  // longer than kLongestLineBytes: its text was dropped
    };

    void takeLinePart(QByteArrayView part);
    void handleLines();
    // Handles one line; false when the rest of its read is to be dropped.
    bool handle(const Line& line);
    void startCollecting(const QString& url);
    void stopCollecting();
    std::optional<QUrl> UrlOf(const MixJuiceCommand::Action& action, bool* noKeyService) const;
    void get(const QUrl& url);
    void post(const QUrl& url);
    void start(WebRequest request, bool typeAnswer);
    void received(const QByteArray& bytes, bool typeAnswer);
    // A request under way has ended: its answer, then the lines waiting.
    void finished(WebOutcome outcome, bool typeAnswer);
    // Types what the request's end calls for; the caller handles the lines waiting.
    void conclude(WebOutcome outcome, bool typeAnswer);
    void reply(const QByteArray& bytes);

    std::function<void(const QByteArray&)> mReply;
    std::function<void(const QString&)> mType;
    std::function<MixJuiceSettings()> mSettings;
    int mTimeoutMs = kDefaultTimeoutMs;

    QByteArray mPartial;   // a line whose end has not come yet
    bool mOverlong = false;  // the line under way grew too long: the rest of it is dropped
    QList<Line> mLines;    // complete lines waiting their turn
    quint64 mReads = 0;
    std::unique_ptr<WebExchange> mPending;
    QByteArray mAnswer;
    bool mTooLarge = false;

    bool mPostStart = false;
    QString mPostURL;
    QByteArray mPostData;
    QByteArray mPostContentType = QByteArrayLiteral("text/plain");
    bool mBodyTooLarge = false;
};
