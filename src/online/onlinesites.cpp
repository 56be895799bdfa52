/*
 * Turns the stored site lists into rows for the site boxes, and looks up entries by address or by
 * index. Each row carries its stored index because skipped empty entries shift the row numbers;
 * AccessAt takes that stored index, not a row number.
 */
#include "online/onlinesites.h"

#include "syntax/asciicase.h"

namespace OnlineSites {
namespace {

QString At(std::span<const QString> list, int index)
{
    // The sign is tested before the cast: size_t(-1) would be a huge number.
    return index >= 0 && size_t(index) < list.size() ? list[size_t(index)] : QString();
}

} // namespace

SiteList DownloadSites(std::span<const QString> dwnURL, const QString& lastDwnURL)
{
    SiteList list;
    for (size_t i = 0; i < dwnURL.size(); ++i) {
        const QString& site = dwnURL[i];
        if (site.isEmpty())
            continue;
        // Read before the append, so the size is the number this row is about to get. With stored
        // {"", "a", "b"} and "b" as the last site, row 1 is selected while its stored index is 2.
        // The loop goes on, so a later match replaces an earlier one.
        if (RegModule::EqualIgnoringAsciiCase(site, lastDwnURL))
            list.selected = int(list.rows.size());
        list.rows.append({site, int(i)});
    }
    if (list.selected < 0 && !list.rows.isEmpty())
        list.selected = 0;
    return list;
}

SiteList UploadSites(std::span<const QString> ftpURL, std::span<const QString> dwnURL,
                     const QString& lastFtpURL, const QString& lastDwnURL)
{
    SiteList list;
    for (size_t i = 0; i < ftpURL.size(); ++i) {
        QString site = ftpURL[i];
        if (site.isEmpty())
            site = At(dwnURL, int(i));
        if (site.isEmpty())
            continue;
        if (RegModule::EqualIgnoringAsciiCase(site, lastFtpURL) || RegModule::EqualIgnoringAsciiCase(site, lastDwnURL))
            list.selected = int(list.rows.size());
        list.rows.append({site, int(i)});
    }
    if (list.selected < 0 && !list.rows.isEmpty())
        list.selected = 0;
    return list;
}

int IndexOfSite(std::span<const QString> dwnURL, const QString& site)
{
    for (size_t i = 0; i < dwnURL.size(); ++i) {
        // Empty entries are skipped so that an empty site gives -1 instead of matching an unused
        // slot.
        if (!dwnURL[i].isEmpty() && RegModule::EqualIgnoringAsciiCase(dwnURL[i], site))
            return int(i);
    }
    return -1;
}

FtpAccess AccessAt(int index, std::span<const QString> ftpURL, std::span<const QString> ftpUsr,
                   std::span<const QString> ftpPwd)
{
    return {At(ftpURL, index), At(ftpUsr, index), At(ftpPwd, index)};
}

QStringList FileNames(const QString& ext)
{
    QStringList names;
    const auto add = [&](int first, int last) {
        for (int n = first; n <= last; ++n)
            names.append(QString::number(n) + ext);
    };
    add(0, 3);
    add(100, 227);
    return names;
}

} // namespace OnlineSites
