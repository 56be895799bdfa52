#include "app/splashwin.h"

#include "app/appversion.h"
#include "services/imageset.h"

#include <QEventLoop>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

SplashWin::SplashWin(QWidget* parent) : QDialog(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setWindowTitle(QStringLiteral("Halvick"));
    auto* emblem = new QLabel(this);
    emblem->setPixmap(QPixmap::fromImage(ImageSet::brolmicon128()));
    emblem->setAlignment(Qt::AlignCenter);
    auto* logo = new QLabel(this);
    logo->setPixmap(QPixmap::fromImage(ImageSet::logo()));
    logo->setAlignment(Qt::AlignCenter);
    auto* version = new QLabel(QStringLiteral("ver ") + AppVersion::ShortVersion(), this);
    version->setAlignment(Qt::AlignCenter);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(emblem);
    layout->addWidget(logo);
    layout->addWidget(version);

    CloseTimer.setSingleShot(true);
    CloseTimer.setTimerType(Qt::PreciseTimer);
    connect(&CloseTimer, &QTimer::timeout, this, &QDialog::accept);
}

void SplashWin::WelCome(int closeAfterMs)
{
    // A short time can run out while the window is still being shown, before
    // a dialog's own loop would start (which would then wait for ever): the
    // loop runs only while the window is still open.
    QEventLoop loop;
    connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
    setModal(true);
    CloseTimer.start(closeAfterMs);
    show();
    if (isVisible())
        loop.exec(QEventLoop::DialogExec);
}

void SplashWin::mousePressEvent(QMouseEvent* event)
{
    Q_UNUSED(event)
    accept();
}
