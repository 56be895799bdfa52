/*
 * Interprets 16-bit Thumb instructions and the 32-bit BL to find what a routine returns for an
 * argument. Run makes a Processor, which copies the code into a byte memory and steps until the
 * routine branches to a return address outside it. step decodes one instruction and hands the
 * larger groups to helpers that share the registers, flags and memory; false from one of them ends
 * the run without a value. Instructions are fetched from mCode but data goes through mMemory, so a
 * store over the code does not change what runs.
 */
#include "thumbprocessor.h"

#include <QHash>

#include <array>

namespace ThumbProcessor {
namespace {

constexpr int kSp = 13;
constexpr int kLr = 14;
constexpr int kPc = 15;
// Where the code returns to the board: outside any code, with the Thumb bit.
constexpr quint32 kBoard = 0xFFFFFFF1;
constexpr quint32 kStackTop = 0x20001000;
// Bounds the run, so that code that loops without end gives no value instead of hanging the test.
constexpr int kMaxSteps = 1000000;

// Holds the state of one run. It keeps a reference to the code, which must outlive it, and run
// does not clear the flags, the other registers or the memory, so each run needs a new object.
class Processor {
public:
    explicit Processor(const QMap<qint64, quint8>& code) : mCode(code)
    {
        for (auto at = code.cbegin(); at != code.cend(); ++at)
            mMemory.insert(quint32(at.key()), at.value());
    }

    std::optional<quint32> run(quint32 argument)
    {
        r[0] = argument;
        r[kSp] = kStackTop;
        r[kLr] = kBoard;
        // The routine is entered at its lowest address, so the map must hold at least one byte.
        mPc = quint32(mCode.firstKey());
        for (int step = 0; step < kMaxSteps; ++step) {
            // branch clears the Thumb bit, so the return to 0xFFFFFFF1 shows up as 0xFFFFFFF0.
            // This is tested before the fetch, which would fail there.
            if (mPc == (kBoard & ~1u))
                return r[0];
            if (!mCode.contains(mPc) || !mCode.contains(mPc + 1) || !this->step())
                return std::nullopt;
        }
        return std::nullopt;
    }

private:
    // The low byte comes first: 0x70 then 0x47 give 0x4770. An address without code reads as 0.
    quint16 halfword(quint32 at) const { return quint16(mCode.value(at) | mCode.value(at + 1) << 8); }

    // Fails when the address is not a multiple of the size: a word at 0x702 leaves 2 and gives no
    // value, which ends the run. Bytes never written read as 0.
    std::optional<quint32> load(quint32 at, int size)
    {
        if (at % size != 0)
            return std::nullopt;
        quint32 value = 0;
        for (int i = size - 1; i >= 0; --i)
            value = value << 8 | mMemory.value(at + i);
        return value;
    }

    bool store(quint32 at, quint32 value, int size)
    {
        if (at % size != 0)
            return false;
        for (int i = 0; i < size; ++i)
            mMemory.insert(at + i, quint8(value >> (8 * i)));
        return true;
    }

    // Sets N and Z for the result, and gives it.
    quint32 flags(quint32 result)
    {
        n = result >> 31;
        z = result == 0;
        return result;
    }

    // Subtractions come here as x + ~y + 1, so C set means no borrow: 5 - 3 carries out of bit 31
    // and gives 2 with C set, while 3 - 5 gives 0xFFFFFFFE with C clear. V is set when both
    // operands differ in sign from the result, as for 0x7FFFFFFF + 1.
    quint32 addWithCarry(quint32 x, quint32 y, bool carry)
    {
        const quint64 sum = quint64(x) + y + carry;
        const quint32 result = quint32(sum);
        c = sum >> 32;
        v = ((x ^ result) & (y ^ result)) >> 31;
        return flags(result);
    }

    // Numbers 8 and 9 compare unsigned values, 10 to 13 signed ones. The default stands for 13
    // alone, since step turns away 14 and 15 first.
    bool holds(int condition) const
    {
        switch (condition) {
        case 0: return z;
        case 1: return !z;
        case 2: return c;
        case 3: return !c;
        case 4: return n;
        case 5: return !n;
        case 6: return v;
        case 7: return !v;
        case 8: return c && !z;
        case 9: return !c || z;
        case 10: return n == v;
        case 11: return n != v;
        case 12: return !z && n == v;
        default: return z || n != v;
        }
    }

