/*
 * Builds the list of ports from the system's entries, the registered paths and the remembered
 * device paths still present. It also turns a chosen name back into a path to open, and keeps the
 * order of remembered names that decides which row is preselected.
 */
#include "terminal/portlister.h"

#include <QFile>
#include <QSerialPortInfo>
#include <QStringList>

#include <algorithm>
#include <sys/stat.h>

namespace {

QStringList& RegisteredPaths()
{
    static QStringList paths;
    return paths;
}

} // namespace

QList<PortEntry> PortLister::Ports()
{
    QList<PortEntry> ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        ports.append({info.portName(), info.systemLocation()});
    for (const QString& path : RegisteredPaths())
        ports.append({path, path});
    return ports;
}

QList<PortEntry> PortLister::Ports(const Remembered& remembered)
{
    QList<PortEntry> ports = Ports();
    for (const QString& path : remembered) {
        const bool listed = std::any_of(ports.cbegin(), ports.cend(), [&path](const PortEntry& port) {
            // Either field may match, so a listed port remembered by its full path is not offered
            // twice. Entries appended below join the search too, so a path remembered twice is
            // added once.
            return port.name == path || port.location == path;
        });
        // Unused, empty places among the remembered names fail IsDevicePath and are left out.
        if (!listed && IsDevicePath(path))
            ports.append({path, path});
    }
    return ports;
}

QString PortLister::LocationOf(const QString& name)
{
    if (name.isEmpty())
        return {};
    for (const PortEntry& port : Ports()) {
        if (port.name == name)
            return port.location;
    }
    return IsDevicePath(name) ? name : QString();
}

bool PortLister::IsDevicePath(const QString& text)
{
    if (!text.startsWith(u'/') || text != text.trimmed())
        return false;
    struct stat status {};
    // stat follows links, so a link to a terminal counts as a character device, while a link to
    // nothing fails.
    return ::stat(QFile::encodeName(text).constData(), &status) == 0 && S_ISCHR(status.st_mode);
}

void PortLister::Register(const QString& path)
{
    if (!RegisteredPaths().contains(path))
        RegisteredPaths().append(path);
}

void PortLister::Unregister(const QString& path)
{
    RegisteredPaths().removeAll(path);
}

int PortLister::PreselectedRow(const QList<PortEntry>& ports, const Remembered& remembered)
{
    if (ports.isEmpty())
        return -1;
    for (const QString& name : remembered) {
        if (name.isEmpty())
            continue;
        for (qsizetype row = 0; row < ports.size(); ++row) {
            if (ports[row].name == name)
                return int(row);
        }
    }
    return 0;
}

void PortLister::Remember(Remembered& remembered, const QString& name)
{
    if (remembered[0] == name)
        return;
    // Moves from the end towards the front so that each name is copied before it is overwritten.
    // Remembering C in A B C D E F gives C A B C D E; the older C stays, but PreselectedRow meets
    // the first one before it.
    for (std::size_t i = remembered.size() - 1; i > 0; --i)
        remembered[i] = remembered[i - 1];
    remembered[0] = name;
}
