#pragma once
// A row of segments of which exactly one is chosen; a click on a segment
// chooses it and reports its index (Action).

#include <QWidget>

class QButtonGroup;

class SegmentedControl : public QWidget {
    Q_OBJECT
public:
    // One segment per caption, each segmentWidth wide; the first is chosen.
    SegmentedControl(const QStringList& captions, int segmentWidth, QWidget* parent = nullptr);

    int Selected() const;
    // The segment's button, for clicking.
    QWidget* Segment(int index) const;

signals:
    void Action(int index);

private:
    QButtonGroup* mGroup = nullptr;
};
