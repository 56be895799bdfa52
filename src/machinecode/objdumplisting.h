#pragma once
// What "arm-none-eabi-objdump -r -t" prints of an object or linked file, read
// back: the symbols of its symbol table and the relocations of the sections
// that go to the board (not those of debugging data or build notes).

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

} // namespace ObjdumpListing