    // A shift by an amount from 0 up, with C set as the processor sets it
    // when the amount is not 0. kind: 0 left, 1 right, 2 arithmetic right,
    // 3 rotation.
    quint32 shift(quint32 value, int kind, quint32 amount)
    {
        // C keeps its old value here, which the callers rely on for shifts by 0.
        if (amount == 0)
            return value;
        switch (kind) {
        case 0:
            // The last bit shifted out lands in bit 32 of the wide value: 0x80000001 by 1 gives 2
            // with C set. Past 32 that bit is 0.
            c = amount <= 32 && (quint64(value) << amount) >> 32 & 1;
            return amount >= 32 ? 0 : value << amount;
        case 1:
            c = amount <= 32 && (value >> (amount - 1)) & 1;
            return amount >= 32 ? 0 : value >> amount;
        case 2:
            // A C++ shift by 32 or more is undefined, so the sign is spread by a shift of 31
            // instead.
            if (amount >= 32) {
                c = value >> 31;
                return quint32(qint32(value) >> 31);
            }
            c = (value >> (amount - 1)) & 1;
            return quint32(qint32(value) >> amount);
        default: {
            // A turn by 32, 64 and so on leaves the value alone but still copies bit 31 to C.
            const quint32 turn = amount % 32;
            const quint32 result = turn == 0 ? value : (value >> turn | value << (32 - turn));
            c = result >> 31;
            return result;
        }
        }
    }

    void branch(quint32 to) { mPc = to & ~1u; }

    bool step()
    {
        const quint16 code = halfword(mPc);
        const quint32 pc = mPc + 4;  // as the instruction reads it
        // Moved on before the instruction runs, so that branches can overwrite it and calls find
        // the address that follows.
        mPc += 2;
        const int d = code & 7;
        const int m = (code >> 3) & 7;
        const int high = (code >> 8) & 7;
        if ((code & 0xE000) == 0x0000 && (code & 0x1800) != 0x1800) {
            quint32 amount = (code >> 6) & 31;
            const int kind = (code >> 11) & 3;
            // A right shift encoded with 0 means 32; a left shift by 0 is a plain move and stays
            // 0.
            if (kind != 0 && amount == 0)
                amount = 32;
            r[d] = flags(shift(r[m], kind, amount));
        } else if ((code & 0xF800) == 0x1800) {
            // Bit 10 chooses a number from 0 to 7 over a register, and bit 9 chooses subtraction.
            const quint32 operand = code & 0x0400 ? quint32((code >> 6) & 7) : r[(code >> 6) & 7];
            r[d] = code & 0x0200 ? addWithCarry(r[m], ~operand, true) : addWithCarry(r[m], operand, false);
        } else if ((code & 0xE000) == 0x2000) {
            const quint32 value = code & 0xFF;
            switch ((code >> 11) & 3) {
            case 0: r[high] = flags(value); break;
            case 1: addWithCarry(r[high], ~value, true); break;
            case 2: r[high] = addWithCarry(r[high], value, false); break;
            default: r[high] = addWithCarry(r[high], ~value, true); break;
            }
        } else if ((code & 0xFC00) == 0x4000) {
            return dataProcessing((code >> 6) & 15, d, m);
        } else if ((code & 0xFC00) == 0x4400) {
            return highRegisters(code, pc);
        } else if ((code & 0xF800) == 0x4800) {
            // The base is rounded down to a multiple of 4: at 0x702 pc is 0x706 and the base
            // 0x704. Code moved by 2 bytes can therefore read other bytes than its own constant.
            const std::optional<quint32> word = load((pc & ~3u) + (code & 0xFF) * 4, 4);
            if (!word)
                return false;
            r[high] = *word;
        } else if ((code & 0xF000) == 0x5000) {
            return transfer((code >> 9) & 7, d, r[m] + r[(code >> 6) & 7]);
        } else if ((code & 0xE000) == 0x6000) {
            const bool byte = code & 0x1000;
            // The encoded offset counts units of the access size, so 3 means 12 bytes for a word
            // and 3 for a byte.
            const quint32 offset = ((code >> 6) & 31) * (byte ? 1 : 4);
            return transfer(code & 0x0800 ? (byte ? 6 : 4) : (byte ? 2 : 0), d, r[m] + offset);
        } else if ((code & 0xF000) == 0x8000) {
            return transfer(code & 0x0800 ? 5 : 1, d, r[m] + ((code >> 6) & 31) * 2);
        } else if ((code & 0xF000) == 0x9000) {
            return transfer(code & 0x0800 ? 4 : 0, high, r[kSp] + (code & 0xFF) * 4);
        } else if ((code & 0xF000) == 0xA000) {
            r[high] = (code & 0x0800 ? r[kSp] : pc & ~3u) + (code & 0xFF) * 4;
        } else if ((code & 0xF000) == 0xB000) {
            return miscellaneous(code);
        } else if ((code & 0xF000) == 0xC000) {
            return multiple(code);
        } else if ((code & 0xF000) == 0xD000) {
            const int condition = (code >> 8) & 15;
            if (condition >= 14)
                return false;
            // The offset is signed and counts halfwords from pc: 0xFE is -2, so -4 bytes, a branch
            // to itself.
            if (holds(condition))
                branch(pc + quint32(qint32(qint8(code & 0xFF)) * 2));
        } else if ((code & 0xF800) == 0xE000) {
            // Shifting left by 5 brings the sign of the 11-bit offset to bit 15; shifting back by
            // only 4 leaves the offset doubled, in bytes.
            branch(pc + quint32(qint32(qint16(code << 5)) >> 4));
        } else if ((code & 0xF800) == 0xF000 && (halfword(mPc) & 0xD000) == 0xD000) {
            const quint16 second = halfword(mPc);
            const quint32 s = (code >> 10) & 1;
            // These two offset bits are stored inverted against the sign, so both stored bits are
            // 1 in a short forward call, where i1 and i2 come out as 0.
            const quint32 i1 = ~((second >> 13) ^ s) & 1;
            const quint32 i2 = ~((second >> 11) ^ s) & 1;
            const quint32 offset = (s ? 0xFF000000u : 0) | i1 << 23 | i2 << 22 | quint32(code & 0x3FF) << 12
                                   | quint32(second & 0x7FF) << 1;
            // mPc stands at the second half, so a BL at 0x702 leaves 0x706 with the Thumb bit,
            // 0x707, in LR.
            r[kLr] = (mPc + 2) | 1;
            branch(mPc + 2 + offset);
        } else {
            return false;
        }
        return true;
    }

