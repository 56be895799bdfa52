#pragma once
// The labels of a program's label lines that hold a unit no name holds
// ("@A+1", "@A\"q"): a reference matches a label line's label by its
// characters as written, so such a label can take in what follows a
// reference's name, and the board then reads on after the label, otherwise
// than the name as written shows ("?@A\"q:?\"x\"" with the label line
// "@A\"q" prints the line's number, then x).

#include "boardtext/boardlabels.h"

#include <QStringList>
#include <QStringView>

namespace IJPKModule {

class LabelsBeyondNames {
public:
    // The labels of the text's label lines. A line without a number counts
    // as well: renumbering makes it a line.
    static LabelsBeyondNames Of(QStringView text);

    // Takes the label of a label line, without its "@", where it holds a
    // unit no name holds; call finish() once all are added. Inline: the
    // case items look at every label line's label, and few hold one.
    void add(QStringView label)
    {
        for (const QChar unit : label) {
            if (!IsLabelNameUnit(unit.unicode())) {
                mLabels.append(label.toString());
                return;
            }
        }
    }
    void finish();

    bool isEmpty() const { return mLabels.isEmpty(); }
    // Whether some label begins with `text` (what follows a reference's
    // "@") and runs on past it.
    bool someRunsOnFrom(QStringView text) const;
    // Whether some label stands at the start of `text` (what follows a
    // reference's "@") and runs on past the first `nameLength` units, the
    // reference's name: the reference may land there and read on after it.
    bool someLandsBeyond(QStringView text, qsizetype nameLength) const;

private:
    QStringList mLabels; // sorted
    qsizetype mLongest = 0;
};

} // namespace IJPKModule
