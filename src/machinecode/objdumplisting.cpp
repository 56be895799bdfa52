#include "machinecode/objdumplisting.h"

#include "machinecode/linkregistercopies.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <optional>
#include <utility>

namespace ObjdumpListing {
namespace {

QStringList Lines(const QString& listing)
{
    QStringList lines = listing.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    return lines;
}

bool Loaded(const QString& section)
{
    return !section.startsWith(QLatin1String(".debug")) && !section.startsWith(QLatin1String(".ARM"))
           && !section.startsWith(QLatin1String(".comment"));
}

} // namespace

// "00000000 g     F .text.usr\t00000010 usr": the value, seven flag
// characters (the first l for local, the last F for a function or O for
// data), the section, and after a tab the size, the visibility when it is
// not the default, and the name.
QList<Symbol> Symbols(const QString& listing)
{
    static const QRegularExpression symbol(QStringLiteral(
        "^([0-9A-Fa-f]+) (.{7}) (\\S+)\\t([0-9A-Fa-f]+) (?:\\.hidden |\\.protected |\\.internal )?(\\S+)$"));
    QList<Symbol> symbols;
    for (const QString& line : Lines(listing)) {
        const QRegularExpressionMatch match = symbol.match(line);
        if (!match.hasMatch())
            continue;
        const QString flags = match.captured(2);
        Symbol entry;
        entry.name = match.captured(5);
        entry.section = match.captured(3);
        entry.value = match.captured(1).toLongLong(nullptr, 16);
        entry.size = match.captured(4).toLongLong(nullptr, 16);
        entry.local = flags.at(0) == QLatin1Char('l');
        entry.function = flags.at(6) == QLatin1Char('F');
        entry.data = flags.at(6) == QLatin1Char('O');
        symbols.append(entry);
    }
    return symbols;
}

// "RELOCATION RECORDS FOR [.text]:" heads each section's list, whose lines
// are "0000001c R_ARM_ABS32       .rodata". Among disassembled code, under
// "Disassembly of section .text:", each follows what it patches:
// "\t\t\t1c: R_ARM_ABS32\t.rodata".
QList<Relocation> LoadedRelocations(const QString& listing)
{
    const QString disassembly = QStringLiteral("Disassembly of section ");
    QList<Relocation> relocations;
    QString section;
    for (const QString& line : Lines(listing)) {
        if (line.startsWith(QLatin1String("RELOCATION RECORDS FOR ["))) {
            section = line.section(QLatin1Char('['), 1).section(QLatin1Char(']'), 0, 0);
            continue;
        }
        if (line.startsWith(disassembly) && line.endsWith(QLatin1Char(':'))) {
            section = line.mid(disassembly.size()).chopped(1);
            continue;
        }
        const QStringList fields = line.simplified().split(QLatin1Char(' '));
        bool isOffset = false;
        const bool amongCode = line.startsWith(QLatin1Char('\t')) && fields[0].endsWith(QLatin1Char(':'));
        const qint64 offset = (amongCode ? fields[0].chopped(1) : fields[0]).toLongLong(&isOffset, 16);
        if (section.isEmpty() || !Loaded(section) || !isOffset || fields.size() < 3
            || !fields[1].startsWith(QLatin1String("R_ARM_")))
            continue;
        relocations.append({section, offset, fields[1], fields.mid(2).join(QLatin1Char(' '))});
    }
    return relocations;
}

namespace {

struct SectionHeader {
    QString name;
    qint64 alignment = 1;
    bool allocated = false;  // takes memory on the board
};

// The section headers, each on two lines: "  0 .text  00000008  00000000
// 00000000  00001000  2**2" (index, name, size, addresses, file offset and
// alignment as a power of 2), then its flags, "CONTENTS, ALLOC, LOAD, ...".
QList<SectionHeader> SectionHeaders(const QString& listing)
{
    static const QRegularExpression header(QStringLiteral(
        "^\\s*\\d+ (\\S+)\\s+[0-9A-Fa-f]+\\s+[0-9A-Fa-f]+\\s+[0-9A-Fa-f]+\\s+[0-9A-Fa-f]+\\s+2\\*\\*(\\d+)$"));
    QList<SectionHeader> headers;
    const QStringList lines = Lines(listing);
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        const QRegularExpressionMatch match = header.match(lines[i]);
        const int power = match.captured(2).toInt();
        if (match.hasMatch() && power < 63)
            headers.append({match.captured(1), qint64(1) << power, lines[i + 1].contains(QLatin1String("ALLOC"))});
    }
    return headers;
}

} // namespace

qint64 LoadedAlignment(const QString& listing)
{
    qint64 alignment = 1;
    for (const SectionHeader& header : SectionHeaders(listing)) {
        if (header.allocated)
            alignment = std::max(alignment, header.alignment);
    }
    return alignment;
}

QMap<QString, qint64> SectionAlignments(const QString& listing)
{
    QMap<QString, qint64> alignments;
    for (const SectionHeader& header : SectionHeaders(listing))
        alignments.insert(header.name, header.alignment);
    return alignments;
}