    bool dataProcessing(int operation, int d, int m)
    {
        const quint32 x = r[d];
        const quint32 y = r[m];
        switch (operation) {
        case 0: r[d] = flags(x & y); break;
        case 1: r[d] = flags(x ^ y); break;
        // Only the low byte of the register counts as the amount, so it can reach 255, and shift
        // must handle amounts past 32.
        case 2: r[d] = flags(shift(x, 0, y & 0xFF)); break;
        case 3: r[d] = flags(shift(x, 1, y & 0xFF)); break;
        case 4: r[d] = flags(shift(x, 2, y & 0xFF)); break;
        case 5: r[d] = addWithCarry(x, y, c); break;
        case 6: r[d] = addWithCarry(x, ~y, c); break;
        case 7: r[d] = flags(shift(x, 3, y & 0xFF)); break;
        case 8: flags(x & y); break;
        // Negation is 0 - y with the operands swapped: for y = 0 the sum wraps to 0 and sets C.
        case 9: r[d] = addWithCarry(~y, 0, true); break;
        case 10: addWithCarry(x, ~y, true); break;
        case 11: addWithCarry(x, y, false); break;
        case 12: r[d] = flags(x | y); break;
        case 13: r[d] = flags(x * y); break;
        case 14: r[d] = flags(x & ~y); break;
        default: r[d] = flags(~y); break;
        }
        return true;
    }

    bool highRegisters(quint16 code, quint32 pc)
    {
        // The fourth bit of the register number stands apart, in bit 7 of the code. Of this group
        // only the compare sets flags.
        const int d = (code & 7) | ((code >> 4) & 8);
        const int m = (code >> 3) & 15;
        // r[15] is never kept up to date, so a read of PC has to take the value passed in.
        const quint32 value = m == kPc ? pc : r[m];
        switch ((code >> 8) & 3) {
        case 0:
            if (d == kPc)
                branch(pc + value);
            else
                r[d] += value;
            return true;
        case 1:
            addWithCarry(d == kPc ? pc : r[d], ~value, true);
            return true;
        case 2:
            if (d == kPc)
                branch(value);
            else
                r[d] = value;
            return true;
        default:
            // The target was read into value above, so a call through LR still goes to the old
            // address.
            if (code & 0x80)
                r[kLr] = mPc | 1;
            branch(value);
            return true;
        }
    }

