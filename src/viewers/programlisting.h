#pragma once
// What the program list shows of a folder: the kinds of file it offers (by
// name ending, any letter case), the main list of a folder (the parent row,
// sub-folders and files, sorted by name) and the file list of a sub-folder.
// Only names are looked at: no file is opened, so a folder of thousands of
// files, or one holding pipes and devices, lists at once.

#include <QList>
#include <QString>

namespace ProgramListing {

enum class FileKind { Other, Txt, Bas, Bin, Html, Htm, C, Ias, Jpg, Png, Tif, Webloc, Url, Js };

// The kind a file name's ending gives; Other for every unlisted ending.
FileKind KindOf(const QString& name);
// Whether the main list offers files of that kind (every listed kind).
bool InMainList(FileKind kind);
// Whether a sub-folder's file list offers them (all but .BIN).
bool InSubList(FileKind kind);

struct Row {
    QString text;   // what the list shows
    QString path;   // the file or folder the row stands for
    bool isFolder = false;
};

struct Listing {
    QString folder;      // the listed folder, absolute
    QString folderName;  // its own name, for the folder button
    QString parent;      // the parent row's folder; empty at the top
    QList<Row> rows;     // sub-folders and files, sorted by text
};

// A folder's own name as the folder button shows it (the whole path at the
// top of the file system).
QString FolderName(const QString& folder);
// Sub-folders and files of folder that the main list shows: nothing hidden.
Listing ListFolder(const QString& folder);
// The files of a sub-folder that the file list shows, sorted by name.
QList<Row> ListSubFolder(const QString& folder);

// The list order: by text, ASCII letters without case first, then exactly.
bool RowLess(const Row& a, const Row& b);

} // namespace ProgramListing
