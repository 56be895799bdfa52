#pragma once
// Where references to labels land. The board takes the first label line,
// in the program's order, whose label begins the text from the reference's
// "@" on, in exact letter case (boardlabels.h): GOTO @LV0020ELSE lands on
// @LV0020. Where a label line spelled as the reference's name as written
// exists and the board finds another first (GOTO @AB after an earlier @A,
// where the board stops at B with an error), the reference's own label is
// what the program means, and the landing says where the board goes. A
// label that begins the reference before a digit is not taken for it
// (GOTO @A1 with @A alone): a number written in its place would run into
// that digit.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>

namespace RegModule {

class LabelIndex {
public:
    // Notes that the line of index `line` has `label`; lines are noted in
    // text order, and a label given twice names its first line.
    void add(const QString& label, qsizetype line);

    struct Landing {
        qsizetype line = -1;      // -1 when the reference lands nowhere
        qsizetype length = 0;     // how much of the reference the line's label is
        qsizetype boardLine = -1; // where the board lands it; -1 nowhere
    };
    // `text`: from the reference's "@" to the line end.
    Landing find(QStringView text) const;

private:
    QHash<QString, qsizetype> mFirstLine; // label: its first line
    QList<qsizetype> mLengths;            // the labels' lengths, ascending, each once
};

} // namespace RegModule
