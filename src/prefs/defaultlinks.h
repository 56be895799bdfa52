#pragma once
// The link list and download sites a new user starts with.

#include <QList>
#include <QString>
#include <QStringList>

namespace DefaultLinks {

struct Link {
    QString caption;
    QString url;
};

// The fourteen default links, in menu order. The captions of links 1 and 2 are
// interface strings, taken in the current language at each call.
QList<Link> Links();

// The three default download sites: the program files host, a FlashAir card,
// the program-sharing service of link 7.
QStringList DownloadSites();

} // namespace DefaultLinks
