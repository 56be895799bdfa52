#pragma once
// The serial ports the terminal offers: the system's, in the system's order,
// then any path registered by hand (pseudo-terminals, which the system's list
// leaves out). Ports open by their full path. A port the system's list does
// not show (a pseudo-terminal, a socat link, a network serial bridge) is
// reached by its device path, typed where a port is chosen; once it has been
// connected to, it is remembered like a listed port and offered while it is
// there.

#include <QList>
#include <QString>

#include <array>

struct PortEntry {
    QString name;      // what the port list shows and the preferences remember
    QString location;  // the full path the port opens by
};

class PortLister {
public:
    using Remembered = std::array<QString, 6>;

    // The ports as they are now.
    static QList<PortEntry> Ports();
    // The ports as they are now, then the remembered device paths present
    // that are not among them, most recent first.
    static QList<PortEntry> Ports(const Remembered& remembered);
    // The full path of the first port of that name now present, else the
    // name itself when it is a device path; empty otherwise.
    static QString LocationOf(const QString& name);
    // An absolute path that names a character device (a terminal, directly
    // or through links): what a typed port may be. Files, folders and pipes
    // are not.
    static bool IsDevicePath(const QString& text);

    // Adds a path to every later list (its name is the path itself); a path
    // already registered is not added twice.
    static void Register(const QString& path);
    static void Unregister(const QString& path);

    // The row to select in a list of ports: the row of the first remembered
    // name (most recent first) that is in the list, else row 0; -1 for an
    // empty list.
    static int PreselectedRow(const QList<PortEntry>& ports, const Remembered& remembered);
    // Puts name at the head of the remembered names, the others one place
    // down and the oldest dropped; nothing changes when it is already first.
    static void Remember(Remembered& remembered, const QString& name);
};
