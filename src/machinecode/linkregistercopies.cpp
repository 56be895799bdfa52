#include "machinecode/linkregistercopies.h"

#include <QHash>

#include <array>
#include <optional>

namespace LinkRegisterCopies {
namespace {

using ObjdumpListing::Instruction;

constexpr int kSp = 13;
constexpr int kLr = 14;
constexpr int kPc = 15;
constexpr int kWord = 4;

// What the code holds where an instruction starts. Stack addresses count
// from SP where the code was followed from.
struct Flow {
    bool lrHolds = true;                // LR holds its own value
    std::optional<qint64> sp = 0;       // none once it moved by an unknown amount
    QSet<qint64> lrWords;               // the stack words that hold LR's value
    bool lrWordUnplaced = false;        // LR was pushed where SP was unknown
    std::array<std::optional<qint64>, kSp> stackAddresses{};  // r0 to r12 that hold one

    bool operator==(const Flow&) const = default;

    // Takes in what `other` may hold too; whether anything changed.
    bool join(const Flow& other)
    {
        const Flow before = *this;
        lrHolds = lrHolds || other.lrHolds;
        if (sp != other.sp)
            sp.reset();
        lrWords.unite(other.lrWords);
        lrWordUnplaced = lrWordUnplaced || other.lrWordUnplaced;
        for (std::size_t r = 0; r < stackAddresses.size(); ++r) {
            if (stackAddresses[r] != other.stackAddresses[r])
                stackAddresses[r].reset();
        }
        return !(*this == before);
    }

    // Whether bytes read at `at` (on the stack; none where unknown) may hold
    // some of LR's value.
    bool mayHoldLr(std::optional<qint64> at, int size) const
    {
        if (lrWordUnplaced)
            return true;
        if (!at)
            return !lrWords.isEmpty();
        for (const qint64 word : lrWords) {
            if (word < *at + size && *at < word + kWord)
                return true;
        }
        return false;
    }

    // Bytes written at `at` (none where unknown), with LR's value or not.
    void write(std::optional<qint64> at, int size, bool lr)
    {
        if (!at) {
            lrWordUnplaced = lrWordUnplaced || lr;
            return;
        }
        if (size == kWord)
            lrWords.remove(*at);
        if (lr)
            lrWords.insert(*at);
    }

    std::optional<qint64> stackAddress(int r) const
    {
        if (r == kSp)
            return sp;
        return r < kSp ? stackAddresses[r] : std::nullopt;
    }

    // A register takes a value: an address on the stack, or not.
    void set(int r, std::optional<qint64> address = std::nullopt)
    {
        if (r < kSp)
            stackAddresses[r] = address;
        else if (r == kSp)
            sp = address;
        else if (r == kLr)
            lrHolds = false;
    }

