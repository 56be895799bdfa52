#pragma once
// Where an opened program file goes and what the palette tells the editor it
// makes: the machine-code window for C and hand assembly, a web emulator
// window for web shortcuts and web-emulator text, an editor otherwise, whose
// board type and IchigonQuest view follow the file's type and first line.
// Editors are numbered by one running count and titled from it.

#include "app/editorfactory.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace FileRoute {

enum class Destination { MachineCode, WebEmulator, Editor };

// The three forms of an IchigonQuest file, told by its first line.
enum class QuestForm { None, Basic, Journey, Hex };

// An editor for a file's program.
struct EditorRoute {
    int boardType = 1;
    QuestForm questForm = QuestForm::None;
    // The program for the editor; for the Journey and HEX forms the BASIC
    // made of their command records.
    QString text;
    int questView = 1;  // 0 BASIC, 1 Journey, 2 HEX
    // The file was read as a memory image, so the editor saves it as one.
    bool memoryImage = false;
};

// The file types the open dialog offers, as one filter.
QString OpenFilter();

// The files of a drop that the palette takes: local files of the program
// types (BASIC text, memory images, JavaScript), in the drop's order.
// Folders are the opener's to skip.
QStringList DroppedPrograms(const QList<QUrl>& dropped);

// Where a file of that type name goes, before it is read. toWebEmulator is
// the palette's one-shot request (mRAVarBool); C and hand assembly still go
// to the machine-code window.
Destination DestinationOf(const QString& typeName, bool toWebEmulator);

// The editor for a program file's display text (LF line ends) of that type.
EditorRoute EditorFor(const QString& typeName, const QString& text);

// "prog.txt (3)".
QString FileTitle(const QString& path, qint64 number);
// "Untitled03 (3)": the number in at least two digits.
QString UntitledTitle(qint64 number);

// The preference values every new editor starts from.
struct EditorLook {
    bool blackBackground = false;  // mEditorBlackBack is 1
    bool syntaxColor = false;      // mEditorSyntaxColor is 1
};

// A new, empty editor of boardType numbered number.
EditorRequest NewEditor(int boardType, qint64 number, const EditorLook& look);
// An editor for the program of the file at path (route.text without its one
// final LF, which the editor puts back as its own line end).
EditorRequest OpenedEditor(const EditorRoute& route, const QString& path, qint64 number, const EditorLook& look);

} // namespace FileRoute
