#pragma once
// The labels that line-number removal writes for the lines jumps name. The
// board lands a jump on the first label line whose label begins the jump's
// label, so a new label neither begins another label of the program (or a
// label it refers to) nor begins with one, and a false IF looks for ELSE
// through the letters of a label after it, so a new label holds no IF.

#include <QString>

#include <set>

namespace RegModule {

class RemovalLabels {
public:
    // The label chosen for line `number` where it is free: "@LV" and the
    // number in four digits (@LV0020).
    static QString first(qint64 number);

    // Notes a label the program has or refers to.
    void take(const QString& label);

    // A label for line `number`, taken from then on: first(number), or when
    // that is not free the first free one of more digits (@LV00020), then of
    // other letters (@LW0020). Empty when no label is free.
    QString choose(qint64 number);

private:
    bool isFree(const QString& folded) const;

    std::set<QString> mTaken; // folded
};

} // namespace RegModule
