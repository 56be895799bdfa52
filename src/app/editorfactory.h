#pragma once
// The one way program editors come into being: the palette describes the
// editor it wants (an EditorRequest) and the editor window, which registers
// the maker at start-up, builds it; the new editor is entered in the Window
// menu under its title. Tests register a recording maker.

#include <QString>

#include <functional>

class ProgramEditor;

// What the palette decides about a new editor before it is made.
struct EditorRequest {
    int boardType = 1;          // 1 IchigoJam BASIC, 2 IchigoLatte, 3 IchigonQuest
    qint64 number = 0;          // mWinCount: the palette's running count
    QString title;              // "prog.txt (3)", "Untitled03 (3)"
    QString filePath;           // the program's file; empty for a new program
    bool hasText = false;       // an opened file's program: text, saved copy and first history entry
    QString text;               // display text, LF line ends (without the final line end)
    bool memorySaveType = false;  // save as a memory image ("Memory" row)
    bool blackBackground = false;
    bool syntaxColor = false;
    int questView = 1;          // IchigonQuest view: 0 BASIC, 1 Journey, 2 HEX
};

namespace EditorFactory {

using Maker = std::function<ProgramEditor*(const EditorRequest&)>;

// Sets the maker (an empty one unsets it).
void Set(Maker maker);
bool IsSet();
// The new editor, shown and entered once in the Window menu; nullptr when
// no maker is set.
ProgramEditor* Make(const EditorRequest& request);

} // namespace EditorFactory
