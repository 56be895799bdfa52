#pragma once
// The site and file-name lists of the download and upload windows, worked
// out from the stored sites, and the FTP access stored for a site. The four
// stored lists are meant to run in parallel; every lookup checks the index
// against the list it reads, so a short list gives empty values, never a
// read past its end.

#include <QList>
#include <QString>
#include <QStringList>

#include <span>

namespace OnlineSites {

// A row of a site list and the index of the stored site it shows (rows skip
// empty entries, so the two differ once an entry is empty).
struct SiteRow {
    QString text;
    int index = -1;
};

struct SiteList {
    QList<SiteRow> rows;
    int selected = -1;  // the row to select; -1 when there are no rows
};

// The download sites: every non-empty stored site; the last row equal to
// lastDwnURL (letter case aside) is selected, row 0 when none is.
SiteList DownloadSites(std::span<const QString> dwnURL, const QString& lastDwnURL);

// The upload sites: for each stored FTP site, that site, or the download
// site at the same index when it is empty; empty ones are left out. The
// last row equal to lastFtpURL or to lastDwnURL is selected, else row 0.
SiteList UploadSites(std::span<const QString> ftpURL, std::span<const QString> dwnURL,
                     const QString& lastFtpURL, const QString& lastDwnURL);

// The index of the first stored download site equal to site (letter case
// aside); -1 when none is.
int IndexOfSite(std::span<const QString> dwnURL, const QString& site);

struct FtpAccess {
    QString url;
    QString user;
    QString password;
};

// The FTP site, user and password stored at index; a field whose list does
// not reach that far is empty.
FtpAccess AccessAt(int index, std::span<const QString> ftpURL, std::span<const QString> ftpUsr,
                   std::span<const QString> ftpPwd);

// The name list: 0 to 3 and 100 to 227, each followed by ext ("0.bin").
QStringList FileNames(const QString& ext);

} // namespace OnlineSites
