/*
 * Builds a row of checkable buttons whose ids in a button group are their caption positions; the
 * group holds the selection, and its click signal is passed straight on as Action.
 */
#include "pancake/segmentedcontrol.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QToolButton>

SegmentedControl::SegmentedControl(const QStringList& captions, int segmentWidth, QWidget* parent)
    : QWidget(parent), mGroup(new QButtonGroup(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (int i = 0; i < captions.size(); ++i) {
        auto* segment = new QToolButton(this);
        segment->setText(captions[i]);
        segment->setCheckable(true);
        segment->setChecked(i == 0);
        segment->setFixedWidth(segmentWidth);
        segment->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        mGroup->addButton(segment, i);
        layout->addWidget(segment);
    }
    mGroup->setExclusive(true);
    // idClicked comes from clicks, so checking a segment from code changes Selected() without an
    // Action.
    connect(mGroup, &QButtonGroup::idClicked, this, &SegmentedControl::Action);
}

int SegmentedControl::Selected() const
{
    // Without captions nothing is checked and the answer is -1.
    return mGroup->checkedId();
}

QWidget* SegmentedControl::Segment(int index) const
{
    return mGroup->button(index);
}
