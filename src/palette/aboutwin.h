#pragma once
// The about box, which also serves as the start-up splash: the program's
// icon, logo, version, maker and credits. A mouse press closes it; as the
// splash it also closes itself after its time. Made anew for every showing.

#include "palette/keyactivation.h"

#include <QDialog>
#include <QTimer>

class QLabel;

class AboutWin : public QDialog {
    Q_OBJECT
public:
    static constexpr QSize kSize{438, 270};
    static constexpr int kCloseTimeMs = 1000;

    explicit AboutWin(QWidget* parent = nullptr);

    // The start-up splash: shows the window modally and returns once it has
    // closed, after closeAfterMs (0: as soon as it shows) or on a click.
    void WelCome(int closeAfterMs = kCloseTimeMs);
    // A new about window shown as the splash (the application's start-up step).
    static void Splash(int closeAfterMs);

    QLabel* Label4() const { return mLabel4; }
    QLabel* Label5() const { return mLabel5; }
    const QTimer& closeTimer() const { return CloseTimer; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* mLabel4 = nullptr;
    QLabel* mLabel5 = nullptr;
    QTimer CloseTimer;
    KeyActivation mAddressKeys;  // the keys that open the address
};
