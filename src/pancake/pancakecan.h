#pragma once
// The emulated PanCake screen as a control: it shows its PanCakeScreen scaled
// to its own size, each emulated pixel a sharp block (6 x 6 at the monitor's
// 480 x 270, 5 x 5 at the assistant's 400 x 225), black while the video is
// blanked. Many commands between two paints cost one paint.

#include "pancake/pancakescreen.h"

#include <QWidget>

class PanCakeCan : public QWidget {
    Q_OBJECT
public:
    // Opens its screen: image 0, sprites hidden.
    explicit PanCakeCan(QWidget* parent = nullptr);

    PanCakeScreen& Screen() { return mScreen; }
    const PanCakeScreen& Screen() const { return mScreen; }
    void Execute(const QByteArray& line) { mScreen.Execute(line); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PanCakeScreen mScreen;
};
