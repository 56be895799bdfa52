#pragma once
// The program a memory-image slot holds, line by line as the board holds
// it, for an editor that shows it: each line's record and the lines of
// display text that show it, two or more where its text holds a code 10 or
// 13, which shows as a line end. A Memory save writes a line that still
// stands as it was shown from its record, byte for byte, machine code and
// all, and every other line as the board stores it when it is typed.

#include "boardtext/boardtext.h"
#include "boardtext/programimage.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace IJPKModule {

// The board text shown for a held line: its number, a blank and its text,
// read as 8-bit text on its own, so that what another line holds (a CR LF
// among its machine code) does not change how this one reads.
BoardText HeldLineText(const LineRecord& record);

class HeldProgram {
public:
    HeldProgram() = default;

    // The lines of slot `slot` of a memory-stack file, when the board's LOAD
    // takes the slot for the program it holds (CheckMemImage: whole), or
    // records hold together up to one that does not (damaged: the records
    // read of it, ImageRecords, as an editor shows them); no lines otherwise.
    static HeldProgram FromSlot(const QByteArray& data, qint64 slot);

    bool isEmpty() const { return mLines.isEmpty(); }

    // The lines of display text (line ends CR LF, CR or LF) as they go into
    // a memory image: a run of lines that shows a held line as it was shown
    // is that line as it is held; every other line is typed, each tab (its
    // glyph too) the two blanks the board types for it, as a send types it
    // (RbtModule::MakeTypedData).
    QList<ImageLine> ImageLines(const QString& text) const;

    // The held lines that the memory image of text holds as they are held,
    // in the order it holds them: what the slot holds of them once text is
    // saved there (none when the image is refused).
    HeldProgram KeptIn(const QString& text) const;

    // The number of the first held line that typing does not give back as
    // it is held (machine code: a code 0, 9, 10 or 13 in its text, say) and
    // that no longer stands in text as it was shown: it was changed or
    // removed in the editor, and a save would lose its bytes. 0 when there
    // is none, and when the image is refused (the save says why).
    int FirstLineLost(const QString& text) const;

    // A held line that stands in text as it was shown but that the memory
    // image of text would not hold where it stood. The image holds one line
    // of each number, the last, in the order of the numbers, as the board
    // keeps typed lines; an image whose numbers were POKEd twice or out of
    // order (which the board's LOAD refuses) holds lines it would lose or
    // move.
    struct PlaceChange {
        enum Kind { None, Replaced, Moved } kind = None;
        int line = 0;   // the held line's number
        int after = 0;  // Moved: the number of the held line it stood after
    };
    // The first such line, in the order the slot held them; None when the
    // image is refused (the save says why).
    PlaceChange FirstLineOutOfPlace(const QString& text) const;

    // The number of the first held line that stands in text as it was shown
    // and holds code 10 or 13, which shows as a line end: a text file
    // writes a line end there, cutting the line. 0 when there is none.
    int FirstLineShownCut(const QString& text) const;

private:
    struct Line {
        LineRecord record;
        QStringList shown;     // the display lines that show it
        bool typable = false;  // typing its one shown line stores the record as it is
    };

    // For each line of text, in order: the held line that a run of lines
    // from it shows, and how many lines the run takes; -1 and 1 for a
    // typed line.
    struct Match {
        qsizetype held = -1;
        qsizetype lines = 1;
    };
    QList<Match> Matches(const QStringList& lines) const;
    // The lines of text as they go into a memory image (ImageLines), each
    // with the held line it shows, -1 for a typed line.
    struct PlacedLine {
        ImageLine line;
        qsizetype held = -1;
    };
    QList<PlacedLine> PlacedLines(const QString& text) const;
    // For each held line, whether a line of placed shows it.
    QList<bool> Standing(const QList<PlacedLine>& placed) const;
    // The held lines that the memory image of placed holds from a line that
    // shows them, in the order the image holds them; nothing when the image
    // is refused.
    std::optional<QList<qsizetype>> HeldInImage(const QList<PlacedLine>& placed) const;

    QList<Line> mLines;
    QMultiHash<QString, qsizetype> mByFirstShown;  // a held line's first shown line to its index
};

} // namespace IJPKModule
