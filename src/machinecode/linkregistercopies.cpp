#include "machinecode/linkregistercopies.h"

#include "machinecode/codestart.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

namespace LinkRegisterCopies {
namespace {

using ObjdumpListing::Instruction;
using ObjdumpListing::Layout;

constexpr int kSp = 13;
constexpr int kLr = 14;
constexpr int kPc = 15;
constexpr int kWord = 4;
// The board's RAM, which holds the stack: no two words of the stack lie this
// many bytes apart.
constexpr qint64 kRamSize = 4096;
// Where LR's value may lie in any word of the stack.
constexpr qint64 kAnywhere = std::numeric_limits<qint64>::min();
// A copy of LR shifted right by different amounts on different roads.
constexpr qint64 kMixed = -1;

qint64 Wrapped(qint64 value)
{
    return qint64(qint32(quint32(value)));
}

// What a register holds, as far as the check follows it.
struct Value {
    enum class Kind {
        Other,             // anything else, taken to be no address on the stack
        Number,            // amount
        Stack,             // the address amount bytes from the SP the code was followed from
        SomewhereOnStack,  // an address on the stack the check cannot tell
        Link,              // LR's value shifted right by amount, copied by sources
    };
    Kind kind = Kind::Other;
    qint64 amount = 0;
    QSet<qsizetype> sources;

    bool operator==(const Value&) const = default;

    bool isLink() const { return kind == Kind::Link; }
    bool onStack() const { return kind == Kind::Stack || kind == Kind::SomewhereOnStack; }
};

Value Number(qint64 number)
{
    return {Value::Kind::Number, Wrapped(number), {}};
}

Value StackAt(qint64 offset)
{
    return {Value::Kind::Stack, offset, {}};
}

Value Somewhere()
{
    return {Value::Kind::SomewhereOnStack, 0, {}};
}

Value LinkCopiedBy(qsizetype source)
{
    return {Value::Kind::Link, 0, {source}};
}

// What a register may hold where two roads meet: a copy of LR where either
// holds one, an address on the stack where either may hold one.
Value Join(const Value& a, const Value& b)
{
    if (a == b)
        return a;
    if (a.isLink() || b.isLink()) {
        Value joined = a.isLink() ? a : b;
        if (a.isLink() && b.isLink()) {
            joined.sources.unite(b.sources);
            if (a.amount != b.amount)
                joined.amount = kMixed;
        }
        return joined;
    }
    if (a.onStack() || b.onStack())
        return Somewhere();
    return {};
}

// What the code holds where an instruction starts. Stack offsets count from
// SP where the code was followed from.
struct Flow {
    bool lrHolds = true;           // LR holds its own value, or the address after a call
    std::optional<qint64> sp = 0;  // none once it moved by an amount the check cannot tell
    QSet<qint64> lrWords;          // the stack words that hold LR's value
    std::optional<qint64> lrFrom;  // LR's value may lie in any word from here up
    std::array<Value, kSp> registers{};  // r0 to r12

    bool operator==(const Flow&) const = default;

    // Takes in what `other` may hold too; whether anything changed.
    bool join(const Flow& other)
    {
        const Flow before = *this;
        lrHolds = lrHolds || other.lrHolds;
        if (sp != other.sp)
            sp.reset();
        lrWords.unite(other.lrWords);
        if (other.lrFrom)
            lrFrom = lrFrom ? std::min(*lrFrom, *other.lrFrom) : other.lrFrom;
        for (std::size_t r = 0; r < registers.size(); ++r)
            registers[r] = Join(registers[r], other.registers[r]);
        return !(*this == before);
    }

    // Whether bytes read at `at` (on the stack; none where the check cannot
    // tell) may hold some of LR's value.
    bool mayHoldLr(std::optional<qint64> at, int size) const
    {
        if (!at)
            return lrFrom || !lrWords.isEmpty();
        if (lrFrom && *at + size > *lrFrom)
            return true;
        return std::any_of(lrWords.cbegin(), lrWords.cend(),
                           [&](qint64 word) { return word < *at + size && *at < word + kWord; });
    }

    // Bytes written at `at` (none where the check cannot tell), with LR's
    // value or not.
    void write(std::optional<qint64> at, int size, bool lr)
    {
        if (!at) {
            if (lr)
                lrFrom = kAnywhere;
            return;
        }
        if (size == kWord)
            lrWords.remove(*at);
        if (lr)
            lrWords.insert(*at);
    }

