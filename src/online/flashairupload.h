#pragma once
// Stores a file on a FlashAir card through its upload interface, one curl
// request after another without holding up the window: write protection on,
// the file time, the upload folder, then the file as a form upload under the
// chosen name. Every request's answer is checked: an HTTP error, or an
// answer of the card that is not a success, ends the sequence there.

#include "online/curlrun.h"

#include <QList>
#include <QObject>

class FlashAirUpload : public QObject {
    Q_OBJECT
public:
    // The code reported when the card answered but not with a success.
    static constexpr int kCardRefused = -2;
    // The file time sent to the card: 1 January 1980, 00:00:00, in FAT form.
    static constexpr const char* kFileTime = "0x00210000";

    explicit FlashAirUpload(QObject* parent = nullptr);

    // The four requests for storing file under name in the folder that site
    // names on the card.
    static QList<CurlCommand::Job> Requests(const QString& site, const QString& file, const QString& name);

    // Starts the requests. False, with errorText saying why, when curl is
    // missing; nothing is sent then.
    bool Start(const QString& site, const QString& file, const QString& name);
    void Stop() { mRun.Stop(); }
    QString errorText() const { return mRun.errorText(); }

signals:
    // The sequence ended: code 0 when every request succeeded, otherwise the
    // failing request's curl exit code or kCardRefused, with the reason.
    void finished(int code, const QString& errorText);

private:
    void RequestEnded(int exitCode, const QString& errorText);

    CurlRun mRun;
    QList<CurlCommand::Job> mPending;
};
