#pragma once
// Where jumps to labels land: on the label line of the jump's label, or, as
// the board finds a label, on the first label line whose label begins the
// jump's label when letters follow (a keyword such as ELSE written against
// it: GOTO @LV0020ELSE lands on @LV0020); letter case aside. Where the
// jump's own label exists, or digits follow, the board would still take the
// first label that begins the jump's label and then stop at the rest with
// an error; the jump's own label is what the program means.

#include <QHash>
#include <QString>
#include <QStringView>

namespace RegModule {

class LabelIndex {
public:
    // Notes that the line of index `line` has `label`; lines are noted in
    // text order, and a label given twice names its first line.
    void add(const QString& label, qsizetype line);

    struct Landing {
        qsizetype line = -1;  // -1 when the jump lands nowhere
        qsizetype length = 0; // how much of the jump's label the line's label is
    };
    Landing find(QStringView label) const;

private:
    QHash<QString, qsizetype> mFirstLine; // folded label: its first line
};

} // namespace RegModule