// "Disassembly of section .text.usr:" heads each section's code, a symbol
// heads each function ("00000000 <usr>:"), and each instruction is a line
// "   0:\t4800      \tldr\tr0, [pc, #0]\t@ (4 <usr+0x4>)": its offset, its
// encoding (two groups for a 32-bit one), the mnemonic and the operands.
// Data among the code shows as ".word" and the like. With -r, a relocation
// follows the instruction it patches: "\t\t\t4: R_ARM_THM_CALL\text".
QList<Instruction> Instructions(const QString& listing)
{
    static const QRegularExpression function(QStringLiteral("^[0-9A-Fa-f]+ <(.+)>:$"));
    static const QRegularExpression instruction(QStringLiteral(
        "^\\s*([0-9A-Fa-f]+):\\t([0-9A-Fa-f]{4})(?: ([0-9A-Fa-f]{4}))? *\\t([^.\\s]\\S*)(?:\\t([^\\t]*))?"));
    static const QRegularExpression relocation(QStringLiteral("^\\t+\\s*([0-9A-Fa-f]+): R_ARM_"));
    const QString heading = QStringLiteral("Disassembly of section ");
    QList<Instruction> code;
    QString section;
    QString name;
    bool functionStarts = false;
    for (const QString& line : Lines(listing)) {
        if (line.startsWith(heading) && line.endsWith(QLatin1Char(':'))) {
            section = line.mid(heading.size()).chopped(1);
            name.clear();
            continue;
        }
        if (const QRegularExpressionMatch match = function.match(line); match.hasMatch()) {
            name = match.captured(1);
            functionStarts = true;
            continue;
        }
        if (const QRegularExpressionMatch match = relocation.match(line); match.hasMatch()) {
            if (!code.isEmpty() && code.last().offset == match.captured(1).toLongLong(nullptr, 16))
                code.last().relocated = true;
            continue;
        }
        const QRegularExpressionMatch match = instruction.match(line);
        if (section.isEmpty() || !match.hasMatch())
            continue;
        Instruction read;
        read.section = section;
        read.function = name;
        read.startsFunction = std::exchange(functionStarts, false);
        read.offset = match.captured(1).toLongLong(nullptr, 16);
        read.first = quint16(match.captured(2).toUInt(nullptr, 16));
        if (match.hasCaptured(3) && !match.captured(3).isEmpty())
            read.second = quint16(match.captured(3).toUInt(nullptr, 16));
        read.text = (match.captured(4) + QLatin1Char(' ') + match.captured(5)).trimmed();
        code.append(read);
    }
    return code;
}

namespace {

using Kind = PcRelativeInstruction::Kind;

// What a halfword instruction does with the program counter, if anything
// but a jump.
std::optional<Kind> HalfwordReading(quint16 code)
{
    constexpr quint16 kFormMask = 0xF800;
    constexpr quint16 kLoadLiteral = 0x4800;  // LDR Rt,[PC,#n]
    constexpr quint16 kAddress = 0xA000;      // ADR Rd,#n (ADD Rd,PC,#n)
    // MOV Rd,Rm and ADD Rdn,Rm of any two registers, Rm in bits 3 to 6 and
    // Rd in bits 0 to 2 with bit 7 above them.
    constexpr quint16 kHighFormMask = 0xFF78;
    constexpr quint16 kMovFromPc = 0x4678;
    constexpr quint16 kAddPc = 0x4478;
    constexpr quint16 kToPc = 0x0087;  // Rd is the program counter: a jump
    if ((code & kFormMask) == kLoadLiteral || (code & kFormMask) == kAddress)
        return Kind::Load;
    if (((code & kHighFormMask) == kMovFromPc || (code & kHighFormMask) == kAddPc) && (code & kToPc) != kToPc)
        return Kind::Copy;
    return std::nullopt;
}

// Whether the instruction calls: BL, or BLX of a register.
bool IsCall(const Instruction& instruction)
{
    if (instruction.second)
        return (instruction.first & 0xF800) == 0xF000 && (*instruction.second & 0xD000) == 0xD000;
    return (instruction.first & 0xFF87) == 0x4780;
}

// BL of the next instruction, the only call that needs no relocation to land
// there: it calls nothing and leaves the program counter in LR. The linked
// code keeps the relocations of its calls (--emit-relocs): one of them that
// lands on the next instruction calls a function placed there.
bool CallsTheNext(const Instruction& instruction)
{
    return instruction.first == 0xF000 && instruction.second == 0xF800 && !instruction.relocated;
}

} // namespace

QList<PcRelativeInstruction> PcRelativeInstructions(const QString& listing)
{
    return ReadingsOf(listing, Layout::Object).pcRelative;
}

// Every call of the code may call into the code, so after one LR may hold
// an address in it: a copy of LR then copies the program counter. Without a
// call LR holds where the board called the code from, outside it.
Readings ReadingsOf(const QString& listing, Layout layout)
{
    const QList<Instruction> code = Instructions(listing);
    const bool anyCall = std::any_of(code.cbegin(), code.cend(), IsCall);
    const LinkRegisterCopies::Found link =
        anyCall ? LinkRegisterCopies::Find(code, layout) : LinkRegisterCopies::Found();
    Readings found;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const Instruction& instruction = code[i];
        std::optional<Kind> kind;
        if (!instruction.second)
            kind = HalfwordReading(instruction.first);
        if (!kind && (CallsTheNext(instruction) || link.copies.contains(i)))
            kind = Kind::Copy;
        if (kind)
            found.pcRelative.append(
                {*kind, instruction.section, instruction.function, instruction.offset, instruction.text});
        else if (link.unplacedLoads.contains(i))
            found.unplacedLoads.append({instruction.function, instruction.text});
    }
    return found;
}

} // namespace ObjdumpListing