    // What a function called here finds: LR holds the address after the
    // call, and the words and stack addresses of the caller count from the
    // callee's SP. Words below SP are free for the callee's own. Numbers are
    // not handed on, so that a function calling itself with a count finds
    // few entries.
    Flow callee() const
    {
        Flow entry;
        for (std::size_t r = 0; r < registers.size(); ++r) {
            const Value& value = registers[r];
            if (value.kind == Value::Kind::SomewhereOnStack)
                entry.registers[r] = value;
            else if (value.kind == Value::Kind::Stack && !sp)
                entry.registers[r] = Somewhere();
            else if (value.kind == Value::Kind::Stack && std::abs(value.amount - *sp) < kRamSize)
                entry.registers[r] = StackAt(value.amount - *sp);
        }
        if (!sp) {
            if (lrFrom || !lrWords.isEmpty())
                entry.lrFrom = 0;
            return entry;
        }
        for (const qint64 word : lrWords) {
            if (word >= *sp && word - *sp < kRamSize)
                entry.lrWords.insert(word - *sp);
        }
        if (lrFrom) {
            const qint64 from = *lrFrom == kAnywhere ? 0 : std::max<qint64>(*lrFrom - *sp, 0);
            if (from < kRamSize)
                entry.lrFrom = from;
        }
        return entry;
    }
};

// What an instruction does to the flow, and where the code goes on.
struct Step {
    bool fallsThrough = true;
    std::optional<qint64> target;     // a branch's, in its section
    std::optional<Flow> callee;       // a call's: what the function called finds
    bool throughRegister = false;     // the call may call any function
};

// One instruction applied to the flow, noting what it finds.
class Stepper {
public:
    Stepper(qsizetype index, Flow& flow, Found& found) : mIndex(index), mFlow(flow), mFound(found) {}

    Step apply(const Instruction& instruction)
    {
        const quint16 code = instruction.first;
        if (instruction.second) {
            wide(code, *instruction.second);
            return mStep;
        }
        const int low = code & 7;
        const int from = (code >> 3) & 7;
        const int high = (code >> 8) & 7;
        if (code < 0x1800) {
            shift((code >> 11) & 3, (code >> 6) & 31, from, low);
        } else if (code < 0x2000) {  // ADDS and SUBS Rd,Rn,Rm or #n
            const int sign = code & 0x0200 ? -1 : 1;
            const Value operand = code & 0x0400 ? Number((code >> 6) & 7) : get((code >> 6) & 7);
            set(low, combine(get(from), operand, sign));
        } else if (code < 0x4000) {  // MOVS, CMP, ADDS and SUBS Rdn,#n
            const int operation = (code >> 11) & 3;
            const Value number = Number(code & 0xFF);
            if (operation == 0)
                set(high, number);
            else if (operation == 1)
                use(get(high));
            else
                set(high, combine(get(high), number, operation == 2 ? 1 : -1));
        } else if (code < 0x4400) {
            dataProcessing((code >> 6) & 15, from, low);
        } else if (code < 0x4800) {
            highRegisters(code);
        } else if (code < 0x5000) {  // LDR Rt,[PC,#n]
            set(high, {});
        } else if (code < 0x6000) {  // LDR and STR of a word, halfword or byte, Rt,[Rn,Rm]
            static constexpr int kSizes[] = {4, 2, 1, 1, 4, 2, 1, 2};
            const int operation = (code >> 9) & 7;
            access(combine(get(from), get((code >> 6) & 7), 1), kSizes[operation], operation < 3, low);
        } else if (code < 0x9000) {  // LDR and STR Rt,[Rn,#n]: words, bytes, halfwords
            const int size = code >= 0x8000 ? 2 : (code & 0x1000) ? 1 : kWord;
            access(combine(get(from), Number(((code >> 6) & 31) * size), 1), size, !(code & 0x0800), low);
        } else if (code < 0xA000) {  // LDR and STR Rt,[SP,#n]
            access(combine(get(kSp), Number((code & 0xFF) * kWord), 1), kWord, !(code & 0x0800), high);
        } else if (code < 0xA800) {  // ADR
            set(high, {});
        } else if (code < 0xB000) {  // ADD Rd,SP,#n
            set(high, combine(get(kSp), Number((code & 0xFF) * kWord), 1));
        } else if (code < 0xC000) {
            miscellaneous(code, from, low);
        } else if (code < 0xD000) {
            multiple(code);
        } else if (code < 0xE000) {
            const int condition = (code >> 8) & 15;
            if (condition < 14)
                mStep.target = instruction.offset + 4 + qint64(qint8(code & 0xFF)) * 2;
            mStep.fallsThrough = condition != 14;  // UDF
        } else {
            mStep.target = instruction.offset + 4 + (qint64(qint16(code << 5)) >> 4);
            mStep.fallsThrough = false;
        }
        return mStep;
    }

private:
    Value get(int r) const
    {
        if (r < kSp)
            return mFlow.registers[std::size_t(r)];
        if (r == kSp)
            return mFlow.sp ? StackAt(*mFlow.sp) : Somewhere();
        if (r == kLr && mFlow.lrHolds)
            return LinkCopiedBy(mIndex);
        return {};  // a copy of the program counter is judged on its own
    }

