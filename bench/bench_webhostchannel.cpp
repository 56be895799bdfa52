// Speed of the channel between the program and its web helper: a long line
// fed in 64 KiB reads, as a pipe hands them out, and in 4 KiB reads, 16
// times as many: a message at the 16 MiB bound, and a 20 MiB line, which
// breaks the channel at the bound. The cost of a line must not grow with
// the number of reads it comes in (4 KiB reads take under twice as long as
// 64 KiB reads); a search of the whole pending line at every read made it.

#include "app/webhostchannel.h"
#include "benchreport.h"

#include <QJsonObject>

namespace {

constexpr int kRounds = 5;
constexpr double kMoreReadsLimit = 2.0;

// The line of a message, its end included, of about bytes.
QByteArray Line(qsizetype bytes)
{
    return WebHostChannel::Frame({{QStringLiteral("value"), QString(bytes - 16, u'x')}});
}

// Feeds line in reads of readBytes; true when it came out as expected:
// one message, or a broken channel.
bool FeedInReads(const QByteArray& line, qsizetype readBytes, bool breaks)
{
    WebHostChannel channel;
    for (qsizetype at = 0; at < line.size(); at += readBytes)
        channel.Feed(line.mid(at, readBytes));
    return breaks ? channel.isBroken() : channel.TakeMessages().size() == 1 && !channel.isBroken();
}

void Report(const QString& what, double ms, const QString& verdict)
{
    Out() << qSetFieldWidth(52) << Qt::left << what << qSetFieldWidth(0) << QString::number(ms, 'f', 2)
          << " ms  " << verdict << Qt::endl;
}

bool LongLine(const QString& name, const QByteArray& line, bool breaks)
{
    bool ok = true;
    double bigReadsMs = 0;
    for (qsizetype readBytes : {64 * 1024, 4 * 1024}) {
        bool expected = true;
        const double ms = BestMs(kRounds, [&] { expected = FeedInReads(line, readBytes, breaks) && expected; });
        QString verdict = expected ? QStringLiteral("ok") : QStringLiteral("WRONG OUTCOME");
        if (expected && bigReadsMs > 0 && ms >= kMoreReadsLimit * bigReadsMs)
            verdict = QStringLiteral("GROWS WITH THE NUMBER OF READS");
        ok = ok && verdict == QLatin1String("ok");
        bigReadsMs = ms;
        Report(QStringLiteral("%1 in %2 KiB reads").arg(name).arg(readBytes / 1024), ms, verdict);
    }
    return ok;
}

} // namespace

int main()
{
    bool ok = LongLine(QStringLiteral("a message of 16 MiB"), Line(WebHostChannel::kMaxLineBytes), false);
    ok = LongLine(QStringLiteral("a line of 20 MiB"), Line(20 << 20), true) && ok;
    return ok ? 0 : 1;
}
