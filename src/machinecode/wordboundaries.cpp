/*
 * Finds the places where hand-assembled code needs its data on a word or halfword boundary, and
 * tells which of them a given start address misses. Needs walks the lines in order, with a
 * Follower for each line that reads and updates what R0 to R7 are known to hold, and records the
 * loads and stores whose address derives from R15, as well as DATA L. The needs are offsets from
 * the code's first byte, so one list can be checked against different starts. Report adds the
 * start, describes the needs that fall off their boundary, and looks for a start that suits them
 * all.
 */
#include "machinecode/wordboundaries.h"

#include "machinecode/boardmemory.h"
#include "machinecode/codestart.h"
#include "machinecode/hatokeniser.h"

#include <QCoreApplication>
#include <QStringList>

#include <array>
#include <optional>

namespace WordBoundaries {
namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("WordBoundaries", text);
}

constexpr int kProgramCounter = 15;
// R0 to R7 are followed; R8 to R14 count as unknown wherever they are read.
constexpr int kLowRegisters = 8;
// The program counter reads as the instruction's own address plus 4.
constexpr qint64 kProgramCounterAhead = 4;

// What a register holds, as far as the source tells: a number, or the
// address of the code's first byte plus a number.
struct Value {
    // While this is false the other two fields mean nothing. With code set, amount is an offset
    // from the code's first byte, otherwise a plain number.
    bool known = false;
    bool code = false;
    qint64 amount = 0;
};
using Registers = std::array<Value, kLowRegisters>;

// Gives a + sign * b, with sign 1 or -1, or an unknown value where the result is neither a number
// nor an offset in the code.
Value Combine(const Value& a, const Value& b, int sign)
{
    if (!a.known || !b.known)
        return {};
    // The unknown start cancels out in a difference: code+12 less code+4 is the number 8. In a sum
    // it would count twice.
    if (a.code && b.code)
        return sign < 0 ? Value{true, false, a.amount - b.amount} : Value{};
    if (b.code && sign < 0)
        return {};
    // At most one side is an address here: code+6 less 2 gives code+4.
    return {true, a.code || b.code, a.amount + sign * b.amount};
}

// A memory access of the notation: its width, whether it writes, and the
// token positions of its base register and of its offset (-1 for none).
struct Access {
    // Compared with the type of an assembled line.
    int form;
    qint64 size;
    bool store;
    int offset;
};
// Loads are written Rt=[Rn+n], their base is token 3 and their offset token
// 5; stores are written [Rn+n]=Rt, base token 1 and offset token 3.
constexpr Access kAccesses[] = {
    {200, 1, false, 5}, {201, 1, true, 3},  {202, 1, false, 5}, {203, 1, true, 3},  {204, 1, false, -1},
    {205, 1, true, -1}, {206, 2, false, 5}, {207, 4, false, 5}, {208, 2, true, 3},  {209, 4, true, 3},
    {210, 2, false, 5}, {211, 4, false, 5}, {212, 2, true, 3},  {213, 4, true, 3},  {214, 2, false, -1},
    {215, 4, false, -1}, {216, 2, true, -1}, {217, 4, true, -1},
};

// Null tells Needs that the line is no memory access and goes to its switch instead.
const Access* AccessOf(int form)
{
    for (const Access& access : kAccesses) {
        if (access.form == form)
            return &access;
    }
    return nullptr;
}

// Serves one line only, since the value of R15 depends on that line's offset. It works on the
// caller's registers by reference, so what Set changes is seen by the lines that follow.
class Follower {
public:
    Follower(const HACodeClass& line, qint64 offset, Registers& registers)
        : mLine(line), mOffset(offset), mRegisters(registers)
    {
    }

    std::optional<int> Register(int token) const { return HATokeniser::RegisterNumber(mLine.param.value(token)); }

    // What the token stands for: a low register's value or a number.
    Value Operand(int token) const
    {
        // The register reading is tried before the number.
        if (const std::optional<int> number = Register(token))
            return *number == kProgramCounter ? ProgramCounter()
                   : *number < kLowRegisters  ? mRegisters[size_t(*number)]
                                              : Value{};
        const std::optional<qint64> number = HATokeniser::NumberValue(mLine.param.value(token));
        return number ? Value{true, false, *number} : Value{};
    }

    // For an instruction at offset 6 this is code+10.
    Value ProgramCounter() const { return {true, true, mOffset + kProgramCounterAhead}; }

