/*
 * Keeps one fixed table of file types and answers questions from it: which type a word, a filter
 * string or a file name means, and what pattern text a file dialog needs for it. A filter is a
 * list of type names joined by semicolons, built with the + operators, split by TypesOfFilter and
 * turned into dialog patterns by NameFilters. TypeOfNameFilter leads back from the pattern the
 * user picked to its type. Types are passed around as pointers into the table, which is built on
 * first use and not changed afterwards.
 */
#include "services/filetypes.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

QString Compose(QString filter)
{
    // One pass turns three semicolons into two, so it repeats until no pair is left. A single one
    // at either end stays, and TypesOfFilter skips the empty part it makes.
    while (filter.contains(QStringLiteral(";;")))
        filter.replace(QStringLiteral(";;"), QStringLiteral(";"));
    return filter;
}

FileType Make(const char* name, const char* extensions)
{
    FileType type;
    type.Name = QString::fromUtf8(name);
    type.Extensions = QString::fromUtf8(extensions);
    return type;
}

// The identifier is a second name for lookups and can differ from the type's Name, as with TFILE
// and "Text file".
struct NamedType {
    const char* identifier;
    FileType type;
};

// Build order: registration order and the order in which a shared extension
// finds its type.
const QList<NamedType>& Table()
{
    // The accessors below fetch rows by position, so inserting or moving a row means renumbering
    // them. Order also settles shared extensions: ".bas" belongs to TXTBASIC before BFILE and
    // MEMTYPE.
    static const QList<NamedType> table = {
        {"TXTBASIC", Make("TXTBASIC", ".TXT;.BAS;.txt;.bas")},
        {"TXTHTML", Make("TXTHTML", ".HTML;.html")},
        {"JPEGTYPE", Make("JPEGTYPE", ".JPG;.jpg")},
        {"PNGTYPE", Make("PNGTYPE", ".PNG;.png")},
        {"TIFFTYPE", Make("TIFFTYPE", ".TIF;.tif")},
        {"BinHex", Make("BinHex", ".BIN;.HEX;.bin;.hex")},
        {"CFILE", Make("CFILE", ".c")},
        {"BFILE", Make("BFILE", ".BAS;.BIN;.bas;.bin")},
        {"TFILE", Make("Text file", ".TXT;.txt")},
        {"AFILE", Make("AFILE", ".ias;.IAS")},
        {"MEMTYPE", Make("Memoy TYPE", ".bin;.bas;.BIN;.BAS")},
        {"LFILE", Make("LFILE", ".js;.JS")},
        {"BinFile", Make("Bin file", ".bin;.BIN")},
        {"ESPInstSet", Make("ESP bin setting file", ".csv;.CSV")},
        {"AnyType", Make("AnyType", "")},
        {"URLTYPE", Make("Url TYPE", ".url")},
        {"WEBLOCTYPE", Make("Webloc TYPE", ".webloc")},
        {"TEXTTYPE", Make("TEXTTYPE", ".txt")},
        {"IJWEBTXTTYPE", Make("RAVarText Type", ".TXT;.txt")},
    };
    return table;
}

const FileType& At(int index) { return Table().at(index).type; }

} // namespace

QStringList FileType::extensionList() const
{
    QStringList list;
    // mid(1) drops the leading dot, so ".TXT;.txt" gives "TXT" and "txt"; both spellings stay in
    // the list.
    for (const QString& extension : Extensions.split(u';', Qt::SkipEmptyParts))
        list.append(extension.mid(1));
    return list;
}

