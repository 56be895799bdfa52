#pragma once
// The program's named file types. Dialogs, drop targets and type tests name
// a type by its Name; a filter is several Names joined by ";". The types are
// constants, complete before any dialog can ask for them.

#include <QList>
#include <QString>
#include <QStringList>

struct FileType {
    QString Name;
    QString Extensions;  // ".TXT;.txt": each with its dot, cases listed apart

    // A type given where a filter is expected stands for its Name.
    operator QString() const { return Name; }
    // The extensions without their dots, as listed.
    QStringList extensionList() const;
    // True when the file name ends in one of the extensions, in any letter case.
    bool matches(const QString& fileName) const;
};

// Filters composed from types: the Names joined by ";", with ";;" collapsed.
QString operator+(const FileType& first, const FileType& second);
QString operator+(const QString& filter, const FileType& type);

namespace FileTypes1 {

const FileType& TXTBASIC();
const FileType& TXTHTML();
const FileType& JPEGTYPE();
const FileType& PNGTYPE();
const FileType& TIFFTYPE();
const FileType& BinHex();
const FileType& CFILE();
const FileType& BFILE();
const FileType& TFILE();
const FileType& AFILE();
const FileType& MEMTYPE();
const FileType& LFILE();
const FileType& BinFile();
const FileType& ESPInstSet();
const FileType& AnyType();
const FileType& URLTYPE();
const FileType& WEBLOCTYPE();
const FileType& TEXTTYPE();
const FileType& IJWEBTXTTYPE();

// The 19 types in build order, TXTBASIC first and IJWEBTXTTYPE last.
const QList<const FileType*>& AllFileTypes();

// The type a word of a filter names: a Name or an identifier (such as
// "MEMTYPE" for "Memoy TYPE"), in any letter case; nullptr for none.
const FileType* TypeNamed(const QString& word);

// The types a filter names, in its order. Words may be separated by ";" or
// ","; words that name no type are left out.
QList<const FileType*> TypesOfFilter(const QString& filter);

// The dialog name filter of one type, "Name (*.ext ...)".
QString NameFilter(const FileType& type);

// Dialog name filters for a filter: "Name (*.ext ...)" per type, extensions
// compared without letter case; a type without extensions, or a filter that
// names no type, offers every file.
QStringList NameFilters(const QString& filter);

// The type whose dialog name filter is nameFilter (as NameFilters made it);
// nullptr when it belongs to none.
const FileType* TypeOfNameFilter(const QString& nameFilter);

// The Name of a file's type: the first type in build order whose extensions
// hold the file's extension (in any letter case), among candidates when they
// are given; empty when none does. So a shared extension belongs to the
// program types first: ".txt" and ".bas" to TXTBASIC, ".bin" to BinHex, and
// ".txt" to the web-emulator text type only when that is the candidate.
QString TypeOfFile(const QString& fileName, const QList<const FileType*>& candidates = {});

} // namespace FileTypes1
