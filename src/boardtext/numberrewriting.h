#pragma once
// The numbers of a program rewritten in another notation, each line read as
// the board reads it: the one rewriting behind the Edit menu's "to BIN",
// "to DEC", "to HEX" and "to MIX" items and every whole-text conversion.

#include "boardtext/labelsbeyondnames.h"
#include "boardtext/linestretches.h"
#include "boardtext/linetokens.h"
#include "boardtext/readalikerewrites.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

namespace IJPKModule {

// A number of a line that stays as written though its new form differs.
struct LeftNumber {
    enum Why {
        PartlySelected,  // only part of it is to be rewritten
        TooLarge,        // its value passes 64 bits
        ReadDifferently, // its new form would change how the board reads the line
    };
    qsizetype start = 0; // in the line
    qsizetype end = 0;
    Why why = ReadDifferently;
};

// Rewrites the numbers of a program's lines, line by line. The numbers are
// those the board reads in each line (ReadLineTokens): "1 0" is one number,
// 10, and "#14ELSE" is #14 and ELSE; strings, comments and labels stay as
// they are. A number stays as written where its new form would change how
// the board reads the line: where it reads otherwise in another run the
// board may make of the line (linestretches.h), where it reads on into what
// stands beside it ("12AB" to hexadecimal would read as #CAB;
// readalikerewrites.h), where a label line's label could take it in (the 1
// of "?@A+1" with the label line "@A+1", which a reference matches by its
// characters as written), and after a reference that may land on a label
// line's label running on past its name ("?@A\"q" with the label line
// "@A\"q"): the board reads on after that label.
class NumberRewriting {
public:
    // `mode` a NumberNotation; `labels` those of the whole program.
    NumberRewriting(int mode, LabelsBeyondNames labels);

    // Appends the line to `out` with the numbers that lie in [from, to) of
    // it rewritten, and to `left` those that stay as written.
    void convert(QStringView line, qsizetype from, qsizetype to, QString& out, QList<LeftNumber>& left);

private:
    const int mMode;
    const LabelsBeyondNames mLabels;
    QList<LineToken> mTokens;
    LineStretches mStretches;
    QList<NumberRewrite> mRewrites;
};

// The serial bytes of the text (U8toASCII) with every number rewritten in
// the notation of mode (NumberRewriting); any other mode leaves the numbers
// as they are.
QByteArray ConvertNumType(const QString& text, int mode);
// The same on serial bytes.
QByteArray ConvertNumType(QByteArrayView bytes, int mode);

} // namespace IJPKModule
