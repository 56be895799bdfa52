#pragma once
// The start-up splash: the program's emblem, name and version. A click
// closes it; as the splash it also closes itself after its time.

#include <QDialog>
#include <QTimer>

class SplashWin : public QDialog {
    Q_OBJECT
public:
    static constexpr int kSplashTimeMs = 1000;

    explicit SplashWin(QWidget* parent = nullptr);

    // Shows the window modally and returns once it has closed: after
    // closeAfterMs (0 closes it as soon as it shows) or on a click.
    void WelCome(int closeAfterMs = kSplashTimeMs);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QTimer CloseTimer;
};
