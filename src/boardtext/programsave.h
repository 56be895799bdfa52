#pragma once
// Saving a program in one of the editor's save types.

#include "boardtext/heldprogram.h"
#include "boardtext/programfileprefs.h"
#include "boardtext/rbtmodule.h"

#include <QByteArrayView>
#include <QString>

namespace IJPKModule {

// The save types: the rows of the editor's save-type menu, then the two
// web-emulator shortcut types. Any other number writes the board text.
enum SaveType : int {
    kSaveAsciiCRLF = 0,  // serial bytes, CR LF line ends
    kSaveUtf16 = 1,      // board text: FF FE, then one 16-bit unit per character
    kSaveUtf8 = 2,       // display text, LF line ends, with the UTF-8 mark
    kSaveAsciiLF = 3,    // serial bytes, LF line ends
    kSaveMemory = 4,     // the program image in one slot of a memory-stack file
    kSaveHtml = 5,       // an HTML page in the board type's font
    kSaveJpeg = 6,       // pictures drawn with the board's glyphs
    kSavePng = 7,
    kSaveTiff = 8,
    kSaveWebEmulator0 = 9,  // a web-emulator shortcut for the first emulator
    kSaveWebEmulator1 = 10, // and for the second
};

// Saves display text (as the editor holds it) and returns the file written,
// or an empty string when nothing was written: the dialog was cancelled, the
// program does not fit a program image (the user is told why), or the file
// could not be written (the user is told so).
//
// file: the file to write; empty asks the user, offering the types of the
// filter fileType (file-type Names joined by ";") in prefs.dataFolder. For
// the web-emulator types the shortcut form (Internet shortcut, property list
// or bare address) is the type the user chose in the dialog; a given file
// takes the form its extension names.
// spaceFix: glyph spaces become plain spaces in UTF-16, UTF-8 and HTML.
// boardType: the HTML font (2 IchigoLatte, 3 IchigonQuest, others IchigoJam).
// readable: text types write the given text itself, marked (UTF-16 or UTF-8
// with its mark) so that it reads back as written, every character as it
// stands (the caller writes plain digits where it wants them: a glyph of
// codes 128..137 may be a program's own character); the other types write
// as without it.
// slot: the memory-stack slot of kSaveMemory; a new file, and one that is no
// memory stack (MemoryStack::IsStack), is written as the image alone.
// prefs: the dialog's folder and the glyph form of the picture types.
// held: the lines the board holds of the program text shows; kSaveMemory
// writes those text still shows as they are held, and types every other
// line (HeldProgram::ImageLines).
QString SaveIJPK(const QString& file, const QString& text, const QString& fileType, int saveType, bool spaceFix,
                 int boardType, bool readable, qint64 slot, const ProgramFilePrefs& prefs,
                 const HeldProgram& held = {});

// The memory image a Memory save writes for display text: the lines held
// keeps as they are held, every other line typed as the board stores it
// (HeldProgram::ImageLines), a tab as the two blanks a send gives.
ProgramImage MemoryImage(const QString& text, const HeldProgram& held = {});

// Whether a Memory save into file replaces the whole file instead of one of
// its slots: the file exists and holds no memory stack (MemoryStack::IsStack),
// so the image alone is written in its place. False for a file that does
// not exist and for one that cannot be read (the save then says why).
bool MemorySaveReplacesFile(const QString& file);

// Whether the file a save type writes for display text opens again line
// for line as the program stands. UTF-16 and UTF-8 keep every character;
// the ASCII types write the board codes 10 and 13 as the bytes they are,
// which the reader may take for line ends (cutting a line) or, where a CR
// comes to stand before an LF, for a file of CR LF lines (joining lines);
// the memory image does not hold a typed line holding 0, 10 or 13 as it
// stands (FirstLineChangedByImage; a line the board holds, held, it keeps).
// True for the other types, which keep no lines to read back or keep every
// character.
bool OpensLineForLine(const QString& text, int saveType, const HeldProgram& held = {});

// The first line (1 for the first) of display text that the memory image
// would not hold as it stands, and the code that changes it: 0, where the
// board ends the line (its line is a C string) and the image keeps only what
// comes before; 10, where the image ends the line and loses the rest; or 13,
// where its line ends when the image is read back. Line -1 when there is
// none. The lines held keeps as they are held are none such. Every road
// that builds an image from text asks or refuses by it. A typed line
// numbered passedOver (a line the user was asked about already) is passed
// over.
RbtModule::CodeInLine FirstLineChangedByImage(const QString& text, const HeldProgram& held = {},
                                              int passedOver = 0);

// The same for serial bytes whose lines end in LF, where only 0 and 13 can
// stand in a line.
RbtModule::CodeInLine FirstLineChangedByImageInBytes(QByteArrayView bytes);

// The first line (1 for the first) of display text that the memory image
// leaves out though it holds more than blanks: it has no line number, and
// the board takes it for a command (TypedLineIsCommand). -1 when there is
// none. The lines held keeps as they are held are none such.
qsizetype FirstLineLeftOutOfImage(const QString& text, const HeldProgram& held = {});

} // namespace IJPKModule
