#pragma once
// The bounds a download or an FTP upload runs within and what the user is
// told when one of them stops it: how large a downloaded file may grow, how
// long the connection may take to be made, how long a transfer may move
// nothing, and how long it may take in all.

#include <QString>
#include <QStringList>

namespace CurlLimits {

struct Limits {
    qint64 maxDownloadBytes = 64 * 1024 * 1024;
    // A transfer that moves less than a byte a second for this long stalled.
    int stallSeconds = 30;
    int overallSeconds = 300;
    // The connection, and for FTP the server's greeting and the login, must
    // be through within this.
    int connectSeconds = 10;
};

// curl's exit codes for the bounds: a file that grew too large, and a
// transfer that stalled or took too long.
inline constexpr int kFileTooLarge = 63;
inline constexpr int kTimedOut = 28;

// The bounds in force.
Limits Current();
// Replaces them (tests shorten them); Limits() restores the usual ones.
void Set(const Limits& limits);

// curl's options for the connection, stall and overall bounds.
QStringList TimeArguments(const Limits& limits);

// What stopped a transfer that ended with code after elapsedMs, for the user:
// the bound that tripped, or curl's own message (errorLine) when none did.
QString Explain(int code, const QString& errorLine, const Limits& limits, qint64 elapsedMs);

// What the user is told when the transfer moved nothing for the stall bound.
QString StallText(const Limits& limits);

} // namespace CurlLimits
