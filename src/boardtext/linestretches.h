#pragma once
// A line cut into stretches by what they are to the board over every reading
// it may make of the line (linereadings.h): where letter case matters to it
// (strings, labels) and where it does not (code, comments, what a label
// statement passes over).

#include <QStringView>

#include <vector>

namespace IJPKModule {

struct LineStretch {
    // Where readings differ, a later kind outweighs an earlier one: a unit
    // is what the runs read it as, and what only a false IF's search reads
    // (a label statement after THEN, which a run passes over) is what the
    // search reads it as.
    enum Kind : char {
        Skipped, // passed over by every reading: what a label statement holds
        Code,    // keywords, variables, numbers and signs
        Label,   // a label's name: the label a label line begins with, or a reference
        Comment, // from "'", or the text after REM, to the line end
        String,  // from '"' to the next '"' or the line end
    };
    Kind kind = Code;
    qsizetype start = 0;
    qsizetype end = 0;
};

struct LineStretches {
    std::vector<LineStretch> stretches; // in line order, end to end
    bool glyphs = false;       // the line holds glyphs of codes 32..127
    bool afterRem = false;     // a comment of the line follows REM (not "'")
    qsizetype defined = -1;    // where the label its text begins with stands, if any
    qsizetype definedEnd = -1; // and its end (LabelDefinitionEnd)
    std::vector<qsizetype> references; // where each reference's "@" stands, in line order
    // Some reference's name is followed by a unit a label line's label may
    // hold (EndsLabel): the board may land it on a label running on past
    // the name, and read on after that label.
    bool referenceRunsOn = false;

    // As before any line is read.
    void clear()
    {
        stretches.clear();
        glyphs = afterRem = referenceRunsOn = false;
        defined = definedEnd = -1;
        references.clear();
    }
};

// Where a line is written out as it is read: its board codes, the letters
// of its code (its Code stretches), and of its labels where asked, in upper
// or lower case. Where asked, the text of a comment after REM is written as
// code too, but for what stands between quotes or after an apostrophe in it
// (once a run of the line reads REM, in every Comment stretch that does not
// begin with an apostrophe).
struct LineCopy {
    char16_t* out = nullptr; // room for the line's units; none for no copy
    bool upper = true;
    bool labels = false;
    bool remText = false;
};

// The stretches of a line of display text, and its labels: a glyph of a
// code from 32 to 127 (U+0120..U+017F) is read as that code. The text a line
// stores begins after its number and one blank (ReadTypedLineNumber), or
// after its blanks where it has no number.
void ReadLineStretches(QStringView line, LineStretches& read, LineCopy copy = {});

// Whether the units from `start` to `end` are code in every run the board
// may make of the line read: a number the run from the line's start reads
// there may stand in a string or a label's name for another run ("IF A THEN
// @L ELSE ?\"1:2\"" holds the number 2 for the first run only).
bool IsCodeInEveryRun(const LineStretches& read, qsizetype start, qsizetype end);

// Whether some unit from `start` to `end` stands in a string or a comment
// for some run the board may make of the line read.
bool HoldsText(const LineStretches& read, qsizetype start, qsizetype end);

// The same, read by every reading in full: ReadLineStretches reads most
// lines faster, and alike.
void ReadLineStretchesInFull(QStringView line, LineStretches& read, LineCopy copy = {});

} // namespace IJPKModule