    // After a call, which keeps the stack as it was: r0 to r3 and r12 hold
    // what the callee left, LR the address after the call.
    void call()
    {
        for (int r : {0, 1, 2, 3, 12})
            stackAddresses[r].reset();
        lrHolds = true;
    }
};

std::optional<qint64> Offset(std::optional<qint64> address, qint64 by)
{
    return address ? std::optional<qint64>(*address + by) : std::nullopt;
}

// What an instruction does to the flow, and where the code goes on.
struct Step {
    bool copies = false;     // it copies LR's value into another register
    bool fallsThrough = true;
    std::optional<qint64> target;  // a branch's, in its section
};

// The low register an instruction not read otherwise writes, if any.
std::optional<int> WrittenLowRegister(quint16 code)
{
    const int low = code & 7;
    const int high = (code >> 8) & 7;
    if (code < 0x2000)
        return low;  // shifts, additions and subtractions
    if (code < 0x4000)
        return (code & 0x1800) == 0x0800 ? std::nullopt : std::optional<int>(high);  // CMP writes none
    if (code < 0x4400) {
        const int operation = (code >> 6) & 15;
        return operation == 8 || operation == 10 || operation == 11 ? std::nullopt : std::optional<int>(low);
    }
    if ((code & 0xF800) == 0x4800)
        return high;  // LDR Rt,[PC,#n]
    if ((code & 0xF000) == 0x5000)
        return ((code >> 9) & 7) >= 3 ? std::optional<int>(low) : std::nullopt;
    if (code >= 0x6000 && code < 0x9000)
        return code & 0x0800 ? std::optional<int>(low) : std::nullopt;
    if ((code & 0xF000) == 0x9000)
        return code & 0x0800 ? std::optional<int>(high) : std::nullopt;
    if ((code & 0xF000) == 0xA000)
        return high;
    if ((code & 0xFF00) == 0xB200 || (code & 0xFF00) == 0xBA00)
        return low;  // extensions and byte reversals
    return std::nullopt;
}

// PUSH and POP: r0 to r7 in bits 0 to 7, then LR or PC in bit 8, the
// lowest register at the lowest address.
Step PushOrPop(quint16 code, Flow& flow)
{
    Step step;
    const bool pop = code & 0x0800;
    const int count = qPopulationCount(quint32(code & 0x1FF));
    const std::optional<qint64> lowest = pop ? flow.sp : Offset(flow.sp, -kWord * count);
    qint64 word = 0;
    for (int bit = 0; bit < 9; ++bit) {
        if (!(code & (1 << bit)))
            continue;
        const int r = bit < 8 ? bit : pop ? kPc : kLr;
        const std::optional<qint64> at = Offset(lowest, kWord * word++);
        if (!pop) {
            flow.write(at, kWord, r == kLr && flow.lrHolds);
        } else if (r == kPc) {
            step.fallsThrough = false;
        } else {
            step.copies = step.copies || flow.mayHoldLr(at, kWord);
            flow.set(r);
        }
    }
    flow.sp = pop ? Offset(flow.sp, kWord * count) : lowest;
    return step;
}

// MOV, ADD and CMP of any registers, BX and BLX.
Step HighRegisters(quint16 code, Flow& flow)
{
    Step step;
    const int d = (code & 7) | ((code >> 4) & 8);
    const int m = (code >> 3) & 15;
    switch ((code >> 8) & 3) {
    case 0: // ADD Rd,Rm
        step.copies = m == kLr && d != kPc && d != kLr && flow.lrHolds;
        step.fallsThrough = d != kPc;
        if (d != kLr)
            flow.set(d);
        break;
    case 1: // CMP
        break;
    case 2: // MOV Rd,Rm
        step.copies = m == kLr && d != kPc && d != kLr && flow.lrHolds;
        step.fallsThrough = d != kPc;
        if (d == kLr)
            flow.lrHolds = m == kLr && flow.lrHolds;
        else
            flow.set(d, flow.stackAddress(m));
        break;
    default:
        if (code & 0x80)
            flow.call();
        else
            step.fallsThrough = false;
        break;
    }
    return step;
}

// A load or a store through a register with an offset: LDR and STR of a
// word, a byte or a halfword, LDM and STM.
Step Transfer(quint16 code, Flow& flow)
{
    Step step;
    const bool load = code & 0x0800;
    if ((code & 0xF000) == 0xC000) {
        const int n = (code >> 8) & 7;
        const std::optional<qint64> base = flow.stackAddress(n);
        qint64 word = 0;
        for (int r = 0; r < 8; ++r) {
            if (!(code & (1 << r)))
                continue;
            const std::optional<qint64> at = Offset(base, kWord * word++);
            if (load) {
                step.copies = step.copies || (base && flow.mayHoldLr(at, kWord));
                flow.set(r);
            } else if (base) {
                flow.write(at, kWord, false);
            }
        }
        if (!load || !(code & (1 << n)))
            flow.set(n, Offset(base, kWord * word));
        return step;
    }
    const int size = (code & 0xF000) == 0x8000 ? 2 : (code & 0x1000) ? 1 : kWord;
    const std::optional<qint64> base = flow.stackAddress((code >> 3) & 7);
    const std::optional<qint64> at = Offset(base, ((code >> 6) & 31) * size);
    if (load) {
        step.copies = base && flow.mayHoldLr(at, size);
        flow.set(code & 7);
    } else if (base) {
        flow.write(at, size, false);
    }
    return step;
}

Step Apply(const Instruction& instruction, Flow& flow)
{
    Step step;
    const quint16 code = instruction.first;
    if (instruction.second) {
        if ((code & 0xF800) == 0xF000 && (*instruction.second & 0xD000) == 0xD000)
            flow.call();
        return step;
    }
    const int low = code & 7;
    const int from = (code >> 3) & 7;
    const int high = (code >> 8) & 7;
    if ((code & 0xF600) == 0xB400) {
        return PushOrPop(code, flow);
    } else if ((code & 0xFC00) == 0x4400) {
        return HighRegisters(code, flow);
    } else if ((code & 0xF000) == 0x9000) { // LDR and STR Rt,[SP,#n]
        const std::optional<qint64> at = Offset(flow.sp, (code & 0xFF) * kWord);
        if (code & 0x0800) {
            step.copies = flow.mayHoldLr(at, kWord);
            flow.set(high);
        } else {
            flow.write(at, kWord, false);
        }
    } else if ((code >> 13) == 0b011 || (code & 0xF000) == 0x8000 || (code & 0xF000) == 0xC000) {
        return Transfer(code, flow);
    } else if ((code & 0xF800) == 0xA800) { // ADD Rd,SP,#n
        flow.set(high, Offset(flow.sp, (code & 0xFF) * kWord));
    } else if ((code & 0xFF00) == 0xB000) { // ADD and SUB SP,#n
        flow.sp = Offset(flow.sp, (code & 0x80 ? -kWord : kWord) * (code & 0x7F));
    } else if ((code & 0xFFC0) == 0x0000) { // MOVS Rd,Rm
        flow.set(low, flow.stackAddress(from));
    } else if ((code & 0xFC00) == 0x1C00) { // ADDS and SUBS Rd,Rn,#n
        const qint64 by = (code >> 6) & 7;
        flow.set(low, Offset(flow.stackAddress(from), code & 0x0200 ? -by : by));
    } else if ((code & 0xF000) == 0x3000) { // ADDS and SUBS Rdn,#n
        const qint64 by = code & 0xFF;
        flow.set(high, Offset(flow.stackAddress(high), code & 0x0800 ? -by : by));
    } else if ((code & 0xF000) == 0xD000) {
        const int condition = (code >> 8) & 15;
        if (condition < 14)
            step.target = instruction.offset + 4 + qint64(qint8(code & 0xFF)) * 2;
        step.fallsThrough = condition != 14;  // UDF
    } else if ((code & 0xF800) == 0xE000) {
        step.target = instruction.offset + 4 + (qint64(qint16(code << 5)) >> 4);
        step.fallsThrough = false;
    } else if (const std::optional<int> written = WrittenLowRegister(code)) {
        flow.set(*written);
    }
    return step;
}

// Where a BL calls in its own section, when the link does not direct it.
std::optional<qint64> CallTarget(const Instruction& instruction)
{
    const quint16 first = instruction.first;
    if (!instruction.second || instruction.relocated || (first & 0xF800) != 0xF000
        || (*instruction.second & 0xD000) != 0xD000)
        return std::nullopt;
    const quint16 second = *instruction.second;
    const qint64 s = (first >> 10) & 1;
    const qint64 i1 = ~((second >> 13) ^ s) & 1;
    const qint64 i2 = ~((second >> 11) ^ s) & 1;
    const qint64 offset = (s ? -(qint64(1) << 24) : 0) | i1 << 23 | i2 << 22 | qint64(first & 0x3FF) << 12
                          | qint64(second & 0x7FF) << 1;
    return instruction.offset + 4 + offset;
}

} // namespace

QSet<qsizetype> Find(const QList<Instruction>& code)
{
    QHash<QString, QHash<qint64, qsizetype>> places;
    for (qsizetype i = 0; i < code.size(); ++i)
        places[code[i].section].insert(code[i].offset, i);
    const auto at = [&places](const QString& section, std::optional<qint64> offset) -> std::optional<qsizetype> {
        if (!offset)
            return std::nullopt;
        const auto offsets = places.constFind(section);
        if (offsets == places.cend())
            return std::nullopt;
        const auto found = offsets->constFind(*offset);
        return found == offsets->cend() ? std::nullopt : std::optional<qsizetype>(*found);
    };
    QList<qsizetype> starts;
    for (qsizetype i = 0; i < code.size(); ++i) {
        if (code[i].startsFunction)
            starts.append(i);
        if (const std::optional<qsizetype> callee = at(code[i].section, CallTarget(code[i])))
            starts.append(*callee);
    }
    QSet<qsizetype> copies;
    QList<bool> reached(code.size(), false);
    const auto follow = [&](qsizetype start) {
        QHash<qsizetype, Flow> flows{{start, Flow()}};
        QList<qsizetype> work{start};
        while (!work.isEmpty()) {
            const qsizetype i = work.takeLast();
            reached[i] = true;
            Flow flow = flows.value(i);
            const Step step = Apply(code[i], flow);
            if (step.copies)
                copies.insert(i);
            const auto pass = [&](std::optional<qsizetype> next) {
                if (!next)
                    return;
                const auto known = flows.find(*next);
                if (known == flows.end()) {
                    flows.insert(*next, flow);
                    work.append(*next);
                } else if (known->join(flow)) {
                    work.append(*next);
                }
            };
            if (step.fallsThrough)
                pass(at(code[i].section, code[i].offset + (code[i].second ? 4 : 2)));
            pass(at(code[i].section, step.target));
        }
    };
    for (const qsizetype start : std::as_const(starts))
        follow(start);
    for (qsizetype i = 0; i < code.size(); ++i) {
        if (!reached[i])
            follow(i);
    }
    return copies;
}

} // namespace LinkRegisterCopies