    // A load or a store of register t at an address: 0 STR, 1 STRH, 2 STRB,
    // 3 LDRSB, 4 LDR, 5 LDRH, 6 LDRB, 7 LDRSH.
    bool transfer(int operation, int t, quint32 at)
    {
        static constexpr std::array<int, 8> kSizes{4, 2, 1, 1, 4, 2, 1, 2};
        const int size = kSizes[operation];
        if (operation < 3)
            return store(at, r[t], size);
        const std::optional<quint32> value = load(at, size);
        if (!value)
            return false;
        // The signed loads copy the top bit upwards: the byte 0x80 becomes 0xFFFFFF80.
        if (operation == 3)
            r[t] = quint32(qint32(qint8(*value)));
        else if (operation == 7)
            r[t] = quint32(qint32(qint16(*value)));
        else
            r[t] = *value;
        return true;
    }

    bool miscellaneous(quint16 code)
    {
        const int d = code & 7;
        const int m = (code >> 3) & 7;
        if ((code & 0xFF00) == 0xB000) {
            const quint32 offset = (code & 0x7F) * 4;
            r[kSp] = code & 0x80 ? r[kSp] - offset : r[kSp] + offset;
        } else if ((code & 0xFF00) == 0xB200) {
            switch ((code >> 6) & 3) {
            case 0: r[d] = quint32(qint32(qint16(r[m]))); break;
            case 1: r[d] = quint32(qint32(qint8(r[m]))); break;
            case 2: r[d] = r[m] & 0xFFFF; break;
            default: r[d] = r[m] & 0xFF; break;
            }
        } else if ((code & 0xFE00) == 0xB400) {
            // The count is needed first, because the lowest register goes to the lowest address.
            // Pushing r4 and LR from 0x20001000 sets SP to 0x20000FF8, with r4 there and LR at
            // 0x20000FFC.
            const int count = qPopulationCount(quint32(code & 0x1FF));
            quint32 at = r[kSp] - 4 * count;
            r[kSp] = at;
            for (int i = 0; i < 9; ++i) {
                if (code & (1 << i)) {
                    if (!store(at, r[i == 8 ? kLr : i], 4))
                        return false;
                    at += 4;
                }
            }
        } else if ((code & 0xFE00) == 0xBC00) {
            quint32 at = r[kSp];
            for (int i = 0; i < 9; ++i) {
                if (!(code & (1 << i)))
                    continue;
                const std::optional<quint32> value = load(at, 4);
                if (!value)
                    return false;
                at += 4;
                // Bit 8 means LR in a push but PC here, which is how a routine returns with the LR
                // it saved.
                if (i == 8)
                    branch(*value);
                else
                    r[i] = *value;
            }
            r[kSp] = at;
        } else if ((code & 0xFFC0) == 0xBA00) {
            // Reverses the byte order: 0x11223344 becomes 0x44332211.
            const quint32 x = r[m];
            r[d] = x >> 24 | (x >> 8 & 0xFF00) | (x << 8 & 0xFF0000) | x << 24;
        } else if (code != 0xBF00) {
            return false;
        }
        return true;
    }

    bool multiple(quint16 code)
    {
        // This n is the number of the base register and hides the flag of that name.
        const int n = (code >> 8) & 7;
        quint32 at = r[n];
        const bool loading = code & 0x0800;
        for (int i = 0; i < 8; ++i) {
            if (!(code & (1 << i)))
                continue;
            if (loading) {
                const std::optional<quint32> value = load(at, 4);
                if (!value)
                    return false;
                r[i] = *value;
            } else if (!store(at, r[i], 4)) {
                return false;
            }
            at += 4;
        }
        // A base register that is itself in a load's list keeps the loaded value; otherwise it
        // ends past the last word.
        if (!loading || !(code & (1 << n)))
            r[n] = at;
        return true;
    }

    const QMap<qint64, quint8>& mCode;
    QHash<quint32, quint8> mMemory;
    std::array<quint32, 16> r{};
    quint32 mPc = 0;
    bool n = false;
    bool z = false;
    bool c = false;
    bool v = false;
};

} // namespace

// A new Processor for each call starts with clear flags and its own copy of the memory, so no call
// affects another.
std::optional<quint32> Run(const QMap<qint64, quint8>& code, quint32 argument)
{
    return Processor(code).run(argument);
}

} // namespace ThumbProcessor
