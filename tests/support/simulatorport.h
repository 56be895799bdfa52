#pragma once
// The board simulator with a serial port open on it, as a program that talks
// to a board sees it: what is written goes to the board, what the board sends
// gathers in fromBoard.

#include "boardsim.h"

#include <QSerialPort>
#include <QtTest>

class SimulatorPort {
public:
    explicit SimulatorPort(const BoardSim::Options& options = {}) : sim(options), mEchoes(options.echo) {}

    // Starts the simulator and opens the port; the failure's text otherwise.
    QString open()
    {
        if (!sim.start())
            return sim.errorString();
        port.setPortName(sim.portPath());
        if (!port.open(QIODevice::ReadWrite))
            return port.errorString();
        QObject::connect(&port, &QSerialPort::readyRead, &port, [this] { fromBoard += port.readAll(); });
        return {};
    }

    // Types the line and its LF, and waits until the board has taken them, is
    // done with the line and, when it echoes, its echo of the line has come:
    // a relayed board program may answer the line before late, and the echo
    // comes after that answer.
    bool type(const QByteArray& line, int waitMs)
    {
        const QByteArray typed = sim.received() + line + '\n';
        const qsizetype answeredBefore = fromBoard.size();
        port.write(line + '\n');
        return QTest::qWaitFor(
            [&] {
                return sim.received() == typed && !sim.isBusy()
                    && (!mEchoes || fromBoard.indexOf(line + "\r\n", answeredBefore) >= 0);
            },
            waitMs);
    }

    BoardSim sim;
    QSerialPort port;
    QByteArray fromBoard;

private:
    bool mEchoes;
};
