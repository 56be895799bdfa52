#pragma once
// What "arm-none-eabi-objdump -r -t -h -d" prints of an object or linked
// file, read back: the symbols of its symbol table, the relocations of the
// sections that go to the board (not those of debugging data or build notes),
// the alignment those sections were laid out for, and the instructions that
// read the program counter.

#include <QList>
#include <QMap>
#include <QString>

#include <optional>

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

// Whose code a listing shows: an object file's, whose calls of other
// sections the link is to direct, or the linked code, whose calls land where
// they say.
enum class Layout { Object, Linked };

// An instruction whose effect depends on where the code lies: a load from
// the word boundary at or below the program counter (LDR Rt,[PC,#n] or ADR,
// which is ADD Rd,PC,#n), or a copy of the program counter into a register
// (MOV Rd,PC, ADD Rd,PC, BL of the next instruction, which leaves it in LR,
// or, in code that calls with BL or BLX, a copy of LR into another register
// that the code reads so that where it lies matters, directly or through
// the stack (linkregistercopies.h), since a call leaves an address in the
// code in LR), through which the code may read its own words.
struct PcRelativeInstruction {
    enum class Kind { Load, Copy };
    Kind kind = Kind::Load;
    QString section;
    QString function;     // the symbol it follows in the disassembly
    qint64 offset = 0;    // in its section
    QString instruction;  // as objdump writes it: "ldr r0, [pc, #0]"
};

// An instruction of the disassembled code.
struct Instruction {
    QString section;
    QString function;              // the symbol it follows in the disassembly
    bool startsFunction = false;   // it stands first after that symbol
    qint64 offset = 0;             // in its section
    quint16 first = 0;             // its first halfword
    std::optional<quint16> second; // the second one of a 32-bit instruction
    bool relocated = false;        // the link directs it (a call of another section)
    QString text;                  // as objdump writes it: "ldr r0, [pc, #0]"
};

// A load from the stack at a word the check of copies of LR cannot tell,
// where LR's value may lie (linkregistercopies.h).
struct UnplacedLoad {
    QString function;     // the symbol it follows in the disassembly
    QString instruction;  // as objdump writes it
};

QList<Symbol> Symbols(const QString& listing);
// The relocations of the loaded sections, listed on their own (-r) or among
// the disassembled code (-d -r).
QList<Relocation> LoadedRelocations(const QString& listing);
// The largest alignment, in bytes, of the sections that take memory on the
// board; 1 when the listing shows none.
qint64 LoadedAlignment(const QString& listing);
// The alignment, in bytes, each section was laid out for, by name.
QMap<QString, qint64> SectionAlignments(const QString& listing);
// The instructions of the disassembled code, with the relocations that
// direct them when the listing shows them (-r).
QList<Instruction> Instructions(const QString& listing);
// The instructions of the disassembled code that read the program counter,
// but for jumps and calls; the listing's relocations, when it shows them
// (-r), tell a call from BL of the next instruction. A copy of LR counts
// where the code holds a call.
QList<PcRelativeInstruction> PcRelativeInstructions(const QString& listing);

// What the disassembled code reads of where it lies.
struct Readings {
    QList<PcRelativeInstruction> pcRelative;  // as PcRelativeInstructions gives them
    QList<UnplacedLoad> unplacedLoads;        // where the code holds a call
};
Readings ReadingsOf(const QString& listing, Layout layout);

} // namespace ObjdumpListing
