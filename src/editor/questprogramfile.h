#pragma once
// An IchigonQuest program as a file: the text an IchigonQuest editor saves
// for the pane the user works in (a first line naming the form, so the file
// reopens as the same program in the same pane), and what opening such a
// file gives back.

#include <QString>

#include <optional>

namespace QuestProgramFile {

// The first lines that name the form, and the line before the records of a
// Journey file.
QString BasicHeader();
QString JourneyHeader();
QString HexHeader();
QString HexSeparator();

// What an IchigonQuest editor shows: the pane (0 BASIC, 1 Journey, 2 HEX)
// and the three forms of the program.
struct Panes {
    int editType = 1;
    QString basic;    // the BASIC text, LF line ends
    QString listing;  // the readable listing (plain line digits for a readable save)
    QString hex;      // the command records, 16 hex digits each
};

// Whether the form the pane saves in holds the command records (Journey and
// HEX), which must fit the board's image; the BASIC form holds the text.
bool HoldsRecords(int editType);

struct Written {
    QString text;
    // The readable form: the text written as it stands, every character as
    // itself (not as board codes).
    bool readable = false;
};

// The text a save writes. exporting: the save type exports (HTML, a
// picture), which writes a Journey program as its listing alone.
// readableChecked: the command panel's "save readable" box, read in Journey
// only.
Written SaveText(const Panes& panes, bool exporting, bool readableChecked);

// An opened file's program as an IchigonQuest editor takes it: the pane to
// show and the BASIC text (made from the records for Journey and HEX files).
struct Opened {
    int editType = 0;
    QString basic;
};

// The program of a file's text (LF line ends) when its first line names an
// IchigonQuest form; nothing for any other program. The readable listing of
// a Journey file is never read: its records carry the program.
std::optional<Opened> Read(const QString& text);

} // namespace QuestProgramFile
