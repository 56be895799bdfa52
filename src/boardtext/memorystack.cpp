#include "boardtext/memorystack.h"

#include "boardtext/programimage.h"

namespace MemoryStack {
namespace {

constexpr qint64 kSlotSize = IJPKModule::kProgramImageSize;
constexpr char kEmptyByte = char(0xFF);

} // namespace

qint64 SlotCount(const QByteArray& content) { return content.size() / kSlotSize; }

QByteArray GrowToSlot(const QByteArray& content, qint64 slot)
{
    if (!IsSlot(slot) || content.size() >= (slot + 1) * kSlotSize)
        return content;
    const qint64 needed = (slot + 1) * kSlotSize;
    return QByteArray(needed - content.size(), kEmptyByte) + content;
}

QByteArray WriteSlot(const QByteArray& content, qint64 slot, const QByteArray& image)
{
    if (!IsSlot(slot))
        return content;
    QByteArray result = GrowToSlot(content, slot);
    const qint64 start = result.size() - (slot + 1) * kSlotSize;
    result.replace(start, kSlotSize, image.left(kSlotSize).leftJustified(kSlotSize, kEmptyByte));
    return result;
}

QByteArray InsertSlot(const QByteArray& content, qint64 slot)
{
    if (!IsSlot(slot))
        return content;
    QByteArray result = GrowToSlot(content, slot);
    result.insert(result.size() - slot * kSlotSize, QByteArray(kSlotSize, kEmptyByte));
    return result;
}

QByteArray DeleteSlot(const QByteArray& content, qint64 slot)
{
    if (slot < 0 || slot >= SlotCount(content))
        return content;
    QByteArray result = content;
    result.remove(result.size() - (slot + 1) * kSlotSize, kSlotSize);
    return result;
}

QByteArray BuildStack(const QList<QByteArray>& images)
{
    QByteArray stack;
    for (const QByteArray& image : images)
        stack.prepend(image);
    return stack;
}

} // namespace MemoryStack
