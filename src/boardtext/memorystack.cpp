#include "boardtext/memorystack.h"

#include "boardtext/programimage.h"
#include "services/localize.h"

#include <algorithm>
#include <cstring>

namespace MemoryStack {
namespace {

constexpr qint64 kSlotSize = IJPKModule::kProgramImageSize;
constexpr char kEmptyByte = char(0xFF);

// The content as it reads once grown in front by `fill` empty bytes.
struct Grown {
    const QByteArray& content;
    qint64 fill;

    qint64 size() const { return fill + content.size(); }

    // Copies the bytes of the grown content from offset `from` up to `to` (not
    // included) to target.
    void copy(char* target, qint64 from, qint64 to) const
    {
        const qint64 filled = std::max<qint64>(0, std::min(fill, to) - from);
        if (filled > 0)
            std::memset(target, kEmptyByte, size_t(filled));
        const qint64 rest = to - from - filled;
        if (rest > 0)
            std::memcpy(target + filled, content.constData() + (from + filled - fill), size_t(rest));
    }
};

// The content grown until slot `slot` exists (no copy is made here).
Grown GrownToSlot(const QByteArray& content, qint64 slot)
{
    return {content, std::max<qint64>(0, (slot + 1) * kSlotSize - content.size())};
}

} // namespace

qint64 SlotCount(const QByteArray& content) { return content.size() / kSlotSize; }

bool IsStack(const QByteArray& content)
{
    using IJPKModule::ImageShape;
    const qint64 count = std::max<qint64>(1, SlotCount(content));
    bool emptyPrograms = false;
    bool noImage = false;
    for (qint64 slot = 0; slot < count; ++slot) {
        switch (IJPKModule::CheckMemImage(content, slot).shape) {
        case ImageShape::Whole:
        case ImageShape::Damaged:
            return true;
        case ImageShape::Empty:
            emptyPrograms = true;
            break;
        case ImageShape::Nothing:
        case ImageShape::NoImage:
            noImage = true;
            break;
        }
    }
    // Erased bytes beside a slot that holds no image end some other file.
    return emptyPrograms && !noImage;
}

QByteArray GrowToSlot(const QByteArray& content, qint64 slot)
{
    if (!IsSlot(slot))
        return content;
    const Grown grown = GrownToSlot(content, slot);
    if (grown.fill == 0)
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
    if (grown.fill == 0) {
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
    const Grown whole{content, 0};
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