    void set(int r, const Value& value)
    {
        if (r < kSp) {
            mFlow.registers[std::size_t(r)] = value;
        } else if (r == kSp) {
            use(value);
            mFlow.sp = value.kind == Value::Kind::Stack ? std::optional<qint64>(value.amount) : std::nullopt;
        } else if (r == kLr) {
            if (value.isLink() && value.amount != 0)
                use(value);
            mFlow.lrHolds = value.isLink();
        }
    }

    // A read of a copy of LR that gives what the code means only from where
    // it was laid out.
    void use(const Value& value)
    {
        if (value.isLink())
            mFound.copies.unite(value.sources);
    }

    // The code leaves for a place the check does not follow, a return or a
    // jump through a register: a copy of LR left in a register other than
    // the one it jumps through goes with it.
    void leave(std::optional<int> through)
    {
        for (int r = 0; r < kSp; ++r) {
            if (r != through)
                use(mFlow.registers[std::size_t(r)]);
        }
        mStep.fallsThrough = false;
    }

    // A call keeps the stack as it was and hands r0 to r3 to the callee;
    // r0 to r3 and r12 then hold what it left, an address on the stack where
    // it was given one, and LR the address after the call.
    void call(std::optional<int> through)
    {
        bool handsStack = false;
        for (int r = 0; r < 4; ++r) {
            if (r != through)
                use(mFlow.registers[std::size_t(r)]);
            handsStack = handsStack || mFlow.registers[std::size_t(r)].onStack();
        }
        mStep.callee = mFlow.callee();
        mStep.throughRegister = through.has_value();
        for (int r : {0, 1, 2, 3, 12})
            mFlow.registers[std::size_t(r)] = handsStack && r < 4 ? Somewhere() : Value();
        mFlow.lrHolds = true;
    }

    // a + sign * b. A copy of LR moved by a number is still one; two copies'
    // distance is a number.
    Value combine(const Value& a, const Value& b, int sign)
    {
        using Kind = Value::Kind;
        if (a.isLink() || b.isLink()) {
            if (a.isLink() && b.isLink() && sign < 0 && a.amount == 0 && b.amount == 0)
                return {};
            if (a.isLink() && a.amount == 0 && !b.isLink() && !b.onStack())
                return a;
            if (b.isLink() && b.amount == 0 && !a.isLink() && !a.onStack() && sign > 0)
                return b;
            use(a);
            use(b);
            return {};
        }
        if (a.kind == Kind::Number && b.kind == Kind::Number)
            return Number(a.amount + sign * b.amount);
        if (a.kind == Kind::Stack && b.kind == Kind::Number)
            return StackAt(a.amount + sign * b.amount);
        if (a.kind == Kind::Number && b.kind == Kind::Stack && sign > 0)
            return StackAt(a.amount + b.amount);
        if (a.kind == Kind::Stack && b.kind == Kind::Stack && sign < 0)
            return Number(a.amount - b.amount);
        if (a.onStack() != b.onStack() && (a.onStack() || sign > 0))
            return Somewhere();
        return {};
    }

