#pragma once
// What "arm-none-eabi-objdump -r -t -h" prints of an object or linked file,
// read back: the symbols of its symbol table, the relocations of the
// sections that go to the board (not those of debugging data or build notes)
// and the alignment those sections were laid out for.

#include <QList>
#include <QString>

namespace ObjdumpListing {

struct Symbol {
    QString name;
    QString section;   // "*UND*" for one that another file defines
    qint64 value = 0;
    qint64 size = 0;
    bool local = false;     // static: no other file can use it
    bool function = false;  // flagged F
    bool data = false;      // flagged O
};

struct Relocation {
    QString section;  // the section it patches
    qint64 offset = 0;
    QString type;     // "R_ARM_ABS32" and the like
    QString target;   // the symbol or section it names
};

QList<Symbol> Symbols(const QString& listing);
QList<Relocation> LoadedRelocations(const QString& listing);
// The largest alignment, in bytes, of the sections that take memory on the
// board; 1 when the listing shows none.
qint64 LoadedAlignment(const QString& listing);

} // namespace ObjdumpListing