    // Sets the register of the token; a write to R15 is a jump.
    void Set(int token, const Value& value)
    {
        // After a write to R15 the next line is not reached from here, so all that was known is
        // dropped. Writes to R8 to R14 change nothing that is followed.
        const std::optional<int> number = Register(token);
        if (number && *number < kLowRegisters)
            mRegisters[size_t(*number)] = value;
        else if (number && *number == kProgramCounter)
            mRegisters = {};
    }

private:
    const HACodeClass& mLine;
    qint64 mOffset;
    Registers& mRegisters;
};

// The offsets that jumps land on, where a register may hold what another
// road through the code left in it.
QList<qint64> JumpTargets(const HandAssembleClass& assembled, const QList<qint64>& offsets)
{
    QList<qint64> targets;
    for (size_t i = 0; i < assembled.hac.size(); ++i) {
        const HACodeClass& line = assembled.hac[i];
        const std::optional<qint64> halfwords = HATokeniser::NumberValue(line.param.value(1));
        // The operand counts halfwords from the jump itself: 3 at offset 8 lands on 14. A jump
        // whose operand is not a number adds nothing here.
        if ((line.type == 510 || line.type == 511 || line.type == 512) && halfwords)
            targets.append(offsets[qsizetype(i)] + 2 * *halfwords);
    }
    return targets;
}

} // namespace

QList<Need> Needs(const HandAssembleClass& assembled)
{
    // Holds one offset for each line of assembled.hac, in the same order, which JumpTargets relies
    // on too. Each row of a line is a halfword, hence 2 bytes.
    QList<qint64> offsets;
    qint64 next = 0;
    for (const HACodeClass& line : assembled.hac) {
        offsets.append(next);
        next += 2 * line.Rows().size();
    }
    const auto lineAt = [&](qint64 offset) -> qint64 {
        // Searching from the end finds the last line that starts at or before the offset, so of
        // several lines at one offset, those without code are passed over. An offset before or
        // past the code gives 0, which Report words as outside the code.
        for (qsizetype i = offsets.size() - 1; i >= 0; --i) {
            if (offset >= offsets[i])
                return offset < next ? assembled.hac[size_t(i)].linenum : 0;
        }
        return 0;
    };
    const QList<qint64> targets = JumpTargets(assembled, offsets);
    QList<Need> needs;
    Registers registers;
    for (size_t i = 0; i < assembled.hac.size(); ++i) {
        const HACodeClass& line = assembled.hac[i];
        const qint64 offset = offsets[qsizetype(i)];
        // A labelled line or a jump's landing can be reached by another road with other register
        // values, so what the lines above left must not be relied on.
        if (!line.label.isEmpty() || targets.contains(offset))
            registers = {};
        Follower follow(line, offset, registers);
        // In the forms that use it, an even type adds and an odd one subtracts, as with 410 and
        // 411.
        const int sign = line.type % 2 == 0 ? 1 : -1;
        if (const Access* access = AccessOf(line.type)) {
            const int base = access->store ? 1 : 3;
            const Value at = Combine(follow.Operand(base),
                                     access->offset < 0 ? Value{true, false, 0} : follow.Operand(access->offset), 1);
            // Bytes may lie anywhere, and an address that does not derive from the code's place
            // does not move with its start, so neither makes a need.
            if (at.known && at.code && access->size > 1)
                needs.append({line.linenum, at.amount, access->size, false, access->store, lineAt(at.amount)});
            // What memory holds is not known. This must follow the working out of the address, as
            // the loaded register may also be the base.
            if (!access->store)
                follow.Set(0, {});
            continue;
        }
        switch (line.type) {
        case 604:
            needs.append({line.linenum, offset, CodeStart::kWordAlignment, true, false, line.linenum});
            break;
        case 100:
        case 101:
        case 102:
            // Copying R15 at offset 2 leaves code+6 in a low register.
            follow.Set(0, follow.Operand(2));
            break;
        case 300: case 301: case 304: case 305: case 306: case 307:  // Rd=Rn+n, Rd=Rn-Rm and the like
            follow.Set(0, Combine(follow.Operand(2), follow.Operand(4), sign));
            break;
        // With 6 in Rd and R15 as Rm at offset 4, Rd becomes code+14.
        case 317:  // Rd=Rd+Rm, either R8 to R15
            follow.Set(0, Combine(follow.Operand(0), follow.Operand(4), 1));
            break;
        case 410: case 411:  // Rd+=n, Rd-=n
            follow.Set(0, Combine(follow.Operand(0), follow.Operand(3), sign));
            break;
        // These leave the followed values as they are. Among them, 510 and 511 are jumps for
        // JumpTargets, yet the line after them keeps the registers.
        case 500: case 501: case 502: case 510: case 511: case 600: case 602: case 603:
        case 700: case 701: case 702: case 703:
            break;
        // Past these lines no register is relied on.
        case 512: case 513: case 514: case 515: case 601:
            registers = {};
            break;
        // Any other form is taken to write an unknown result to its first token; a value given up
        // this way can only lead to fewer needs, not to a wrong address.
        default:
            follow.Set(0, {});
            break;
        }
    }
    return needs;
}

