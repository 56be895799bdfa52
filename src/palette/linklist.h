#pragma once
// The user's link list (titles and addresses kept in the preferences) as the
// palette shows it: entries 0 to 2 are the three link buttons, the entries
// from 3 on with both a title and an address are the rows of the "Other
// Links" menu, and a chosen row opens the address of the first entry that
// bears its title.

#include <QString>
#include <QStringList>

#include <span>

namespace LinkList {

// The index of the first menu entry; the ones before are buttons.
inline constexpr int kFirstMenuEntry = 3;

// The menu's rows, in entry order.
QStringList MenuRows(std::span<const QString> titles, std::span<const QString> addresses);

// The address a chosen row opens: that of the first entry (from 0) whose
// title is the row's text, when that entry is one of the menu's; empty when
// it is one of the buttons' or none bears the title.
QString AddressOfRow(const QString& row, std::span<const QString> titles, std::span<const QString> addresses);

} // namespace LinkList
