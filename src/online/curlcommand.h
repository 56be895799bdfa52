#pragma once
// curl's arguments and configuration for the online transfers. The argument
// list holds only fixed options and the program's own file paths; every text
// that comes from the user or the preferences (the address, the proxy, the
// user name and password, the form field) goes into the configuration that
// curl reads from its standard input ("--config -"), so no credential ever
// shows on a command line. Every transfer fails on an HTTP error (--fail),
// takes only the protocols it needs and follows redirects only to http and
// https; a download and an FTP upload run within the bounds of CurlLimits.

#include "online/curllimits.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace CurlCommand {

struct Job {
    QStringList arguments;
    QByteArray config;  // written to curl's standard input
    // The bounds the transfer runs within, when it has them.
    std::optional<CurlLimits::Limits> limits;
    // The file a download writes; limits->maxDownloadBytes bounds its size.
    QString outputFile;
    // Whether curl's waits on the server while no data moves (for FTP: its
    // replies after the login, the data connection, the reply that the
    // transfer is complete and the leave-taking) are bounded by
    // limits->stallSeconds: curl's own stall bound covers only data under
    // way. Such a job also tells on standard error when its transfer is
    // over, and with what code (ReadTransferEnd), before curl takes leave of
    // the server.
    bool boundsServerWaits = false;
};

// The proxy "address:port" when both are set; empty means no proxy.
QString Proxy(const QString& address, const QString& port);

// One line of curl's configuration: option = "value", with backslashes,
// double quotes and control characters escaped so the value stays one value.
QByteArray ConfigLine(const char* option, const QString& value);

// Fetches url into outputFile; the answer's code and content type are
// written to standard output (ReadDownloadAnswer). The job carries its bounds
// and file, so that the runner keeps the file within the size bound whatever
// length the server announces; from an FTP site it bounds its server waits.
Job Download(const QUrl& url, const QString& outputFile, const QString& proxy,
             const CurlLimits::Limits& limits = CurlLimits::Current());

// Uploads file to the FTP address target, creating missing folders; with
// tlsRequired the upload runs only over TLS. A user name, when given, goes
// with its password (an empty password is sent as one, never asked for).
Job FtpUpload(const QUrl& target, bool tlsRequired, const QString& file, const QString& user,
              const QString& password, const QString& proxy,
              const CurlLimits::Limits& limits = CurlLimits::Current());

// A FlashAir card's GET request, answered in the card's text on standard
// output; never through a proxy, ended after kFlashAirTimeoutSeconds.
Job FlashAirCommand(const QUrl& request);
// The form upload of file to the card under the name name.
Job FlashAirFile(const QUrl& uploadCgi, const QString& file, const QString& name);
inline constexpr int kFlashAirTimeoutSeconds = 10;

// The per cent done that the progress meter shows in an output chunk: the
// leading number of the last line's first column; 0 when there is none.
int Progress(const QString& chunk);

// What the last progress meter line in an output chunk shows: the per cent
// done and the bytes moved so far, as the meter writes them (received and
// sent); nothing when the chunk holds no meter line.
struct Meter {
    int percent = 0;
    QString moved;
    // Some data has moved and not all of it: a transfer under way.
    bool isUnderWay() const;
};
std::optional<Meter> ReadMeter(const QString& chunk);

// curl's own message about why it failed (its last line starting "curl:"),
// empty when there is none.
QString ErrorLine(const QByteArray& errorOutput);

// The exit code of a job that bounds its server waits, as its standard
// error tells it once the transfer is over; nothing before that.
std::optional<int> ReadTransferEnd(const QByteArray& errorOutput);

// What a download's standard output says of the last answer: its response
// code (0 when there was none) and its content type.
struct DownloadAnswer {
    int responseCode = 0;
    QByteArray contentType;
};
DownloadAnswer ReadDownloadAnswer(const QByteArray& output);

// Whether a downloaded answer is a web page rather than a program file: an
// HTML content type, or a text that opens as an HTML document.
bool LooksLikeHtml(const QByteArray& contentType, const QByteArray& head);

// What a FlashAir card's answer says: the body of its page, or the answer
// itself when it is no page; trimmed.
QString FlashAirAnswerText(const QByteArray& answer);
// Whether a FlashAir card's answer is its own success answer.
bool FlashAirAnswerOk(const QByteArray& answer);

} // namespace CurlCommand
