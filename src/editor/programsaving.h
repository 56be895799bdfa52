#pragma once
// The decisions of an editor's Save and Save As, without the window: the
// rows of the save-type menu, which file a save writes (the editor's own or
// one the user is asked for, with the name and types the dialog suggests),
// the text written and the window titles.

#include "boardtext/heldprogram.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace ProgramSaving {

// The first save-type row that exports (HTML, pictures, web shortcuts):
// such saves never change the editor's file.
constexpr int kFirstExportRow = 5;
// The row of the program memory image.
constexpr int kMemoryRow = 4;

// The form closing and quitting save the program in: the save type selected
// when it is a program form (a text encoding or the memory image, which the
// editor reads back), else lastProgramForm, the program form chosen
// last; an export alone never stands for the program.
int ProgramFormFor(int selected, int lastProgramForm);

// The save-type menu's rows, in the order of IJPKModule::SaveType: four text
// encodings, the memory image, HTML and three pictures, and for IchigoJam
// BASIC (boardType 1) the two web-emulator shortcuts.
QStringList SaveTypeRows(int boardType);

struct Target {
    QString file;           // written without asking; empty: ask the user
    QString suggestedName;  // the name the dialog offers
    QString filter;         // the file types the dialog offers (Names joined by ";")
    bool bindsFile = false; // the file written becomes the editor's own

    bool asks() const { return file.isEmpty(); }
};

// Whether a program file read into an editor is a memory-stack file, which
// its saves then write as one: a name ending in ".BAS" or ".BIN" (any letter
// case) while such files are not taken as text (basIsText).
bool IsMemoryStackFile(const QString& file, bool basIsText);

// Where Save writes with the save type (a row of SaveTypeRows): the editor's
// own file when its ending suits a text or memory save, otherwise a file the
// user chooses. file: the editor's file, empty for none. title: the window
// title. basIsText (the preferences' mBASisText): a ".BAS" file is a text
// file; otherwise it is a memory-stack file, which a text save never
// overwrites. Nothing for a save type without a row.
std::optional<Target> SaveTarget(int saveType, const QString& file, const QString& title, int boardType,
                                 bool basIsText);

// What Save As asks for: with a text or memory save type and a file, a new
// name made of the file's name without its extension and the editor's number
// ("PROG.TXT" and "prog.js" in editor 3 give "PROG 3.TXT" and "prog 3.TXT");
// nothing when Save As saves as Save does.
std::optional<Target> SaveAsTarget(int saveType, const QString& file, int winCount);

// What the user is asked before text is saved in saveType, each question
// that applies, in the order asked. For the memory image: the first line
// the board holds (held) whose bytes the save would lose, a line of machine
// code changed or removed in the editor (IJPKModule::HeldProgram::
// FirstLineLost); the first held line it would not write where it stood,
// lost to a later line of its number or moved into the order of the
// numbers (FirstLineOutOfPlace). For a text type: the first held line,
// left as it stands, that holds code 10 or 13, which the file holds as a
// line end (FirstLineShownCut). Then, when the file would not open again
// as the program stands (IJPKModule::OpensLineForLine), the first line
// holding the character of board code 10 or 13, or for the memory image
// also 0, where the board ends its line, the held line asked about passed
// over; the type that writes it as a line end, or keeps the line only up
// to the 0; and the types that keep it. Last, for the memory image, the
// first line without a line number, which it leaves out
// (IJPKModule::FirstLineLeftOutOfImage). None when the save keeps every
// line.
QStringList LinesChangedQuestions(int saveType, const QString& text, const IJPKModule::HeldProgram& held);

// What the user is asked before a save without a dialog writes file in
// saveType when that replaces the whole file: a Memory save into a file
// that holds no memory stack (IJPKModule::MemorySaveReplacesFile). Empty
// when the save writes one slot of a stack, a new file or another type.
QString ReplacedFileQuestion(int saveType, const QString& file);

// The file type the program writer is told about for a save type.
QString FileTypeName(int saveType);

// The text written for a program of boardType: an IchigonQuest program
// starts with the line naming its form, so it reopens as one.
QString SaveText(int boardType, const QString& text);

// Window titles: a new program's ("Untitled01 (1)") and a file's
// ("prog.txt (3)").
QString NewTitle(int winCount);
QString FileTitle(const QString& file, int winCount);

} // namespace ProgramSaving