    // LSLS, LSRS and ASRS Rd,Rm,#n. A copy of LR shifted right and back
    // left by as much has its low bits cleared: the same from every start on
    // a multiple of that many bytes.
    void shift(int operation, int by, int m, int d)
    {
        const Value value = get(m);
        if (operation == 0 && by == 0) {  // MOVS Rd,Rm
            set(d, value);
        } else if (value.isLink() && operation == 1 && value.amount != kMixed) {
            set(d, {Value::Kind::Link, value.amount + (by == 0 ? 32 : by), value.sources});
        } else if (value.isLink() && operation == 0 && value.amount == by) {
            if ((qint64(1) << by) > CodeStart::kInstructionAlignment)
                use(value);
            set(d, {Value::Kind::Link, 0, value.sources});
        } else if (value.kind == Value::Kind::Number) {
            const quint32 n = quint32(value.amount);
            const int bits = by == 0 ? 32 : by;
            set(d, Number(operation == 0 ? n << by
                          : operation == 1 ? (bits == 32 ? 0 : n >> bits)
                                           : quint32(qint32(n) >> std::min(bits, 31))));
        } else {
            use(value);
            set(d, {});
        }
    }

    // AND, EOR, LSL, LSR, ASR, ADC, SBC, ROR, TST, NEG, CMP, CMN, ORR, MUL,
    // BIC and MVN of two low registers.
    void dataProcessing(int operation, int m, int d)
    {
        use(get(m));
        if (operation != 9 && operation != 15)  // NEG and MVN read only Rm
            use(get(d));
        if (operation != 8 && operation != 10 && operation != 11)  // TST, CMP and CMN write none
            set(d, {});
    }

    // ADD, CMP and MOV of any registers, BX and BLX.
    void highRegisters(quint16 code)
    {
        const int d = (code & 7) | ((code >> 4) & 8);
        const int m = (code >> 3) & 15;
        switch ((code >> 8) & 3) {
        case 0:  // ADD Rd,Rm
            if (d == kPc) {
                use(get(m));
                leave(std::nullopt);
            } else if (d == kLr) {
                use(get(m));  // LR stays where in the code it pointed, moved by a number
            } else {
                set(d, combine(get(d), get(m), 1));
            }
            break;
        case 1:  // CMP
            use(get(d));
            use(get(m));
            break;
        case 2:  // MOV Rd,Rm
            if (d == kPc)
                leave(m);
            else
                set(d, get(m));
            break;
        default:
            if (code & 0x80)
                call(m);
            else
                leave(m);
            break;
        }
    }

    // A load or store of size bytes at address, of Rt. A word of LR's value
    // loaded is a copy; part of it is read at once.
    void access(const Value& address, int size, bool store, int t)
    {
        const std::optional<qint64> at =
            address.kind == Value::Kind::Stack ? std::optional<qint64>(address.amount) : std::nullopt;
        if (address.isLink() && (size == kWord || address.amount != 0))
            use(address);
        if (store) {
            const Value value = get(t);
            const bool wholeCopy = value.isLink() && value.amount == 0 && size == kWord;
            if (address.onStack())
                mFlow.write(at, size, value.isLink());
            if (!(wholeCopy && address.onStack()))
                use(value);
            return;
        }
        Value loaded;
        if (address.onStack() && mFlow.mayHoldLr(at, size)) {
            if (!at)
                mFound.unplacedLoads.insert(mIndex);
            else if (size == kWord)
                loaded = LinkCopiedBy(mIndex);
            else
                mFound.copies.insert(mIndex);
        }
        set(t, loaded);
    }

    // PUSH and POP: r0 to r7 in bits 0 to 7, then LR or PC in bit 8, the
    // lowest register at the lowest address; LDM and STM of a low register.
    void multiple(quint16 code)
    {
        const bool pushOrPop = (code & 0xF000) == 0xB000;
        const bool load = code & 0x0800;
        const int count = qPopulationCount(quint32(code & (pushOrPop ? 0x1FF : 0xFF)));
        const int n = pushOrPop ? kSp : (code >> 8) & 7;
        const Value base = get(n);
        const Value lowest = pushOrPop && !load ? combine(base, Number(-kWord * count), 1) : base;
        int word = 0;
        for (int bit = 0; bit < 9; ++bit) {
            if (!(code & (1 << bit)) || (bit == 8 && !pushOrPop))
                continue;
            const int r = bit < 8 ? bit : load ? kPc : kLr;
            const Value address = combine(lowest, Number(kWord * word++), 1);
            if (r != kPc)
                access(address, kWord, !load, r);
        }
        if (!load || !(code & (1 << n)) || pushOrPop)
            set(n, combine(lowest, Number(load || !pushOrPop ? kWord * count : 0), 1));
        if (pushOrPop && load && (code & 0x100))
            leave(std::nullopt);
    }

