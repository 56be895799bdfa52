#pragma once
// The ESP writer's serial monitor: a port of its own (never the terminal's),
// opened 8N1 at the chosen rate with the RTS and DTR lines off, on a port
// looked up by name among the ports present now. It hands on what the
// module sends, writes typed keys only while open, and remembers the ports
// it connected to, newest first.

#include "terminal/portlister.h"
#include "terminal/seriallink.h"

#include <QObject>
#include <QStringList>

class EspMonitor : public QObject {
    Q_OBJECT
public:
    struct FlowControl {
        bool xon = false;
        bool cts = false;
        bool dtr = false;
    };

    explicit EspMonitor(QObject* parent = nullptr);

    // The monitor's rates, slowest first: esptool's but 750,000 and 1,500,000.
    static QStringList Rates();

    bool connected() const { return mLink.isOpen(); }
    const PortLister::Remembered& recentPorts() const { return mPortName; }

    // Opens the port of that name among the ports present now; false when
    // none is present, none has the name or it does not open. An open
    // monitor stays open and gives true.
    bool open(const QString& name, const QString& baudText, const FlowControl& flow);
    void close();
    // Opens a closed monitor as open does, and closes an open one; false
    // when it was to open and did not.
    bool toggle(const QString& name, const QString& baudText, const FlowControl& flow);
    // Writes to the module; dropped while the monitor is closed.
    void write(const QByteArray& bytes);

signals:
    void received(const QByteArray& bytes);
    // The port went away while open (unplugged); the monitor is closed.
    void lost(const QString& reason);

private:
    SerialLink mLink;
    PortLister::Remembered mPortName;
};
