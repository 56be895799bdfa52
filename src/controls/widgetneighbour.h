#pragma once
// A control beside a splitter bar. A control placed by a lock layout is moved
// through it, so the next resize of the window starts from the new place. A
// size below nothing is shown as nothing but remembered, so the control's far
// edge is back where it was when the bar returns.

#include "controls/splitterneighbour.h"

#include <QPointer>
#include <QWidget>

class WidgetNeighbour final : public SplitterNeighbour {
public:
    explicit WidgetNeighbour(QWidget* control);
    QRect Geometry() const override;
    void SetGeometry(const QRect& rect) override;

private:
    QPointer<QWidget> mControl;
    QRect mIntended;  // what the bar last asked for
    QRect mShown;     // what the control showed for it
};
