#pragma once
// Places controls at their design rects and keeps their locked edges at the
// same distance from the parent's edges when the parent changes size. A
// control moved by hand (a splitter bar's neighbour) is re-anchored where it
// was put, so the next resize starts from there.

#include "controls/lockedges.h"

#include <QLayout>
#include <QList>

#include <optional>

class LockLayout : public QLayout {
    Q_OBJECT
public:
    // designSize: the parent's size the design rects are given for.
    explicit LockLayout(const QSize& designSize, QWidget* parent = nullptr);
    ~LockLayout() override;

    void Place(QWidget* control, const QRect& designRect, LockEdges locks);
    // Puts a placed control at rect for the parent's present size. Returns
    // false when the control is not placed by this layout.
    bool MoveControl(QWidget* control, const QRect& rect);
    // Where a placed control is meant to be, sizes below nothing included;
    // nothing when it is not placed here.
    std::optional<QRect> ControlRect(QWidget* control) const;

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    struct Entry {
        QLayoutItem* item;
        QRect anchor;
        QSize anchorParent;
        LockEdges locks;
    };
    const Entry* Find(QWidget* control) const;
    QRect Placed(const Entry& entry) const;
    void Apply(const Entry& entry) const;

    QList<Entry> mEntries;
    QSize mDesignSize;
    QRect mArea;  // the rect last given to the layout
};
