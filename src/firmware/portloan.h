#pragma once
// The terminal's port lent to a firmware writer's tool for one run: taken
// when the run begins (none when the terminal held none), given back when it
// is over, and a port the terminal cannot open again said to the user.

#include <QString>

#include <functional>

class PortLoan {
public:
    // The run begins with the port the terminal gave up; empty for none.
    void lend(const QString& port);
    // Whether the terminal gave up a port when the last run began.
    bool lent() const { return mLent; }

    // The run is over: a port still lent goes back through takeBack (false
    // when the terminal could not open it). The line for the user when it
    // could not; empty otherwise, and when nothing was lent.
    QString giveBack(const std::function<bool(const QString& port)>& takeBack);

private:
    QString mPort;  // lent and not given back yet
    bool mLent = false;
};
