#pragma once
// The addresses of the online transfers, built with QUrl from the site and
// the file name the user gave: the download address, the FTP upload target
// and the FlashAir card's requests. Only http, https and ftp addresses with
// a host are built; a site carrying a user name or password is refused, so
// no credential ever travels inside an address.

#include <QString>
#include <QUrl>

namespace OnlineUrl {

// Site and name joined as text, one "/" between them unless the site ends
// in one; empty when either is empty.
QString JoinText(const QString& site, const QString& name);

struct Built {
    QUrl url;
    QString error;             // why no address was built, for the user
    bool tlsRequired = false;  // an FTP upload that must run over TLS
    bool ok() const { return error.isEmpty(); }
};

// The address of name on site: a site without a scheme is taken as an http
// site; the name is added to the site's path, percent-encoded as it must be.
Built DownloadUrl(const QString& site, const QString& name);

// The FTP address name is uploaded to: the site's address with its scheme
// made ftp. A site without a scheme is an FTP host and folder; an https
// site keeps its security: its upload runs over TLS (tlsRequired).
Built UploadUrl(const QString& site, const QString& name);

// The address of a FlashAir card's own web server, ending in "/".
QString FlashAirBaseURL();
// Replaces it (tests use loopback); an empty text restores the default.
void SetFlashAirBaseURL(const QString& base);

// Whether site begins with the card's address (letter case aside).
bool IsFlashAirSite(const QString& site);
// The card's folder the site names: the site without the card's address
// (without its final "/") and without one final "/" ("/files").
QString FlashAirFolder(const QString& site);
// The card's upload interface with one query item (WRITEPROTECT=ON...).
QUrl FlashAirRequest(const QString& key, const QString& value);
// The card's upload interface, for the form upload of the file.
QUrl FlashAirUploadCgi();

} // namespace OnlineUrl
