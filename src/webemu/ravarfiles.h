#pragma once
// The files of the web emulator window: the six types it opens, the five it
// saves, the page address a file gives and the bytes a page address saves as.
// Program texts and memory images are read by the program-file reader like
// everywhere else; shortcuts and address files are read as bytes, and only
// an address on one of the two emulator sites is ever taken from them.

#include <QByteArray>
#include <QList>
#include <QString>

struct FileType;

namespace RAVarFiles {

enum class Kind {
    InternetShortcut,  // URLTYPE, .url
    PropertyList,      // WEBLOCTYPE, .webloc
    AddressText,       // IJWEBTXTTYPE: the address alone
    ProgramText,       // TXTBASIC: the program, one byte a board code
    MemoryImage,       // MEMTYPE and BinHex: a 1024-byte program image
    Other,
};

// The kind of a registered file type's Name.
Kind KindOf(const QString& typeName);

// The types the open dialog offers and a drop takes, in order: URLTYPE,
// WEBLOCTYPE, IJWEBTXTTYPE, TXTBASIC, MEMTYPE, BinHex. The save dialog offers
// the first five.
const QList<const FileType*>& OpenTypes();
QString OpenFilter();
QString SaveFilter();

// The Name of a chosen file's type: the type of the dialog's chosen name
// filter when it is one of the open types, else the type the file-type
// lookup gives among them (a ".txt" is a program text, a ".bin" BinHex);
// empty for none.
QString TypeOfChoice(const QString& path, const QString& chosenNameFilter);

struct Opened {
    QString address;  // the page to show
    QString base;     // the window's base from now on
    QString error;    // why nothing opened, for the user; empty when opened
    bool cancelled = false;  // the user cancelled a question of the reader
    // What the file was read as: the kind asked for, but a program text that
    // held a memory image or a memory image that held text is the other.
    Kind kind = Kind::Other;
    bool isOpened() const { return error.isEmpty() && !cancelled; }
};

// What a file of that kind opens as, in a window whose base is base.
Opened Open(const QString& path, Kind kind, const QString& base);

// The Name of the file type a file read as that kind is saved as again:
// typeName when it is of that kind, else the first open type of the kind.
QString TypeNameFor(Kind kind, const QString& typeName);

struct Content {
    QByteArray bytes;
    QString error;  // why nothing may be written, for the user
    bool isWritable() const { return error.isEmpty(); }
};

// The bytes a page address saves as in a file of that kind: the shortcut or
// address forms, the program after base in board codes (LF line ends), or
// its program image. Kind Other gives an error, and so does an image that
// would not hold a line of the page's program as it stands (naming the
// line: one holding the code 0, 10 or 13) or that the program does not fit.
Content SaveContent(Kind kind, const QString& address, const QString& base);

} // namespace RAVarFiles
