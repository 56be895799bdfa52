/*
 * Filters the link list into menu rows and finds a row's address again by its title.
 */
#include "palette/linklist.h"

namespace LinkList {

QStringList MenuRows(std::span<const QString> titles, std::span<const QString> addresses)
{
    QStringList rows;
    // Stops at the end of the shorter list.
    for (size_t i = kFirstMenuEntry; i < titles.size() && i < addresses.size(); ++i) {
        if (!titles[i].isEmpty() && !addresses[i].isEmpty())
            rows.append(titles[i]);
    }
    return rows;
}

QString AddressOfRow(const QString& row, std::span<const QString> titles, std::span<const QString> addresses)
{
    if (row.isEmpty())
        return QString();
    for (size_t i = 0; i < titles.size(); ++i) {
        if (titles[i] != row)
            continue;
        // The first match ends the search, so a row titled like button entry 1 gives an empty
        // address.
        return i >= size_t(kFirstMenuEntry) && i < addresses.size() ? addresses[i] : QString();
    }
    return QString();
}

} // namespace LinkList