bool FileType::matches(const QString& fileName) const
{
    // suffix() is the part after the last dot, so "a.tar.gz" is tested as "gz". AnyType has no
    // extensions and therefore matches no file here.
    const QString suffix = QFileInfo(fileName).suffix();
    if (suffix.isEmpty())
        return false;
    for (const QString& extension : extensionList()) {
        if (extension.compare(suffix, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString operator+(const FileType& first, const FileType& second)
{
    return Compose(first.Name + u';' + second.Name);
}

QString operator+(const QString& filter, const FileType& type) { return Compose(filter + u';' + type.Name); }

namespace FileTypes1 {

const FileType& TXTBASIC() { return At(0); }
const FileType& TXTHTML() { return At(1); }
const FileType& JPEGTYPE() { return At(2); }
const FileType& PNGTYPE() { return At(3); }
const FileType& TIFFTYPE() { return At(4); }
const FileType& BinHex() { return At(5); }
const FileType& CFILE() { return At(6); }
const FileType& BFILE() { return At(7); }
const FileType& TFILE() { return At(8); }
const FileType& AFILE() { return At(9); }
const FileType& MEMTYPE() { return At(10); }
const FileType& LFILE() { return At(11); }
const FileType& BinFile() { return At(12); }
const FileType& ESPInstSet() { return At(13); }
const FileType& AnyType() { return At(14); }
const FileType& URLTYPE() { return At(15); }
const FileType& WEBLOCTYPE() { return At(16); }
const FileType& TEXTTYPE() { return At(17); }
const FileType& IJWEBTXTTYPE() { return At(18); }

const QList<const FileType*>& AllFileTypes()
{
    // The pointers stay valid because Table() is static and constant. TypeOfFile compares by
    // address, so its candidates must be pointers from this list, not copies.
    static const QList<const FileType*> all = [] {
        QList<const FileType*> list;
        for (const NamedType& entry : Table())
            list.append(&entry.type);
        return list;
    }();
    return all;
}

const FileType* TypeNamed(const QString& word)
{
    const QString trimmed = word.trimmed();
    // Names are searched through the whole table before identifiers, so a Name wins over another
    // row's identifier. "text file" is found in this pass, "TFILE" only in the next.
    for (const NamedType& entry : Table()) {
        if (entry.type.Name.compare(trimmed, Qt::CaseInsensitive) == 0)
            return &entry.type;
    }
    for (const NamedType& entry : Table()) {
        if (QString::fromLatin1(entry.identifier).compare(trimmed, Qt::CaseInsensitive) == 0)
            return &entry.type;
    }
    return nullptr;
}

QList<const FileType*> TypesOfFilter(const QString& filter)
{
    static const QRegularExpression separator(QStringLiteral("[;,]"));
    QList<const FileType*> types;
    for (const QString& word : filter.split(separator, Qt::SkipEmptyParts)) {
        // Unknown words are dropped, while order and repeats are kept: "Text file, CFILE;foo"
        // gives TFILE and CFILE.
        if (const FileType* type = TypeNamed(word))
            types.append(type);
    }
    return types;
}

QString NameFilter(const FileType& type)
{
    QStringList patterns;
    for (const QString& extension : type.extensionList()) {
        // Both cases are listed for dialogs that match patterns case-sensitively, and the contains
        // check removes the doubles: ".JPG;.jpg" ends as "JPEGTYPE (*.jpg *.JPG)".
        for (const QString& form : {extension.toLower(), extension.toUpper()}) {
            const QString pattern = QStringLiteral("*.") + form;
            if (!patterns.contains(pattern))
                patterns.append(pattern);
        }
    }
    if (patterns.isEmpty())
        patterns.append(QStringLiteral("*"));
    return type.Name + QStringLiteral(" (") + patterns.join(u' ') + u')';
}

QStringList NameFilters(const QString& filter)
{
    QStringList filters;
    for (const FileType* type : TypesOfFilter(filter))
        filters.append(NameFilter(*type));
    // An empty filter, or one with no known word, still offers "AnyType (*)", so the result is
    // never empty.
    if (filters.isEmpty())
        filters.append(NameFilter(AnyType()));
    return filters;
}

const FileType* TypeOfNameFilter(const QString& nameFilter)
{
    // The text is compared whole, so it must be exactly what NameFilter built; anything else gives
    // null.
    for (const FileType* type : AllFileTypes()) {
        if (NameFilter(*type) == nameFilter)
            return type;
    }
    return nullptr;
}

QString TypeOfFile(const QString& fileName, const QList<const FileType*>& candidates)
{
    // The table's order decides, not that of candidates: "game.bas" is "TXTBASIC" with no
    // candidates given, but "BFILE" when they are MEMTYPE and BFILE. The result is the type's
    // Name, empty when nothing matches.
    for (const FileType* type : AllFileTypes()) {
        if ((candidates.isEmpty() || candidates.contains(type)) && type->matches(fileName))
            return type->Name;
    }
    return {};
}

} // namespace FileTypes1
