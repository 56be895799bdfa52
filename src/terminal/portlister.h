#pragma once
// The serial ports the terminal offers: the system's, in the system's order,
// then any path registered by hand (pseudo-terminals, which the system's list
// leaves out). Ports open by their full path.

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
    // The full path of the first port of that name now present; empty when none is.
    static QString LocationOf(const QString& name);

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
