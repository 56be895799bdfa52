#include "app/splashwin.h"

#include "app/appversion.h"
#include "app/imageset.h"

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
    CloseTimer.start(closeAfterMs);
    exec();
}

void SplashWin::mousePressEvent(QMouseEvent* event)
{
    Q_UNUSED(event)
    accept();
}
