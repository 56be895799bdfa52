#include "online/curlcommand.h"

#include <QRegularExpression>

namespace CurlCommand {
namespace {

constexpr int kMaxRedirects = 5;

// The line a job that bounds its server waits ends its transfer with, on
// standard error, which curl does not hold back (standard output it may
// keep until it has taken leave of the server).
const QLatin1String kTransferEndLine("transfer ended with code ");

// What a job that bounds its server waits adds to its --write-out text.
QString TransferEndWriteOut()
{
    return QLatin1String("%{stderr}\n") + kTransferEndLine + QLatin1String("%{exitcode}\n");
}

// The options every transfer starts with: no URL globbing, the configuration
// from standard input.
QStringList Common()
{
    return {QStringLiteral("--globoff"), QStringLiteral("--config"), QStringLiteral("-")};
}

QByteArray ProxyLines(const QString& proxy)
{
    return proxy.isEmpty() ? ConfigLine("noproxy", QStringLiteral("*")) : ConfigLine("proxy", proxy);
}

QByteArray UrlLine(const QUrl& url) { return ConfigLine("url", url.toString(QUrl::FullyEncoded)); }

// A text inside double quotes as curl's form field syntax reads it.
QString FormQuoted(const QString& text)
{
    QString quoted = text;
    quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// A request to a FlashAir card: its answer on standard output, no proxy.
Job FlashAirRequest(const QUrl& url)
{
    Job job;
    job.arguments = Common();
    job.arguments << QStringLiteral("--fail") << QStringLiteral("--silent") << QStringLiteral("--show-error")
                  << QStringLiteral("--proto") << QStringLiteral("=http,https")
                  << QStringLiteral("--max-time") << QString::number(kFlashAirTimeoutSeconds);
    job.config = UrlLine(url) + ProxyLines(QString());
    return job;
}

} // namespace

QString Proxy(const QString& address, const QString& port)
{
    if (address.isEmpty() || port.isEmpty())
        return QString();
    return address + QLatin1Char(':') + port;
}

QByteArray ConfigLine(const char* option, const QString& value)
{
    QByteArray line(option);
    line += " = \"";
    for (const char ch : value.toUtf8()) {
        switch (ch) {
        case '\\': line += "\\\\"; break;
        case '"': line += "\\\""; break;
        case '\n': line += "\\n"; break;
        case '\r': line += "\\r"; break;
        case '\t': line += "\\t"; break;
        case '\v': line += "\\v"; break;
        default:
            // Other control characters have no escape in curl's configuration
            // and no place in an address, a name or a password.
            if (uchar(ch) >= 0x20 && ch != 0x7f)
                line += ch;
        }
    }
    line += "\"\n";
    return line;
}

Job Download(const QUrl& url, const QString& outputFile, const QString& proxy, const CurlLimits::Limits& limits)
{
    Job job;
    job.limits = limits;
    job.outputFile = outputFile;
    job.arguments = Common() + CurlLimits::TimeArguments(limits);
    job.arguments << QStringLiteral("--fail") << QStringLiteral("--location")
                  << QStringLiteral("--max-redirs") << QString::number(kMaxRedirects)
                  << QStringLiteral("--proto") << QStringLiteral("=http,https,ftp")
                  << QStringLiteral("--proto-redir") << QStringLiteral("=http,https")
                  << QStringLiteral("--max-filesize") << QString::number(limits.maxDownloadBytes)
                  << QStringLiteral("-G") << QStringLiteral("--output") << outputFile;
    // An FTP site, like an FTP upload's, may stop answering while no data
    // moves; redirections lead to the web only.
    job.boundsServerWaits = url.scheme() == QLatin1String("ftp");
    job.arguments << QStringLiteral("--write-out")
                  << QLatin1String("%{response_code} %{content_type}")
                         + (job.boundsServerWaits ? TransferEndWriteOut() : QString());
    job.config = UrlLine(url) + ProxyLines(proxy);
    return job;
}

Job FtpUpload(const QUrl& target, bool tlsRequired, const QString& file, const QString& user,
              const QString& password, const QString& proxy, const CurlLimits::Limits& limits)
{
    Job job;
    job.limits = limits;
    job.arguments = Common() + CurlLimits::TimeArguments(limits);
    job.arguments << QStringLiteral("--proto") << QStringLiteral("=ftp") << QStringLiteral("--ftp-create-dirs");
    if (tlsRequired)
        job.arguments << QStringLiteral("--ssl-reqd");
    job.arguments << QStringLiteral("--upload-file") << file << QStringLiteral("--write-out") << TransferEndWriteOut();
    job.boundsServerWaits = true;
    job.config = UrlLine(target) + ProxyLines(proxy);
    if (!user.isEmpty())
        job.config += ConfigLine("user", user + QLatin1Char(':') + password);
    return job;
}

Job FlashAirCommand(const QUrl& request)
{
    Job job = FlashAirRequest(request);
    job.arguments << QStringLiteral("-G");
    return job;
}

Job FlashAirFile(const QUrl& uploadCgi, const QString& file, const QString& name)
{
    Job job = FlashAirRequest(uploadCgi);
    job.config += ConfigLine("form", QLatin1String("file=@") + FormQuoted(file) + QLatin1String(";filename=")
                                         + FormQuoted(name));
    return job;
}

int Progress(const QString& chunk)
{
    QString text = chunk;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QString last = text.section(QLatin1Char('\n'), -1).trimmed();
    const QString first = last.section(QLatin1Char(' '), 0, 0);
    static const QRegularExpression leadingNumber(QStringLiteral("^\\d+"));
    const QRegularExpressionMatch match = leadingNumber.match(first);
    return match.hasMatch() ? qBound(0, match.captured().left(3).toInt(), 100) : 0;
}

bool Meter::isUnderWay() const
{
    static const QRegularExpression nothing(QStringLiteral("^0+/0+$"));
    return percent < 100 && !nothing.match(moved).hasMatch();
}

std::optional<Meter> ReadMeter(const QString& chunk)
{
    // A meter line: the per cent done, the size, then per cent and bytes
    // received, per cent and bytes sent, two speeds, three times and the
    // current speed.
    constexpr int kColumns = 12;
    static const QRegularExpression lineEnd(QStringLiteral("[\r\n]"));
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    static const QRegularExpression digits(QStringLiteral("^\\d+$"));
    const QStringList lines = chunk.split(lineEnd);
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        const QStringList columns = line->split(blanks, Qt::SkipEmptyParts);
        if (columns.size() == kColumns && digits.match(columns.at(0)).hasMatch())
            return Meter{qBound(0, columns.at(0).toInt(), 100), columns.at(3) + QLatin1Char('/') + columns.at(5)};
    }
    return std::nullopt;
}

QString ErrorLine(const QByteArray& errorOutput)
{
    const QStringList lines = QString::fromUtf8(errorOutput).split(QRegularExpression(QStringLiteral("[\r\n]")));
    for (auto it = lines.crbegin(); it != lines.crend(); ++it) {
        if (it->startsWith(QLatin1String("curl:")))
            return it->trimmed();
    }
    return QString();
}

std::optional<int> ReadTransferEnd(const QByteArray& errorOutput)
{
    const QByteArray mark = QByteArray(kTransferEndLine.data(), kTransferEndLine.size());
    const qsizetype at = errorOutput.lastIndexOf('\n' + mark);
    if (at < 0)
        return std::nullopt;
    const qsizetype start = at + 1 + mark.size();
    const qsizetype end = errorOutput.indexOf('\n', start);
    if (end < 0)
        return std::nullopt;
    bool ok = false;
    const int code = errorOutput.mid(start, end - start).toInt(&ok);
    return ok ? std::optional<int>(code) : std::nullopt;
}

DownloadAnswer ReadDownloadAnswer(const QByteArray& output)
{
    const qsizetype space = output.indexOf(' ');
    return {output.left(space).toInt(), space < 0 ? QByteArray() : output.mid(space + 1)};
}

bool LooksLikeHtml(const QByteArray& contentType, const QByteArray& head)
{
    const QByteArray type = contentType.trimmed().toLower();
    if (type.startsWith("text/html") || type.startsWith("application/xhtml"))
        return true;
    QByteArray start = head.left(1024);
    if (start.startsWith("\xEF\xBB\xBF"))
        start.remove(0, 3);
    start = start.trimmed().toLower();
    return start.startsWith("<!doctype html") || start.startsWith("<html") || start.startsWith("<head")
           || (start.startsWith("<?xml") && start.contains("<html"));
}

QString FlashAirAnswerText(const QByteArray& answer)
{
    QByteArray text = answer;
    const QByteArray lower = answer.toLower();
    const qsizetype body = lower.indexOf("<body");
    if (body >= 0) {
        const qsizetype start = lower.indexOf('>', body) + 1;
        const qsizetype end = lower.indexOf("</body", start);
        text = answer.mid(start, end < 0 ? -1 : end - start);
    }
    return QString::fromUtf8(text).trimmed();
}

bool FlashAirAnswerOk(const QByteArray& answer)
{
    // The card answers a command with "SUCCESS" alone and the file upload
    // with a small page whose body says "Success"; anything else, even a
    // text that holds the word ("Upload unsuccessful"), is no success.
    return FlashAirAnswerText(answer).compare(QLatin1String("success"), Qt::CaseInsensitive) == 0;
}

} // namespace CurlCommand
