/*
 * Builds transfer addresses from what the user typed. DownloadUrl and UploadUrl both pass through
 * ParseSite, which checks the site, and then WithName, which appends the file name; an error set
 * on the way travels along in Built, and the name is not added. The FlashAir functions work from
 * one replaceable base address that they all share.
 */
#include "online/onlineurl.h"

#include "syntax/asciicase.h"

#include <QCoreApplication>
#include <QUrlQuery>

namespace OnlineUrl {
namespace {

// Must stay above gFlashAirBase, which copies it at start-up: objects in one source file are
// initialised in the order they are defined.
const QString kDefaultFlashAirBase = QStringLiteral("http://flashair/");
QString gFlashAirBase = kDefaultFlashAirBase;

QString Tr(const char* text) { return QCoreApplication::translate("OnlineUrl", text); }

bool HasScheme(const QString& site) { return site.contains(QLatin1String("://")); }

// The site as an address with a host; error says why when it is none.
Built ParseSite(const QString& site, const QString& defaultScheme)
{
    Built built;
    const QString text = site.trimmed();
    built.url = QUrl(HasScheme(text) ? text : defaultScheme + QLatin1String("://") + text, QUrl::TolerantMode);
    const QString scheme = built.url.scheme().toLower();
    if (!built.url.isValid() || built.url.host().isEmpty())
        built.error = Tr("The site \"%1\" is not a web or FTP address.").arg(site);
    else if (scheme != QLatin1String("http") && scheme != QLatin1String("https") && scheme != QLatin1String("ftp"))
        built.error = Tr("Only http, https and ftp sites can be used, not \"%1\".").arg(built.url.scheme());
    else if (!built.url.userInfo().isEmpty())
        built.error = Tr("The site must not hold a user name or password: enter them in their own fields.");
    built.url.setScheme(scheme);
    return built;
}

// Adds name to the address's path, encoded as a path: "?", "#" and "%" in
// a name are characters of the name, never a query or an escape.
void AppendName(QUrl& url, const QString& name)
{
    // Decoded here and encoded again by setPath, so a "%20" already in the site is not encoded
    // twice, and a name like "a#1.txt" ends up as "a%231.txt".
    QString path = url.path(QUrl::FullyDecoded);
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    url.setPath(path + name, QUrl::DecodedMode);
}

Built WithName(Built built, const QString& name)
{
    // An error from ParseSite is kept; the missing name is reported only when the site itself was
    // fine.
    if (built.ok() && name.isEmpty())
        built.error = Tr("Enter a file name.");
    if (built.ok())
        AppendName(built.url, name);
    return built;
}

} // namespace

QString JoinText(const QString& site, const QString& name)
{
    if (site.isEmpty() || name.isEmpty())
        return QString();
    return site.endsWith(QLatin1Char('/')) ? site + name : site + QLatin1Char('/') + name;
}

Built DownloadUrl(const QString& site, const QString& name)
{
    return WithName(ParseSite(site, QStringLiteral("http")), name);
}

Built UploadUrl(const QString& site, const QString& name)
{
    Built built = ParseSite(site, QStringLiteral("ftp"));
    // Has to be read before the next line replaces the scheme with ftp.
    built.tlsRequired = built.url.scheme() == QLatin1String("https");
    built.url.setScheme(QStringLiteral("ftp"));
    return WithName(built, name);
}

QString FlashAirBaseURL() { return gFlashAirBase; }

void SetFlashAirBaseURL(const QString& base) { gFlashAirBase = base.isEmpty() ? kDefaultFlashAirBase : base; }

bool IsFlashAirSite(const QString& site)
{
    return site.size() >= gFlashAirBase.size()
           && RegModule::EqualIgnoringAsciiCase(QStringView(site).left(gFlashAirBase.size()), gFlashAirBase);
}

QString FlashAirFolder(const QString& site)
{
    QString folder = site;
    QStringView card(gFlashAirBase);
    if (card.endsWith(u'/'))
        card.chop(1);
    const QString foldedSite = RegModule::AsciiFolded(site);
    const qsizetype at = card.isEmpty() ? -1 : foldedSite.indexOf(RegModule::AsciiFolded(card));
    if (at >= 0)
        folder.remove(at, card.size());
    if (folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder;
}

QUrl FlashAirUploadCgi() { return QUrl(gFlashAirBase + QLatin1String("upload.cgi")); }

QUrl FlashAirRequest(const QString& key, const QString& value)
{
    QUrl url = FlashAirUploadCgi();
    QUrlQuery query;
    // QUrlQuery reads percent sequences in a value as escapes, so the value is encoded first to
    // keep a literal "%" intact. The slash is exempt: "/files" is sent as it stands.
    query.addQueryItem(key, QString::fromLatin1(QUrl::toPercentEncoding(value, "/")));
    url.setQuery(query);
    return url;
}

} // namespace OnlineUrl
