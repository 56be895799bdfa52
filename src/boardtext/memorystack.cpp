#include "boardtext/memorystack.h"

#include "boardtext/programimage.h"
#include "services/localize.h"

#include <algorithm>
#include <cstring>

namespace MemoryStack {
namespace {

constexpr qint64 kSlotSize = IJPKModule::kProgramImageSize;
constexpr char kEmptyByte = char(0xFF);
constexpr char kFillByte = 0;  // after a program's records, up to the end of its slot

// The content as it reads once grown: `front` empty bytes in front of it
// and `behind` zeros after it.
struct Grown {
    const QByteArray& content;
    qint64 front;
    qint64 behind;

    qint64 size() const { return front + content.size() + behind; }

    // Copies the bytes of the grown content from offset `from` up to `to` (not
    // included) to target.
    void copy(char* target, qint64 from, qint64 to) const
    {
        const qint64 contentEnd = front + content.size();
        const qint64 filled = std::max<qint64>(0, std::min(front, to) - from);
        if (filled > 0)
            std::memset(target, kEmptyByte, size_t(filled));
        const qint64 start = from + filled;
        const qint64 copied = std::max<qint64>(0, std::min(contentEnd, to) - start);
        if (copied > 0)
            std::memcpy(target + filled, content.constData() + (start - front), size_t(copied));
        const qint64 zeros = to - from - filled - copied;
        if (zeros > 0)
            std::memset(target + filled + copied, kFillByte, size_t(zeros));
    }
};

// The content grown until slot `slot` exists (no copy is made here). A
// program the board saved shorter than a slot stays at the start of slot 0.
Grown GrownToSlot(const QByteArray& content, qint64 slot)
{
    const qint64 behind = content.isEmpty() ? 0 : std::max<qint64>(0, kSlotSize - content.size());
    const qint64 whole = content.size() + behind;
    return {content, std::max<qint64>(0, (slot + 1) * kSlotSize - whole), behind};
}

} // namespace

qint64 SlotCount(const QByteArray& content) { return content.size() / kSlotSize; }

bool IsStack(const QByteArray& content)
{
    using IJPKModule::ImageShape;
    // The board saves the empty program as no bytes.
    if (content.isEmpty())
        return true;
    // Neither the board nor this program puts bytes in front of a slot.
    if (content.size() > kSlotSize && content.size() % kSlotSize != 0)
        return false;
    const qint64 count = std::max<qint64>(1, SlotCount(content));
    for (qint64 slot = 0; slot < count; ++slot) {
        const ImageShape shape = IJPKModule::CheckMemImage(content, slot).shape;
        if (shape != ImageShape::Whole && shape != ImageShape::Empty)
            return false;
    }
    return true;
}

QByteArray GrowToSlot(const QByteArray& content, qint64 slot)
{
    if (!IsSlot(slot))
        return content;
    const Grown grown = GrownToSlot(content, slot);
    if (grown.size() == content.size())
        return content;
    QByteArray result(grown.size(), Qt::Uninitialized);
    grown.copy(result.data(), 0, grown.size());
    return result;
}

QByteArray WriteSlot(QByteArray content, qint64 slot, const QByteArray& image)
{
    if (!IsSlot(slot))
        return content;
    const QByteArray slotImage = image.left(kSlotSize).leftJustified(kSlotSize, kEmptyByte);
    const Grown grown = GrownToSlot(content, slot);
    if (grown.size() == content.size()) {
        std::memcpy(content.data() + (content.size() - (slot + 1) * kSlotSize), slotImage.constData(), kSlotSize);
        return content;
    }
    // Grown, the slot is the first 1024 bytes: only what follows is copied.
    QByteArray result(grown.size(), Qt::Uninitialized);
    std::memcpy(result.data(), slotImage.constData(), kSlotSize);
    grown.copy(result.data() + kSlotSize, kSlotSize, grown.size());
    return result;
}

StackChange InsertSlot(const QByteArray& content, qint64 slot)
{
    if (!IsSlot(slot))
        return {{}, Localize::kNoMemorySlot().arg(slot)};
    const Grown grown = GrownToSlot(content, slot);
    if ((grown.size() + kSlotSize) / kSlotSize > kSlotLimit)
        return {{}, Localize::kStackIsFull().arg(slot).arg(kSlotLimit - 1)};
    const qint64 at = grown.size() - slot * kSlotSize;  // where the empty slot goes
    QByteArray result(grown.size() + kSlotSize, Qt::Uninitialized);
    grown.copy(result.data(), 0, at);
    std::memset(result.data() + at, kEmptyByte, kSlotSize);
    grown.copy(result.data() + at + kSlotSize, at, grown.size());
    return {result, {}};
}

QByteArray DeleteSlot(const QByteArray& content, qint64 slot)
{
    if (slot < 0 || slot >= SlotCount(content))
        return content;
    const Grown whole{content, 0, 0};
    const qint64 at = content.size() - (slot + 1) * kSlotSize;  // where the slot begins
    QByteArray result(content.size() - kSlotSize, Qt::Uninitialized);
    whole.copy(result.data(), 0, at);
    whole.copy(result.data() + at, at + kSlotSize, content.size());
    return result;
}

QByteArray BuildStack(const QList<QByteArray>& images)
{
    qsizetype size = 0;
    for (const QByteArray& image : images)
        size += image.size();
    QByteArray stack(size, Qt::Uninitialized);
    for (const QByteArray& image : images) {
        size -= image.size();
        std::memcpy(stack.data() + size, image.constData(), image.size());
    }
    return stack;
}

} // namespace MemoryStack