QString Report(const QList<Need>& needs, qint64 start, qint64 count, bool movable, const QString& lineEnd)
{
    QStringList said;
    bool dataOff = false;
    for (const Need& need : needs) {
        const qint64 address = start + need.offset;
        // From start 0x702 a word at offset 4 lies at 0x706, which leaves 2 and is reported; from
        // 0x700 it would be passed over.
        if (address % need.size == 0)
            continue;
        const QString at = BoardMemory::AddressText(address);
        if (need.data) {
            dataOff = true;
            said.append(Tr("Line %1: the words of DATA L lie from %2, off a word boundary: a word load or store "
                           "there faults, and the board stops.")
                            .arg(need.line)
                            .arg(at));
            continue;
        }
        const QString landing = need.target > 0 ? Tr("%1 holds what line %2 puts there.").arg(at).arg(need.target)
                                                : Tr("%1 lies outside the code.").arg(at);
        const QString text = need.size == 4
            ? (need.store ? Tr("Line %1 writes a word at %2 through R15, off a word boundary: the store faults, "
                               "and the board stops (R15 reads as the address of the instruction that copies it, "
                               "plus 4). %3")
                          : Tr("Line %1 reads a word at %2 through R15, off a word boundary: the load faults, and "
                               "the board stops (R15 reads as the address of the instruction that copies it, plus "
                               "4). %3"))
            : (need.store ? Tr("Line %1 writes a halfword at %2 through R15, at an odd address: the store faults, "
                               "and the board stops (R15 reads as the address of the instruction that copies it, "
                               "plus 4). %3")
                          : Tr("Line %1 reads a halfword at %2 through R15, at an odd address: the load faults, and "
                               "the board stops (R15 reads as the address of the instruction that copies it, plus "
                               "4). %3"));
        // The line number fills %1 first, then the two texts go in together, so that a percent
        // sign in one is not taken for a place marker.
        said.append(text.arg(need.line).arg(at, landing));
    }
    if (said.isEmpty())
        return QString();
    // The code starts on an even address: 0 or 2 past a multiple of 4.
    QList<qint64> fitting;
    // Both remainders are tried against all needs, also those met now, because a move could break
    // them. Words at offsets 4 and 6 fit neither remainder, while a word at 6 alone fits remainder
    // 2.
    for (const qint64 remainder : {qint64(0), qint64(2)}) {
        bool all = true;
        for (const Need& need : needs)
            all = all && (remainder + need.offset) % need.size == 0;
        if (all)
            fitting.append(remainder);
    }
    // From an even start, two fitting remainders would mean that nothing was off its boundary, and
    // the function would have returned already.
    const QList<qint64> starts = movable && fitting.size() == 1
                                     ? CodeStart::NearestStarts(start, count, CodeStart::kWordAlignment, fitting[0])
                                     : QList<qint64>();
    // Code that cannot be moved, though some start would fit, gets none of these sentences.
    if (fitting.isEmpty())
        said.append(Tr("No start puts them all on their boundaries."));
    else if (!starts.isEmpty())
        said.append(Tr("From %1 they all lie on their boundaries.").arg(CodeStart::Choices(starts)));
    else if (movable)
        said.append(Tr("No start in the board's memory puts them all on their boundaries."));
    // Offered only when no other start was named: the extra halfword takes a DATA L from offset 6
    // to 8.
    if (starts.isEmpty() && dataOff)
        said.append(Tr("A DATA W 0 before a DATA L moves its words by 2 bytes."));
    return said.join(lineEnd) + lineEnd;
}

} // namespace WordBoundaries
