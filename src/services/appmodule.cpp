/*
 * Holds the program-wide line ends and board type, and a pause that keeps events running.
 */
#include "services/appmodule.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace AppModule {

QByteArray gEOM = "\r";
QByteArray gEOW = "\r\n";
QByteArray gLF = "\n";
QByteArray gCR = "\r";
QByteArray gRTR = "\n";

int gTargetOS = 0;

void InitLineEnds()
{
    gEOM = "\r";
    gEOW = "\r\n";
    gLF = "\n";
    gCR = "\r";
    gRTR = gLF;
}

void DoEvents(int ms)
{
    if (ms <= 0) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        return;
    }
    QEventLoop loop;
    // With loop as its context, a shot still pending when the loop ends early is dropped.
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace AppModule
