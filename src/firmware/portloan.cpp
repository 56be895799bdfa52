/*
 * Holds the lent port's name until giveBack, which clears it before calling takeBack, so a second
 * call offers nothing; lent() keeps its answer afterwards.
 */
#include "firmware/portloan.h"

#include <QCoreApplication>

#include <utility>

void PortLoan::lend(const QString& port)
{
    mPort = port;
    mLent = !port.isEmpty();
}

QString PortLoan::giveBack(const std::function<bool(const QString& port)>& takeBack)
{
    if (mPort.isEmpty())
        return QString();
    const QString port = std::exchange(mPort, QString());
    if (takeBack(port))
        return QString();
    return QCoreApplication::translate("PortLoan", "The terminal could not open %1 again.").arg(port);
}
