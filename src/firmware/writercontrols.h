#pragma once
// How the firmware writers make their controls: each under its own name (so
// it can be found by it), in the writers' text size, placed at its design
// rect with its locked edges. Controls the user never reaches are parked
// left of the window, out of the focus chain.

#include "controls/locklayout.h"

#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>

class QLabel;

namespace WriterControls {

constexpr int kTextPixels = 11;
constexpr int kParkedLeft = -2000;

template <class Control>
Control* Make(QWidget* parent, LockLayout* layout, const char* name, const QRect& rect, LockEdges locks,
              int pixels = kTextPixels)
{
    auto* control = new Control(parent);
    control->setObjectName(QLatin1String(name));
    QFont font = control->font();
    font.setPixelSize(pixels);
    control->setFont(font);
    layout->Place(control, rect, locks);
    return control;
}

// A button or check box with its caption.
template <class Control>
Control* MakeCaptioned(QWidget* parent, LockLayout* layout, const char* name, const QString& caption,
                       const QRect& rect, LockEdges locks)
{
    Control* control = Make<Control>(parent, layout, name, rect, locks);
    control->setText(caption);
    return control;
}

// A label, centred vertically, locked to the left and top.
QLabel* MakeLabel(QWidget* parent, LockLayout* layout, const char* name, const QString& text, const QRect& rect,
                  Qt::Alignment alignment = Qt::AlignRight);

template <class Control>
Control* Park(QWidget* parent, LockLayout* layout, const char* name, int top)
{
    Control* control =
        Make<Control>(parent, layout, name, QRect(kParkedLeft, top, 80, 20), LockEdge::Left | LockEdge::Top);
    control->setFocusPolicy(Qt::NoFocus);
    return control;
}

template <class Control>
Control* ParkCaptioned(QWidget* parent, LockLayout* layout, const char* name, const QString& caption, int top)
{
    Control* control = Park<Control>(parent, layout, name, top);
    control->setText(caption);
    return control;
}

} // namespace WriterControls