    // ADD and SUB SP,#n, the extensions and byte reversals, PUSH and POP;
    // the hints and breakpoints change nothing that is followed.
    void miscellaneous(quint16 code, int m, int d)
    {
        if ((code & 0xFF00) == 0xB000) {
            set(kSp, combine(get(kSp), Number((code & 0x80 ? -kWord : kWord) * (code & 0x7F)), 1));
        } else if ((code & 0xFF00) == 0xB200 || (code & 0xFF00) == 0xBA00) {
            use(get(m));
            set(d, {});
        } else if ((code & 0xF600) == 0xB400) {
            multiple(code);
        }
    }

    // BL, MSR and MRS.
    void wide(quint16 first, quint16 second)
    {
        if ((first & 0xF800) == 0xF000 && (second & 0xD000) == 0xD000)
            call(std::nullopt);
        else if ((first & 0xFFF0) == 0xF380 && (second & 0xFF00) == 0x8800)
            use(get(first & 15));
        else if (first == 0xF3EF && (second & 0xF000) == 0x8000)
            set((second >> 8) & 15, {});
    }

    qsizetype mIndex;
    Flow& mFlow;
    Found& mFound;
    Step mStep;
};

// Where a BL calls in its own section. In an object file the link directs
// a relocated one; in the linked code every one lands where it says.
std::optional<qint64> CallTarget(const Instruction& instruction, Layout layout)
{
    const quint16 first = instruction.first;
    if (!instruction.second || (instruction.relocated && layout == Layout::Object) || (first & 0xF800) != 0xF000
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

Found Find(const QList<Instruction>& code, Layout layout)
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

    Found found;
    QList<bool> reached(code.size(), false);
    // Each start with every entry it was asked to be followed from.
    QHash<qsizetype, QList<Flow>> followed;
    QList<std::pair<qsizetype, Flow>> pending;
    const auto ask = [&](qsizetype start, const Flow& entry) {
        QList<Flow>& entries = followed[start];
        if (!entries.contains(entry)) {
            entries.append(entry);
            pending.append({start, entry});
        }
    };
    // The functions and other starts that anything may call: the board, or
    // a call through a register, with what such a call hands on.
    QList<qsizetype> anyCalls;
    QList<Flow> anyCallEntries{Flow()};
    const auto addStart = [&](qsizetype start) {
        anyCalls.append(start);
        for (const Flow& entry : std::as_const(anyCallEntries))
            ask(start, entry);
    };
    const auto addAnyCallEntry = [&](const Flow& entry) {
        if (anyCallEntries.contains(entry))
            return;
        anyCallEntries.append(entry);
        for (const qsizetype start : std::as_const(anyCalls))
            ask(start, entry);
    };

    const auto follow = [&](qsizetype start, const Flow& entry) {
        QHash<qsizetype, Flow> flows{{start, entry}};
        QList<qsizetype> work{start};
        while (!work.isEmpty()) {
            const qsizetype i = work.takeLast();
            reached[i] = true;
            Flow flow = flows.value(i);
            const Step step = Stepper(i, flow, found).apply(code[i]);
            if (step.callee) {
                if (step.throughRegister)
                    addAnyCallEntry(*step.callee);
                else if (const std::optional<qsizetype> callee = at(code[i].section, CallTarget(code[i], layout)))
                    ask(*callee, *step.callee);
            }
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

    for (qsizetype i = 0; i < code.size(); ++i) {
        if (code[i].startsFunction)
            addStart(i);
    }
    qsizetype unreached = 0;
    while (true) {
        while (!pending.isEmpty()) {
            const auto [start, entry] = pending.takeFirst();
            follow(start, entry);
        }
        while (unreached < code.size() && reached[unreached])
            ++unreached;
        if (unreached == code.size())
            break;
        addStart(unreached);
    }
    return found;
}

} // namespace LinkRegisterCopies
